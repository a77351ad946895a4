/*
 * The base widget for one settings page. bind creates a widget for each option keyword and records
 * it in bound_; later calls find the selected printer's option for it through the session. reload
 * runs a fixed sequence with widget signals held: it clears conflicts, calls beforeReload,
 * refreshes labels, loads stored or default values, calls afterLoad, refreshes sections, marks
 * each widget's choice on the option model, enforces constraints, and calls afterReload. User
 * edits arrive through widgetChanged, which marks the option and emits changed. The children of a
 * switched-off section stand for their pair choice, both when marked and when collected.
 */
#include "Tab.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>

#include "ComboBoxEx.h"
#include "ConstraintEngine.h"
#include "NorButtonGroup.h"
#include "NorCheckBoxButton.h"
#include "PanelSession.h"
#include "kOptionSet.h"

namespace {
// The choice names a section maps its checked and unchecked states to.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kTooltipStyle =
    QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");

// A text shown as a label: "&" would make a mnemonic of the next letter.
QString plainLabel(const QString& text) {
  QString escaped = text;
  return escaped.replace('&', "&&");
}
}  // namespace

Tab::Tab(PanelSession* session, QWidget* parent) : QWidget(parent), session_(session) {
  // Gives each kind of control the same bottom margin, so the rows of a page are spaced evenly.
  setStyleSheet(
      "ComboBoxEx{ margin-bottom: 8px }NorButtonGroup{ margin-bottom: 8px }QCheckBox{ margin-bottom: 8px "
      "}NorCheckBoxButton{ margin-bottom: 8px }");
  setContentsMargins(10, 10, 10, 10);
}

kOption* Tab::option(const QString& keyword) const { return session_->option(keyword); }

// A linear search: when a keyword is bound more than once, the first binding wins.
const Tab::Bound* Tab::boundFor(const QString& keyword) const {
  for (const Bound& b : bound_)
    if (b.binding.keyword == keyword) return &b;
  return nullptr;
}

QWidget* Tab::widgetFor(const QString& keyword) const {
  const Bound* b = boundFor(keyword);
  return b ? b->widget : nullptr;
}

QWidget* Tab::labelCell(const QString& keyword) const {
  const Bound* b = boundFor(keyword);
  return b ? b->labelCell : nullptr;
}

// Button groups carry their own error marker. Other kinds use the marker in their label cell,
// which exists only for lists and sliders.
QWidget* Tab::markerFor(const QString& keyword) const {
  const Bound* b = boundFor(keyword);
  if (!b) return nullptr;
  if (auto* group = qobject_cast<NorButtonGroup*>(b->widget)) return group->errorMarker();
  return b->marker;
}

QStringList Tab::boundKeywords() const {
  QStringList keywords;
  for (const Bound& b : bound_) keywords << b.binding.keyword;
  return keywords;
}

// A page counts as available when at least one of its bound keywords is an option of the selected
// printer.
bool Tab::isAvailable() const {
  for (const Bound& b : bound_)
    if (option(b.binding.keyword)) return true;
  return false;
}

// --- Binding ---------------------------------------------------------------------------------

