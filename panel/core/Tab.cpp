/*
 * Base of the option pages. Each page binds widgets to PPD keywords through optionWidgets and
 * works on the model in panel::currentOptionSet. reload fills the widgets from the current
 * configuration file, the seeded CUPS defaults or the PPD default, marks the matching choices in
 * the model and disables what the model blocks. While the user edits, each widget signal first
 * marks its option and then asks the dialog to run setConstraints. enableOptions changes widget
 * values when constraints require it and reports that it did, so the dialog can run another pass.
 * The marker methods then flag conflicts on labels, check boxes and button groups.
 */
#include "Tab.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardItemModel>

#include "ComboBoxEx.h"
#include "NorButtonGroup.h"
#include "NorCheckBoxButton.h"
#include "NorDialog.h"
#include "PanelMessages.h"
#include "PanelState.h"
#include "kOptionSet.h"

namespace {
// Appended to a label's rich text to flag a conflict; setConstraintMarker and
// showConstraintMarkers remove any copy before appending, while clearConstraintMarkers strips
// kMarkerTail.
const QString kMarker = QStringLiteral(" <img src=':/icons/error'> ");
const QString kMarkerTail = QStringLiteral("<img src=':/icons/error'> ");
const QString kTooltipStyle =
    QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// Turns a slider position into a choice name: for CaHueMaster, 3 gives "30"; for any other
// keyword, 2 gives "2.0", 0 gives "0" and -1 gives "-1.0".
QString sliderChoiceName(const QString& keyword, int value) {
  if (keyword == "CaHueMaster") return QString::number(value * 10);
  return value == 0 ? QStringLiteral("0") : QString::number(value) + ".0";
}
}  // namespace

Tab::Tab(NorDialog* dialog) : QWidget(dialog), mainDialog(dialog) {
  setStyleSheet(
      "ComboBoxEx{ margin-bottom: 8px }NorButtonGroup{ margin-bottom: 8px }QCheckBox{ margin-bottom: 8px "
      "}NorCheckBoxButton{ margin-bottom: 8px }");
  setContentsMargins(10, 10, 10, 10);
}

// Null while no printer is selected or when its PPD lacks the keyword; callers take null to mean
// the widget has no option and disable or skip it.
kOption* Tab::optionFor(const QString& keyword) {
  return panel::currentOptionSet ? panel::currentOptionSet->findOption(keyword) : nullptr;
}

// key() returns a null text for a widget that is not bound, so that case is reported as
// NOT_IN_HASH.
QString Tab::keywordOf(QWidget* widget) const {
  const QString key = optionWidgets.key(widget);
  return key.isNull() ? QStringLiteral("NOT_IN_HASH") : key;
}

// Reads from panel::currentConfigPath, which is either the printer's file or a loaded profile, so
// the same page code serves both.
QString Tab::readConfigValue(const QString& key) const { return ::readConfigValue(panel::currentConfigPath, key); }

QStringList Tab::readConfigValues(const QString& key) const {
  return ::readConfigValues(panel::currentConfigPath, key);
}

// Precedence: the value stored in the file, then the user's seeded CUPS default, then the PPD
// default; the result is null only if all three miss.
kChoice* Tab::storedOrDefaultChoice(kOption* option) const {
  if (kChoice* stored = option->findChoice(readConfigValue(option->keyword()))) return stored;
  if (kChoice* seeded = option->findChoice(panel::seededValues.value(option->keyword()))) return seeded;
  return option->defaultChoice();
}

// --- Binding ---------------------------------------------------------------------------------

