/*
 * Builds the watermark page and keeps custom watermark marks beside the PPD's built-in texts. The
 * marks live in customs_, keyed by their text. afterReload loads them from the stored
 * CustomWatermarkStore lines, and extraSettings writes them back. rebuildTextList lists them after
 * a separator, each flagged with kCustomRole. A mark records the list positions of the attribute
 * options, so selecting a mark pushes those positions into the lists, while selecting a built-in
 * text resets the lists to their defaults. The New, Save and Delete buttons edit customs_, rebuild
 * the list and emit changed("Wtxt"), which the constructor routes to handleWatermarkSelection.
 */
#include "WatermarkTab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "ComboBoxEx.h"
#include "NorCheckBoxButton.h"
#include "PanelSession.h"
#include "kOption.h"

namespace {
// Custom entries of the text list carry this flag besides their text as item data.
constexpr int kCustomRole = Qt::UserRole + 1;
// Keywords in the same order as the values array in showAttributes; the two must stay aligned or
// attributes land in the wrong lists.
const char* const kAttributeKeys[] = {"Wfnt", "Wsze", "Wclr", "Wang", "Wtrans", "Wtyp"};
}  // namespace

WatermarkTab::WatermarkTab(PanelSession* session, QWidget* parent) : Tab(session, parent) {
  auto* grid = new QGridLayout(this);
  auto* heading = new QLabel(tr("Watermark"), this);
  heading->setObjectName("lblWatermark");
  grid->addWidget(heading, 0, 0, 1, 3);
  auto* mark = static_cast<NorCheckBoxButton*>(bind({"Wren", BindingKind::Section, "chkButWatermark", tr("Watermark"), {}, {}, {}, false}));
  mark->iconButton()->setIcon(QIcon(":/icons/watermark"));
  grid->addWidget(mark, 1, 0, 2, 1, Qt::AlignTop);
  // Kept as a member because custom entries and the separator are added to this list directly,
  // outside the framework's binding.
  texts_ = static_cast<ComboBoxEx*>(bind({"Wtxt", BindingKind::List, "cmbBxWtxt", tr("Text"), {}, {}, {}, true}));
  mark->addChild(texts_);
  grid->addWidget(labelCell("Wtxt"), 1, 1);
  grid->addWidget(texts_, 1, 2, Qt::AlignLeft);
  const struct {
    const char* keyword;
    const char* objectName;
    QString text;
  } attributes[] = {
      {"Wfnt", "cmbBxWFnt", tr("Font")},    {"Wsze", "cmbBxWsze", tr("Size")},     {"Wclr", "cmbBxClr", tr("Color")},
      {"Wang", "cmbBxWang", tr("Angle")},   {"Wtrans", "cmbBxWtrans", tr("Style")}, {"Wtyp", "cmbBxWtyp", tr("Fill")},
  };
  // The six attributes take rows 2 to 7, so row is 8 after the loop and the later widgets follow
  // from there.
  int row = 2;
  for (const auto& a : attributes) {
    QWidget* combo = bind({a.keyword, BindingKind::List, a.objectName, a.text, {}, {}, {}, true});
    mark->addChild(combo);
    grid->addWidget(labelCell(a.keyword), row, 1);
    grid->addWidget(combo, row, 2, Qt::AlignLeft);
    ++row;
  }
  auto* customLabel = new QLabel(tr("Custom watermark:"), this);
  customLabel->setObjectName("lblCustomWatermark");
  custom_ = new QLineEdit(this);
  custom_->setObjectName("lnEditCustomWatermark");
  custom_->setMaxLength(32);
  // The validator must match the whole text, so a leading space is rejected and no '#' may follow
  // the first character.
  custom_->setValidator(new QRegularExpressionValidator(QRegularExpression("\\S[^#]*"), custom_));
  custom_->setAccessibleName(tr("Custom watermark:"));
  customLabel->setBuddy(custom_);
  grid->addWidget(customLabel, row, 1);
  grid->addWidget(custom_, row, 2);
  ++row;
  warning_ = new QLabel(this);
  warning_->setObjectName("lblWatermarkWarning");
  warning_->setStyleSheet("QLabel{color: red}");
  warning_->setWordWrap(true);
  // Hidden until handleCustomWatermarkTextEdit finds characters the watermark cannot print.
  warning_->hide();
  grid->addWidget(warning_, row++, 1, 1, 2);
  QWidget* repeat = bind({"Wflg", BindingKind::Switch, "chkBxWFlg", tr("Repeat watermark"), {}, {}, {}, true});
  mark->addChild(repeat);
  grid->addWidget(repeat, row++, 1, 1, 2);
  auto* buttons = new QHBoxLayout();
  new_ = new QPushButton(tr("New"), this);
  new_->setObjectName("butNewCustomWatermark");
  delete_ = new QPushButton(tr("Delete"), this);
  delete_->setObjectName("butDeleteCustomWatermark");
  save_ = new QPushButton(tr("Save"), this);
  save_->setObjectName("butSaveCustomWatermark");
  for (QPushButton* b : {new_, delete_, save_}) buttons->addWidget(b);
  buttons->addStretch(1);
  grid->addLayout(buttons, row++, 1, 1, 2);
  auto* super = static_cast<NorCheckBoxButton*>(
      bind({"cSuper", BindingKind::Section, "chkButSuperWatermark", tr("Super watermark"), {}, {}, {}, false}));
  super->iconButton()->setIcon(QIcon(":/icons/super-watermark"));
  QWidget* superList =
      bind({"KCSuperWatermark", BindingKind::List, "cmbBxSuperWatermark", tr("Super watermark"), {}, {}, {}, true});
  super->addChild(superList, "None");
  grid->addWidget(super, row, 0);
  grid->addWidget(labelCell("KCSuperWatermark"), row, 1);
  grid->addWidget(superList, row, 2, Qt::AlignLeft);
  grid->setColumnStretch(2, 1);
  // The empty row below the last one takes the spare height, so the rows stay packed at the top.
  grid->setRowStretch(row + 1, 1);

  connect(custom_, &QLineEdit::textChanged, this, &WatermarkTab::handleCustomWatermarkTextEdit);
  connect(new_, &QPushButton::clicked, this, &WatermarkTab::createNewCustomWatermark);
  connect(delete_, &QPushButton::clicked, this, &WatermarkTab::deleteCustomWatermark);
  connect(save_, &QPushButton::clicked, this, &WatermarkTab::editCustomWatermark);
  // Selection refreshes come from the framework's changed signal, not the combo's own signals:
  // rebuildTextList blocks those, and the button handlers emit changed("Wtxt") themselves.
  connect(this, &Tab::changed, this, [this](const QString& keyword) {
    if (keyword == "Wtxt") handleWatermarkSelection();
    if (keyword == "Wren") toggleWatermarkSection();
  });
}

