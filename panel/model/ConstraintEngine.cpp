#include "ConstraintEngine.h"

#include "kOption.h"

namespace {
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

bool isFree(const kOption& option, const QString& name) {
  kChoice* c = option.findChoice(name);
  return c && !c->isConstrained();
}
}  // namespace

ListDecision enforceList(kOption& option, const QStringList& itemNames, const QString& current) {
  ListDecision d;
  for (const QString& name : itemNames) d.selectable.append(isFree(option, name));
  kChoice* shown = option.findChoice(current);
  if (!shown || !shown->isConstrained()) return d;
  // The shown value is blocked: the first free item takes its place; with none free the
  // first item is shown and nothing is marked (the check is not repeated for it).
  for (int i = 0; i < itemNames.size(); ++i) {
    if (!d.selectable[i]) continue;
    d.select = i;
    d.forced = true;
    option.markChoice(option.findChoice(itemNames[i]));
    return d;
  }
  if (!itemNames.isEmpty()) d.select = 0;
  return d;
}

SwitchDecision enforceSwitch(kOption& option, bool checked) {
  SwitchDecision d;
  d.checked = checked;
  kChoice* yes = option.findChoice(kTrue);
  kChoice* no = option.findChoice(kFalse);
  if (yes && yes->isConstrained()) {
    d.forced = checked;
    d.checked = false;
    d.enabled = false;
    if (d.forced) option.markChoice(no);
  } else if (!no || !no->isConstrained()) {
    d.enabled = true;
  } else {
    d.forced = !checked;
    d.checked = true;
    d.enabled = false;
    if (d.forced) option.markChoice(yes);
  }
  return d;
}

ButtonsDecision enforceButtons(kOption& option, const QVector<ChoiceBinding>& buttons, int checked) {
  Q_UNUSED(checked);
  ButtonsDecision d;
  int firstFree = -1;
  int free = 0;
  kChoice* marked = option.markedChoice();
  bool markedBlocked = false;
  for (int i = 0; i < buttons.size(); ++i) {
    bool anyFree = false;
    for (const QString& name : buttons[i].names) {
      kChoice* c = option.findChoice(name);
      if (!c) continue;
      if (!c->isConstrained()) anyFree = true;
      else if (c == marked) markedBlocked = true;
    }
    // A button whose choices the printer lacks can do nothing: it is disabled like a blocked one.
    d.buttonEnabled.append(anyFree ? 1 : 0);
    if (anyFree) {
      ++free;
      if (firstFree < 0) firstFree = i;
    }
  }
  if (markedBlocked) {
    d.forced = true;
    if (firstFree >= 0) {
      option.markChoice(choiceForButton(option, buttons[firstFree]));
      d.select = firstFree;
    } else {
      option.markChoice(nullptr);  // withdraws the blocked choice's effects
    }
  }
  if (free == 0) {
    // Everything blocked: the option's first choice is marked and its button shown.
    d.groupEnabled = false;
    if (!option.choices().empty()) {
      option.markChoice(option.choices().front());
      const int b = buttonForChoice(buttons, option.choices().front()->name());
      d.select = b >= 0 ? b : 0;
    }
  } else if (free == 1) {
    d.groupEnabled = false;
  }
  return d;
}
