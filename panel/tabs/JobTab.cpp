/*
 * Builds the Job page, whose widgets are mostly unbound: job storage, job name, e-mail notice,
 * device login and job accounting, most of them switched sections with their own fields. Edits
 * emit changed with the section's keyword. afterReload loads the stored values through
 * loadJobPageValues, and currentValues gathers the widgets back into a JobPageValues snapshot.
 * Before each constraint pass, beforeConstraintCheck refills the storage list and runs one check
 * per section. collectSettings drops the keys this page writes itself, and extraSettings produces
 * them through jobSettings.
 */
#include "JobTab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "AccountIdDialogs.h"
#include "ComboBoxEx.h"
#include "NorCheckBoxButton.h"
#include "PanelSession.h"
#include "kOption.h"

namespace {

const char* kErrorStyle =
    "QLabel{color: red; font-family: Sans; font-size: 12px; border-width: 1px; border-color: red; border-style: solid}";
const char* kDisabledEditStyle = "QLineEdit:disabled{background-color: rgba(204, 204, 204, 100) }";

// The sections' switches in the option model, and the keys this page writes itself.
const QStringList kOwnKeys = {"KCCollate1", "JobDate", "JobName", "Email", "KmManagment"};

// Every text field is made here, with a length limit, a grey background when disabled and, when a
// pattern is given, a validator owned by the field. The access code gets no pattern and is
// filtered by hand instead.
QLineEdit* lineEdit(QWidget* parent, const char* name, int maxLength, const QString& pattern = QString()) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(maxLength);
  edit->setStyleSheet(kDisabledEditStyle);
  if (!pattern.isEmpty()) edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
  return edit;
}

QLabel* errorLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setStyleSheet(kErrorStyle);
  label->setWordWrap(true);
  label->hide();
  return label;
}

// An empty text also hides the label, so clearing a message removes its red box.
void showError(QLabel* label, const QString& text) {
  label->setText(text);
  label->setVisible(!text.isEmpty());
}

}  // namespace

