#include "PrinterTab.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ComboBoxEx.h"
#include "CupsPrinters.h"
#include "NorDialog.h"
#include "PanelState.h"
#include "PpdReader.h"
#include "kOptionSet.h"

PrinterTab::PrinterTab(NorDialog* mainDialog) : Tab(mainDialog) {
  buildWidgets();
  connectSignals();
}

PrinterTab::~PrinterTab() { releaseOptionSet(); }

void PrinterTab::setTabName() { tabName_ = tr("Printer"); }

void PrinterTab::buildWidgets() {
  auto* layout = new QVBoxLayout(this);
  table_ = new QTableWidget(0, 3, this);
  table_->setObjectName("tblPrinters");
  table_->setAccessibleName("tblPrinters");
  table_->setHorizontalHeaderLabels({tr("Printers"), tr("Destination"), tr("Status")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  layout->addWidget(table_);
  layout->addWidget(new QLabel(tr("Installed options"), this));
  installedBox_ = new QWidget(this);
  installedLayout_ = new QGridLayout(installedBox_);
  layout->addWidget(installedBox_);
  rootWarning_ = new QLabel(tr("Root access is required to make changes to installable options"), this);
  rootWarning_->setObjectName("lblRootWarning");
  rootWarning_->setStyleSheet(
      QString("QLabel{color: red; font-family: Sans; font-size: 10px; border-width: 1px; border-color: %1; "
              "border-style: solid}")
          .arg("red"));
  layout->addWidget(rootWarning_);
  layout->addStretch(1);
  // The page loads the printer first; the main dialog reacts to the same signal afterwards.
  connect(table_, &QTableWidget::currentCellChanged, this, &PrinterTab::changePrinter);
  connect(table_, &QTableWidget::currentCellChanged, this, &PrinterTab::currentCellChanged);
}

QString PrinterTab::selectedPrinter() const {
  const int row = table_->currentRow();
  QTableWidgetItem* item = row >= 0 ? table_->item(row, 0) : nullptr;
  return item ? item->text() : QString();
}

void PrinterTab::loadPrinters(Selection selection) {
  const QString selected = selectedPrinter();
  const QVector<FamilyPrinter> printers = listFamilyPrinters();
  mainDialog->setKnownPrinters(installedPrinterNames());
  const bool blocked = table_->blockSignals(true);
  table_->setCurrentCell(-1, -1);
  table_->setRowCount(0);
  int keepRow = -1;
  QStringList names;
  for (const FamilyPrinter& p : printers) names << p.name;
  const QStringList states = printerStateTexts(names);
  for (int i = 0; i < printers.size(); ++i) {
    const FamilyPrinter& p = printers[i];
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, 0, new QTableWidgetItem(p.name));
    table_->setItem(row, 1, new QTableWidgetItem(p.deviceUri));
    table_->setItem(row, 2, new QTableWidgetItem(states.value(i)));
    if (p.name == selected) keepRow = row;
  }
  if (selection == KeepSelection && keepRow >= 0) table_->setCurrentCell(keepRow, 0);
  table_->blockSignals(blocked);
  if (selection == KeepSelection && keepRow < 0 && !selected.isEmpty()) mainDialog->unselectPrinters();
  if (selection == SelectFirst && table_->rowCount() > 0) table_->setCurrentCell(0, 0);
}

void PrinterTab::refreshStates() {
  QStringList names;
  for (int row = 0; row < table_->rowCount(); ++row) names << table_->item(row, 0)->text();
  const QStringList states = printerStateTexts(names);
  for (int row = 0; row < table_->rowCount(); ++row) table_->item(row, 2)->setText(states.value(row));
}

void PrinterTab::clearPrinterSelection() {
  const bool blocked = table_->blockSignals(true);
  table_->setCurrentCell(-1, -1);
  table_->clearSelection();
  table_->blockSignals(blocked);
  clearInstalledOptions();
  releaseOptionSet();
}

// The pages refer to the model through currentOptionSet: it is cleared before the model is
// destroyed, so nothing can reach a destroyed model.
void PrinterTab::releaseOptionSet() {
  panel::currentOptionSet = nullptr;
  optionSet_.reset();
}

void PrinterTab::changePrinter(int row, int, int previousRow, int) {
  if (row == previousRow) return;
  clearInstalledOptions();
  releaseOptionSet();
  panel::seededValues.clear();
  QTableWidgetItem* item = row >= 0 ? table_->item(row, 0) : nullptr;
  if (!item) return;
  const QString name = item->text();
  optionSet_ = loadPrinterOptionSet(name);
  panel::currentConfigPath = panel::userDirectory + name + ".cfg";
  if (!optionSet_) return;
  panel::currentOptionSet = optionSet_.get();
  // Without a configuration file the user's CUPS defaults (set with lpoptions or another
  // tool) take the place of stored values, so the first selection keeps them.
  if (!mainDialog->configExists(name)) {
    const QMap<QString, QString> defaults = userCupsDefaults(name);
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
      kOption* option = optionSet_->findOption(it.key());
      if (option && option->isPpdOption() && option->findChoice(it.value()))
        panel::seededValues.insert(it.key(), it.value());
    }
  }
  buildInstalledOptions();
}

