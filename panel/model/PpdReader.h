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

