/*
 * Edits the printer's connection to a print-management server and checks the credentials through
 * an asynchronous verifier. Widget edits flow into fields(); fieldEdited drops a check made stale
 * by an edit, and updateEnabled and toggleNotifications keep the widgets consistent with the
 * switch. verify and afterReload go through startVerification, which snapshots the fields into
 * checked_. verificationFinished accepts only a reply for that request and snapshot, records
 * state_ and policy_, and markPolicy copies the switch and the restrictions into the option model.
 * beforeConstraintCheck turns fields and state into the page's mark; storedEntries, extraSettings
 * and afterApply produce and write the keys, while loading_ silences change reports during
 * programmatic updates.
 */
#include "LedgerlineTab.h"

#include <QButtonGroup>
#include <QFile>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "LedgerlineAddress.h"
#include "PanelMessages.h"
#include "PanelSession.h"
#include "settings_file.h"
#include "kOption.h"
#include "stored_value.h"

namespace {
// Put into an empty port field when the connection is switched on, or loaded as on.
const char* kDefaultPort = "9094";
// The key reported through changed() and entered in conflicts_, so the page's mark is tied to the
// stored enable key.
const char* kMarkKey = "QLV_enabled";

// Stored switches are written as ON or OFF; afterReload compares with "ON" only, so any other
// stored text reads as off.
QString onOff(bool on) { return on ? QStringLiteral("ON") : QStringLiteral("OFF"); }
}  // namespace