QWidget* Tab::bind(const Binding& binding, QWidget* parent) {
  // Without a parent, the widget is placed on the tab itself.
  if (!parent) parent = this;
  Bound b;
  b.binding = binding;
  const QString keyword = binding.keyword;
  // Mnemonic ampersands are removed for accessible names and section titles.
  const QString human = QString(binding.label).remove('&');
  // Lists and sliders get a separate label cell: the label plus a hidden error marker. Switches,
  // button groups and sections carry their own text, so none of these is created for them.
  auto makeLabel = [&]() {
    b.labelCell = new QWidget(parent);
    auto* row = new QHBoxLayout(b.labelCell);
    row->setContentsMargins(0, 0, 0, 0);
    b.label = new QLabel(binding.label, b.labelCell);
    b.label->setObjectName("lbl" + keyword);
    b.marker = new QLabel(b.labelCell);
    b.marker->setObjectName("marker" + keyword);
    b.marker->setPixmap(QIcon(":/icons/error").pixmap(16, 16));
    b.marker->setStyleSheet(kTooltipStyle);
    b.marker->hide();
    row->addWidget(b.label);
    row->addWidget(b.marker);
    row->addStretch(1);
  };
  switch (binding.kind) {
    case BindingKind::List: {
      auto* combo = new ComboBoxEx(parent);
      combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      // The handler captures the keyword and looks the binding up again when it fires. It never
      // holds a pointer into bound_, which later appends can move.
      connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, keyword] { widgetChanged(keyword); });
      b.widget = combo;
      makeLabel();
      b.label->setBuddy(combo);
      break;
    }
    case BindingKind::Slider: {
      auto* slider = new QSlider(Qt::Horizontal, parent);
      connect(slider, &QSlider::valueChanged, this, [this, keyword] { widgetChanged(keyword); });
      b.widget = slider;
      makeLabel();
      b.label->setBuddy(slider);
      break;
    }
    case BindingKind::Switch: {
      auto* check = new QCheckBox(binding.label, parent);
      connect(check, &QCheckBox::toggled, this, [this, keyword] { widgetChanged(keyword); });
      b.widget = check;
      break;
    }
    case BindingKind::Buttons: {
      auto* group = new NorButtonGroup(binding.label, parent);
      for (const ChoiceBinding& c : binding.choices) group->addButton(c.text, c.icon, c.names);
      connect(group, qOverload<int>(&NorButtonGroup::buttonClicked), this, [this, keyword] { widgetChanged(keyword); });
      b.widget = group;
      break;
    }
    case BindingKind::Section: {
      auto* section = new NorCheckBoxButton(QString(), parent);
      section->setAccessibleTitle(human);
      connect(section, qOverload<bool>(&NorCheckBoxButton::toggled), this, [this, keyword] { widgetChanged(keyword); });
      b.widget = section;
      // Sections are also kept in sections_ so that marking and collecting can find the section a
      // child widget belongs to.
      sections_.append(section);
      break;
    }
  }
  b.widget->setObjectName(binding.objectName);
  if (!human.isEmpty()) b.widget->setAccessibleName(human);
  bound_.append(b);
  return b.widget;
}

void Tab::unbindAll() {
  for (const Bound& b : bound_) {
    // Disconnected first so that signals emitted before the deferred deletion no longer reach
    // widgetChanged. The widgets are hidden because deleteLater removes them only later.
    b.widget->disconnect(this);
    b.widget->hide();
    b.widget->deleteLater();
    if (b.labelCell) {
      b.labelCell->hide();
      b.labelCell->deleteLater();
    }
  }
  bound_.clear();
  sections_.clear();
}

// Records each widget's previous blocking state. A section's inner check box is blocked too,
// because it emits signals of its own.
QVector<std::pair<QObject*, bool>> Tab::holdSignals() {
  QVector<std::pair<QObject*, bool>> held;
  for (const Bound& b : bound_) {
    held.append({b.widget, b.widget->blockSignals(true)});
    if (auto* section = qobject_cast<NorCheckBoxButton*>(b.widget))
      held.append({section->checkBox(), section->checkBox()->blockSignals(true)});
  }
  return held;
}

// Each widget gets back the blocking state it had, so a caller that held it keeps it held.
void Tab::releaseSignals(const QVector<std::pair<QObject*, bool>>& held) {
  // Restored in reverse order, so an object recorded twice ends with the state from its first
  // entry.
  for (auto it = held.rbegin(); it != held.rend(); ++it) it->first->blockSignals(it->second);
}

void Tab::widgetChanged(const QString& keyword) {
  const Bound* b = boundFor(keyword);
  // Widgets of options the selected printer lacks change nothing in the model.
  if (!b || !option(keyword)) return;
  markFromWidget(*b);
  emit changed(keyword);
}

// --- The sequence ----------------------------------------------------------------------------

void Tab::reload() {
  // With signals held, the values set programmatically here do not reach widgetChanged or emit
  // changed.
  const auto held = holdSignals();
  conflicts_.clear();
  conflict_ = false;
  beforeReload();
  clearConstraintMarkers();
  refreshLabels();
  for (Bound& b : bound_) loadValue(b);
  afterLoad();
  // Sections refresh after their children's values are loaded. Marking follows, so the option
  // model matches what the widgets show before enforce reads it.
  for (NorCheckBoxButton* section : sections_) section->refresh();
  for (const Bound& b : bound_) markFromWidget(b);
  // enforce holds and releases signals itself. Because it restores the states held here, the
  // widgets stay blocked until the release below.
  enforce();
  afterReload();
  releaseSignals(held);
}

