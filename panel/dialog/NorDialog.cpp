#include "NorDialog.h"

#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <cstdlib>

#include "AboutDialog.h"
#include "ApplicationPrintSettings.h"
#include "NorTabBar.h"
#include "NorTabWidget.h"
#include "PanelMessages.h"
#include "PanelSession.h"
#include "ProfileDialog.h"
#include "ProfileSaveDialog.h"
#include "TelemetryDialog.h"
#include "Tab.h"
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

constexpr int kPollMs = 3000;
}  // namespace

NorDialog::NorDialog(std::unique_ptr<PanelServices> services, const QString& user, QWidget* parent)
    : QDialog(parent), session_(new PanelSession(std::move(services), user, this)), pollMs_(kPollMs) {
  if (geteuid() == 0) {
    showPanelMessage(this, QMessageBox::Warning, tr("Print Panel"),
                     tr("Please do not run %1 as root.").arg(tr("Norvik Print Panel")));
    std::exit(0);
  }
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // The window's natural size, but never larger than the screen; the pages scroll instead.
  QSize size(800, 735);
  if (QScreen* screen = QGuiApplication::primaryScreen()) size = size.boundedTo(screen->availableGeometry().size());
  resize(size);
  setMinimumSize(QSize(560, 420).boundedTo(size));
  setAutoFillBackground(true);

  tabWidget_ = new NorTabWidget(this);
  tabWidget_->setTabPosition(QTabWidget::West);
  tabWidget_->setIconSize(QSize(30, 30));

  buttonBox_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
  // Reachable with Tab, but none is a default button: Return in a field never applies.
  for (QAbstractButton* b : buttonBox_->buttons()) {
    b->setFocusPolicy(Qt::StrongFocus);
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
  logoButton_->setObjectName("logoButton");
  logoButton_->setAccessibleName(tr("About Norvik Print Panel"));
  logoButton_->setToolTip(tr("About Norvik Print Panel"));
  logoButton_->setIcon(QIcon(":/icons/logo"));
  logoButton_->setStyleSheet("border: none; outline: none;");
  logoButton_->setIconSize(QSize(148, 32));
  // Reachable with Tab and opened with F1 as well, so that About (and what it leads to) needs no
  // mouse.
  logoButton_->setFocusPolicy(Qt::StrongFocus);
  logoButton_->setAutoDefault(false);
  connect(logoButton_, &QPushButton::clicked, this, &NorDialog::showAbout);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &NorDialog::showAbout);
  setStyleSheet("ComboBoxEx { padding-left: 4px } ");

  // Profiles of the selected printer's settings; both buttons wait for a printer.
  saveAs_ = new QPushButton(tr("Save As..."), this);
  saveAs_->setObjectName("butSaveAsProfile");
  profiles_ = new QPushButton(tr("Profiles") + "...", this);
  profiles_->setObjectName("butProfiles");
  for (QPushButton* b : {saveAs_, profiles_}) {
    b->setEnabled(false);
    b->setAutoDefault(false);
  }
  profileDialog_ = new ProfileDialog(this);
  profileSaveDialog_ = new ProfileSaveDialog(this, tr("Save Profile"), this);
  connect(profiles_, &QPushButton::clicked, this, [this]() {
    profileDialog_->fillProfileTable();
    profileDialog_->show();
  });
  connect(saveAs_, &QPushButton::clicked, profileSaveDialog_, &ProfileSaveDialog::show);

  auto* grid = new QGridLayout(this);
  grid->addWidget(tabWidget_, 1, 1, 1, 8);
  grid->addWidget(saveAs_, 2, 6, 1, 2, Qt::AlignRight);
  grid->addWidget(profiles_, 2, 8);
  grid->addWidget(logoButton_, 4, 1, Qt::AlignLeft);
  grid->addWidget(buttonBox_, 4, 4, 1, -1);
  grid->setRowStretch(1, 1);

  setWindowTitle(tr("Norvik Print Panel"));
  tabWidget_->norTabBar()->setIconSize(QSize(28, 28));
  tabWidget_->setStyleSheet(kTabBarStyle);

  connect(session_, &PanelSession::printerChanged, this, &NorDialog::printerChanged);
  connect(session_, &PanelSession::printersChanged, this, &NorDialog::printersChanged);
  connect(&poll_, &QTimer::timeout, this, &NorDialog::checkInstalledPrinters);
}

NorDialog::~NorDialog() {
  // The pages go before the session they refer to.
  qDeleteAll(tabs_);
  tabs_.clear();
}