LedgerlineTab::LedgerlineTab(PanelSession* session, QWidget* parent)
    : Tab(session, parent), verifier_(new LedgerlineVerifier(this)) {
  auto* column = new QVBoxLayout(this);

  auto* switchRow = new QHBoxLayout();
  auto* switchLabel = new QLabel(tr("Ledgerline:"), this);
  off_ = new QRadioButton(tr("Off"), this);
  on_ = new QRadioButton(tr("On"), this);
  off_->setObjectName("rdButQLVOff");
  on_->setObjectName("rdButQLVOn");
  switch_ = new QButtonGroup(this);
  switch_->setObjectName("butGroupQLV");
  // The ids are what idClicked reports; toggleQLV ignores them and reads on_ directly.
  switch_->addButton(off_, 0);
  switch_->addButton(on_, 1);
  // Off is checked by default, so the updateEnabled call at the end of the constructor starts
  // every field disabled.
  off_->setChecked(true);
  switchRow->addWidget(switchLabel);
  switchRow->addWidget(off_);
  switchRow->addWidget(on_);
  switchRow->addStretch(1);
  column->addLayout(switchRow);

  auto* form = new QFormLayout();
  server_ = new QLineEdit(this);
  server_->setObjectName("lnEditQLVServer");
  // The server allows up to 260 characters with no whitespace, slash, at sign, question mark,
  // hash, backslash or percent sign.
  server_->setValidator(new QRegularExpressionValidator(QRegularExpression("[^\\s/@?#\\\\%]{0,260}"), server_));
  port_ = new QLineEdit(this);
  port_->setObjectName("lnEditQLVPort");
  // At most five digits; the numeric range is not checked here.
  port_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), port_));
  port_->setMaximumWidth(80);
  auto* address = new QHBoxLayout();
  address->addWidget(server_, 1);
  address->addWidget(new QLabel(":", this));
  address->addWidget(port_);
  auto* serverLabel = new QLabel(tr("&Server"), this);
  serverLabel->setObjectName("lblQLVServer");
  serverLabel->setBuddy(server_);
  auto* portLabel = new QLabel(tr("&Port"), this);
  portLabel->setObjectName("lblQLVPort");
  portLabel->setBuddy(port_);
  // Index 2 lies between the colon and the port field, so the row reads: server, colon, Port
  // label, port field.
  address->insertWidget(2, portLabel);
  form->addRow(serverLabel, address);

  user_ = new QLineEdit(this);
  user_->setObjectName("lnEditQLVUser");
  // A word character followed by up to 63 word characters or spaces: 1 to 64 characters, never
  // starting with a space; the Unicode option lets non-ASCII letters count as word characters.
  user_->setValidator(new QRegularExpressionValidator(
      QRegularExpression("\\w[\\w ]{0,63}", QRegularExpression::UseUnicodePropertiesOption), user_));
  auto* userLabel = new QLabel(tr("&Login user name"), this);
  userLabel->setObjectName("lblQLVUser");
  userLabel->setBuddy(user_);
  form->addRow(userLabel, user_);

  password_ = new QLineEdit(this);
  password_->setObjectName("lnEditQLVPassword");
  password_->setEchoMode(QLineEdit::Password);
  password_->setMaxLength(kLedgerlinePasswordMax);
  auto* passwordLabel = new QLabel(tr("Pass&word"), this);
  passwordLabel->setObjectName("lblQLVPassword");
  passwordLabel->setBuddy(password_);
  form->addRow(passwordLabel, password_);
  column->addLayout(form);

  verifyButton_ = new QPushButton(tr("&Verify"), this);
  verifyButton_->setObjectName("butQLVVerify");
  // Not auto-default, so pressing Enter in a field does not start a verification.
  verifyButton_->setAutoDefault(false);
  auto* verifyRow = new QHBoxLayout();
  verifyRow->addStretch(1);
  verifyRow->addWidget(verifyButton_);
  column->addLayout(verifyRow);

  status_ = new QLabel(this);
  status_->setObjectName("lblQLVStatus");
  status_->setWordWrap(true);
  column->addWidget(status_);

  noNotify_ = new QCheckBox(tr("&No notifications for policy conflicts"), this);
  noNotify_->setObjectName("chkBxQLVConflict");
  continue_ = new QRadioButton(tr("C&ontinue printing"), this);
  continue_->setObjectName("rdButQLVContinue");
  cancel_ = new QRadioButton(tr("C&ancel printing"), this);
  cancel_->setObjectName("rdButQLVCancel");
  // The group only makes the two buttons exclusive; the choice is read straight from continue_ and
  // cancel_.
  auto* action = new QButtonGroup(this);
  action->addButton(continue_);
  action->addButton(cancel_);
  continue_->setChecked(true);
  column->addWidget(noNotify_);
  auto* actionRow = new QHBoxLayout();
  // Indents the two choices under the checkbox they depend on.
  actionRow->addSpacing(24);
  actionRow->addWidget(continue_);
  actionRow->addWidget(cancel_);
  actionRow->addStretch(1);
  column->addLayout(actionRow);
  column->addStretch(1);

  connect(switch_, &QButtonGroup::idClicked, this, [this] { toggleQLV(); });
  connect(verifyButton_, &QPushButton::clicked, this, &LedgerlineTab::verify);
  // The choice buttons are updated before the change is reported, so a cleared box has already
  // fallen back to Continue.
  connect(noNotify_, &QCheckBox::toggled, this, [this] {
    toggleNotifications();
    pageChanged();
  });
  // Toggling either radio button also toggles continue_, so this one connection reports both.
  connect(continue_, &QRadioButton::toggled, this, &LedgerlineTab::pageChanged);
  for (QLineEdit* edit : {server_, port_, user_, password_})
    connect(edit, &QLineEdit::textEdited, this, &LedgerlineTab::fieldEdited);
  connect(verifier_, &LedgerlineVerifier::finished, this, &LedgerlineTab::verificationFinished);
  updateEnabled();
}

// The page is offered only when the session has an option set.
bool LedgerlineTab::isAvailable() const { return session_->optionSet() != nullptr; }

LedgerlineTab::Fields LedgerlineTab::fields() const {
  return {on_->isChecked(), server_->text(), port_->text(), user_->text(), password_->text()};
}

void LedgerlineTab::pageChanged() {
  // Changes made while loading_ is set are programmatic and are not reported.
  if (!loading_) emit changed(kMarkKey);
}

void LedgerlineTab::updateEnabled() {
  const bool on = on_->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{server_, port_, user_, password_, noNotify_})
    w->setEnabled(on);
  const Fields f = fields();
  // Verify only needs all four texts to be non-empty; their validity is checked when it is
  // clicked.
  verifyButton_->setEnabled(on && !f.server.isEmpty() && !f.port.isEmpty() && !f.user.isEmpty() &&
                            !f.password.isEmpty());
  toggleNotifications();
}