JobTab::JobTab(PanelSession* session, QWidget* parent) : Tab(session, parent) {
  auto* column = new QVBoxLayout(this);
  // Each section is a bound switch in column 0 spanning three rows, with its title in row 0 as the
  // buddy of the switch's checkbox; callers add their fields from row 1 on.
  auto section = [this](const char* keyword, const char* name, const QString& text, const char* icon) {
    auto* s = static_cast<NorCheckBoxButton*>(bind({keyword, BindingKind::Section, name, text}));
    s->iconButton()->setIcon(QIcon(icon));
    auto* label = new QLabel(text, this);
    label->setBuddy(s->checkBox());
    auto* row = new QGridLayout();
    row->addWidget(s, 0, 0, 3, 1, Qt::AlignTop);
    row->addWidget(label, 0, 1, 1, 2);
    row->setColumnStretch(2, 1);
    return std::make_pair(s, row);
  };

  // Job storage.
  auto [storage, storageRow] = section("cJobStore", "chkButKCCollate1", tr("Job storage:"), ":/icons/storage");
  storageSection_ = storage;
  storage_ = new ComboBoxEx(this);
  storage_->setObjectName("cmbBxKCCollate1");
  storage_->setFixedWidth(180);
  storage_->setAccessibleName(tr("Job storage"));
  accessCodeLabel_ = new QLabel(tr("Access code"), this);
  accessCodeLabel_->setObjectName("lblAccesCodeLabel");
  // Four masked characters; the textEdited handler below keeps only the digits.
  accessCode_ = lineEdit(this, "lnEditJobStorage", 4);
  accessCode_->setEchoMode(QLineEdit::Password);
  accessCode_->setAccessibleName(tr("Access code"));
  boxNumberLabel_ = new QLabel(tr("Box number"), this);
  boxNumberLabel_->setObjectName("lblBoxNumber");
  boxNumber_ = lineEdit(this, "lnEditBoxNumber", 4, "^[0-9]{0,4}$");
  boxNumber_->setAccessibleName(tr("Box number"));
  boxPasswordLabel_ = new QLabel(tr("Password"), this);
  boxPasswordLabel_->setObjectName("lblBoxPassword");
  boxPassword_ = lineEdit(this, "lnEditBoxPassword", 16, boxPasswordPattern());
  boxPassword_->setEchoMode(QLineEdit::Password);
  boxPassword_->setAccessibleName(tr("Box password"));
  storageError_ = errorLabel(this, "lblStorageErrorMessage");
  storageRow->addWidget(storage_, 1, 1);
  auto* storageFields = new QGridLayout();
  storageFields->addWidget(accessCodeLabel_, 0, 0);
  storageFields->addWidget(accessCode_, 0, 1);
  storageFields->addWidget(boxNumberLabel_, 1, 0);
  storageFields->addWidget(boxNumber_, 1, 1);
  storageFields->addWidget(boxPasswordLabel_, 2, 0);
  storageFields->addWidget(boxPassword_, 2, 1);
  storageRow->addLayout(storageFields, 2, 1, 1, 2);
  storageRow->addWidget(storageError_, 3, 1, 1, 2);
  for (QWidget* w : {static_cast<QWidget*>(storage_), static_cast<QWidget*>(accessCode_),
                     static_cast<QWidget*>(boxNumber_), static_cast<QWidget*>(boxPassword_)})
    storageSection_->addChild(w);
  column->addLayout(storageRow);

  // Job name: no switch of its own.
  auto* nameRow = new QGridLayout();
  auto* nameLabel = new QLabel(tr("Job name"), this);
  nameLabel->setObjectName("lblJobName");
  jobNameMode_ = new ComboBoxEx(this);
  jobNameMode_->setObjectName("cmbBxJobName");
  // Index 1 is Custom; the name field is enabled only for it.
  jobNameMode_->addItem(tr("Application defined"));
  jobNameMode_->addItem(tr("Custom"));
  jobNameMode_->setAccessibleName(tr("Job name"));
  jobName_ = lineEdit(this, "lnEditJobName", 64, jobNamePattern());
  jobName_->setAccessibleName(tr("Custom job name"));
  auto* overwriteLabel = new QLabel(tr("Overwrite job name:"), this);
  overwriteLabel->setObjectName("lblOverwrite");
  overwrite_ = new ComboBoxEx(this);
  overwrite_->setObjectName("cmbBxOverwrite");
  overwrite_->setMinimumWidth(200);
  overwrite_->addItem(tr("Use job name + date and time"));
  overwrite_->addItem(tr("Replace existing file"));
  overwrite_->setAccessibleName(tr("Overwrite job name"));
  jobNameError_ = errorLabel(this, "lblJobNameError");
  nameRow->addWidget(nameLabel, 0, 0);
  nameRow->addWidget(jobNameMode_, 0, 1);
  nameRow->addWidget(jobName_, 0, 2);
  nameRow->addWidget(overwriteLabel, 1, 0);
  nameRow->addWidget(overwrite_, 1, 1, 1, 2);
  nameRow->addWidget(jobNameError_, 2, 0, 1, 3);
  column->addLayout(nameRow);

  // E-mail notice.
  auto [email, emailRow] = section("cEmail", "chkButJobEmail", tr("Job e-mail notification"), ":/icons/email");
  emailSection_ = email;
  email_ = lineEdit(this, "lnEditJobEmail", 64, emailPattern());
  email_->setAccessibleName(tr("E-mail address"));
  emailError_ = errorLabel(this, "lblJobEmailError");
  emailRow->addWidget(email_, 1, 1, 1, 2);
  emailRow->addWidget(emailError_, 2, 1, 1, 2);
  emailSection_->addChild(email_);
  column->addLayout(emailRow);

  // Device login.
  auto [login, loginRow] = section("cUserLogin", "chkButUserLogin", tr("User login"), ":/icons/user");
  loginSection_ = login;
  auto* loginNameLabel = new QLabel(tr("Name:"), this);
  loginNameLabel->setObjectName("lblLoginUserName");
  loginName_ = lineEdit(this, "lnEditLoginUserName", 64, jobNamePattern());
  loginName_->setAccessibleName(tr("Login user name"));
  auto* loginPasswordLabel = new QLabel(tr("Password:"), this);
  loginPasswordLabel->setObjectName("lblLoginPassword");
  loginPassword_ = lineEdit(this, "lnEditLoginPassword", 64, loginPasswordPattern());
  loginPassword_->setEchoMode(QLineEdit::Password);
  loginPassword_->setAccessibleName(tr("Login password"));
  loginError_ = errorLabel(this, "lblUserLoginError");
  loginRow->addWidget(loginNameLabel, 1, 1);
  loginRow->addWidget(loginName_, 1, 2);
  loginRow->addWidget(loginPasswordLabel, 2, 1);
  loginRow->addWidget(loginPassword_, 2, 2);
  loginRow->addWidget(loginError_, 3, 1, 1, 2);
  loginSection_->addChild(loginName_);
  loginSection_->addChild(loginPassword_);
  column->addLayout(loginRow);

  // Job accounting.
  auto [account, accountRow] = section("cJobAccount", "chkButKmManagment", tr("Job accounting"), ":/icons/accounting");
  accountSection_ = account;
  accountMode_ = new ComboBoxEx(this);
  accountMode_->setObjectName("cmbBxKmManagment");
  // Index 0 uses the typed ID and index 1 picks from the saved list; showAccountMode swaps the
  // widgets that share the cell.
  accountMode_->addItem(tr("Use specific account ID"));
  accountMode_->addItem(tr("Select account ID"));
  accountMode_->setAccessibleName(tr("Job accounting"));
  accountId_ = lineEdit(this, "lnEditAccountID", 8, "^[0-9]{0,8}$");
  accountId_->setAccessibleName(tr("Account ID"));
  accountList_ = new ComboBoxEx(this);
  accountList_->setObjectName("cmbBxAccountID");
  accountList_->setAccessibleName(tr("Select account ID"));
  accountListButton_ = new QPushButton(tr("Account ID List"), this);
  accountListButton_->setObjectName("butAccountID");
  accountError_ = errorLabel(this, "lblAccountIDError");
  accountRow->addWidget(accountMode_, 1, 1);
  accountRow->addWidget(accountId_, 1, 2);
  auto* listRow = new QHBoxLayout();
  listRow->addWidget(accountList_, 1);
  listRow->addWidget(accountListButton_);
  accountRow->addLayout(listRow, 1, 2);  // in the ID field's place: one of the two is shown
  accountRow->addWidget(accountError_, 3, 1, 1, 2);
  // The saved list may be empty, which must not switch the section off: it is enabled here.
  accountSection_->addChild(accountMode_);
  accountSection_->addChild(accountId_);
  // The list and its button follow the switch through toggled rather than as children; afterReload
  // also sets them directly from the check state.
  connect(accountSection_, qOverload<bool>(&NorCheckBoxButton::toggled), accountList_, &QWidget::setEnabled);
  connect(accountSection_, qOverload<bool>(&NorCheckBoxButton::toggled), accountListButton_, &QWidget::setEnabled);
  accountDialog_ = new AccountIdListDialog(this);
  // The dialog gets the current list; accounts_ changes only when the dialog emits saved.
  connect(accountListButton_, &QPushButton::clicked, this, [this] { accountDialog_->open(accounts_); });
  connect(accountDialog_, &AccountIdListDialog::saved, this, [this](const QMap<QString, QString>& list) {
    accounts_ = list;
    // The list is rebuilt from the new IDs but keeps the selected ID if it survived the edit.
    fillAccountList(accountList_->currentData().toString());
    edited("cJobAccount");
  });
  column->addLayout(accountRow);
  column->addStretch(1);

  // Edits: the fields a choice needs, then the checks (through the dialog's constraint pass).
  connect(storage_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    // A new storage choice starts with an empty code, box number and password, so values typed for
    // another mode are not carried over.
    accessCode_->clear();
    boxNumber_->clear();
    boxPassword_->clear();
    showStorageFields();
    edited("cJobStore");
  });
  connect(accessCode_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // textEdited fires only for user edits, so setText here does not loop; typing "1a" leaves "1".
    QString digits = text;
    digits.remove(QRegularExpression("[^0-9]"));
    if (digits != text) accessCode_->setText(digits);
    edited("cJobStore");
  });
  for (QLineEdit* e : {boxNumber_, boxPassword_})
    connect(e, &QLineEdit::textEdited, this, [this] { edited("cJobStore"); });
  connect(jobNameMode_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
    // Leaving Custom clears the name, so an application-defined name never keeps a stale custom
    // one.
    jobName_->setEnabled(index == 1);
    if (index != 1) jobName_->clear();
    edited("cJobName");
  });
  connect(jobName_, &QLineEdit::textEdited, this, [this] { edited("cJobName"); });
  connect(overwrite_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { edited("cJobName"); });
  connect(email_, &QLineEdit::textEdited, this, [this] { edited("cEmail"); });
  // Toggling e-mail either way empties the address.
  connect(emailSection_, qOverload<bool>(&NorCheckBoxButton::toggled), this, [this] { email_->clear(); });
  // The device login is the session's one record, which the User login page shows as well.
  connect(loginSection_, qOverload<bool>(&NorCheckBoxButton::toggled), this, [this](bool on) {
    if (!on) {
      loginName_->clear();
      loginPassword_->clear();
      // Switching login off also resets the session's record, so the User login page sees no login
      // either.
      session_->deviceLogin() = DeviceLogin();
    } else {
      showLogin();
    }
  });
  for (QLineEdit* e : {loginName_, loginPassword_})
    connect(e, &QLineEdit::textEdited, this, [this] {
      DeviceLogin& login = session_->deviceLogin();
      login.name = loginName_->text();
      login.password = loginPassword_->text();
      // The record is rewritten on each keystroke, and a typed value clears the unreadable flag.
      login.unreadable = false;
      edited("cUserLogin");
    });
  connect(accountMode_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    showAccountMode();
    edited("cJobAccount");
  });
  connect(accountId_, &QLineEdit::textEdited, this, [this] { edited("cJobAccount"); });
  connect(accountList_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { edited("cJobAccount"); });
}