// Only labels and values are refreshed: no hooks run and nothing is marked or enforced, so the
// option model is left untouched.
void Tab::onDisabled() {
  const auto held = holdSignals();
  conflicts_.clear();
  conflict_ = false;
  clearConstraintMarkers();
  refreshLabels();
  for (Bound& b : bound_) loadValue(b);
  releaseSignals(held);
}

// A fixed label keeps the binding's text plus a colon. Otherwise the option's text is used,
// escaped, with a colon; for example "Paper & Tray" becomes "Paper && Tray:". With no option, the
// binding's label is shown as written.
QString Tab::labelText(const Binding& binding, const kOption* option) const {
  if (binding.fixedLabel) return binding.label + ":";
  return option ? plainLabel(option->text()) + ":" : binding.label;
}

void Tab::refreshLabels() {
  for (Bound& b : bound_) {
    kOption* o = option(b.binding.keyword);
    if (b.label) {
      b.label->setText(labelText(b.binding, o));
      b.label->setEnabled(o != nullptr);
      // The accessible name is the shown label without ampersands and without the trailing colon.
      QString human = QString(b.label->text()).remove('&');
      if (human.endsWith(':')) human.chop(1);
      b.widget->setAccessibleName(human);
    }
    if (auto* check = qobject_cast<QCheckBox*>(b.widget)) {
      // A switch bound with an empty label takes the option's text as its own.
      if (o && b.binding.label.isEmpty()) check->setText(plainLabel(o->text()));
    }
  }
}

// Shows the stored (or default) choice of the binding's option; the widget of an option the
// printer lacks is emptied and disabled, so it never shows the previous printer's value.
void Tab::loadValue(Bound& b) {
  kOption* o = option(b.binding.keyword);
  QWidget* w = b.widget;
  if (!o) {
    if (auto* combo = qobject_cast<ComboBoxEx*>(w)) combo->clear();
    else if (auto* group = qobject_cast<NorButtonGroup*>(w)) {
      group->clearSelection();
      group->setGroupEnabled(false);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) check->setChecked(false);
    else if (auto* section = qobject_cast<NorCheckBoxButton*>(w)) section->setChecked(false);
    w->setEnabled(false);
    return;
  }
  kChoice* choice = session_->storedOrDefaultChoice(*o);
  if (auto* combo = qobject_cast<ComboBoxEx*>(w)) {
    combo->clear();
    combo->setEnabled(true);
    // Item data holds the choice name, so findData and currentData work by name. The binding's
    // hidden choices are left out.
    for (kChoice* c : listChoices(*o, b.binding.hiddenChoices)) combo->addItem(c->text(), c->name());
    int index = choice ? combo->findData(choice->name()) : -1;
    // When the stored choice is not listed, for example because it is hidden, the default is
    // selected. When neither is listed, the first added item stays current.
    if (index < 0 && o->defaultChoice()) index = combo->findData(o->defaultChoice()->name());
    if (index >= 0) combo->setCurrentIndex(index);
    return;
  }
  if (auto* group = qobject_cast<NorButtonGroup*>(w)) {
    // A group is enabled only when the stored choice maps to one of its buttons; otherwise it is
    // disabled with nothing selected.
    const int index = choice ? buttonForChoice(b.binding.choices, choice->name()) : -1;
    group->setGroupEnabled(index >= 0);
    if (index >= 0) group->selectIndex(index);
    else group->clearSelection();
    return;
  }
  w->setEnabled(true);
  showChoice(b, choice ? choice->name() : QString());
}

// Shows a choice name in a switch, section or slider (lists and groups select by name too).
void Tab::showChoice(Bound& b, const QString& name) {
  QWidget* w = b.widget;
  // A switch is checked when the name equals its "on" choice name; a section is checked when the
  // name is "True".
  if (auto* check = qobject_cast<QCheckBox*>(w)) check->setChecked(name == switchChoiceName(b.binding, true));
  else if (auto* section = qobject_cast<NorCheckBoxButton*>(w)) section->setChecked(name == kTrue);
  else if (auto* slider = qobject_cast<QSlider*>(w)) {
    int value = 0;
    // A name that maps to no slider value leaves the slider where it is.
    if (sliderValueForChoice(b.binding.naming, name, &value)) slider->setValue(value);
  } else if (auto* combo = qobject_cast<ComboBoxEx*>(w)) {
    const int index = combo->findData(name);
    if (index >= 0) combo->setCurrentIndex(index);
  } else if (auto* group = qobject_cast<NorButtonGroup*>(w)) {
    const int index = buttonForChoice(b.binding.choices, name);
    if (index >= 0) group->selectIndex(index);
  }
}