void LedgerlineTab::toggleNotifications() {
  const bool choose = on_->isChecked() && noNotify_->isChecked();
  continue_->setEnabled(choose);
  cancel_->setEnabled(choose);
  // Whenever the choice is unavailable it falls back to Continue; for example, switching off with
  // Cancel picked leaves Continue checked.
  if (!choose) continue_->setChecked(true);
}

// The user switched the connection: the notification choices go back to their defaults, an
// empty port takes the usual one.
void LedgerlineTab::toggleQLV() {
  // The defaults are set under loading_ so their toggled handlers report nothing; one pageChanged
  // follows. The earlier flag is restored rather than cleared.
  const bool was = loading_;
  loading_ = true;
  noNotify_->setChecked(true);
  continue_->setChecked(true);
  if (on_->isChecked() && port_->text().isEmpty()) port_->setText(kDefaultPort);
  loading_ = was;
  // The model is marked before the widgets and listeners are updated, so they see it already in
  // step.
  const bool colour = markPolicy();
  updateEnabled();
  pageChanged();
  if (colour) emit colorchanged();
}

// The switch and the policy in the option model: QLVToggle follows the switch; while the
// connection is on, each restriction of the accepted policy marks its option "On", everything
// else is "Off" (a switched-off connection restricts nothing).
bool LedgerlineTab::markPolicy() {
  const bool on = on_->isChecked();
  // With the switch off, or before any accepted reply, there is no policy, so every restriction is
  // marked Off.
  const norvik::LedgerlinePolicy* policy = on && policy_ ? &*policy_ : nullptr;
  // Returns whether the option's On state changed. A missing option returns false, and a missing
  // choice leaves the model untouched. Example: QLVColorMode marked Off and full_color_print true
  // marks On and returns true.
  auto mark = [this](const char* keyword, bool value) {
    kOption* o = option(keyword);
    if (!o) return false;
    const bool was = o->markedChoice() && o->markedChoice()->name() == "On";
    kChoice* c = o->findChoice(value ? "On" : "Off");
    // A choice that is already marked is not marked again.
    if (c && c != o->markedChoice()) o->markChoice(c);
    return was != value;
  };
  // Only the colour-mode result is returned; the other three results are dropped.
  mark("QLVToggle", on);
  mark("QLVDuplex", policy && policy->duplex_restriction);
  mark("QLVDorezuva", policy && policy->eco_print_restriction);
  return mark("QLVColorMode", policy && policy->full_color_print);
}

void LedgerlineTab::fieldEdited() {
  // A check of other values is of no use any more.
  if (verifier_->running() && !(fields() == checked_)) verifier_->cancel();
  updateEnabled();
  pageChanged();
}

void LedgerlineTab::afterReload() {
  // A check still running for the previous values could otherwise finish against the reloaded
  // ones.
  verifier_->cancel();
  loading_ = true;
  const bool on = session_->storedValue("QLV_enabled") == "ON";
  (on ? on_ : off_)->setChecked(true);
  server_->setText(session_->storedValue("QLV_server"));
  QString port = session_->storedValue("QLV_port");
  // The default port fills an empty field only for a connection stored as on; an off connection
  // keeps the field empty.
  if (on && port.isEmpty()) port = kDefaultPort;
  port_->setText(port);
  user_->setText(session_->storedValue("QLV_username"));
  // The password is kept as a stored value; a value that does not decrypt is taken as a clear
  // text written by an older panel (it is stored encrypted at the next Apply).
  const QString stored = session_->storedValue("QLV_password");
  QString password;
  if (!stored.isEmpty()) {
    auto clear = norvik::decrypt_stored_value(stored.toStdString());
    password = clear ? QString::fromStdString(*clear) : stored;
  }
  password_->setText(password);
  noNotify_->setChecked(session_->storedValue("QLV_notify") == "ON");
  (session_->storedValue("QLV_blocking") == "ON" ? cancel_ : continue_)->setChecked(true);
  updateEnabled();
  loading_ = false;
  // The stored values were verified when they were applied; they are checked again quietly,
  // and the policy constrains the other pages once the server has answered.
  checked_ = fields();
  state_ = State::NotChecked;
  // Any policy from before the reload is dropped, so every restriction is marked Off until the
  // quiet check answers.
  policy_.reset();
  markPolicy();
  // The quiet check starts only for an on connection whose address and user are valid; otherwise
  // state_ stays NotChecked.
  if (on && ledgerlineAddress(checked_.server, checked_.port).valid() && validLedgerlineUser(checked_.user))
    startVerification(false);
}

