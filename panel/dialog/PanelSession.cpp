#include "PanelSession.h"

#include <QCoreApplication>

#include "ApplyPlan.h"
#include "ProfileFormat.h"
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
  printerConfig_ = ConfigValues();
  configBytes_.clear();
  configExists_ = false;
  configIsProfile_ = false;
  source_ = Source::PrinterFile;
  profilePath_.clear();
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
  config_ = printerConfig_ = ConfigValues();
  configBytes_.clear();
  configExists_ = configIsProfile_ = false;
  seeded_.clear();
  if (dir == UserDirectoryState::Ready) {
    configExists_ = services_->readUserFile(configPath(), user_, configBytes_) == UserFileStatus::Read;
    // A profile under the printer's name is not the printer's file: its values are not used
    // (the user's CUPS defaults stand in) and Apply leaves it alone.
    configIsProfile_ = configExists_ && profile::isProfileText(configBytes_);
    if (configExists_ && !configIsProfile_) config_ = printerConfig_ = ConfigValues::parse(configBytes_);
  }
  if ((configExists_ && !configIsProfile_) || dir == UserDirectoryState::ForeignOwner ||
      dir == UserDirectoryState::Unusable)
    return;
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

bool PanelSession::loadProfile(const QString& path) {
  if (!optionSet_) return false;
  ConfigValues values;
  if (!path.isEmpty()) {
    QByteArray text;
    if (services_->readUserFile(path, user_, text) != UserFileStatus::Read || !profile::isProfileText(text))
      return false;
    values = ConfigValues::parse(text);
  }
  config_ = values;
  source_ = path.isEmpty() ? Source::FactoryDefault : Source::Profile;
  profilePath_ = path;
  // What the profile (or the factory default) leaves out shows the PPD default, not the
  // user's CUPS default that stood in before the first Apply.
  seeded_.clear();
  return true;
}

void PanelSession::profileRemoved(const QString& path) {
  if (source_ != Source::Profile || path != profilePath_) return;
  source_ = Source::PrinterFile;
  profilePath_.clear();
  if (optionSet_) readStoredValues();
}

void PanelSession::profileRenamed(const QString& oldPath, const QString& newPath) {
  if (source_ == Source::Profile && oldPath == profilePath_) profilePath_ = newPath;
}

bool PanelSession::apply(const SettingsList& settings, QString* error) {
  if (!optionSet_) return false;
  const QString path = configPath();
  if (path.isEmpty() || !services_->ensureUserDirectory(userDirectory_, error)) return false;
  // Never over a profile, even one that appeared under the printer's name since it was read.
  QByteArray current;
  if (services_->readUserFile(path, user_, current) == UserFileStatus::Read && profile::isProfileText(current)) {
    configIsProfile_ = true;
    if (error) *error = profileInTheWayMessage();
    return false;
  }
  const ApplyPlan plan = buildApplyPlan(settings, optionSet_->ppdKeywords(), printerConfig_.keys());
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
  printerConfig_ = ConfigValues::parse(written);
  // A loaded profile stays the source until another printer or profile is chosen.
  if (source_ == Source::PrinterFile) config_ = printerConfig_;
  configExists_ = true;
  seeded_.clear();
  return true;
}

QString PanelSession::profileInTheWayMessage() const {
  return tr("The settings file %1 holds a profile, so this printer's settings cannot be stored there. Rename or "
            "delete the profile %2, then apply again.")
      .arg(configPath(), printer_);
}
