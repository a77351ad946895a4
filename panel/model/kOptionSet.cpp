/*
 * Holds one printer's options keyed by keyword and links constraints between their choices,
 * resolved by keyword and choice name. Priorities must be set before addGroupConstraint, which
 * orders each group by the priorities current at that moment. Blocking itself happens later, when
 * kOption marks and releases choices.
 */
#include "kOptionSet.h"

#include <algorithm>

kOption* kOptionSet::findOption(const QString& keyword) const {
  auto it = options_.find(keyword);
  return it == options_.end() ? nullptr : it->second.get();
}

kOption* kOptionSet::insert(std::unique_ptr<kOption> option) {
  if (!option) return nullptr;
  const QString keyword = option->keyword();
  // For a duplicate keyword the first option stays and is returned. The passed option is destroyed
  // when `option` goes out of scope.
  if (kOption* existing = findOption(keyword)) return existing;
  kOption* raw = option.get();
  options_.emplace(keyword, std::move(option));
  return raw;
}

// std::map keeps its entries sorted by keyword, so the result is in keyword order, not insertion
// order.
QVector<kOption*> kOptionSet::options() const {
  QVector<kOption*> all;
  all.reserve(static_cast<int>(options_.size()));
  for (const auto& entry : options_) all.append(entry.second.get());
  return all;
}

void kOptionSet::setPriority(const QString& keyword, int priority) {
  if (kOption* o = findOption(keyword)) o->setPriority(priority);
}

void kOptionSet::markChoice(const QString& keyword, const QString& choiceName) {
  kOption* o = findOption(keyword);
  if (!o) return;
  if (kChoice* c = o->findChoice(choiceName)) o->markChoice(c);
}

void kOptionSet::addConstraint(const QString& keyword1, const QString& choice1, const QString& keyword2,
                               const QString& choice2) {
  kOption* o1 = findOption(keyword1);
  kOption* o2 = findOption(keyword2);
  if (!o1 || !o2) return;
  kChoice* c1 = o1->findChoice(choice1);
  kChoice* c2 = o2->findChoice(choice2);
  if (!c1 || !c2) return;
  // The conflict is recorded on both sides, so either choice, once marked, can block the other.
  // kOption::apply still lets only the stronger or equal-priority side do so.
  c1->addConflict({o2, c2});
  c2->addConflict({o1, c1});
}

void kOptionSet::addGroupConstraint(const QVector<QPair<QString, QString>>& entries) {
  kConstraintGroup group;
  for (const auto& entry : entries) {
    kOption* o = findOption(entry.first);
    kChoice* c = o ? o->findChoice(entry.second) : nullptr;
    // One unresolved entry drops the whole group, before its length is even checked.
    if (!c) return;
    group.append({o, c});
  }
  if (group.size() != 3) return;
  // Sorting is ascending by priority number, so the weakest option ends up last and is the one
  // blocked. For example, priorities 10, 99 and 5 become 5, 10, 99. Equal priorities keep the
  // given order.
  std::stable_sort(group.begin(), group.end(), [](const kChoiceRef& a, const kChoiceRef& b) {
    return a.option->priority() < b.option->priority();
  });
  // Every member stores the same ordered group, so marking any of them can complete it.
  for (const kChoiceRef& pair : group) pair.choice->addGroup(group);
}

void kOptionSet::releaseAll() {
  for (const auto& entry : options_)
    for (kChoice* c : entry.second->choices()) entry.second->release(c);
}

const QStringList& kOptionSet::deviceOptionKeywords() {
  static const QStringList keywords = {"Option17", "Option8",  "Option18", "Option19", "Option20", "Option01",
                                       "Option21", "Option22", "Option25", "Option26", "Option27"};
  return keywords;
}

QVector<kOption*> kOptionSet::deviceOptions() const {
  QVector<kOption*> result;
  // A missing keyword appends null, so positions always match deviceOptionKeywords().
  for (const QString& keyword : deviceOptionKeywords()) result.append(findOption(keyword));
  return result;
}