// The login fields show the session's record (the User login page may have changed it).
void JobTab::showLogin() {
  const DeviceLogin& login = session_->deviceLogin();
  const bool on = option("cUserLogin") && loginSection_->isChecked();
  // The fields show the record only while the option exists and the switch is on. They are written
  // only when they differ, so a field that already shows the record is left alone.
  if (loginName_->text() != (on ? login.name : QString())) loginName_->setText(on ? login.name : QString());
  if (loginPassword_->text() != (on ? login.password : QString()))
    loginPassword_->setText(on ? login.password : QString());
}

void JobTab::showModelValue(const QString& keyword) {
  Tab::showModelValue(keyword);
  if (keyword == "cUserLogin") showLogin();
}

bool JobTab::sectionOn(const char* keyword) const {
  auto* section = static_cast<NorCheckBoxButton*>(widgetFor(keyword));
  // A section counts as on only when the printer has its option and its switch is both enabled and
  // checked.
  return option(keyword) && section->isEnabled() && section->isChecked();
}

// All edit handlers report through this single signal with the section's keyword.
void JobTab::edited(const QString& section) { emit changed(section); }

// The choices of KCCollate1, then "Private print" and "Custom box" where the printer has them
// and its storage device is installed.
void JobTab::fillStorageList() {
  // Signals are held so that the rebuild does not fire the storage handler, which would clear the
  // code fields.
  const bool was = storage_->blockSignals(true);
  const QString current = storage_->currentData().toString();
  storage_->clear();
  if (kOption* collate = option("KCCollate1")) {
    for (kChoice* c : collate->choices()) storage_->addItem(c->text(), c->name());
    kOption* device = option("Option18");
    // A missing Option18, or one with nothing marked, counts as "None", so neither extra entry is
    // added.
    const QString installed = device && device->markedChoice() ? device->markedChoice()->name() : QString("None");
    if (option("cPrivatePrint") && installed != "None") storage_->addItem(tr("Private print"), kPrivatePrintEntry);
    // Custom box needs SSDrive or HardDisk marked, while Private print accepts any device other
    // than None.
    if (option("cCustomBox") && (installed == "SSDrive" || installed == "HardDisk"))
      storage_->addItem(tr("Custom box"), kCustomBoxEntry);
  }
  const int index = storage_->findData(current);
  // The previous choice is kept while it is still offered; otherwise entry 0 is chosen. For
  // example, Custom box falls back to index 0 once the device is set to None.
  storage_->setCurrentIndex(index >= 0 ? index : 0);
  storage_->blockSignals(was);
}