// The super watermark is on for a stored UF or SF (any choice but None).
void WatermarkTab::afterLoad() {
  kOption* super = option("KCSuperWatermark");
  if (auto* section = qobject_cast<NorCheckBoxButton*>(widgetFor("cSuper"))) {
    kChoice* c = super ? session_->storedOrDefaultChoice(*super) : nullptr;
    section->setChecked(c && c->name() != "None");
  }
  // The watermark section is checked only when the stored or default Wren choice is named True;
  // with no Wren option its state is left alone.
  if (kOption* wren = option("Wren")) {
    kChoice* c = session_->storedOrDefaultChoice(*wren);
    if (auto* section = qobject_cast<NorCheckBoxButton*>(widgetFor("Wren"))) section->setChecked(c && c->name() == "True");
  }
}

void WatermarkTab::afterReload() {
  // Marks are rebuilt from storage on every reload, so unsaved ones are dropped; without a Wtxt
  // option the page keeps no marks.
  customs_.clear();
  custom_->clear();
  if (!option("Wtxt")) return;
  // Signals stay blocked through loading and rebuilding so intermediate selections fire nothing;
  // restoring the returned state keeps this correct when nested with rebuildTextList's own
  // blocking.
  const bool held = texts_->blockSignals(true);
  loadCustomWatermarks();
  // The stored selection: a custom mark by its text, else the stored built-in choice.
  const QString set = session_->storedValue("CustomWatermarkSet");
  const QString stored = session_->storedValue("Wtxt");
  QString select = texts_->currentData().toString();
  // Example: a stored CustomWatermarkSet of "Draft" that is a known mark wins over the stored Wtxt
  // value; with neither a mark, the current item stays.
  if (customs_.contains(set)) select = set;
  else if (customs_.contains(stored)) select = stored;
  rebuildTextList(select);
  texts_->blockSignals(held);
  if (customSelected()) showAttributes(customs_.value(select));
  handleWatermarkSelection();
  toggleWatermarkSection();
}

void WatermarkTab::loadCustomWatermarks() {
  // Lines that parseWatermarkStore rejects are skipped; a repeated name keeps the last line's
  // attributes, since QMap::insert replaces.
  for (const QString& line : session_->storedValues("CustomWatermarkStore")) {
    QString name;
    WatermarkAttributes a;
    if (parseWatermarkStore(line, &name, &a)) customs_.insert(name, a);
  }
  // A stored custom text without a table (CUPS defaults set elsewhere) becomes one.
  const QString stored = session_->storedValue("Wtxt");
  if (customs_.isEmpty() && !stored.isEmpty() && !builtInWatermarkChoices().contains(stored) &&
      !(option("Wtxt") && option("Wtxt")->hasChoice(stored)))
    customs_.insert(stored, currentAttributes());
}