void Tab::connectSignals() {
  // Each binding connects markOption before setConstraints. Qt calls slots in connection order, so
  // the model is marked before the check reads it. UniqueConnection lets this run again without
  // doubling calls.
  for (QWidget* w : optionWidgets) {
    if (auto* combo = qobject_cast<ComboBoxEx*>(w)) {
      bindComboBox(combo);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      bindCheckBox(check);
    } else if (auto* slider = qobject_cast<QSlider*>(w)) {
      bindSlider(slider);
    } else if (auto* group = qobject_cast<NorButtonGroup*>(w)) {
      bindButtonGroup(group);
    } else if (auto* button = qobject_cast<NorCheckBoxButton*>(w)) {
      connect(button, qOverload<int>(&NorCheckBoxButton::toggled), this, qOverload<int>(&Tab::markOption),
              Qt::UniqueConnection);
      connect(button, qOverload<int>(&NorCheckBoxButton::toggled), mainDialog, &NorDialog::setConstraints,
              Qt::UniqueConnection);
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      connect(radio, &QRadioButton::toggled, this, qOverload<bool>(&Tab::markOption), Qt::UniqueConnection);
      connect(radio, &QRadioButton::toggled, mainDialog, &NorDialog::setConstraints, Qt::UniqueConnection);
    }
  }
  // Check buttons that own combos also remark those combos on toggle (CheckBoxMarkConstraints),
  // again before the dialog's check runs.
  for (NorCheckBoxButton* button : checkButtons) {
    connect(button, qOverload<bool>(&NorCheckBoxButton::toggled), this, &Tab::CheckBoxMarkConstraints,
            Qt::UniqueConnection);
    connect(button, qOverload<bool>(&NorCheckBoxButton::toggled), mainDialog, &NorDialog::setConstraints,
            Qt::UniqueConnection);
  }
}

void Tab::bindComboBox(ComboBoxEx* combo) {
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, qOverload<int>(&Tab::markOption),
          Qt::UniqueConnection);
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), mainDialog, &NorDialog::setConstraints,
          Qt::UniqueConnection);
  // AdjustToContents resizes the combo to its longest choice text each time the items are
  // refilled.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void Tab::bindCheckBox(QCheckBox* checkBox) {
  connect(checkBox, &QCheckBox::stateChanged, this, qOverload<int>(&Tab::markOption), Qt::UniqueConnection);
  connect(checkBox, &QCheckBox::stateChanged, mainDialog, &NorDialog::setConstraints, Qt::UniqueConnection);
}

void Tab::bindSlider(QSlider* slider) {
  connect(slider, &QSlider::valueChanged, this, qOverload<int>(&Tab::markOption), Qt::UniqueConnection);
  connect(slider, &QSlider::valueChanged, mainDialog, &NorDialog::setConstraints, Qt::UniqueConnection);
}

void Tab::bindButtonGroup(NorButtonGroup* group) {
  connect(group, qOverload<int>(&NorButtonGroup::buttonClicked), this, qOverload<int>(&Tab::markOption),
          Qt::UniqueConnection);
  connect(group, qOverload<int>(&NorButtonGroup::buttonClicked), mainDialog, &NorDialog::setConstraints,
          Qt::UniqueConnection);
}

// Only the bound option widgets are blocked; labels and the checkButtons list are not affected.
void Tab::blockAllSignals(bool block) {
  for (QWidget* w : optionWidgets) w->blockSignals(block);
}

// Removes the keyword from every map so later loads, markers and collection skip it; only the
// widget's connections to this page are dropped.
void Tab::unbindWidget(const QString& keyword) {
  if (QWidget* w = optionWidgets.take(keyword)) w->disconnect(this);
  labelWidgets.remove(keyword);
  companionWidgets.remove(keyword);
  conflictWidgets.remove(keyword);
  collected.remove(keyword);
}

// --- Loading ---------------------------------------------------------------------------------

void Tab::reload() {
  // Signals stay blocked for the whole load, so setting values does not trigger markOption or the
  // dialog's check for each widget; the dialog runs setConstraints itself afterwards.
  blockAllSignals(true);
  setTabName();
  // A page without a name gets a message and the placeholder name ERROR instead of an empty tab.
  if (tabName_.isEmpty()) {
    showPanelMessage(this, QMessageBox::Critical, QStringLiteral("ERROR"), QStringLiteral("ERROR: tabName not init'd!"));
    tabName_ = QStringLiteral("ERROR");
  }
  conflictWidgets.clear();
  beforeReload();
  clearConstraintMarkers();
  refreshLabels();
  loadValues();
  // The model is marked from what loadValues just showed; enableOptionsForButtonGroup compares
  // against these marks.
  markAllOptions();
  enableOptions();
  blockAllSignals(false);
}

// Labels take the option's PPD text plus a colon and are disabled when the printer lacks the
// option; a check box used as a label is also unchecked in that case.
void Tab::refreshLabels() {
  for (auto it = labelWidgets.begin(); it != labelWidgets.end(); ++it) {
    kOption* option = optionFor(it.key());
    if (auto* label = qobject_cast<QLabel*>(it.value())) {
      if (option) label->setText(option->text() + ":");
      label->setEnabled(option != nullptr);
    } else if (auto* check = qobject_cast<QCheckBox*>(it.value())) {
      if (option) check->setText(option->text());
      else check->setChecked(false);
      check->setEnabled(option != nullptr);
    }
  }
  for (auto it = companionWidgets.begin(); it != companionWidgets.end(); ++it)
    it.value()->setEnabled(optionFor(it.key()) != nullptr);
}

