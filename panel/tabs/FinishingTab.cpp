/*
 * Builds the Finishing page from binding tables and keeps the fold mode FldA, which has no widget,
 * in step with the Tri-Fold and Bi-Fold switches. The constructor binds a separation group, four
 * switched sections whose lists come from kChildren, and a rotation group. The changed signal then
 * drives markFold and updateStapleMethod. afterLoad sets the switches from stored choices, and
 * afterReload trims separation and re-derives the fold and staple state. beforeConstraintCheck
 * flags both fold switches when both are on, and collectSettings writes FldA only when foldMode
 * gives a single mode.
 */
#include "FinishingTab.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ComboBoxEx.h"
#include "NorButtonGroup.h"
#include "NorCheckBoxButton.h"
#include "PanelSession.h"
#include "kOption.h"

namespace {
struct SectionRow {
  const char* keyword;     // the panel's switch (a constraint name)
  const char* objectName;
  const char* icon;
};
// A row of a section: the option, its list, its label, the choice it takes while the section is
// off (the option's off choice, by name).
struct ChildRow {
  const char* section;
  const char* keyword;
  const char* objectName;
  const char* offChoice;
};
// Rows appear under their section in table order, so Tri-Fold shows FldB, FldC and FldD in that
// order; offChoice is also what afterLoad compares each stored choice against.
const ChildRow kChildren[] = {
    {"cTriFld", "FldB", "cmbBxFldB", "None"}, {"cTriFld", "FldC", "cmbBxFldC", "Off"},
    {"cTriFld", "FldD", "cmbBxFldD", "None"}, {"cBiFld", "BFpS", "cmbBxFldA", "None"},
    {"cHole", "Pnch", "cmbBxPnch", "None"},   {"cStpl", "Stpl", "cmbBxStpl", "None"},
    {"cStpl", "Scnt", "cmbBxScnt", "None"},
};
}  // namespace

FinishingTab::FinishingTab(PanelSession* session, QWidget* parent) : Tab(session, parent) {
  auto* column = new QVBoxLayout(this);
  column->addWidget(bind({"Sep", BindingKind::Buttons, "butGroupSep", tr("Separation"),
                          {{tr("Off"), {"None"}, ":/icons/separation-off"},
                           {tr("Offset jobs"), {"Jog"}, ":/icons/separation-offset"},
                           {tr("Rotate copies"), {"Rot"}, ":/icons/separation-rotate"}},
                          {}, {}, true}));
  // Each entry becomes one grid: the switch in column 0 spanning three rows, the heading in row 0,
  // and one row per matching kChildren entry from row 1 down.
  const struct {
    const char* keyword;
    const char* objectName;
    const char* icon;
    QString title;
  } sections[] = {
      {"cTriFld", "chkButTriFld", ":/icons/trifold", tr("Tri-Fold")},
      {"cBiFld", "chkButBiFld", ":/icons/bifold", tr("Bi-Fold")},
      {"cHole", "chkButPnch", ":/icons/punch", tr("Hole punch")},
      {"cStpl", "chkButStpl", ":/icons/staple", tr("Staple")},
  };
  // Keyed by option keyword, so FldD and BFpS share the text "Number of sheets" while sitting in
  // different sections.
  const QMap<QString, QString> labels = {
      {"FldB", tr("Print side")},     {"FldC", tr("Direction of fold")}, {"FldD", tr("Number of sheets")},
      {"BFpS", tr("Number of sheets")}, {"Pnch", tr("Punch Method")},     {"Stpl", tr("Staple location")},
      {"Scnt", tr("Staple method")},
  };
  for (const auto& s : sections) {
    auto* row = new QGridLayout();
    auto* sw = static_cast<NorCheckBoxButton*>(bind({s.keyword, BindingKind::Section, s.objectName, s.title, {}, {}, {}, false}));
    sw->iconButton()->setIcon(QIcon(s.icon));
    auto* heading = new QLabel(s.title, this);
    heading->setObjectName(QString("lbl") + s.objectName);
    row->addWidget(sw, 0, 0, 3, 1, Qt::AlignTop);
    row->addWidget(heading, 0, 1, 1, 2);
    int line = 1;
    for (const ChildRow& c : kChildren) {
      if (QString(c.section) != s.keyword) continue;
      QWidget* combo = bind({c.keyword, BindingKind::List, c.objectName, labels.value(c.keyword), {}, {}, {}, true});
      sw->addChild(combo, c.offChoice);
      row->addWidget(labelCell(c.keyword), line, 1);
      row->addWidget(combo, line, 2, Qt::AlignLeft);
      ++line;
    }
    row->setColumnStretch(2, 1);
    column->addLayout(row);
  }
  column->addWidget(bind({"Rotate", BindingKind::Buttons, "butGroupRot", tr("Rotate 180 degrees"),
                          {{tr("Off"), {"False"}, ":/icons/Rotate-180-off"}, {tr("On"), {"True"}, ":/icons/Rotate-180-on"}},
                          {}, {}, true}));
  column->addStretch(1);
  // Only fold and staple switches need follow-up: a fold switch re-marks FldA, and the staple
  // switch re-checks whether the staple method row can be used.
  connect(this, &Tab::changed, this, [this](const QString& keyword) {
    if (keyword == "cTriFld" || keyword == "cBiFld") markFold();
    if (keyword == "cStpl") updateStapleMethod();
  });
}