void JobTab::showStorageFields() {
  const QString choice = storage_->currentData().toString();
  // The access code shows for JobStorage and both private print forms, and the box fields only for
  // the Custom box entry; any other choice hides them all.
  const bool code = choice == "JobStorage" || choice == kPrivatePrintEntry || choice == "PrivatePrint";
  const bool box = choice == kCustomBoxEntry;
  accessCodeLabel_->setVisible(code);
  accessCode_->setVisible(code);
  for (QWidget* w : {static_cast<QWidget*>(boxNumberLabel_), static_cast<QWidget*>(boxNumber_),
                     static_cast<QWidget*>(boxPasswordLabel_), static_cast<QWidget*>(boxPassword_)})
    w->setVisible(box);
}

// The saved list's IDs (in the list's order), keeping `selected` when it is still there.
void JobTab::fillAccountList(const QString& selected) {
  const bool was = accountList_->blockSignals(true);
  accountList_->clear();
  // QMap iterates in key order, so the IDs appear sorted, each serving as both text and data.
  for (auto it = accounts_.cbegin(); it != accounts_.cend(); ++it) accountList_->addItem(it.key(), it.key());
  const int index = accountList_->findData(selected);
  if (index >= 0) accountList_->setCurrentIndex(index);
  accountList_->blockSignals(was);
}

