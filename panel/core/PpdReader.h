// Builds a printer's option model from its PPD: the PPD options of the top-level groups, the
// panel's own switches, the built-in and PPD constraints and the option priorities. This is
// the panel's only code that includes the CUPS PPD interface.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "kOptionSet.h"

// Fills `set` from the PPD file at `path`. False (and `set` untouched) when the file cannot be
// opened as a PPD.
bool loadOptionSetFromFile(const QString& path, kOptionSet& set);

// Fetches the PPD of queue `printer` from the CUPS server and builds its option model with
// the printer name set; null when the PPD cannot be fetched or opened.
std::unique_ptr<kOptionSet> loadPrinterOptionSet(const QString& printer);

// What the printer list needs to know of a PPD.
struct PpdFamilyFacts {
  QString manufacturer;
  QStringList filters;  // the *cupsFilter entries as CUPS parsed them
  bool hasDeviceId = false;
  QString deviceId;
};

// Reads the facts of the PPD at `path`; false when it cannot be opened.
bool readPpdFamilyFacts(const QString& path, PpdFamilyFacts& facts);

// True when the PPD belongs to a printer the panel drives: manufacturer "Norvik" or
// "Pell_Ferrox", a filter line of one of the suite's filters, and a device id naming the maker.
bool isFamilyPpd(const PpdFamilyFacts& facts);

// Fetches queue `printer`'s PPD and tells whether it belongs to the suite (isFamilyPpd).
bool isFamilyQueue(const QString& printer);

// The PPD option keywords of the top-level groups of queue `printer`'s PPD, in PPD order,
// fetched from the server now. False when the PPD cannot be fetched or opened.
bool fetchPpdKeywords(const QString& printer, QStringList& keywords);
