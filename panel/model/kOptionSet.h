// The option model of one printer: its PPD options, the panel's own switches, the pair and
// three-entry constraints between their choices, and the priorities that decide which side of
// a conflict gives way (a lower number is a stronger option).
#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <map>
#include <memory>

#include "kOption.h"

class kOptionSet {
 public:
  kOptionSet() = default;
  kOptionSet(const kOptionSet&) = delete;
  kOptionSet& operator=(const kOptionSet&) = delete;

  kOption* findOption(const QString& keyword) const;
  // Takes ownership. Only for keywords not yet present: constraints of a replaced option
  // would otherwise refer to a destroyed one, so an existing keyword keeps its option.
  kOption* insert(std::unique_ptr<kOption> option);
  QVector<kOption*> options() const;

  void setPriority(const QString& keyword, int priority);
  // Marks the named choice of the named option; nothing when either is missing.
  void markChoice(const QString& keyword, const QString& choiceName);

  // Choice1 of keyword1 and choice2 of keyword2 exclude each other; nothing when an option or
  // a choice is missing.
  void addConstraint(const QString& keyword1, const QString& choice1, const QString& keyword2,
                     const QString& choice2);
  // Three (keyword, choice) entries; ordered by priority, the weakest is blocked when the other
  // two are marked. Lists of another length, or naming a missing option or choice, are dropped.
  void addGroupConstraint(const QVector<QPair<QString, QString>>& entries);

  // Withdraws all blocking state; marked choices stay recorded.
  void releaseAll();

  // The installable-hardware options, in their fixed order; null where the PPD lacks one.
  QVector<kOption*> deviceOptions() const;
  static const QStringList& deviceOptionKeywords();

  bool directPrint() const { return directPrint_; }
  void setDirectPrint(bool on) { directPrint_ = on; }
  const QString& printerName() const { return printerName_; }
  void setPrinterName(const QString& name) { printerName_ = name; }
  const QString& modelName() const { return modelName_; }
  void setModelName(const QString& name) { modelName_ = name; }

  // PPD option keywords of the top-level groups in PPD order (what lpoptions may receive).
  const QStringList& ppdKeywords() const { return ppdKeywords_; }
  void addPpdKeyword(const QString& keyword) { ppdKeywords_.append(keyword); }

 private:
  bool directPrint_ = false;
  QString printerName_;
  QString modelName_;
  QStringList ppdKeywords_;
  std::map<QString, std::unique_ptr<kOption>> options_;
};
