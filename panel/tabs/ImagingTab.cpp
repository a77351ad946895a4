/*
 * Builds the Imaging page and handles what binding alone does not: a separate DorEzuva level list
 * beside the On/Off group, a fixed resolution entry, and two adjustment dialogs, one for colour
 * and one for monochrome. The changed signal routes Ecop to dorezuvaButtonToggled and ColorModel
 * to clearDialogSettings. afterReload rebuilds the level list and loads both dialogs from the
 * session. The selected colour mode decides which dialog the Adjustment button opens and which one
 * is reset before settings are collected.
 */
#include "ImagingTab.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "AdjustmentDialog.h"
#include "ComboBoxEx.h"
#include "MonoDialog.h"
#include "NorButtonGroup.h"
#include "PanelSession.h"
#include "kOption.h"

namespace {
const QRegularExpression kLevel(QStringLiteral("^Level[0-9]+$"));

// The model's DorEzuva levels by name, in PPD order.
QVector<kChoice*> levelChoices(const kOption* ecop) {
  // Only names that are exactly "Level" followed by digits pass, so "Level3" is kept while "Level"
  // and "Off" are not; a null option gives an empty list.
  QVector<kChoice*> levels;
  if (!ecop) return levels;
  for (kChoice* c : ecop->choices())
    if (kLevel.match(c->name()).hasMatch()) levels.append(c);
  return levels;
}
}  // namespace

ImagingTab::ImagingTab(PanelSession* session, QWidget* parent) : Tab(session, parent) {
  auto* column = new QVBoxLayout(this);
  auto* heading = new QLabel(tr("Print quality"), this);
  heading->setObjectName("lblPrintQuality");
  column->addWidget(heading);
  auto* form = new QFormLayout();
  column->addLayout(form);
  QWidget* resolution = bind({"Resolution", BindingKind::List, "cmbBxResolution", tr("Resolution"), {}, {}, {}, true});
  form->addRow(labelCell("Resolution"), resolution);
  // Kept so that afterReload can add a fixed entry when the printer has no Resolution option.
  resolutionStandIn_ = static_cast<ComboBoxEx*>(resolution);
  column->addWidget(bind({"Smoothing", BindingKind::Switch, "chkBxSmoothing", tr("KIR"), {}, {}, {}, true}));
  // DorEzuva: "On" stands for On or any level (Level3 first, the device's middle level).
  auto* ecop = static_cast<NorButtonGroup*>(
      bind({"Ecop", BindingKind::Buttons, "butGroupEcop", tr("DorEzuva"),
            {{tr("Off"), {"Off", "None"}, ":/icons/dorezuva-off"},
             {tr("On"), {"On", "Level3", "Level1", "Level2", "Level4", "Level5"}, ":/icons/dorezuva-on"}},
            {}, {}, true}));
  column->addWidget(ecop);
  // Not bound to an option: afterReload fills it, and it marks Ecop itself through
  // dorezuvaLevelChanged.
  levels_ = new ComboBoxEx(this);
  levels_->setObjectName("cmbBxEcop");
  levels_->setAccessibleName(tr("DorEzuva level"));
  column->addWidget(levels_, 0, Qt::AlignLeft);
  column->addWidget(bind({"KCGlossmode", BindingKind::Switch, "chkBxKCGlossMode", tr("Gloss mode"),
                                 {{QString(), {"Low"}, {}}, {QString(), {"High"}, {}}}, {}, {}, true}));
  column->addWidget(bind({"ColorModel", BindingKind::Buttons, "butGroupColorModel", tr("Color"),
                          {{tr("Full color"), {"CMYK", "RGB"}, ":/icons/color"},
                           {tr("Black & white"), {"Gray", "Mono"}, ":/icons/monochrome"}},
                          {}, {}, true}));
  column->addWidget(
      bind({"GBTn", BindingKind::Switch, "chkBxGBTn", tr("Print grays with black toner"), {}, {}, {}, true}));
  auto* adjustmentRow = new QHBoxLayout();
  auto* adjustmentLabel = new QLabel(tr("Adjustment"), this);
  adjustmentLabel->setObjectName("lblAdjustment");
  adjustment_ = new QPushButton(QIcon(":/icons/adjustment"), tr("Settings..."), this);
  adjustment_->setObjectName("butAdjustment");
  adjustmentLabel->setBuddy(adjustment_);
  adjustmentRow->addWidget(adjustmentLabel);
  adjustmentRow->addWidget(adjustment_);
  adjustmentRow->addStretch(1);
  column->addLayout(adjustmentRow);
  const struct {
    const char* keyword;
    const char* objectName;
    QString text;
  } lists[] = {
      {"KSCREENMODE", "cmbBxKCSCREENMODE", tr("Halftone screen")},
      {"Crep", "cmbBxCrep", tr("Color reproduction")},
      {"RCM", "cmbBxRCM", tr("Color conversion")},
      {"CIE", "cmbBxCIE", tr("CIE optimization")},
      {"Trap", "cmbBxTrap", tr("Trapping")},
  };
  auto* more = new QFormLayout();
  column->addLayout(more);
  for (const auto& l : lists) {
    QWidget* combo = bind({l.keyword, BindingKind::List, l.objectName, l.text, {}, {}, {}, true});
    more->addRow(labelCell(l.keyword), combo);
  }
  column->addStretch(1);

  colourDialog_ = new AdjustmentDialog(this);
  monoDialog_ = new MonoDialog(this);
  connect(adjustment_, &QPushButton::clicked, this, &ImagingTab::showAdjustmentDialog);
  connect(levels_, qOverload<int>(&QComboBox::currentIndexChanged), this, &ImagingTab::dorezuvaLevelChanged);
  connect(this, &Tab::changed, this, [this](const QString& keyword) {
    if (keyword == "Ecop") dorezuvaButtonToggled();
    if (keyword == "ColorModel") clearDialogSettings();
  });
}

