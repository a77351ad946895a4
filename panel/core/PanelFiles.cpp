#include "PanelFiles.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#include "settings_file.h"
#include "user_files.h"

QString panelUserName() {
  const char* user = std::getenv("USER");
  if (user && *user) return QString::fromLocal8Bit(user);
  if (struct passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
  return QString();
}

QString userDirectoryFor(const QString& user) {
  auto dir = norvik::user_directory(user.toStdString());
  if (!dir) return QString();
  return QString::fromStdString(*dir) + "/";
}

UserDirectoryState userDirectoryState(const QString& directory) {
  if (directory.isEmpty()) return UserDirectoryState::Unusable;
  struct stat st {};
  if (lstat(QFile::encodeName(directory).constData(), &st) != 0) return UserDirectoryState::Missing;
  if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return UserDirectoryState::ForeignOwner;
  return UserDirectoryState::Ready;
}

bool ensureUserDirectory(const QString& directory, QString* error) {
  const QByteArray path = QFile::encodeName(directory);
  switch (userDirectoryState(directory)) {
    case UserDirectoryState::Unusable:
      if (error) *error = QCoreApplication::translate("PanelFiles", "The user name cannot be used for a settings directory.");
      return false;
    case UserDirectoryState::ForeignOwner:
      if (error)
        *error = QCoreApplication::translate("PanelFiles",
                                             "The settings directory %1 belongs to another user. Ask your "
                                             "administrator to remove it; no settings were written.")
                     .arg(directory);
      return false;
    case UserDirectoryState::Missing:
      if (mkdir(path.constData(), 02750) != 0) {
        if (error) *error = QCoreApplication::translate("PanelFiles", "The settings directory %1 cannot be created.").arg(directory);
        return false;
      }
      break;
    case UserDirectoryState::Ready:
      break;
  }
  // Our own directory: readable by the filters (group lp, inherited from the data root with
  // its set-group-id bit), writable by nobody else. The mode is only changed when its
  // permissions differ, because a chmod by a user outside group lp drops the inherited bit.
  struct stat st {};
  if (stat(path.constData(), &st) == 0 && (st.st_mode & 0777) != 0750) chmod(path.constData(), 02750);
  return true;
}

bool writeOptionFile(const QString& path, const SettingsList& settings, const QStringList& profileHeader,
                     QString* error) {
  if (!ensureUserDirectory(QFileInfo(path).absolutePath() + "/", error)) return false;
  norvik::SettingEntries entries;
  for (const QString& line : profileHeader) {
    // Header lines ("[Profile]", "[model]", "ProfileDescription=...") are written as they are.
    const int eq = line.indexOf('=');
    if (eq > 0) entries.emplace_back(line.left(eq).toStdString(), line.mid(eq + 1).toStdString());
    else entries.emplace_back(line.toStdString(), std::string());
  }
  for (const auto& entry : settings) entries.emplace_back(entry.first.toStdString(), entry.second.toStdString());
  if (!norvik::write_printer_config(QFile::encodeName(path).toStdString(), entries)) {
    if (error) *error = QCoreApplication::translate("PanelFiles", "The settings file %1 cannot be written.").arg(path);
    return false;
  }
  return true;
}

namespace {

// Largest file read; a larger one is treated as unreadable.
constexpr qint64 kConfigFileMax = 1 << 20;
constexpr int kLineMax = 1024;

QStringList valuesOf(const QString& path, const QString& key, bool firstOnly) {
  QStringList values;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kConfigFileMax) return values;
  const QByteArray text = file.readAll();
  for (const QByteArray& raw : text.split('\n')) {
    QString line = QString::fromUtf8(raw);
    if (line.size() > kLineMax) line.truncate(kLineMax);
    const int eq = line.indexOf('=');
    if (eq < 0 || line.left(eq) != key) continue;
    const QString value = line.mid(eq + 1);
    if (value.isEmpty()) {
      if (firstOnly) return values;
      continue;
    }
    values.append(value);
    if (firstOnly) break;
  }
  return values;
}

}  // namespace

QString readConfigValue(const QString& path, const QString& key) {
  const QStringList values = valuesOf(path, key, true);
  return values.isEmpty() ? QString() : values.first();
}

QStringList readConfigValues(const QString& path, const QString& key) { return valuesOf(path, key, false); }

bool writeUsageConsent(const QString& settingsPath, bool consent) {
  const std::string path = QFile::encodeName(settingsPath).toStdString();
  const std::string value = consent ? "True" : "False";
  if (QFileInfo::exists(settingsPath)) return norvik::update_settings_key(path, "Telemetry", value);
  return norvik::write_printer_config(path, {{"Telemetry", value}});
}

bool runTelemetryMode(const QStringList& arguments, const QString& userDirectory) {
  int at = -1;
  for (int i = 1; i < arguments.size(); ++i)
    if (arguments[i] == "-t" || arguments[i] == "--telemetry") {
      at = i;
      break;
    }
  if (at < 0) return false;
  if (at + 1 >= arguments.size()) return true;
  const QString word = arguments[at + 1];
  const bool yes = word == "True" || word == "true";
  const bool no = word == "False" || word == "false";
  // The directory is made before the word is looked at, as an installation script expects.
  if (!ensureUserDirectory(userDirectory)) return true;
  if (yes || no) writeUsageConsent(userDirectory + "Settings", yes);
  return true;
}