void NorDialog::addPage(Tab* tab) {
  tabs_.append(tab);
  // Each page scrolls on its own, so the window fits small screens and large scale factors.
  auto* scroll = new QScrollArea(tabWidget_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(tab);
  const int index = tabWidget_->addTab(scroll, tab->icon(), tab->title());
  tabWidget_->setTabEnabled(index, tab->isAvailable());
  connect(tab, &Tab::changed, this, &NorDialog::pageChanged);
}

QPushButton* NorDialog::applyButton() const { return buttonBox_->button(QDialogButtonBox::Apply); }
QPushButton* NorDialog::okButton() const { return buttonBox_->button(QDialogButtonBox::Ok); }

void NorDialog::setPollInterval(int milliseconds) {
  pollMs_ = milliseconds;
  poll_.stop();
  if (pollMs_ > 0 && started_) poll_.start(pollMs_);
}

void NorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!started_) QTimer::singleShot(0, this, &NorDialog::start);
}

void NorDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  QPalette background = palette();
  background.setBrush(QPalette::Window, QBrush(QPixmap(":/icons/background")
                                                   .scaled(this->size() * devicePixelRatioF(), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation)));
  setPalette(background);
}

// Return and Enter in a field never apply and close the window; Escape still cancels.
void NorDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void NorDialog::showAbout() {
  if (!about_) {
    about_ = new AboutDialog(this);
    connect(about_, &AboutDialog::dataCollectionRequested, this, &NorDialog::showUsageDataQuestion);
  }
  about_->exec();
}

void NorDialog::showUsageDataQuestion() {
  QWidget* parent = about_ ? static_cast<QWidget*>(about_) : this;
  if (!telemetry_) telemetry_ = new TelemetryDialog(session_->userName(), session_->userDirectory(), parent);
  telemetry_->exec();
}

void NorDialog::start() {
  if (started_) return;
  started_ = true;
  const QString problem = session_->directoryProblem();
  if (!problem.isEmpty()) showError(problem);
  else askUsageConsentAtFirstStart();
  session_->refreshPrinters();
  if (pollMs_ > 0) poll_.start(pollMs_);
}

// The first start of the panel for this user (no Settings file yet) asks the usage-data
// question. A test answers it through the hook instead of a person.
void NorDialog::askUsageConsentAtFirstStart() {
  const QString directory = session_->userDirectory();
  if (directory.isEmpty()) return;
  const QFileInfo settings(directory + "Settings");
  if (settings.exists() || settings.isSymLink()) return;
  TelemetryDialog dialog(session_->userName(), directory, this);
  const QString answer = firstStartAnswerHook();
  if (answer.isEmpty()) {
    dialog.exec();
    return;
  }
  dialog.preselect();
  if (answer != "True" && answer != "False") {
    dialog.reject();
    return;
  }
  (answer == "True" ? dialog.yesButton() : dialog.noButton())->setChecked(true);
  dialog.accept();
}

SettingsList NorDialog::collectAllSettings() const {
  QMap<QString, QString> merged;
  QList<Tab*> collected;
  for (Tab* tab : tabs_) {
    if (!tab->collectsSettings() || !tab->isAvailable()) continue;
    const QMap<QString, QString> values = tab->collectSettings();
    for (auto it = values.begin(); it != values.end(); ++it) merged.insert(it.key(), it.value());
    collected.append(tab);
  }
  SettingsList settings;
  for (auto it = merged.begin(); it != merged.end(); ++it) settings.append({it.key(), it.value()});
  for (Tab* tab : collected)
    for (const auto& entry : tab->extraSettings())
      if (!merged.contains(entry.first)) settings.append(entry);
  return settings;
}

void NorDialog::setActionsEnabled(bool enabled) {
  okButton()->setEnabled(enabled);
  applyButton()->setEnabled(enabled);
  saveAs_->setEnabled(enabled && session_->optionSet());
  profiles_->setEnabled(session_->optionSet() != nullptr);
}

void NorDialog::updatePageStates() {
  bool changed = false;
  for (int i = 0; i < tabs_.size(); ++i) {
    changed = changed || tabWidget_->isTabEnabled(i) != tabs_[i]->isAvailable();
    tabWidget_->setTabEnabled(i, tabs_[i]->isAvailable());
  }
  // A disabled page's tab has no size (style sheet), and QTabBar keeps its layout when a tab is
  // only enabled: re-setting the texts makes it lay the tabs out again.
  if (changed)
    for (int i = 0; i < tabs_.size(); ++i) tabWidget_->setTabText(i, tabWidget_->tabText(i));
}

void NorDialog::showError(const QString& text) { showPanelMessage(this, QMessageBox::Critical, tr("Error"), text); }

// Another printer was selected (or none): every page reloads inside one guard, then one
// constraint check runs. The first selection of a printer without a configuration file then
// stores what the pages show.
void NorDialog::printerChanged() {
  if (reloading_) return;
  reloading_ = true;
  setActionsEnabled(false);
  kOptionSet* set = session_->optionSet();
  setWindowTitle(set ? tr("Norvik Print Panel") + " - " + set->printerName() : tr("Norvik Print Panel"));
  updatePageStates();
  if (set) session_->markRecordedChoices();
  for (int i = 0; i < tabs_.size(); ++i) {
    if (set && tabs_[i]->isAvailable()) tabs_[i]->reload();
    else tabs_[i]->onDisabled();
  }
  reloading_ = false;
  if (!set) return;
  setConstraints();
  if (!session_->configExists() && session_->directoryProblem().isEmpty()) writeTolpoptions();
  setActionsEnabled(applyAllowed_);
}

