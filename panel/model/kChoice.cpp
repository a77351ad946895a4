/*
 * Keeps a choice's constraint lists for kOption and kOptionSet. The add methods append only what
 * is not yet present, so a repeated constraint or repeated apply leaves one entry. The remove
 * methods drop every equal entry.
 */
#include "kChoice.h"

kChoice::kChoice(kOption* option, const QString& name, const QString& text)
    : option_(option), name_(name), text_(text) {}

void kChoice::addConflict(const kChoiceRef& pair) {
  if (!conflicts_.contains(pair)) conflicts_.append(pair);
}

void kChoice::addBlocker(const kChoiceRef& pair) {
  if (!blockers_.contains(pair)) blockers_.append(pair);
}

void kChoice::removeBlocker(const kChoiceRef& pair) { blockers_.removeAll(pair); }

void kChoice::addGroup(const kConstraintGroup& group) {
  if (!groups_.contains(group)) groups_.append(group);
}

void kChoice::addActiveGroup(const kConstraintGroup& group) {
  if (!activeGroups_.contains(group)) activeGroups_.append(group);
}

void kChoice::removeActiveGroup(const kConstraintGroup& group) { activeGroups_.removeAll(group); }