// Shows the option's marked choice without emitting. Every binding of the keyword is updated, not
// just the first.
void Tab::showModelValue(const QString& keyword) {
  for (Bound& b : bound_) {
    if (b.binding.keyword != keyword) continue;
    kOption* o = option(keyword);
    if (!o || !o->markedChoice()) continue;
    const bool was = b.widget->blockSignals(true);
    showChoice(b, o->markedChoice()->name());
    b.widget->blockSignals(was);
  }
}

QString Tab::widgetValue(const QString& keyword) const {
  const Bound* b = boundFor(keyword);
  kOption* o = option(keyword);
  // A null text is returned when the keyword is unbound or the printer lacks the option. For a
  // group, a checked index outside the binding's choices also gives null.
  if (!b || !o) return QString();
  QWidget* w = b->widget;
  if (auto* combo = qobject_cast<ComboBoxEx*>(w)) return combo->currentData().toString();
  if (auto* group = qobject_cast<NorButtonGroup*>(w)) {
    const int index = group->checkedIndex();
    if (index < 0 || index >= b->binding.choices.size()) return QString();
    kChoice* c = choiceForButton(*o, b->binding.choices[index]);
    return c ? c->name() : QString();
  }
  if (auto* check = qobject_cast<QCheckBox*>(w)) return switchChoiceName(b->binding, check->isChecked());
  if (auto* section = qobject_cast<NorCheckBoxButton*>(w)) return section->isChecked() ? kTrue : kFalse;
  if (auto* slider = qobject_cast<QSlider*>(w)) return sliderChoiceName(b->binding.naming, slider->value());
  return QString();
}

// Marks the choice the widget shows; a value that names no choice marks the default. A section
// also marks its children: what they show while it is on, their pair choice while it is off.
void Tab::markFromWidget(const Bound& b) {
  kOption* o = option(b.binding.keyword);
  if (!o) return;
  // The child of a switched-off section stands for its pair choice, whatever it shows.
  for (NorCheckBoxButton* section : sections_) {
    if (!section->childWidgets().contains(b.widget) || section->isChecked()) continue;
    // When the pair choice is not a choice of this option, the child falls through and is marked
    // by what it shows.
    if (kChoice* pair = o->findChoice(section->pairChoice(b.widget))) {
      o->markChoice(pair);
      return;
    }
  }
  kChoice* c = o->findChoice(widgetValue(b.binding.keyword));
  // A value that names no choice, such as an empty list, marks the option's default.
  o->markChoice(c ? c : o->defaultChoice());
  auto* section = qobject_cast<NorCheckBoxButton*>(b.widget);
  if (!section) return;
  // Each child of the section is marked again. For children of a switched-off section, this goes
  // through the pair-choice branch above; nested sections recurse further.
  for (QWidget* child : section->childWidgets()) {
    for (const Bound& cb : bound_) {
      if (cb.widget != child) continue;
      markFromWidget(cb);
    }
  }
}

// --- Enforcement -----------------------------------------------------------------------------

bool Tab::enforce() {
  const auto held = holdSignals();
  bool forced = false;
  // |= enforces every binding, without short-circuiting, and reports whether any option was
  // forced.
  for (Bound& b : bound_) forced |= enforceOne(b);
  releaseSignals(held);
  return forced;
}