void NorDialog::profileChanged() {
  kOptionSet* set = session_->optionSet();
  if (!set || reloading_) return;
  reloading_ = true;
  session_->markRecordedChoices();
  for (Tab* tab : tabs_) {
    if (tab->isAvailable()) tab->reload();
    else tab->onDisabled();
  }
  reloading_ = false;
  setConstraints();
  setActionsEnabled(applyAllowed_);
}

// A page changed an option: pages that show the same keyword follow the model, then the check.
void NorDialog::pageChanged(const QString& keyword) {
  if (reloading_) return;
  for (Tab* tab : tabs_)
    if (tab != sender()) tab->showModelValue(keyword);
  setConstraints();
}

// One pass: enforce what the model blocks on every page, then show each page's own conflicts.
// True when some widget had to take another value.
bool NorDialog::constraintPass() {
  for (Tab* tab : tabs_) tab->clearConflictFlag();
  bool forced = false;
  for (Tab* tab : tabs_) forced |= tab->enforce();
  bool conflict = false;
  for (int i = 0; i < tabs_.size(); ++i) {
    Tab* tab = tabs_[i];
    if (!tab->isAvailable()) continue;
    tab->beforeConstraintCheck();
    tab->clearConstraintMarkers();
    tabWidget_->setTabIcon(i, tab->icon());
    tab->showConstraintMarkers();
    if (tab->hasConflict()) {
      tabWidget_->setTabIcon(i, tab->constraintIcon());
      conflict = true;
    }
  }
  applyAllowed_ = !conflict;
  setActionsEnabled(applyAllowed_);
  return forced;
}

// The constraint check. A forced value can block further choices, so passes repeat while
// they force something, at most 11 in a row. It asks nothing of the scheduler.
void NorDialog::setConstraints() {
  if (!session_->optionSet() || checking_) return;
  checking_ = true;
  int passes = 0;
  bool forced;
  do {
    forced = constraintPass();
    ++passes;
  } while (forced && passes < 11);
  lastPasses_ = passes;
  checking_ = false;
}

void NorDialog::toggleColorMode() {
  for (Tab* tab : tabs_) tab->showModelValue("ColorModel");
}

void NorDialog::checkInstalledPrinters() {
  if (reloading_ || checking_) return;
  session_->refreshPrinters();
}

// The scheduler's list changed (or could not be read). A selected printer that is gone is
// unselected with a message; one that stays keeps its unsaved edits.
void NorDialog::printersChanged() {
  if (!session_->schedulerReachable() || session_->printer().isEmpty()) return;
  if (session_->installedNames().contains(session_->printer())) return;
  unselectPrinters();
  showError(tr("It looks like your installed printers have changed.\nReloading list now."));
}

void NorDialog::unselectPrinters() { session_->clearPrinter(); }

void NorDialog::slotButtonApply() {
  closeAllowed_ = true;
  if (!session_->optionSet()) {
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

// Writes the printer configuration file and sets the user's CUPS defaults, both or neither.
bool NorDialog::writeTolpoptions() {
  kOptionSet* set = session_->optionSet();
  if (!set) return false;
  auto fail = [this](const QString& text) {
    showError(text);
    tabWidget_->setCurrentIndex(0);
    return false;
  };
  // A directory of the user's name that is not theirs is moved aside by the privileged helper
  // here; one that cannot be made theirs is reported and nothing is written.
  QString directoryError;
  if (!session_->ensureDirectory(&directoryError))
    return fail(directoryError.isEmpty() ? session_->directoryProblem() : directoryError);
  // A profile under the printer's name is never overwritten.
  if (session_->configIsProfile()) return fail(session_->profileInTheWayMessage());
  const QString printer = set->printerName();
  QString reason;
  const SettingsList settings = collectAllSettings();
  if (!session_->apply(settings, &reason)) {
    // A printer deleted meanwhile is reported by the list refresh (which unselects it).
    const bool gone = session_->refreshPrinters() && !session_->installedNames().contains(printer);
    if (session_->configIsProfile()) fail(session_->profileInTheWayMessage());
    else if (!gone) fail(tr("Error: Printer does not exist or lpoptions failed."));
    return false;
  }
  for (Tab* tab : tabs_) {
    if (!tab->collectsSettings() || !tab->isAvailable()) continue;
    QString error;
    if (!tab->afterApply(&error)) {
      showError(error);
      return false;
    }
  }
  // Print settings the desktop applications remember would override the new defaults.
  QString pageSize;
  for (const auto& entry : settings)
    if (entry.first == "PageSize") pageSize = entry.second;
  resetApplicationPrintSettings(pageSize);
  return true;
}
