#include "kOption.h"

kOption::kOption(const QString& keyword, const QString& text, bool fromPpd)
    : keyword_(keyword), text_(text), fromPpd_(fromPpd) {}

kChoice* kOption::addChoice(const QString& name, const QString& text) {
  owned_.push_back(std::make_unique<kChoice>(this, name, text));
  choiceList_.push_back(owned_.back().get());
  return choiceList_.back();
}

kChoice* kOption::findChoice(const QString& name) const {
  for (kChoice* c : choiceList_)
    if (c->name() == name) return c;
  return nullptr;
}

kChoice* kOption::findChoiceByText(const QString& text) const {
  for (kChoice* c : choiceList_)
    if (c->text() == text) return c;
  return nullptr;
}

bool kOption::ownsChoice(const kChoice* choice) const {
  for (kChoice* c : choiceList_)
    if (c == choice) return true;
  return false;
}

void kOption::setDefaultChoice(kChoice* choice) {
  if (choice && ownsChoice(choice)) default_ = choice;
}

QString kOption::defaultChoiceName() const { return default_ ? default_->name() : keyword_ + "NULL"; }

void kOption::markChoice(kChoice* choice) {
  if (marked_) release(marked_);
  if (choice && ownsChoice(choice)) {
    marked_ = choice;
    apply(choice);
  }
}

// A marked choice blocks the conflicting choices of options that are not stronger than this
// one, and completes every three-entry constraint whose other conditions are marked.
void kOption::apply(kChoice* m) {
  const kChoiceRef self{this, m};
  for (const kChoiceRef& pair : m->conflicts())
    if (pair.option->priority() >= priority_) pair.choice->addBlocker(self);
  for (const kConstraintGroup& group : m->groups()) {
    const kChoiceRef& last = group.last();
    for (const kChoiceRef& pair : group) {
      if (pair == last) {
        last.choice->addActiveGroup(group);
        break;
      }
      kChoice* marked = pair.option->markedChoice();
      if (!marked || marked->name() != pair.choice->name()) break;
    }
  }
}

// Releasing a choice withdraws its blocks, and every three-entry block it was a condition of. A
// group's last choice keeps a block it only receives, which other marked choices hold; a group
// that names the choice among its conditions as well (a PPD may) is withdrawn all the same, or
// the choice would stay blocked with nothing marked.
void kOption::release(kChoice* m) {
  const kChoiceRef self{this, m};
  for (const kChoiceRef& pair : m->conflicts()) pair.choice->removeBlocker(self);
  for (const kConstraintGroup& group : m->groups()) {
    bool condition = false;
    for (int i = 0; i + 1 < group.size(); ++i) condition = condition || group[i].choice == m;
    if (condition) group.last().choice->removeActiveGroup(group);
  }
}