// The built-in choices (kept by the framework), then a separator and the custom texts sorted.
void WatermarkTab::rebuildTextList(const QString& select) {
  const bool held = texts_->blockSignals(true);
  // Walks backwards so removals don't shift items not yet visited; it removes flagged custom items
  // and items with empty data such as the separator.
  for (int i = texts_->count() - 1; i >= 0; --i)
    if (texts_->itemData(i, kCustomRole).toBool() || texts_->itemData(i).toString().isEmpty()) texts_->removeItem(i);
  kOption* wtxt = option("Wtxt");
  QStringList names = customs_.keys();
  std::sort(names.begin(), names.end());
  bool first = true;
  for (const QString& name : names) {
    // A mark named like a built-in text is kept but not listed: the list would show it twice.
    if (builtInWatermarkChoices().contains(name) || (wtxt && (wtxt->hasChoice(name) || wtxt->findChoiceByText(name))))
      continue;
    // The separator goes in only before the first listed mark, so a list whose marks are all
    // skipped gets none.
    if (first) texts_->insertSeparator(texts_->count());
    first = false;
    texts_->addItem(name, name);
    texts_->setItemData(texts_->count() - 1, true, kCustomRole);
  }
  // When select is empty or not listed, the current index stays wherever the removals and
  // insertions left it.
  const int i = texts_->findData(select);
  if (i >= 0) texts_->setCurrentIndex(i);
  texts_->blockSignals(held);
}

// False for built-in items and the separator, which carry no kCustomRole flag.
bool WatermarkTab::customSelected() const { return texts_->currentData(kCustomRole).toBool(); }

// Custom items are no PPD choices: the framework's check leaves them selectable.
bool WatermarkTab::enforce() {
  const bool forced = Tab::enforce();
  // The base check may disable items the model does not know as choices, so the flagged custom
  // items are enabled again afterwards; the result is the base's.
  if (auto* model = qobject_cast<QStandardItemModel*>(texts_->model()))
    for (int i = 0; i < texts_->count(); ++i)
      if (texts_->itemData(i, kCustomRole).toBool()) model->item(i)->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return forced;
}

int WatermarkTab::index(const char* keyword) const {
  auto* combo = qobject_cast<ComboBoxEx*>(widgetFor(keyword));
  // Gives 0 when the keyword has no combo, so a missing attribute list is recorded as position 0.
  return combo ? combo->currentIndex() : 0;
}

// An index the printer's list does not have falls back to the model's default choice.
void WatermarkTab::setIndex(const char* keyword, int index) {
  auto* combo = qobject_cast<ComboBoxEx*>(widgetFor(keyword));
  kOption* o = option(keyword);
  if (!combo || !o || combo->count() == 0) return;
  // Example: a mark saved with font position 7 on a printer whose font list has 5 items selects
  // the item whose data is the default choice's name, or item 0 if there is none.
  if (index < 0 || index >= combo->count()) {
    index = o->defaultChoice() ? combo->findData(o->defaultChoice()->name()) : 0;
    if (index < 0) index = 0;
  }
  combo->setCurrentIndex(index);
}

// Attributes are list positions, not choice names, so a stored mark depends on the order of each
// list.
WatermarkAttributes WatermarkTab::currentAttributes() const {
  WatermarkAttributes a;
  a.font = index("Wfnt");
  a.size = index("Wsze");
  a.color = index("Wclr");
  a.angle = index("Wang");
  a.style = index("Wtrans");
  a.fill = index("Wtyp");
  auto* repeat = qobject_cast<QCheckBox*>(widgetFor("Wflg"));
  a.repeat = repeat && repeat->isChecked() ? 1 : 0;
  return a;
}

void WatermarkTab::showAttributes(const WatermarkAttributes& a) {
  const int values[] = {a.font, a.size, a.color, a.angle, a.style, a.fill};
  for (int i = 0; i < 6; ++i) setIndex(kAttributeKeys[i], values[i]);
  if (auto* repeat = qobject_cast<QCheckBox*>(widgetFor("Wflg"))) repeat->setChecked(a.repeat != 0);
}

// A built-in text shows the model's own attributes (each list's default choice).
void WatermarkTab::showDefaultAttributes() {
  // Passing -1 makes setIndex fall back to each option's default item.
  for (const char* key : kAttributeKeys) setIndex(key, -1);
  if (auto* repeat = qobject_cast<QCheckBox*>(widgetFor("Wflg"))) repeat->setChecked(false);
}