bool Tab::enforceOne(Bound& b) {
  kOption* o = option(b.binding.keyword);
  if (!o) return false;
  bool forced = false;
  QWidget* w = b.widget;
  if (auto* combo = qobject_cast<ComboBoxEx*>(w)) {
    // A disabled list, such as one whose option is missing, is skipped before afterEnforce.
    if (!combo->isEnabled()) return false;
    QStringList names;
    for (int i = 0; i < combo->count(); ++i) names << combo->itemData(i).toString();
    // The names are taken in combo order, so each entry of d.selectable applies to the row at the
    // same index.
    const ListDecision d = enforceList(*o, names, combo->currentData().toString());
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    const QColor normal = combo->palette().color(QPalette::Text);
    const QColor disabled = combo->palette().color(QPalette::Disabled, QPalette::Text);
    // Rows are greyed out only when the combo's model is a QStandardItemModel; otherwise only the
    // selection is enforced.
    for (int i = 0; model && i < names.size(); ++i) {
      QStandardItem* item = model->item(i);
      if (d.selectable[i]) {
        item->setFlags(item->flags() | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setForeground(normal);
      } else {
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        item->setForeground(disabled);
      }
    }
    if (d.select >= 0) combo->setCurrentIndex(d.select);
    forced = d.forced;
  } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
    const SwitchDecision d = enforceSwitch(*o, check->isChecked());
    check->setChecked(d.checked);
    check->setEnabled(d.enabled);
    forced = d.forced;
  } else if (auto* section = qobject_cast<NorCheckBoxButton*>(w)) {
    const SwitchDecision d = enforceSwitch(*o, section->isChecked());
    section->setChecked(d.checked);
    section->set_enabled(d.checked);
    section->setEnabled(d.enabled);
    forced = d.forced;
  } else if (auto* group = qobject_cast<NorButtonGroup*>(w)) {
    const ButtonsDecision d = enforceButtons(*o, b.binding.choices, group->checkedIndex());
    // The group is enabled first so that each button's state can be applied, and disabled again
    // afterwards when the decision says so. Its title color is then restored.
    group->setGroupEnabled(true);
    for (int i = 0; i < d.buttonEnabled.size(); ++i) group->enableButton(i, d.buttonEnabled[i] != 0);
    if (d.select >= 0) group->selectIndex(d.select);
    if (!d.groupEnabled) {
      group->setGroupEnabled(false);
      group->restoreTitleColor();
    }
    forced = d.forced;
  }
  // The hook runs for every binding whose option exists, except lists skipped above.
  afterEnforce(b, *o);
  return forced;
}

// --- Values ----------------------------------------------------------------------------------

// Every bound option the printer has, by the choice name its widget shows. The child of a
// switched-off section with a pair choice is collected as that choice.
QMap<QString, QString> Tab::collectSettings() {
  QMap<QString, QString> collected;
  for (const Bound& b : bound_) {
    // Options the selected printer lacks are left out. An empty value is not stored.
    if (!option(b.binding.keyword)) continue;
    QString value = widgetValue(b.binding.keyword);
    for (NorCheckBoxButton* section : sections_)
      if (section->childWidgets().contains(b.widget) && !section->isChecked() && !section->pairChoice(b.widget).isEmpty())
        value = section->pairChoice(b.widget);
    if (!value.isEmpty()) collected.insert(b.binding.keyword, value);
  }
  return collected;
}

// --- Markers ---------------------------------------------------------------------------------

void Tab::markWidgetConflict(const QString& keyword) {
  const Bound* b = boundFor(keyword);
  // The page is flagged as conflicting even when this page does not bind the keyword.
  conflict_ = true;
  if (!b) return;
  // Lists and sliders show their label marker, groups their own marker, and switches an error
  // icon; a section shows nothing.
  if (b->marker) {
    b->marker->setAccessibleName(tr("Conflict"));
    b->marker->show();
  } else if (auto* group = qobject_cast<NorButtonGroup*>(b->widget)) {
    group->showErrorMarker(QString());
  } else if (auto* check = qobject_cast<QCheckBox*>(b->widget)) {
    check->setIcon(QIcon(":/icons/error"));
  }
}

void Tab::clearConstraintMarkers() {
  // Removes all three kinds of marker that markWidgetConflict can show.
  for (const Bound& b : bound_) {
    if (b.marker) b.marker->hide();
    if (auto* group = qobject_cast<NorButtonGroup*>(b.widget)) group->clearErrorMarker();
    else if (auto* check = qobject_cast<QCheckBox*>(b.widget)) check->setIcon(QIcon());
  }
}

void Tab::showConstraintMarkers() {
  // conflicts_ is emptied at each reload and onDisabled; this shows a marker for every keyword
  // recorded in it since.
  for (const QString& keyword : conflicts_) markWidgetConflict(keyword);
}