void JobTab::showAccountMode() {
  const bool fromList = accountMode_->currentIndex() == 1;
  accountId_->setVisible(!fromList);
  // Clearing means the snapshot holds no typed ID while the list is in use.
  if (fromList) accountId_->clear();
  accountList_->setVisible(fromList);
  accountListButton_->setVisible(fromList);
}

// Filling the list here gives afterReload's findData on the stored storage mode entries to search.
void JobTab::beforeReload() { fillStorageList(); }

void JobTab::onDisabled() {
  Tab::onDisabled();
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->clear();
  storage_->clear();
  accountList_->clear();
  accounts_.clear();
}

// The stored values (or, before the first Apply, the user's CUPS defaults) into the widgets;
// the section switches follow them in the option model.
void JobTab::afterReload() {
  kOption* accounting = option("KmManagment");
  // Empty when KmManagment or its default choice is missing.
  const QString ppdDefault = accounting && accounting->defaultChoice() ? accounting->defaultChoice()->name() : QString();
  const JobPageValues v = loadJobPageValues([this](const QString& key) { return session_->storedValue(key); },
                                            session_->storedValues("CustomAccountIDStore"), ppdDefault);
  // For an existing option, the switch's check and its set_enabled flag both take the stored
  // state, and the True or False choice is marked; a missing option leaves the switch untouched.
  auto setSection = [this](const char* keyword, NorCheckBoxButton* s, bool on) {
    kOption* o = option(keyword);
    if (!o) return;
    s->setChecked(on);
    s->set_enabled(on);
    if (kChoice* c = o->findChoice(on ? "True" : "False")) o->markChoice(c);
  };

  int storageIndex = storage_->findData(v.storage);
  // An unknown stored mode falls back to "None" only when storage was off; when storage was on,
  // the section is switched off instead. For example, storageOn with an unknown mode gives index
  // -1, an unchecked section and entry 0 shown.
  if (storageIndex < 0 && !v.storageOn) storageIndex = storage_->findData("None");
  setSection("cJobStore", storageSection_, v.storageOn && storageIndex >= 0);
  storage_->setCurrentIndex(storageIndex >= 0 ? storageIndex : 0);
  showStorageFields();
  accessCode_->setText(v.accessCode);
  boxNumber_->setText(v.boxNumber);
  boxPassword_->setText(v.boxPassword);

  const bool names = option("cJobName") != nullptr;
  jobNameMode_->setEnabled(names);
  // Without a cJobName option the page always shows Application defined, with an empty, disabled
  // name field.
  jobNameMode_->setCurrentIndex(names && v.customName ? 1 : 0);
  jobName_->setEnabled(names && v.customName);
  jobName_->setText(names && v.customName ? v.jobName : QString());
  overwrite_->setCurrentIndex(v.replaceJob ? 1 : 0);

  setSection("cEmail", emailSection_, v.emailOn);
  email_->setText(v.emailOn ? v.email : QString());

  DeviceLogin& login = session_->deviceLogin();
  // The session's record is reloaded from stored values, or emptied when there is no cUserLogin,
  // before the switch and fields follow it.
  login = option("cUserLogin") ? loadDeviceLogin([this](const QString& key) { return session_->storedValue(key); })
                               : DeviceLogin();
  setSection("cUserLogin", loginSection_, login.on);
  showLogin();

  accounts_ = v.accounts;
  // No ID is preselected; the stored selection is applied below once the mode is known.
  fillAccountList(QString());
  setSection("cJobAccount", accountSection_, v.accountingAvailable && v.accountingOn);
  accountList_->setEnabled(accountSection_->isChecked());
  accountListButton_->setEnabled(accountSection_->isChecked());
  accountMode_->setCurrentIndex(v.accountFromList ? 1 : 0);
  accountId_->setText(v.accountId);
  // For an ID that is no longer saved, findData gives -1, which leaves the list with no selection.
  if (v.accountFromList) accountList_->setCurrentIndex(accountList_->findData(v.selectedAccount));
  showAccountMode();
}