void WatermarkTab::handleWatermarkSelection() {
  if (customSelected()) {
    const QString name = texts_->currentData().toString();
    custom_->setText(name);
    // For a name missing from customs_, QMap::value yields a default-constructed
    // WatermarkAttributes.
    showAttributes(customs_.value(name));
  } else {
    custom_->clear();
    showDefaultAttributes();
  }
  // Called directly because setText or clear does not emit textChanged when the text is unchanged,
  // yet the buttons depend on the selection too.
  handleCustomWatermarkTextEdit();
}

void WatermarkTab::toggleWatermarkSection() {
  auto* mark = qobject_cast<NorCheckBoxButton*>(widgetFor("Wren"));
  const bool on = option("Wren") && mark && mark->isChecked();
  if (!on) {
    custom_->clear();
    const bool held = texts_->blockSignals(true);
    // The list is reset to its first item with signals blocked, so no selection handler runs; the
    // defaults are shown directly below.
    if (texts_->count() > 0) texts_->setCurrentIndex(0);
    texts_->blockSignals(held);
    showDefaultAttributes();
  }
  custom_->setEnabled(on);
  // Without a colour option the mark is black: the colour list stays as the model has it.
  if (!option("ColorModel"))
    if (QWidget* colour = widgetFor("Wclr")) colour->setEnabled(false);
  handleCustomWatermarkTextEdit();
}

// New needs a printable text not yet in the list as item text or data; Save needs a typed or a
// selected custom name; Delete needs the typed text to be a stored mark. All three need the edit
// enabled.
void WatermarkTab::handleCustomWatermarkTextEdit() {
  const QString text = custom_->text();
  const bool on = custom_->isEnabled();
  const QString bad = unprintableWatermarkCharacters(text);
  if (!bad.isEmpty()) warning_->setText(tr("The watermark cannot print these characters: %1").arg(bad));
  warning_->setVisible(!bad.isEmpty());
  new_->setEnabled(on && !text.isEmpty() && bad.isEmpty() && texts_->findText(text) < 0 && texts_->findData(text) < 0);
  save_->setEnabled(on && bad.isEmpty() && (!text.isEmpty() || customSelected()));
  delete_->setEnabled(on && customs_.contains(text));
}

void WatermarkTab::createNewCustomWatermark() {
  const QString name = custom_->text();
  // Repeats the button's text checks so that a direct call cannot store an empty or unprintable
  // name.
  if (name.isEmpty() || !unprintableWatermarkCharacters(name).isEmpty()) return;
  customs_.insert(name, currentAttributes());
  rebuildTextList(name);
  // The changed signal runs handleWatermarkSelection, which copies the new mark's name and
  // attributes into the fields.
  emit changed("Wtxt");
}

void WatermarkTab::editCustomWatermark() {
  const QString name = custom_->text().isEmpty() ? texts_->currentData().toString() : custom_->text();
  if (name.isEmpty() || !unprintableWatermarkCharacters(name).isEmpty()) return;
  const WatermarkAttributes a = currentAttributes();
  // Saving under a new name renames the mark: with "Draft" selected and "Draft 2" typed, "Draft"
  // is removed and "Draft 2" stored with the current attributes.
  if (customSelected()) customs_.remove(texts_->currentData().toString());
  customs_.insert(name, a);
  rebuildTextList(name);
  showAttributes(a);
  emit changed("Wtxt");
}

void WatermarkTab::deleteCustomWatermark() {
  // A typed text that is not a mark removes nothing, but the list is still rebuilt and reset to
  // its first item.
  customs_.remove(custom_->text());
  rebuildTextList(QString());
  texts_->setCurrentIndex(0);
  emit changed("Wtxt");
}

void WatermarkTab::beforeConstraintCheck() {
  // Rebuilt on every check: Wtxt becomes a conflict only when the selected custom text holds
  // unprintable characters.
  conflicts_.clear();
  if (customSelected() && !unprintableWatermarkCharacters(texts_->currentData().toString()).isEmpty())
    conflicts_.insert("Wtxt");
}

// Only a custom selection is saved (a built-in text never becomes a custom mark); the marks and
// the selected custom text go to the configuration file.
SettingsList WatermarkTab::extraSettings() {
  SettingsList s;
  if (!option("Wtxt")) return s;
  auto* mark = qobject_cast<NorCheckBoxButton*>(widgetFor("Wren"));
  const bool custom = customSelected();
  // With the switch on and a mark selected, the current list positions are saved into that mark,
  // so attribute changes made without Save persist.
  if (mark && mark->isChecked() && custom) customs_.insert(texts_->currentData().toString(), currentAttributes());
  for (auto it = customs_.begin(); it != customs_.end(); ++it)
    s.append({"CustomWatermarkStore", formatWatermarkStore(it.key(), it.value())});
  // Written only for a custom selection; without it afterReload falls back to the stored Wtxt
  // value.
  if (custom) s.append({"CustomWatermarkSet", texts_->currentData().toString()});
  return s;
}