bool ImagingTab::monochromeSelected() const {
  kOption* colour = option("ColorModel");
  // No colour option, or nothing marked, counts as monochrome. This matches the Black & white
  // display that afterReload forces when the option is missing.
  if (!colour || !colour->markedChoice()) return true;
  const QString name = colour->markedChoice()->name();
  return name == "Gray" || name == "Mono";
}

void ImagingTab::afterReload() {
  // Without a resolution option the printer prints at 600 dpi.
  if (!option("Resolution")) resolutionStandIn_->addItem(tr("600 dpi"));
  if (!option("ColorModel")) {
    auto* group = static_cast<NorButtonGroup*>(widgetFor("ColorModel"));
    group->selectIndex(1);
    group->restoreTitleColor();
  }
  // The level list: the model's Level choices by name.
  const bool held = levels_->blockSignals(true);
  levels_->clear();
  kOption* ecop = option("Ecop");
  for (kChoice* c : levelChoices(ecop)) levels_->addItem(c->text(), c->name());
  kChoice* marked = ecop ? ecop->markedChoice() : nullptr;
  const int index = marked ? levels_->findData(marked->name()) : -1;
  // When Ecop's marked choice is a level, the list shows it and is enabled. Otherwise it shows
  // Level3, or entry 0 when there is no Level3 (findData's -1 raised to 0), and stays disabled.
  // For example, a marked "On" leaves Level3 shown with the list disabled.
  levels_->setCurrentIndex(index >= 0 ? index : qMax(0, levels_->findData("Level3")));
  levels_->setEnabled(index >= 0);
  levels_->blockSignals(held);
  colourDialog_->load(*session_);
  monoDialog_->load(*session_);
  updateAdjustmentButton();
}

void ImagingTab::afterEnforce(const Bound& bound, kOption& option) {
  // Only a colour option with exactly one choice locks the group; afterReload handles the case of
  // no option at all.
  if (bound.binding.keyword != "ColorModel" || option.choiceCount() != 1) return;
  auto* group = static_cast<NorButtonGroup*>(bound.widget);
  group->selectIndex(1);
  group->setGroupEnabled(false);
  group->restoreTitleColor();
}