void LedgerlineTab::onDisabled() {
  Tab::onDisabled();
  verifier_->cancel();
  // Resets to an off, empty connection without reporting changes; the snapshot is then retaken
  // from the empty fields.
  loading_ = true;
  off_->setChecked(true);
  for (QLineEdit* edit : {server_, port_, user_, password_}) edit->clear();
  noNotify_->setChecked(false);
  continue_->setChecked(true);
  loading_ = false;
  checked_ = fields();
  state_ = State::NotChecked;
  policy_.reset();
  updateEnabled();
}

void LedgerlineTab::verify() {
  const Fields f = fields();
  // An invalid entry only shows a warning; no request is made.
  if (!ledgerlineAddress(f.server, f.port).valid() || !validLedgerlineUser(f.user)) {
    showPanelMessage(this, QMessageBox::Warning, tr("Ledgerline"), tr("The server, port or login user name is not valid."));
    return;
  }
  startVerification(true);
}

void LedgerlineTab::startVerification(bool userStarted) {
  checked_ = fields();
  const LedgerlineAddress address = ledgerlineAddress(checked_.server, checked_.port);
  // Decides whether the reply's message is shown and whether a pending check blocks Apply.
  userStarted_ = userStarted;
  state_ = State::Pending;
  verifier_->verify(address.baseUrl, checked_.user, checked_.password);
  // Reported so that the constraint check can show the pending mark.
  pageChanged();
}

void LedgerlineTab::verificationFinished(const LedgerlineVerification& result) {
  // Replies to an earlier request, or to fields edited since the request was made, are ignored.
  if (result.request != verifier_->currentRequest() || !(fields() == checked_)) return;
  // The policy the filters read from the same reply; a reply without one restricts nothing
  // here (the filters refuse every job then, and the page blocks Apply). A server that did
  // not answer leaves the last policy in force.
  if (result.outcome == LedgerlineVerification::Accepted) policy_ = result.policy;
  else if (result.outcome != LedgerlineVerification::Unreachable) policy_.reset();
  QString text;
  QMessageBox::Icon icon = QMessageBox::Warning;
  switch (result.outcome) {
    case LedgerlineVerification::Accepted:
      state_ = State::Accepted;
      icon = QMessageBox::Information;
      text = tr("Server and user credentials have been authenticated and policies have been applied.") + "\n\n" +
             tr("Credentials and policies will be checked again during printing.") + "\n";
      // The accepted message gains one more line when the policy's mono_print flag is set.
      if (result.policy.mono_print) text += "\n" + tr("You do not have permission to print.");
      break;
    case LedgerlineVerification::CredentialsRejected:
      state_ = State::Rejected;
      text = tr("Login failed. The user name or password you entered is incorrect.");
      break;
    case LedgerlineVerification::Unusable:
      state_ = State::Unusable;
      text = tr("The server did not answer with a printing policy; jobs would be refused.");
      break;
    case LedgerlineVerification::Untrusted:
      state_ = State::Untrusted;
      text = tr("The server's certificate was not accepted: the connection is not safe.");
      break;
    case LedgerlineVerification::Unreachable:
      state_ = State::Unreachable;
      text = tr("Unable to connect to the server.");
      break;
  }
  // The other pages follow the policy before the message is shown.
  const bool colour = markPolicy();
  pageChanged();
  if (colour) emit colorchanged();
  // A rejection is shown even for the quiet check at loading; the rest only when asked for.
  if (userStarted_ || state_ == State::Rejected) showPanelMessage(this, icon, tr("Ledgerline"), text);
}