// Combos go to fillComboBox even without an option, because it disables them itself. Other widgets
// are disabled when the option is missing; sliders and unknown widgets are only enabled, and their
// value is not set here.
void Tab::loadValues() {
  for (auto it = optionWidgets.begin(); it != optionWidgets.end(); ++it) {
    kOption* option = optionFor(it.key());
    QWidget* w = it.value();
    if (auto* combo = qobject_cast<ComboBoxEx*>(w)) {
      fillComboBox(combo, option);
      continue;
    }
    if (!option) {
      w->setEnabled(false);
      if (auto* group = qobject_cast<NorButtonGroup*>(w)) group->setGroupEnabled(false);
      continue;
    }
    kChoice* choice = storedOrDefaultChoice(option);
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
      check->setEnabled(true);
      // Checked only when the chosen choice's name is exactly True; a null choice leaves the box
      // unchecked.
      check->setChecked(choice && choice->name() == kTrue);
    } else if (auto* group = qobject_cast<NorButtonGroup*>(w)) {
      group->setGroupEnabled(choice != nullptr);
      // Button groups are matched by the choice's display text, not its name.
      if (choice) group->selectByText(choice->text());
    } else if (auto* button = qobject_cast<NorCheckBoxButton*>(w)) {
      button->setEnabled(true);
      button->setChecked(choice && choice->name() == kTrue);
    } else {
      w->setEnabled(true);
    }
  }
  // Check buttons refresh after the widgets they own have their values.
  for (NorCheckBoxButton* button : checkButtons) button->refresh();
}

// The items follow the option's choice order. The selection uses the same precedence as
// storedOrDefaultChoice, but matches the item by text with MatchFixedString, which ignores case.
// If nothing matches, the combo stays on whichever item addItem made current.
void Tab::fillComboBox(ComboBoxEx* combo, kOption* option) {
  combo->clear();
  if (!option) {
    combo->setEnabled(false);
    return;
  }
  combo->setEnabled(true);
  addComboItems(combo, option);
  kChoice* stored = option->findChoice(readConfigValue(option->keyword()));
  if (!stored) stored = option->findChoice(panel::seededValues.value(option->keyword()));
  int index = stored ? combo->findText(stored->text(), Qt::MatchFixedString) : -1;
  if (index < 0 && option->defaultChoice()) index = combo->findText(option->defaultChoice()->text(), Qt::MatchFixedString);
  if (index >= 0) combo->setCurrentIndex(index);
}

void Tab::addComboItems(ComboBoxEx* combo, kOption* option) {
  for (kChoice* c : option->choices()) combo->addItem(QIcon(), c->text());
}

// --- Marking ---------------------------------------------------------------------------------

void Tab::markOption(bool value) {
  // Turns the bool signal into 1 or 0 so both overloads share markOptionForWidget.
  if (auto* w = qobject_cast<QWidget*>(sender())) markOptionForWidget(value ? 1 : 0, w);
}

void Tab::markOption(int value) {
  if (auto* w = qobject_cast<QWidget*>(sender())) markOptionForWidget(value, w);
}

// Writes the widget's current value into the model as the marked choice. If no choice matches, the
// option's default choice is marked instead.
void Tab::markOptionForWidget(int value, QWidget* widget) {
  const QString keyword = optionWidgets.key(widget);
  kOption* option = keyword.isNull() ? nullptr : optionFor(keyword);
  if (!option) return;
  // The dispatch compares the exact class name, so a subclass of these widget classes is not
  // marked.
  const QString cls = QString::fromLatin1(widget->metaObject()->className());
  kChoice* choice = nullptr;
  if (cls == "NorCheckBoxButton") {
    choice = option->findChoice(static_cast<NorCheckBoxButton*>(widget)->isChecked() ? kTrue : kFalse);
  } else if (cls == "QCheckBox" || cls == "QRadioButton") {
    choice = option->findChoice(value ? kTrue : kFalse);
  } else if (cls == "ComboBoxEx") {
    choice = option->findChoiceByText(static_cast<ComboBoxEx*>(widget)->currentText());
  } else if (cls == "QSlider") {
    // For sliders the value passed in is the position: CaHueMaster at 3 looks up the choice named
    // 30.
    choice = option->findChoice(sliderChoiceName(keyword, value));
  } else if (cls == "NorButtonGroup") {
    choice = option->findChoiceByText(static_cast<NorButtonGroup*>(widget)->checkedText());
  } else {
    return;
  }
  option->markChoice(choice ? choice : option->defaultChoice());
}