NorCheckBoxButton* FinishingTab::section(const char* keyword) const {
  return qobject_cast<NorCheckBoxButton*>(widgetFor(keyword));
}

// A switch is on whenever its option's stored choice is anything but the off choice; the fold
// switches follow the stored fold mode.
void FinishingTab::afterLoad() {
  // Gives the name of the stored or default choice, or an empty string when the option or choice
  // is absent, so a missing option never counts as on.
  auto stored = [this](const QString& keyword) {
    kOption* o = option(keyword);
    kChoice* c = o ? session_->storedOrDefaultChoice(*o) : nullptr;
    return c ? c->name() : QString();
  };
  // FldA decides both fold switches: a stored "Trifold" checks only Tri-Fold, "Bifold" only
  // Bi-Fold, and anything else leaves both off.
  const QString fold = stored("FldA");
  if (option("cTriFld")) section("cTriFld")->setChecked(fold == "Trifold");
  if (option("cBiFld")) section("cBiFld")->setChecked(fold == "Bifold");
  for (const char* sw : {"cHole", "cStpl"}) {
    if (!option(sw)) continue;
    bool on = false;
    // Scnt is skipped, so a staple method alone never switches Staple on; for example, Stpl stored
    // as "None" leaves the switch off whatever Scnt holds.
    for (const ChildRow& c : kChildren)
      if (QString(c.section) == sw && option(c.keyword) && QString(c.keyword) != "Scnt") {
        const QString name = stored(c.keyword);
        on |= !name.isEmpty() && name != c.offChoice;
      }
    section(sw)->setChecked(on);
  }
}

void FinishingTab::afterReload() {
  // Separation offers only what the printer's Sep has.
  if (auto* group = qobject_cast<NorButtonGroup*>(widgetFor("Sep"))) {
    if (kOption* sep = option("Sep")) {
      // A button stays enabled only when Sep has that choice and the button was already enabled,
      // so this can disable Offset jobs or Rotate copies but never re-enables them.
      group->enableButton(1, sep->hasChoice("Jog") && group->buttons()[1]->isEnabled());
      group->enableButton(2, sep->hasChoice("Rot") && group->buttons()[2]->isEnabled());
    }
  }
  markFold();
  updateStapleMethod();
}

// A fold option the printer lacks counts as off. With only cTriFld present and checked the result
// is "Trifold"; with both present and checked it is empty, which markFold, beforeConstraintCheck
// and collectSettings all treat as the conflict.
QString FinishingTab::foldMode() const {
  const bool tri = option("cTriFld") && section("cTriFld")->isChecked();
  const bool bi = option("cBiFld") && section("cBiFld")->isChecked();
  if (tri && bi) return QString();
  return tri ? "Trifold" : bi ? "Bifold" : "None";
}

void FinishingTab::markFold() {
  kOption* fold = option("FldA");
  if (!fold) return;
  const QString mode = foldMode();
  if (mode.isEmpty()) return;  // both on: the conflict stands until one is switched off
  // A mode for which FldA has no choice leaves its marked choice unchanged.
  if (kChoice* c = fold->findChoice(mode)) fold->markChoice(c);
}

// The staple method row only when the printer offers more than "None" and one method.
void FinishingTab::updateStapleMethod() {
  kOption* count = option("Scnt");
  QWidget* combo = widgetFor("Scnt");
  if (!combo) return;
  // With choices None, A and B the count is 3 and the row is enabled; with None and A it is 2, so
  // the list and its label are disabled.
  const bool on = count && section("cStpl") && section("cStpl")->isChecked() && count->choiceCount() > 2;
  combo->setEnabled(on);
  if (QWidget* cell = labelCell("Scnt")) cell->setEnabled(on);
}

void FinishingTab::beforeConstraintCheck() {
  conflicts_.clear();
  // conflicts_ is rebuilt on every pass, so switching one fold off clears both flags at the next
  // check.
  if (option("cTriFld") && option("cBiFld") && foldMode().isEmpty()) {
    conflicts_.insert("cTriFld");
    conflicts_.insert("cBiFld");
  }
}

QMap<QString, QString> FinishingTab::collectSettings() {
  QMap<QString, QString> settings = Tab::collectSettings();
  const QString mode = foldMode();
  // With both switches on, FldA is left out of the settings rather than written with an empty
  // value.
  if (option("FldA") && !mode.isEmpty()) settings.insert("FldA", mode);
  return settings;
}