// "On" marks On where the model has it, else the level the list shows; "Off" marks the off
// choice by name.
void ImagingTab::dorezuvaButtonToggled() {
  kOption* ecop = option("Ecop");
  if (!ecop) return;
  auto* group = static_cast<NorButtonGroup*>(widgetFor("Ecop"));
  const bool on = group->checkedIndex() == 1;
  // Where the model has "On", Ecop is left as it is. Otherwise the level shown in the list is
  // marked, so turning DorEzuva on uses the level the list already displays.
  if (on && !ecop->hasChoice("On") && levels_->count() > 0) {
    if (kChoice* c = ecop->findChoice(levels_->currentData().toString())) ecop->markChoice(c);
  }
  if (!on) {
    const bool held = levels_->blockSignals(true);
    // Switching off quietly returns the list to Level3, so the next switch-on starts from the
    // middle level without marking anything now.
    const int middle = levels_->findData("Level3");
    if (middle >= 0) levels_->setCurrentIndex(middle);
    levels_->blockSignals(held);
    if (kChoice* off = ecop->findChoice("Off")) ecop->markChoice(off);
  }
  levels_->setEnabled(on && levels_->count() > 0);
}

void ImagingTab::dorezuvaLevelChanged() {
  kOption* ecop = option("Ecop");
  // Changes made while the list is disabled are ignored, so they never mark a level while DorEzuva
  // is off.
  if (!ecop || !levels_->isEnabled()) return;
  if (kChoice* c = ecop->findChoice(levels_->currentData().toString())) {
    ecop->markChoice(c);
    // Through the constructor's connection this also runs dorezuvaButtonToggled, which marks the
    // same level again while the group shows On.
    emit changed("Ecop");
  }
}

void ImagingTab::updateAdjustmentButton() {
  const bool mono = monochromeSelected();
  // Enabled only when the printer has the adjustment option of the current mode: Madj for
  // monochrome, Cadj for colour.
  adjustment_->setEnabled(mono ? option("Madj") != nullptr : option("Cadj") != nullptr);
}

void ImagingTab::showAdjustmentDialog() {
  if (monochromeSelected()) monoDialog_->exec();
  else colourDialog_->exec();
}

void ImagingTab::clearDialogSettings() {
  if (monochromeSelected()) colourDialog_->resetStates();
  else monoDialog_->resetStates();
  updateAdjustmentButton();
}

void ImagingTab::showModelValue(const QString& keyword) {
  Tab::showModelValue(keyword);
  if (keyword == "ColorModel") clearDialogSettings();
}

// The adjustment of the selected colour mode, in the filters' units; the other mode's is off.
QMap<QString, QString> ImagingTab::collectSettings() {
  QMap<QString, QString> settings = Tab::collectSettings();
  // Resetting the unselected mode's dialog first means its values go out in their reset state.
  // From either dialog, only keys that name a printer option are added.
  if (monochromeSelected()) colourDialog_->resetStates();
  else monoDialog_->resetStates();
  auto add = [&](const QVector<std::pair<QString, QString>>& values) {
    for (const auto& v : values)
      if (option(v.first)) settings.insert(v.first, v.second);
  };
  add(colourDialog_->settings());
  add(monoDialog_->settings());
  return settings;
}

// The stored forms of the values the printer has.
SettingsList ImagingTab::extraSettings() {
  SettingsList extra;
  // Only keys that start with 'f' and whose remainder names a printer option are kept; a key such
  // as "fMadj" needs the printer to have "Madj".
  auto add = [&](const QVector<std::pair<QString, QString>>& values) {
    for (const auto& v : values)
      if (v.first.startsWith('f') && option(v.first.mid(1))) extra.append(v);
  };
  add(colourDialog_->settings());
  add(monoDialog_->settings());
  return extra;
}