void LedgerlineTab::beforeConstraintCheck() {
  // Each call starts from no mark; the checks run in order, and the first one that fails sets the
  // mark.
  conflicts_.clear();
  mark_.clear();
  blocks_ = false;
  const Fields f = fields();
  auto block = [this](const QString& text) {
    mark_ = text;
    blocks_ = true;
  };
  if (!f.on) {
    // nothing to check
  } else if (f.server.isEmpty() || f.port.isEmpty() || f.user.isEmpty() || f.password.isEmpty()) {
    block(tr("Server, Port, and Login user information must be filled out."));
  } else if (!ledgerlineAddress(f.server, f.port).valid() || !validLedgerlineUser(f.user)) {
    block(tr("The server, port or login user name is not valid."));
  } else if (!norvik::encrypt_stored_value(std::string())) {
    block(tr("The password cannot be stored: the system settings of the driver cannot be read."));
  } else if (!(f == checked_) || state_ == State::NotChecked) {
    block(tr("You must click Verify after making changes."));
  } else {
    switch (state_) {
      case State::NotChecked:
      case State::Accepted: break;
      case State::Pending:
        mark_ = tr("Checking the connection to the server...");
        // A check still running blocks Apply only when the user started it; for the quiet check at
        // loading it only shows the text.
        blocks_ = userStarted_;
        break;
      case State::Rejected: block(tr("Login failed. The user name or password you entered is incorrect.")); break;
      case State::Unusable: block(tr("The server did not answer with a printing policy; jobs would be refused.")); break;
      case State::Untrusted:
        block(tr("The server's certificate was not accepted: the connection is not safe."));
        break;
      case State::Unreachable:
        // Offline set-up stays possible; the filters check again at every job.
        mark_ = tr("Unable to connect to the server.");
        break;
    }
  }
  // The mark is always shown on the page, but only a blocking mark enters conflicts_, under
  // kMarkKey.
  status_->setText(mark_);
  if (blocks_) conflicts_.insert(kMarkKey);
}

// A printer never connected keeps its files free of the connection's keys.
bool LedgerlineTab::neverConnected() const {
  const Fields f = fields();
  // All four conditions must hold: the switch off, the server, user and password empty, and a null
  // stored enable value.
  return !f.on && f.server.isEmpty() && f.user.isEmpty() && f.password.isEmpty() &&
         session_->storedValue("QLV_enabled").isNull();
}

SettingsList LedgerlineTab::storedEntries() const {
  const Fields f = fields();
  if (neverConnected()) return {};
  const LedgerlineAddress address = ledgerlineAddress(f.server, f.port);
  auto stored = norvik::encrypt_stored_value(f.password.toStdString());
  // When the password cannot be encrypted, nothing is returned, not even the other keys.
  if (!stored) return {};
  const bool notify = noNotify_->isChecked();
  return {
      {"QLV_enabled", onOff(f.on)},
      {"QLV_notify", onOff(notify)},
      {"QLV_blocking", onOff(notify && cancel_->isChecked())},
      {"QLV_server", address.valid() ? address.server : f.server},
      {"QLV_port", address.valid() ? address.port : f.port},
      {"QLV_username", f.user},
      {"QLV_password", QString::fromStdString(*stored)},
  };
}

// The connection's keys and the switch as the option model holds it.
SettingsList LedgerlineTab::extraSettings() {
  SettingsList entries = storedEntries();
  // The toggle is added only when there are keys, so a never-connected printer or an unstorable
  // password adds nothing.
  if (!entries.isEmpty()) entries.append({QStringLiteral("QLVToggle"), QString(on_->isChecked() ? "On" : "Off")});
  return entries;
}

bool LedgerlineTab::afterApply(QString* error) {
  const SettingsList entries = storedEntries();
  // A never-connected page succeeds without writing anything.
  if (neverConnected()) return true;
  norvik::SettingEntries settings;
  for (const auto& [key, value] : entries) settings.emplace_back(key.toStdString(), value.toStdString());
  // An empty list, meaning the password could not be stored, fails just as a failed update of the
  // user's Settings file does.
  if (!settings.empty() &&
      norvik::update_settings_keys(QFile::encodeName(session_->userDirectory() + "Settings").toStdString(), settings))
    return true;
  if (error) *error = tr("The Ledgerline settings could not be written.");
  return false;
}
