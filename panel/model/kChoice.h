// One choice of a printer option in the panel's option model, with the constraint state that
// decides whether the widgets may offer it.
#pragma once

#include <QString>
#include <QVector>

class kOption;
class kChoice;

// A choice together with the option it belongs to; pairs compare by identity of both.
struct kChoiceRef {
  kOption* option = nullptr;
  kChoice* choice = nullptr;
  bool operator==(const kChoiceRef& other) const { return option == other.option && choice == other.choice; }
  bool operator!=(const kChoiceRef& other) const { return !(*this == other); }
};

// A three-entry constraint: the first two choices, when both marked, block the last one.
using kConstraintGroup = QVector<kChoiceRef>;

class kChoice {
 public:
  kChoice(kOption* option, const QString& name, const QString& text);

  const QString& name() const { return name_; }
  const QString& text() const { return text_; }
  kOption* option() const { return option_; }

  // Choices excluded by this one (pair constraints).
  QVector<kChoiceRef> conflicts() const { return conflicts_; }
  // Marked choices that currently block this one.
  const QVector<kChoiceRef>& blockers() const { return blockers_; }
  // Three-entry constraints this choice takes part in, and those that currently block it.
  const QVector<kConstraintGroup>& groups() const { return groups_; }
  const QVector<kConstraintGroup>& activeGroups() const { return activeGroups_; }

  // True while a marked choice or a complete three-entry constraint blocks this choice.
  bool isConstrained() const { return !blockers_.isEmpty() || !activeGroups_.isEmpty(); }

  // Bookkeeping used by kOption and kOptionSet; each list holds no duplicates.
  void addConflict(const kChoiceRef& pair);
  void addBlocker(const kChoiceRef& pair);
  void removeBlocker(const kChoiceRef& pair);
  void addGroup(const kConstraintGroup& group);
  void addActiveGroup(const kConstraintGroup& group);
  void removeActiveGroup(const kConstraintGroup& group);

 private:
  kOption* option_;
  QString name_;
  QString text_;
  QVector<kChoiceRef> conflicts_;
  QVector<kChoiceRef> blockers_;
  QVector<kConstraintGroup> groups_;
  QVector<kConstraintGroup> activeGroups_;
};
