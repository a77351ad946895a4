#include "GeneralTab.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ComboBoxEx.h"
#include "NorButtonGroup.h"
#include "NorDialog.h"
#include "kOption.h"

namespace {
const char* kGroupStyle =
    "NorButtonGroup{ none; margin-top: 8px; margin-bottom: 8px } QPushButton { border: none; outline: } ";
}

GeneralTab::GeneralTab(NorDialog* mainDialog) : Tab(mainDialog) {
  buildWidgets();
  connectSignals();
  connect(colorGroup_, qOverload<int>(&NorButtonGroup::buttonClicked), mainDialog, &NorDialog::toggleColorMode);
}

void GeneralTab::setTabName() { tabName_ = tr("Basic"); }

void GeneralTab::buildWidgets() {
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  column->addLayout(form);
  struct ComboRow {
    const char* keyword;
    QString label;
  };
  const ComboRow rows[] = {
      {"PageSize", tr("Media size")},
      {"MediaType", tr("Media type")},
      {"InputSlot", tr("Source")},
      {"OutputBin", tr("Destination")},
  };
  for (const ComboRow& row : rows) {
    auto* label = new QLabel(row.label, this);
    label->setObjectName(QString("lbl") + row.keyword);
    label->setAccessibleName(QString("lbl") + row.keyword);
    auto* combo = new ComboBoxEx(this);
    combo->setObjectName(QString("cmbBx") + row.keyword);
    combo->setAccessibleName(QString("cmbBx") + row.keyword);
    form->addRow(label, combo);
    optionWidgets.insert(row.keyword, combo);
    labelWidgets.insert(row.keyword, label);
  }
  pageSizeLabel_ = static_cast<QLabel*>(labelWidgets.value("PageSize"));
  inputSlotLabel_ = static_cast<QLabel*>(labelWidgets.value("InputSlot"));
  outputBinLabel_ = static_cast<QLabel*>(labelWidgets.value("OutputBin"));

  auto* collate = new NorButtonGroup(tr("Collate"), this);
  collate->setObjectName("butGroupCol");
  collate->setAccessibleName("butGroupCol");
  collate->addButton(tr("Off"), ":/icons/collate-off");
  collate->addButton(tr("On"), ":/icons/collate-on");
  auto* duplex = new NorButtonGroup(tr("Duplex"), this);
  duplex->setObjectName("butGroupDuplex");
  duplex->setAccessibleName("butGroupDuplex");
  duplex->addButton(tr("Off"), ":/icons/duplex-off");
  duplex->addButton(tr("Long edge"), ":/icons/duplex-long");
  duplex->addButton(tr("Short edge"), ":/icons/duplex-short");
  duplex->setStyleSheet(kGroupStyle);
  colorGroup_ = new NorButtonGroup(tr("Color"), this);
  colorGroup_->setObjectName("butGroupColorModelGeneral");
  colorGroup_->setAccessibleName("butGroupColorModelGeneral");
  colorGroup_->addButton(tr("Full color"), ":/icons/color");
  colorGroup_->addButton(tr("Black & white"), ":/icons/monochrome");
  colorGroup_->setStyleSheet(kGroupStyle);
  const std::pair<const char*, NorButtonGroup*> groups[] = {{"Coll", collate}, {"Duplex", duplex}, {"ColorModel", colorGroup_}};
  for (const auto& [keyword, group] : groups) {
    column->addWidget(group);
    optionWidgets.insert(keyword, group);
    labelWidgets.insert(keyword, group);
  }
  column->addStretch(1);
}

bool GeneralTab::isAvailable() const {
  for (const QString& keyword : optionWidgets.keys())
    if (optionFor(keyword)) return true;
  return false;
}

void GeneralTab::setFixedLabels() {
  pageSizeLabel_->setText(tr("Print size") + ":");
  inputSlotLabel_->setText(tr("Source") + ":");
  outputBinLabel_->setText(tr("Destination") + ":");
}

void GeneralTab::reload() {
  blockAllSignals(true);
  setTabName();
  conflictWidgets.clear();
  beforeReload();
  clearConstraintMarkers();
  refreshLabels();
  setFixedLabels();
  loadValues();
  markAllOptions();
  enableOptions();
  applyColorRule();
  colorGroup_->update();
  blockAllSignals(false);
}

// A printer without colour, or whose colour option offers one choice, always shows
// "Black & white".
void GeneralTab::applyColorRule() {
  kOption* color = optionFor("ColorModel");
  if (!color) {
    colorGroup_->selectByText(tr("Black & white"));
    colorGroup_->restoreTitleColor();
  } else if (color->choiceCount() == 1) {
    colorGroup_->selectByText(tr("Black & white"));
    colorGroup_->setGroupEnabled(false);
    colorGroup_->restoreTitleColor();
  }
}

void GeneralTab::addComboItems(ComboBoxEx* combo, kOption* option) {
  // CUPS renames a page size choice "Custom" to "_Custom" (the name is kept for custom sizes).
  for (kChoice* c : option->choices())
    if (c->name() != "Custom" && c->name() != "_Custom") combo->addItem(QIcon(), c->text());
}

QMap<QString, QString> GeneralTab::collectSettings() {
  QMap<QString, QString> settings = Tab::collectSettings();
  if (settings.contains("PageSize")) {
    const QString size = settings.value("PageSize");
    for (const char* key : {"PageRegion", "ImageableArea", "PaperDimension", "MediaSize"}) settings.insert(key, size);
  }
  collected = settings;
  return settings;
}

void GeneralTab::clearConstraintMarkers() { Tab::clearConstraintMarkers(); }

bool GeneralTab::enableOptionsForButtonGroup(NorButtonGroup* group, kOption* option) {
  const bool forced = Tab::enableOptionsForButtonGroup(group, option);
  if (option->keyword() == "ColorModel" && option->choiceCount() == 1) {
    group->selectByText(tr("Black & white"));
    group->setGroupEnabled(false);
    group->restoreTitleColor();
  }
  return forced;
}
