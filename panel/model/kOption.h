// One printer option of the panel's option model: a PPD option or one of the panel's own
// switches, its choices, the choice the widgets show (marked) and the PPD default.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "kChoice.h"

class kOption {
 public:
  kOption(const QString& keyword, const QString& text, bool fromPpd);
  kOption(const kOption&) = delete;
  kOption& operator=(const kOption&) = delete;

  const QString& keyword() const { return keyword_; }
  const QString& text() const { return text_; }
  bool isPpdOption() const { return fromPpd_; }

  // Appends a choice owned by this option.
  kChoice* addChoice(const QString& name, const QString& text);
  const std::vector<kChoice*>& choices() const { return choiceList_; }
  int choiceCount() const { return static_cast<int>(choiceList_.size()); }

  kChoice* findChoice(const QString& name) const;          // by name, case-sensitive, first match
  kChoice* findChoiceByText(const QString& text) const;    // by display text, first match
  bool hasChoice(const QString& name) const { return findChoice(name) != nullptr; }
  bool ownsChoice(const kChoice* choice) const;

  kChoice* markedChoice() const { return marked_; }
  kChoice* defaultChoice() const { return default_; }
  // Only a choice of this option is accepted; anything else leaves the default unchanged.
  void setDefaultChoice(kChoice* choice);
  // The default choice's name, or the keyword followed by "NULL" when there is none.
  QString defaultChoiceName() const;

  int priority() const { return priority_; }
  void setPriority(int priority) { priority_ = priority; }

  // Withdraws the effects of the marked choice, then marks `choice` and applies its effects.
  // A choice of another option (or none) leaves the old choice recorded, without effect.
  void markChoice(kChoice* choice);

  // Withdraws the blocking effects of `choice`, a choice of this option.
  void release(kChoice* choice);

 private:
  void apply(kChoice* choice);

  QString keyword_;
  QString text_;
  bool fromPpd_;
  std::vector<std::unique_ptr<kChoice>> owned_;
  std::vector<kChoice*> choiceList_;
  kChoice* marked_ = nullptr;
  kChoice* default_ = nullptr;
  int priority_ = 99;
};