// The numeric value matters only for check boxes, radio buttons and sliders; combos and button
// groups are marked from their current text.
void Tab::markAllOptions() {
  for (QWidget* w : optionWidgets) {
    int value = 0;
    if (auto* combo = qobject_cast<QComboBox*>(w)) value = combo->currentIndex();
    else if (auto* check = qobject_cast<QCheckBox*>(w)) value = check->isChecked() ? 1 : 0;
    else if (auto* slider = qobject_cast<QSlider*>(w)) value = slider->value();
    else if (auto* button = qobject_cast<NorCheckBoxButton*>(w)) value = button->isChecked() ? 1 : 0;
    else if (auto* radio = qobject_cast<QRadioButton*>(w)) value = radio->isChecked() ? 1 : 0;
    markOptionForWidget(value, w);
  }
  // Check buttons run last, so an unchecked button overrides what its child combos just marked.
  for (NorCheckBoxButton* button : checkButtons) CheckBoxMarkConstraintsWithSender(button);
}

void Tab::CheckBoxMarkConstraints() {
  if (auto* button = qobject_cast<NorCheckBoxButton*>(sender())) CheckBoxMarkConstraintsWithSender(button);
}

// When the button is checked, each child combo marks its own selection. When it is unchecked, the
// option is marked with the choice whose text pairText gives for that combo, and the mark is left
// alone if no choice has that text.
void Tab::CheckBoxMarkConstraintsWithSender(NorCheckBoxButton* checkButton) {
  for (QWidget* child : checkButton->childWidgets()) {
    auto* combo = qobject_cast<ComboBoxEx*>(child);
    if (!combo) continue;
    if (checkButton->isChecked()) {
      markOptionForWidget(combo->currentIndex(), combo);
      continue;
    }
    kOption* option = optionFor(optionWidgets.key(combo));
    if (!option) continue;
    if (kChoice* c = option->findChoiceByText(checkButton->pairText(combo))) option->markChoice(c);
  }
}

// --- Values ----------------------------------------------------------------------------------

QString Tab::choiceNameForText(kOption* option, const QString& text) const {
  if (!option) return QString();
  kChoice* c = option->findChoiceByText(text);
  return c ? c->name() : QString();
}

// Returns the value as written to file: the choice name, or True/False for check boxes. Radio
// buttons and other widgets give an empty text, so collectSettings leaves them out.
QString Tab::widgetValue(QWidget* widget, kOption* option) const {
  if (auto* combo = qobject_cast<ComboBoxEx*>(widget)) return choiceNameForText(option, combo->currentText());
  if (auto* slider = qobject_cast<QSlider*>(widget)) return sliderChoiceName(option->keyword(), slider->value());
  if (auto* group = qobject_cast<NorButtonGroup*>(widget)) return choiceNameForText(option, group->checkedText());
  if (auto* check = qobject_cast<QCheckBox*>(widget)) return check->isChecked() ? kTrue : kFalse;
  if (auto* button = qobject_cast<NorCheckBoxButton*>(widget)) return button->isChecked() ? kTrue : kFalse;
  return QString();
}

// Rebuilt on every call; keywords missing from this printer and empty values are skipped. The
// result is also kept in collected, which unbindWidget prunes.
QMap<QString, QString> Tab::collectSettings() {
  collected.clear();
  for (auto it = optionWidgets.begin(); it != optionWidgets.end(); ++it) {
    kOption* option = optionFor(it.key());
    if (!option) continue;
    const QString value = widgetValue(it.value(), option);
    if (!value.isEmpty()) collected.insert(it.key(), value);
  }
  return collected;
}

// --- Constraint enforcement --------------------------------------------------------------------