JobPageValues JobTab::currentValues() const {
  JobPageValues v;
  // Values are read from the widgets as they stand, hidden or not; the storage mode is empty when
  // the printer has no KCCollate1.
  v.storageOn = sectionOn("cJobStore");
  v.storage = option("KCCollate1") ? storage_->currentData().toString() : QString();
  v.accessCode = accessCode_->text();
  v.boxNumber = boxNumber_->text();
  v.boxPassword = boxPassword_->text();
  v.customName = jobNameMode_->currentIndex() == 1;
  v.jobName = jobName_->text();
  v.replaceJob = overwrite_->currentIndex() == 1;
  v.emailOn = sectionOn("cEmail");
  v.email = email_->text();
  v.loginOn = sectionOn("cUserLogin");
  v.loginName = loginName_->text();
  v.loginPassword = loginPassword_->text();
  v.loginUnreadable = session_->deviceLogin().unreadable;
  v.accountingAvailable = option("KmManagment") != nullptr;
  v.accountingOn = sectionOn("cJobAccount");
  v.accountFromList = accountMode_->currentIndex() == 1;
  v.accountId = accountId_->text();
  v.selectedAccount = accountList_->currentData().toString();
  v.accounts = accounts_;
  return v;
}

// The checks of the page, before every constraint pass and so before Apply: a failing check
// shows its message and blocks Apply. The storage list follows the installed storage device.
void JobTab::beforeConstraintCheck() {
  // Refilling first keeps the storage choices and visible fields in step with the Option18 choice
  // marked now.
  fillStorageList();
  showStorageFields();
  const JobPageValues v = currentValues();
  DeviceLogin login = session_->deviceLogin();
  // The check works on a copy with on taken from the switch, so the shared record is not changed.
  login.on = v.loginOn;
  const QString loginProblem = deviceLoginProblem(login);
  struct Check {
    const char* section;
    QLabel* label;
    QString problem;
  } checks[] = {
      {"cJobStore", storageError_, jobStorageProblem(v)},
      {"cJobName", jobNameError_, jobNameProblem(v)},
      {"cEmail", emailError_, emailProblem(v)},
      {"cUserLogin", loginError_, loginProblem},
      {"cJobAccount", accountError_, accountingProblem(v)},
  };
  for (const Check& c : checks) {
    // Problem texts are passed through tr only when shown, so the checks can return source text.
    showError(c.label, c.problem.isEmpty() ? QString() : tr(c.problem.toUtf8().constData()));
    // Only this page's own sections are removed and re-added, so other entries in conflicts_
    // remain; this method sets conflict_ but never clears it.
    conflicts_.remove(c.section);
    if (!c.problem.isEmpty()) {
      conflicts_.insert(c.section);
      conflict_ = true;
    }
  }
}

QMap<QString, QString> JobTab::collectSettings() {
  QMap<QString, QString> settings = Tab::collectSettings();
  // extraSettings writes these keys instead, so the base collection must not send them as well.
  for (const QString& key : kOwnKeys) settings.remove(key);
  return settings;
}

SettingsList JobTab::extraSettings() {
  SettingsList settings;
  JobPageValues v = currentValues();
  // A choice the printer does not have is not written as its storage mode.
  if (!option("KCCollate1")) v.storageOn = false;
  // A failing jobSettings drops every job setting, not only the failing one.
  if (!jobSettings(v, settings)) return {};
  if (option("KCCollate1")) return settings;
  SettingsList kept;
  // Without KCCollate1, any KCCollate1 entry from jobSettings is removed and the rest are kept.
  for (const auto& entry : settings)
    if (entry.first != "KCCollate1") kept.append(entry);
  return kept;
}