// One row per installable option: a check box for a True/False option, else a label and a list.
// Changing them needs the privileged writer, so they are shown read-only.
void PrinterTab::buildInstalledOptions() {
  int row = 0;
  for (kOption* option : optionSet_->deviceOptions()) {
    if (!option) continue;
    const QString keyword = option->keyword();
    if (option->hasChoice("True")) {
      auto* check = new QCheckBox(option->text(), installedBox_);
      check->setObjectName("chkBx" + keyword);
      check->setAccessibleName("chkBx" + keyword);
      check->setStyleSheet("margin-bottom: 8px");
      installedLayout_->addWidget(check, row++, 0, 1, 2);
      optionWidgets.insert(keyword, check);
      labelWidgets.insert(keyword, check);
    } else {
      auto* label = new QLabel(option->text() + ":", installedBox_);
      label->setObjectName("lbl" + keyword);
      label->setAccessibleName("lbl" + keyword);
      label->setStyleSheet("margin-bottom: 8px");
      auto* combo = new ComboBoxEx(installedBox_);
      combo->setObjectName("cmbBx" + keyword);
      combo->setAccessibleName("cmbBx" + keyword);
      combo->setStyleSheet("margin-bottom: 8px");
      installedLayout_->addWidget(label, row, 0);
      installedLayout_->addWidget(combo, row++, 1);
      optionWidgets.insert(keyword, combo);
      labelWidgets.insert(keyword, label);
    }
  }
  connectSignals();
}

// Unbinds and deletes the previous printer's installable-option widgets (never triggered by
// one of them, so they can go at once).
void PrinterTab::clearInstalledOptions() {
  for (const QString& keyword : optionWidgets.keys()) {
    QWidget* widget = optionWidgets.value(keyword);
    QWidget* label = labelWidgets.value(keyword);
    unbindWidget(keyword);
    if (label && label != widget) delete label;
    delete widget;
  }
  remembered_.clear();
  deviceChanged_ = false;
}

void PrinterTab::bindComboBox(ComboBoxEx* combo) {
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &PrinterTab::checkForChanges,
          Qt::UniqueConnection);
  Tab::bindComboBox(combo);
}

void PrinterTab::bindCheckBox(QCheckBox* checkBox) {
  connect(checkBox, &QCheckBox::stateChanged, this, &PrinterTab::checkForChanges, Qt::UniqueConnection);
  Tab::bindCheckBox(checkBox);
}

void PrinterTab::reload() {
  Tab::reload();
  remembered_.clear();
  for (auto it = optionWidgets.begin(); it != optionWidgets.end(); ++it) {
    remembered_.insert(it.key(), installedValue(it.value()));
    it.value()->setEnabled(false);
  }
  deviceChanged_ = false;
}

bool PrinterTab::enableOptions() {
  const bool forced = Tab::enableOptions();
  for (QWidget* w : optionWidgets) w->setEnabled(false);
  return forced;
}

QString PrinterTab::installedValue(QWidget* widget) const {
  if (auto* check = qobject_cast<QCheckBox*>(widget)) return check->isChecked() ? "True" : "False";
  if (auto* combo = qobject_cast<ComboBoxEx*>(widget)) return combo->currentText();
  return QString();
}

void PrinterTab::checkForChanges(int) {
  deviceChanged_ = false;
  for (auto it = optionWidgets.begin(); it != optionWidgets.end(); ++it)
    if (installedValue(it.value()) != remembered_.value(it.key())) deviceChanged_ = true;
}

QMap<QString, QString> PrinterTab::deviceSettings() const {
  QMap<QString, QString> settings;
  for (auto it = optionWidgets.begin(); it != optionWidgets.end(); ++it) {
    kOption* option = optionFor(it.key());
    if (!option) continue;
    if (auto* check = qobject_cast<QCheckBox*>(it.value())) settings.insert(it.key(), check->isChecked() ? "True" : "False");
    else if (auto* combo = qobject_cast<ComboBoxEx*>(it.value()))
      settings.insert(it.key(), choiceNameForText(option, combo->currentText()));
  }
  return settings;
}
