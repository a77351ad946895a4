#include "NorDialog.h"

#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <cstdlib>

#include "CupsPrinters.h"
#include "GeneralTab.h"
#include "NorButtonGroup.h"
#include "NorTabBar.h"
#include "NorTabWidget.h"
#include "PanelMessages.h"
#include "PanelState.h"
#include "PpdReader.h"
#include "PrinterTab.h"
#include "kOptionSet.h"

namespace {
// Side tab bar: translucent tabs with white text, the selected one red; a disabled tab takes
// no room, so only the pages the selected printer has are visible.
const char* kTabBarStyle =
    "QTabWidget::pane { border: none; }"
    "QTabBar { background-color: rgba(245, 245, 245, 229); }"
    "QTabBar::tab { width: 180px; height: 49px; background-color: rgba(0, 0, 0, 127); color: white; "
    "border: none; margin: 0px; }"
    "QTabBar::tab:selected { background-color: rgb(255, 60, 60); }"
    "QTabBar::tab:disabled { width: 0px; height: 0px; margin: 0px; padding: 0px; border: none; }";
}  // namespace

NorDialog::NorDialog(QWidget* parent) : QDialog(parent) {
  panel::userDirectory = userDirectoryFor(panelUserName());
  if (geteuid() == 0) {
    showPanelMessage(this, QMessageBox::Warning, tr("Print Panel"),
                     tr("Please do not run %1 as root.").arg(tr("Norvik Print Panel")));
    std::exit(0);
  }

  setFixedSize(800, 735);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  QPalette background = palette();
  background.setBrush(QPalette::Window,
                      QBrush(QPixmap(":/icons/background").scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  setPalette(background);
  setAutoFillBackground(true);

  printerTab_ = new PrinterTab(this);
  generalTab_ = new GeneralTab(this);

  saveAsButton_ = new QPushButton(tr("Save As..."), this);
  saveAsButton_->setEnabled(false);
  saveAsButton_->setFocusPolicy(Qt::NoFocus);
  profilesButton_ = new QPushButton(tr("Profiles") + "...", this);
  profilesButton_->setEnabled(false);
  profilesButton_->setFocusPolicy(Qt::NoFocus);

  tabWidget_ = new NorTabWidget(this);
  tabWidget_->setTabPosition(QTabWidget::West);
  tabWidget_->setIconSize(QSize(30, 30));
  appendTab(printerTab_);
  appendTab(generalTab_);

  buttonBox_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
  for (QAbstractButton* b : buttonBox_->buttons()) {
    b->setFocusPolicy(Qt::NoFocus);
    if (auto* push = qobject_cast<QPushButton*>(b)) {
      push->setAutoDefault(false);
      push->setDefault(false);
    }
  }
  okButton()->setEnabled(false);
  applyButton()->setEnabled(false);
  connect(buttonBox_, &QDialogButtonBox::accepted, this, &NorDialog::accept);
  connect(applyButton(), &QPushButton::clicked, this, &NorDialog::slotButtonApply);
  connect(buttonBox_, &QDialogButtonBox::rejected, this, &NorDialog::reject);

  logoButton_ = new QPushButton(QString(), this);
  logoButton_->setIcon(QIcon(":/icons/logo"));
  logoButton_->setStyleSheet("padding-left: -100px; border: none; outline: none;");
  logoButton_->setIconSize(QSize(148, 32));
  logoButton_->setFocusPolicy(Qt::NoFocus);
  // The negative padding moves the icon left inside the button; the extra width keeps the
  // whole logo visible.
  logoButton_->setMinimumWidth(148 + 2 * 100);
  setStyleSheet("ComboBoxEx { padding-left: 4px } ");

  auto* grid = new QGridLayout(this);
  grid->addWidget(tabWidget_, 1, 1, 1, 8);
  grid->addWidget(saveAsButton_, 2, 6, 1, 2, Qt::AlignRight);
  grid->addWidget(profilesButton_, 2, 8);
  grid->addWidget(logoButton_, 4, 1);
  grid->addWidget(buttonBox_, 4, 4, 1, -1);

  setWindowTitle(tr("Norvik Print Panel"));
  tabWidget_->norTabBar()->setIconSize(QSize(28, 28));
  tabWidget_->setStyleSheet(kTabBarStyle);

  // The printer list is loaded last: selecting its first row runs printerChanged, which needs
  // every page in place.
  connect(printerTab_, &PrinterTab::currentCellChanged, this, &NorDialog::printerChanged);
  printerTab_->loadPrinters(PrinterTab::SelectFirst);
  setFocus(Qt::OtherFocusReason);
  if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void NorDialog::appendTab(Tab* tab) {
  tabs_.append(tab);
  tab->setTabName();
  const int index = tabWidget_->addTab(tab, tab->icon(), tab->tabName());
  tabWidget_->setTabEnabled(index, tab->isAvailable());
}

QPushButton* NorDialog::applyButton() const { return buttonBox_->button(QDialogButtonBox::Apply); }
QPushButton* NorDialog::okButton() const { return buttonBox_->button(QDialogButtonBox::Ok); }

bool NorDialog::configExists(const QString& printer) const {
  return QFileInfo::exists(panel::userDirectory + printer + ".cfg");
}

void NorDialog::setActionsEnabled(bool enabled) {
  okButton()->setEnabled(enabled);
  applyButton()->setEnabled(enabled);
  saveAsButton_->setEnabled(enabled);
}

void NorDialog::updatePageStates() {
  for (Tab* tab : tabs_) tabWidget_->setTabEnabled(tabWidget_->indexOf(tab), tab->isAvailable());
}

void NorDialog::showError(const QString& text) { showPanelMessage(this, QMessageBox::Critical, tr("Error"), text); }

// A new printer row was chosen (the printer page has already loaded its option model).
void NorDialog::printerChanged(int row, int, int previousRow, int) {
  if (row == previousRow) return;
  setActionsEnabled(false);
  profilesButton_->setEnabled(false);
  kOptionSet* set = panel::currentOptionSet;
  if (!set) {
    printerTab_->clearConstraintMarkers();
    setWindowTitle(tr("Norvik Print Panel"));
    updatePageStates();
    checkInstalledPrinters();
    return;
  }
  for (Tab* tab : tabs_) tab->onPrinterChanged();
  setWindowTitle(tr("Norvik Print Panel") + " - " + set->printerName());
  updatePageStates();
  reloading_ = true;
  profileChanged();
  reloading_ = false;
  // The first selection stores what the pages show (the user's CUPS defaults over the PPD's).
  if (!configExists(set->printerName()) && writeTolpoptions()) panel::seededValues.clear();
  setConstraints();
  profilesButton_->setEnabled(panel::currentOptionSet != nullptr);
  setActionsEnabled(panel::currentOptionSet != nullptr && applyAllowed_);
}

void NorDialog::profileChanged() {
  kOptionSet* set = panel::currentOptionSet;
  if (!set) return;
  set->releaseAll();
  for (Tab* tab : tabs_) {
    const bool enabled = tabWidget_->isTabEnabled(tabWidget_->indexOf(tab));
    if (tab == printerTab_) {
      if (reloading_) tab->reload();
      else printerTab_->refreshStates();
    } else if (enabled) {
      tab->reload();
    } else {
      tab->onDisabled();
    }
  }
}

// One pass: enforce what the model blocks on every page, then show each page's own conflicts.
// True when some widget had to take another value.
bool NorDialog::constraintPass() {
  for (Tab* tab : tabs_) tab->clearConflictFlag();
  bool forced = false;
  for (Tab* tab : tabs_) {
    tab->blockAllSignals(true);
    forced |= tab->enableOptions();
    tab->blockAllSignals(false);
  }
  bool conflict = false;
  for (Tab* tab : tabs_) {
    if (!tab->isAvailable()) continue;
    const int index = tabWidget_->indexOf(tab);
    tab->beforeConstraintCheck();
    tab->clearConstraintMarkers();
    tabWidget_->setTabIcon(index, tab->icon());
    tab->showConstraintMarkers();
    if (tab->hasConflict()) {
      tabWidget_->setTabIcon(index, tab->constraintIcon());
      conflict = true;
    }
  }
  applyAllowed_ = !conflict;
  setActionsEnabled(applyAllowed_);
  return forced;
}

// The constraint check. A forced value can block further choices, so passes repeat while
// they force something, at most 11 in a row. A check that arrives while one runs (a widget
// signal during enforcement) is ignored.
void NorDialog::setConstraints() {
  if (!panel::currentOptionSet || checking_) return;
  checking_ = true;
  int passes = 0;
  bool forced;
  do {
    forced = constraintPass();
    ++passes;
  } while (forced && passes < 11);
  lastPasses_ = passes;
  checking_ = false;
  checkInstalledPrinters();
}

// Detects queues added, deleted or renamed in the scheduler since the list was loaded: both
// sides are the scheduler's destination names. The known names are renewed before the list
// is touched, and a check arriving during the reload is ignored, so the reload cannot start
// another one.
void NorDialog::checkInstalledPrinters() {
  if (checkingPrinters_) return;
  const QSet<QString> installed = installedPrinterNames();
  if (installed == knownPrinters_) return;
  checkingPrinters_ = true;
  knownPrinters_ = installed;
  kOptionSet* set = panel::currentOptionSet;
  const bool lost = !set || !installed.contains(set->printerName());
  printerTab_->loadPrinters(lost ? PrinterTab::SelectNone : PrinterTab::KeepSelection);
  if (lost) {
    unselectPrinters();
    showError(tr("It looks like your installed printers have changed.\nReloading list now."));
  }
  checkingPrinters_ = false;
}

void NorDialog::unselectPrinters() {
  printerTab_->clearPrinterSelection();
  updatePageStates();
  setActionsEnabled(false);
  profilesButton_->setEnabled(false);
  setWindowTitle(tr("Norvik Print Panel"));
}

void NorDialog::slotButtonApply() {
  closeAllowed_ = true;
  printerTab_->loadPrinters(PrinterTab::KeepSelection);
  if (!panel::currentOptionSet) {
    closeAllowed_ = false;
    showPanelMessage(this, QMessageBox::Information, tr("Print Panel"), tr("Select a printer."));
    return;
  }
  if (!writeTolpoptions()) {
    closeAllowed_ = false;
    return;
  }
  showPanelMessage(this, QMessageBox::Information, tr("Success"), tr("Settings applied."));
}

void NorDialog::accept() {
  slotButtonApply();
  if (closeAllowed_) QDialog::accept();
}

// Writes the printer configuration file and sets the user's CUPS defaults. Nothing is written
// when the printer is gone or its PPD cannot be read; lpoptions runs only after the file was
// written, and only a finished lpoptions with exit status 0 counts as success.
bool NorDialog::writeTolpoptions() {
  kOptionSet* set = panel::currentOptionSet;
  if (!set) return false;
  const QString printer = set->printerName();
  auto fail = [this](const QString& text) {
    showError(text);
    tabWidget_->setCurrentIndex(0);
    checkInstalledPrinters();
    return false;
  };
  if (!installedPrinterNames().contains(printer)) return fail(tr("Error: Printer does not exist or lpoptions failed."));
  QStringList ppdKeywords;
  if (!fetchPpdKeywords(printer, ppdKeywords))
    return fail(tr("The printer's PPD file could not be read. No settings were saved."));
  const SettingsList settings = collectAllSettings();
  QString error;
  if (!writeOptionFile(panel::userDirectory + printer + ".cfg", settings, {}, &error)) {
    showError(tr("The settings could not be saved.") + "\n" + error);
    return false;
  }
  if (!runLpoptions(lpoptionsArguments(printer, ppdKeywords, settings)))
    return fail(tr("Error: Printer does not exist or lpoptions failed."));
  return true;
}

void NorDialog::toggleColorMode() {
  auto* group = qobject_cast<NorButtonGroup*>(sender());
  NorButtonGroup* general = generalTab_->colorGroup();
  if (group == general) {
    if (imagingColorGroup_) imagingColorGroup_->setButton(general->checkedIndex());
  } else if (group && group == imagingColorGroup_) {
    general->setButton(group->checkedIndex());
  }
}
