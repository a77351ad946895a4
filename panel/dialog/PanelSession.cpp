#include "PanelSession.h"

#include <QCoreApplication>

#include "ApplyPlan.h"
#include "kOptionSet.h"

PanelSession::PanelSession(std::unique_ptr<PanelServices> services, const QString& user, QObject* parent)
    : QObject(parent), services_(std::move(services)), user_(user), userDirectory_(userDirectoryFor(user)) {}

PanelSession::~PanelSession() = default;

QString PanelSession::directoryProblem() const {
  return userDirectoryProblem(services_->userDirectoryState(userDirectory_), userDirectory_);
}

bool PanelSession::ensureDirectory(QString* error) {
  return !userDirectory_.isEmpty() && services_->ensureUserDirectory(userDirectory_, error);
}

// The list is announced only when something in it (or the scheduler's reachability) changed,
// so the periodic check leaves the printer page alone.
bool PanelSession::refreshPrinters() {
  const QueueList list = services_->listQueues();
  if (!list.reachable) {
    const bool was = reachable_ || !listed_;
    reachable_ = false;
    if (was) emit printersChanged();
    return false;
  }
  const bool first = !listed_ || !reachable_;
  const QVector<QueueInfo> previous = printers_;
  reachable_ = true;
  listed_ = true;
  QSet<QString> names;
  for (const QueueInfo& q : list.queues) names.insert(q.name);
  // A queue that went away may come back as another printer: what was kept of it is dropped.
  for (const QString& gone : installed_ - names) services_->forgetQueue(gone);
  installed_ = names;
  printers_.clear();
  for (const QueueInfo& q : list.queues)
    if (services_->isFamilyQueue(q.name)) printers_.append(q);
  if (first || printers_ != previous) emit printersChanged();
  return true;
}

kOption* PanelSession::option(const QString& keyword) const {
  return optionSet_ ? optionSet_->findOption(keyword) : nullptr;
}

void PanelSession::selectPrinter(const QString& name) {
  if (name == printer_ && (optionSet_ || name.isEmpty())) return;
  optionSet_.reset();
  printer_.clear();
  config_ = ConfigValues();
  configBytes_.clear();
  configExists_ = false;
  seeded_.clear();
  login_ = DeviceLogin();
  if (!name.isEmpty()) {
    optionSet_ = services_->loadOptionSet(name);
    if (optionSet_) {
      printer_ = name;
      readStoredValues();
    }
  }
  emit printerChanged();
}

void PanelSession::clearPrinter() { selectPrinter(QString()); }

QString PanelSession::configPath() const {
  if (userDirectory_.isEmpty() || printer_.isEmpty()) return QString();
  return userDirectory_ + printer_ + ".cfg";
}

// Reads the printer's configuration file through the trusted reader. Without one, the user's
// CUPS defaults of the printer's own options stand in, so the first selection keeps them.
void PanelSession::readStoredValues() {
  const UserDirectoryState dir = services_->userDirectoryState(userDirectory_);
  if (dir == UserDirectoryState::Ready) {
    configExists_ = services_->readUserFile(configPath(), user_, configBytes_) == UserFileStatus::Read;
    if (configExists_) config_ = ConfigValues::parse(configBytes_);
  }
  if (configExists_ || dir == UserDirectoryState::ForeignOwner || dir == UserDirectoryState::Unusable) return;
  const QMap<QString, QString> defaults = services_->userDefaults(printer_);
  for (auto it = defaults.begin(); it != defaults.end(); ++it) {
    kOption* o = option(it.key());
    if (o && o->isPpdOption() && o->findChoice(it.value())) seeded_.insert(it.key(), it.value());
  }
}

QString PanelSession::storedValue(const QString& key) const {
  const QString stored = config_.value(key);
  return stored.isNull() ? seeded_.value(key) : stored;
}

kChoice* PanelSession::storedOrDefaultChoice(const kOption& option) const {
  if (kChoice* stored = option.findChoice(storedValue(option.keyword()))) return stored;
  return option.defaultChoice();
}

void PanelSession::markRecordedChoices() {
  if (!optionSet_) return;
  optionSet_->releaseAll();
  for (kOption* o : optionSet_->options()) o->markChoice(nullptr);
  for (kOption* o : optionSet_->options())
    if (kChoice* c = storedOrDefaultChoice(*o)) o->markChoice(c);
}

bool PanelSession::apply(const SettingsList& settings, QString* error) {
  if (!optionSet_) return false;
  const QString path = configPath();
  if (path.isEmpty() || !services_->ensureUserDirectory(userDirectory_, error)) return false;
  const ApplyPlan plan = buildApplyPlan(settings, optionSet_->ppdKeywords(), config_.keys());
  if (!services_->writeOptionFile(path, plan.configLines, error)) return false;
  const QStringList arguments = plan.lpoptionsArguments(printer_);
  QString reason;
  if (!arguments.isEmpty() && !services_->runLpoptions(arguments, &reason)) {
    // Both or neither: the configuration file gets its old content back.
    services_->restoreFile(path, configExists_ ? &configBytes_ : nullptr);
    if (error) *error = reason;
    return false;
  }
  QByteArray written;
  for (const auto& line : plan.configLines) written += (line.first + "=" + line.second + "\n").toUtf8();
  configBytes_ = written;
  config_ = ConfigValues::parse(written);
  configExists_ = true;
  seeded_.clear();
  return true;
}
