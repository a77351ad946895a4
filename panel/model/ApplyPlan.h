// What one Apply writes, built before anything is written: the lines of the printer
// configuration file, and apart from them the lpoptions arguments that set the user's CUPS
// defaults (PPD options only, in PPD order) and remove the PPD options the panel no longer
// sets. Keeping the two apart lets a key go to one and not the other.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <utility>

// Settings written by Apply: key, value; a key may occur more than once.
using SettingsList = QVector<std::pair<QString, QString>>;

struct ApplyPlan {
  SettingsList configLines;  // the whole configuration file, in this order
  QStringList setOptions;    // "keyword=value" for lpoptions -o, value quoted when needed
  QStringList removeOptions; // keywords for lpoptions -r
  // The lpoptions argument list for `printer`; empty when there is nothing to set or remove.
  QStringList lpoptionsArguments(const QString& printer) const;
};

// `settings`: what the pages collected. `ppdKeywords`: the printer's PPD options in PPD
// order. `previousKeys`: the keys of the configuration file written before (what the panel set
// last time); a PPD option among them that is no longer collected is removed from the CUPS
// defaults rather than left in force.
ApplyPlan buildApplyPlan(const SettingsList& settings, const QStringList& ppdKeywords, const QStringList& previousKeys);

// An lpoptions option argument that lpoptions stores whole: the value is put in double quotes
// (with backslash escapes) when it holds blanks, quotes, backslashes, commas or braces, the characters
// the option parser of lpoptions and CUPS treats specially.
QString lpoptionsOption(const QString& keyword, const QString& value);
