/*
 * Shows one bound login switch with name and password fields, whose text lives in the session's
 * DeviceLogin record rather than in the option model. afterReload loads that record from stored
 * values, sets the switch with signals blocked and marks the matching choice. Each field edit
 * writes into the record and emits changed for cUserLogin. showLogin and updateFields keep the
 * fields' text and enabling in step with the switch, the option's presence and enforcement.
 * beforeConstraintCheck runs deviceLoginProblem and raises a conflict that blocks Apply.
 */
#include "UserLoginTab.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "JobSettings.h"
#include "PanelSession.h"
#include "kOption.h"

namespace {
const char* kErrorStyle =
    "QLabel{color: red; font-family: Sans; font-size: 12px; border-width: 1px; border-color: red; border-style: solid}";
}

UserLoginTab::UserLoginTab(PanelSession* session, QWidget* parent) : Tab(session, parent) {
  auto* column = new QVBoxLayout(this);
  switch_ = static_cast<QCheckBox*>(bind({"cUserLogin", BindingKind::Switch, "chkBxUserLogin", tr("User login")}));
  nameLabel_ = new QLabel(tr("Name:"), this);
  nameLabel_->setObjectName("lblUserLoginName");
  name_ = new QLineEdit(this);
  name_->setObjectName("lnEditUserLoginName");
  name_->setMaxLength(64);
  // Both fields take at most 64 characters, and their validators use patterns from JobSettings:
  // the job-name pattern for the name and the login-password pattern for the password.
  name_->setValidator(new QRegularExpressionValidator(QRegularExpression(jobNamePattern()), name_));
  name_->setAccessibleName(tr("Login user name"));
  nameLabel_->setBuddy(name_);
  passwordLabel_ = new QLabel(tr("Password:"), this);
  passwordLabel_->setObjectName("lblUserLoginPass");
  password_ = new QLineEdit(this);
  password_->setObjectName("lnEditUserLoginPass");
  password_->setMaxLength(64);
  password_->setEchoMode(QLineEdit::Password);
  password_->setValidator(new QRegularExpressionValidator(QRegularExpression(loginPasswordPattern()), password_));
  password_->setAccessibleName(tr("Login password"));
  passwordLabel_->setBuddy(password_);
  error_ = new QLabel(this);
  error_->setObjectName("lblUserLoginMessage");
  error_->setStyleSheet(kErrorStyle);
  error_->setWordWrap(true);
  error_->hide();

  auto* fields = new QGridLayout();
  fields->addWidget(nameLabel_, 0, 0);
  fields->addWidget(name_, 0, 1);
  fields->addWidget(passwordLabel_, 1, 0);
  fields->addWidget(password_, 1, 1);
  fields->addWidget(error_, 2, 0, 1, 2);
  fields->setColumnStretch(1, 1);
  fields->setContentsMargins(24, 0, 0, 0);
  column->addWidget(switch_);
  column->addLayout(fields);
  column->addStretch(1);

  // The user's switch: off empties the login (as on the Job page), on shows what is kept.
  connect(switch_, &QCheckBox::toggled, this, [this](bool on) {
    // Switching off replaces the record with a default DeviceLogin, so switching back on shows the
    // fields emptied.
    if (!on) session_->deviceLogin() = DeviceLogin();
    showLogin();
    updateFields();
  });
  connect(name_, &QLineEdit::textEdited, this, &UserLoginTab::fieldEdited);
  connect(password_, &QLineEdit::textEdited, this, &UserLoginTab::fieldEdited);
}

void UserLoginTab::fieldEdited() {
  DeviceLogin& login = session_->deviceLogin();
  login.name = name_->text();
  login.password = password_->text();
  // Each keystroke copies both fields into the session record and clears its unreadable flag.
  login.unreadable = false;
  emit changed("cUserLogin");
}

// The fields show the session's record while the switch is on, and are empty while it is off.
void UserLoginTab::showLogin() {
  const DeviceLogin& login = session_->deviceLogin();
  const bool on = option("cUserLogin") && switch_->isChecked();
  const QString name = on ? login.name : QString();
  const QString password = on ? login.password : QString();
  // Text is set only when it differs, so a field being typed into keeps its cursor.
  if (name_->text() != name) name_->setText(name);
  if (password_->text() != password) password_->setText(password);
}

void UserLoginTab::updateFields() {
  // Unlike showLogin, this also needs the switch enabled, so a switch disabled by enforcement
  // disables the fields while they keep their text.
  const bool on = option("cUserLogin") && switch_->isEnabled() && switch_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(nameLabel_), static_cast<QWidget*>(name_),
                     static_cast<QWidget*>(passwordLabel_), static_cast<QWidget*>(password_)})
    w->setEnabled(on);
}

void UserLoginTab::afterReload() {
  DeviceLogin& login = session_->deviceLogin();
  login = option("cUserLogin") ? loadDeviceLogin([this](const QString& key) { return session_->storedValue(key); })
                               : DeviceLogin();
  // Signals are blocked so the toggled handler does not run. For a login that is off, that handler
  // would replace the record just loaded.
  const bool was = switch_->blockSignals(true);
  if (option("cUserLogin")) {
    switch_->setChecked(login.on);
    if (kChoice* c = option("cUserLogin")->findChoice(login.on ? "True" : "False")) option("cUserLogin")->markChoice(c);
  }
  switch_->blockSignals(was);
  showLogin();
  updateFields();
}

void UserLoginTab::onDisabled() {
  Tab::onDisabled();
  name_->clear();
  password_->clear();
  error_->hide();
  updateFields();
}

bool UserLoginTab::enforce() {
  // Enforcement can change the switch's enabled state, so the fields are updated after it.
  const bool forced = Tab::enforce();
  updateFields();
  return forced;
}

void UserLoginTab::showModelValue(const QString& keyword) {
  Tab::showModelValue(keyword);
  if (keyword != "cUserLogin") return;
  showLogin();
  updateFields();
}

// The same check as the Job page's login section, before every constraint pass and so before
// Apply; a failing check shows its message and blocks Apply.
void UserLoginTab::beforeConstraintCheck() {
  DeviceLogin login = session_->deviceLogin();
  // A copy is checked, with on recomputed from the widget, so a disabled or unchecked switch
  // counts as off whatever the record holds.
  login.on = option("cUserLogin") && switch_->isEnabled() && switch_->isChecked();
  const QString problem = deviceLoginProblem(login);
  // The problem text is translated in the JobTab context, so it shares the Job page's
  // translations.
  error_->setText(problem.isEmpty() ? QString() : QCoreApplication::translate("JobTab", problem.toUtf8().constData()));
  error_->setVisible(!problem.isEmpty());
  // Only this tab's keyword is removed and re-added, leaving other entries in conflicts_.
  // conflict_ is set here but never cleared here.
  conflicts_.remove("cUserLogin");
  if (!problem.isEmpty()) {
    conflicts_.insert("cUserLogin");
    conflict_ = true;
  }
}
