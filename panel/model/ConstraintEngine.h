// Constraint enforcement on the option model, apart from any widget: given what a widget
// shows, decide which of its choices stay selectable and which value it must switch to when
// the model blocks the one it shows. Forced values are marked in the model here; the page
// only shows the decision. Every decision compares choice names.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "Bindings.h"

class kOption;

// A list (combo box) showing `itemNames`, with `current` selected.
struct ListDecision {
  QVector<bool> selectable;  // per item
  int select = -1;           // item to select instead of the current one; -1 keeps it
  bool forced = false;       // a blocked value was replaced by a free one (and marked)
};
ListDecision enforceList(kOption& option, const QStringList& itemNames, const QString& current);

// A switch for the choices "True" and "False".
struct SwitchDecision {
  bool enabled = true;
  bool checked = false;
  bool forced = false;  // the shown value was blocked and the other one was marked
};
SwitchDecision enforceSwitch(kOption& option, bool checked);

// A row of buttons, button `checked` selected.
struct ButtonsDecision {
  QVector<int> buttonEnabled;  // per button: 1 enabled, 0 disabled
  bool groupEnabled = true;    // false: one or no free button, the group is shown read-only
  int select = -1;             // button to select instead; -1 keeps the selection
  bool forced = false;         // the marked choice was blocked and another one marked
};
ButtonsDecision enforceButtons(kOption& option, const QVector<ChoiceBinding>& buttons, int checked);