bool Tab::enableOptions() {
  bool forced = false;
  for (auto it = optionWidgets.begin(); it != optionWidgets.end(); ++it) {
    kOption* option = optionFor(it.key());
    if (!option) continue;
    QWidget* w = it.value();
    if (auto* combo = qobject_cast<ComboBoxEx*>(w)) forced |= enableOptionsForComboBox(combo, option);
    else if (auto* check = qobject_cast<QCheckBox*>(w)) forced |= enableOptionsForCheckBox(check, option);
    else if (auto* button = qobject_cast<NorCheckBoxButton*>(w)) forced |= enableOptionsForCheckBoxButton(button, option);
    else if (auto* group = qobject_cast<NorButtonGroup*>(w)) forced |= enableOptionsForButtonGroup(group, option);
  }
  return forced;
}

bool Tab::enableOptionsForComboBox(ComboBoxEx* combo, kOption* option) {
  // A disabled combo, such as one whose option is missing, is left untouched and never counts as
  // forced.
  if (!combo->isEnabled()) return false;
  // Greying works only while the combo uses a QStandardItemModel (QComboBox's default); with
  // another model, items are not greyed but the forced switch below still runs.
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  const QColor normal = combo->palette().color(QPalette::Text);
  const QColor disabled = combo->palette().color(QPalette::Disabled, QPalette::Text);
  for (kChoice* c : option->choices()) {
    const int index = combo->findText(c->text(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    QStandardItem* item = (model && index >= 0) ? model->item(index) : nullptr;
    if (!item) continue;
    if (c->isConstrained()) {
      item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
      item->setForeground(disabled);
    } else {
      item->setFlags(item->flags() | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      item->setForeground(normal);
    }
  }
  kChoice* current = option->findChoiceByText(combo->currentText());
  if (!current || !current->isConstrained()) return false;
  const bool wasBlocked = combo->blockSignals(true);
  bool forced = false;
  bool found = false;
  // The first free item in combo order replaces a blocked selection: with items A (blocked), B
  // (blocked) and C (free), a current A moves to index 2 and the pass counts as forced.
  for (int i = 0; i < combo->count() && !found; ++i) {
    kChoice* c = option->findChoiceByText(combo->itemText(i));
    if (c && !c->isConstrained()) {
      combo->setCurrentIndex(i);
      markOptionForWidget(i, combo);
      forced = true;
      found = true;
    }
  }
  // When every item is blocked, the combo shows item 0 and the model mark is not changed; nothing
  // counts as forced, so no extra pass is caused.
  if (!found && combo->count() > 0) combo->setCurrentIndex(0);
  combo->blockSignals(wasBlocked);
  return forced;
}

// A check box stands for the choices "True" and "False", looked up by name, so an option that
// lists them in another order (or lacks one) is handled the same way.
bool Tab::enableOptionsForCheckBox(QCheckBox* checkBox, kOption* option) {
  kChoice* yes = option->findChoice(kTrue);
  kChoice* no = option->findChoice(kFalse);
  bool forced = false;
  const bool wasBlocked = checkBox->blockSignals(true);
  if (yes && yes->isConstrained()) {
    if (checkBox->isChecked()) {
      markOptionForWidget(0, checkBox);
      forced = true;
    }
    checkBox->setChecked(false);
    checkBox->setEnabled(false);
  } else if (!no || !no->isConstrained()) {
    checkBox->setEnabled(true);
  } else {
    if (!checkBox->isChecked()) {
      markOptionForWidget(1, checkBox);
      forced = true;
    }
    checkBox->setChecked(true);
    checkBox->setEnabled(false);
  }
  checkBox->blockSignals(wasBlocked);
  return forced;
}

// Follows the same three cases as a check box. The inner check box is blocked too, so that its own
// signals do not fire while the button's state is forced.
bool Tab::enableOptionsForCheckBoxButton(NorCheckBoxButton* button, kOption* option) {
  kChoice* yes = option->findChoice(kTrue);
  kChoice* no = option->findChoice(kFalse);
  bool forced = false;
  const bool wasBlocked = button->blockSignals(true);
  button->checkBox()->blockSignals(true);
  // Unlike the plain check box, an unchecked button with a blocked True is only disabled, not set
  // again.
  if (yes && yes->isConstrained()) {
    if (button->isChecked()) {
      button->setChecked(false);
      button->set_enabled(false);
      markOptionForWidget(0, button);
      forced = true;
    }
    button->setEnabled(false);
  } else if (!no || !no->isConstrained()) {
    button->setEnabled(true);
  } else {
    if (!button->isChecked()) {
      button->setChecked(true);
      button->set_enabled(true);
      markOptionForWidget(1, button);
      forced = true;
    }
    button->setEnabled(false);
  }
  button->checkBox()->blockSignals(false);
  button->blockSignals(wasBlocked);
  return forced;
}

// Buttons are matched to choices by accessibleName, and blocked choices disable their buttons. If
// the marked choice is blocked, the first free button becomes marked and selected; with no free
// button the mark is cleared. The return value is true only in that case.
bool Tab::enableOptionsForButtonGroup(NorButtonGroup* group, kOption* option) {
  group->setGroupEnabled(true);
  bool result = false;
  int first = -1;
  int blocked = 0;
  const QList<QPushButton*>& buttons = group->buttons();
  for (int i = 0; i < buttons.size(); ++i) {
    kChoice* c = option->findChoiceByText(buttons[i]->accessibleName());
    if (!c) continue;
    const bool free = !c->isConstrained();
    group->enableButton(i, free);
    if (free && first < 0) first = i;
    if (!free) {
      ++blocked;
      if (c == option->markedChoice()) result = true;
    }
  }
  if (result) {
    if (first >= 0) {
      option->markChoice(option->findChoiceByText(buttons[first]->accessibleName()));
      group->setButton(first);
    } else {
      option->markChoice(nullptr);
    }
  }
  // All choices blocked: the group is disabled and shows the first choice. Exactly one free: the
  // group is disabled, since there is nothing to choose. For example, a one-choice option gives
  // blocked 0 == 1 - 1. Only buttons found by text are counted against choiceCount.
  if (blocked == option->choiceCount() && option->choiceCount() > 0) {
    group->setGroupEnabled(false);
    group->restoreTitleColor();
    if (!option->choices().empty()) option->markChoice(option->choices().front());
    group->setButton(0);
  } else if (blocked == option->choiceCount() - 1) {
    group->setGroupEnabled(false);
    group->restoreTitleColor();
  }
  return result;
}

// --- Markers ---------------------------------------------------------------------------------

void Tab::setConstraintMarker(QWidget* widget, const QString& tooltip, bool on) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setTextFormat(Qt::RichText);
    QString text = label->text();
    text.remove(kMarker);
    if (on) {
      label->setText(text + kMarker);
      label->setToolTip(tooltip);
      label->setStyleSheet(kTooltipStyle);
    } else {
      label->setText(text);
      label->setToolTip(QString());
    }
  } else if (auto* group = qobject_cast<NorButtonGroup*>(widget)) {
    if (on) group->showErrorMarker(tooltip);
    else group->clearErrorMarker();
  }
}

// A label bound to the keyword takes the marker; otherwise the option widget does. Each marked
// kind sets conflict_; a check box for Cadj is never flagged, and a check button is flagged
// without any visual marker.
void Tab::markWidgetConflict(const QString& keyword) {
  if (auto* label = qobject_cast<QLabel*>(labelWidgets.value(keyword))) {
    conflict_ = true;
    label->setTextFormat(Qt::RichText);
    label->setText(label->text() + kMarker);
    return;
  }
  QWidget* w = optionWidgets.value(keyword);
  if (auto* check = qobject_cast<QCheckBox*>(w)) {
    if (keyword == "Cadj") return;
    conflict_ = true;
    check->setIcon(QIcon(":/icons/error"));
  } else if (auto* group = qobject_cast<NorButtonGroup*>(w)) {
    conflict_ = true;
    group->showErrorMarker(QString());
  } else if (qobject_cast<NorCheckBoxButton*>(w)) {
    conflict_ = true;
  }
}

// Removes markers from labels, check box icons and button groups, but does not reset conflict_;
// the dialog clears that flag separately before its pass.
void Tab::clearConstraintMarkers() {
  for (QWidget* w : labelWidgets)
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(label->text().remove(kMarkerTail));
  for (QWidget* w : optionWidgets) {
    if (auto* check = qobject_cast<QCheckBox*>(w)) check->setIcon(QIcon());
    else if (auto* group = qobject_cast<NorButtonGroup*>(w)) group->clearErrorMarker();
  }
}

// conflictWidgets is emptied on every reload. Each entry counts as a conflict, even when its
// widget kind gets no visible marker.
void Tab::showConstraintMarkers() {
  for (QWidget* w : conflictWidgets) {
    conflict_ = true;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setTextFormat(Qt::RichText);
      label->setText(label->text().remove(kMarker) + kMarker);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      check->setIcon(QIcon(":/icons/error"));
    } else if (auto* group = qobject_cast<NorButtonGroup*>(w)) {
      group->showErrorMarker(QString());
    }
  }
}
