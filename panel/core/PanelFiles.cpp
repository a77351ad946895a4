#include "PanelFiles.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "settings_file.h"
#include "user_directory.h"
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

namespace {

// The account name part of "<data root>/<user>/".
std::string userPart(const QString& directory) {
  QString path = directory;
  while (path.endsWith('/')) path.chop(1);
  return QFile::encodeName(path.mid(path.lastIndexOf('/') + 1)).toStdString();
}

}  // namespace

UserDirectoryState userDirectoryState(const QString& directory) {
  if (directory.isEmpty()) return UserDirectoryState::Unusable;
  // Looked at in the data root without following a link: a link named after the user is
  // not the user's directory, whatever it points to.
  switch (norvik::own_directory_state(userPart(directory))) {
    case norvik::OwnDirectoryState::Ready: return UserDirectoryState::Ready;
    case norvik::OwnDirectoryState::Missing: return UserDirectoryState::Missing;
    case norvik::OwnDirectoryState::NotOurs: return UserDirectoryState::ForeignOwner;
    case norvik::OwnDirectoryState::Unusable: break;
  }
  return UserDirectoryState::Unusable;
}

bool ensureUserDirectory(const QString& directory, QString* error) {
  if (userDirectoryState(directory) == UserDirectoryState::Unusable) {
    if (error) *error = QCoreApplication::translate("PanelFiles", "The user name cannot be used for a settings directory.");
    return false;
  }
  // Missing, or something else has its name: the data root is root's, so the privileged
  // helper makes the directory (and moves aside what was there).
  std::string why;
  if (norvik::ensure_own_directory(userPart(directory), &why)) return true;
  if (error)
    *error = QCoreApplication::translate("PanelFiles", "The settings directory %1 cannot be made yours: %2")
                 .arg(directory, QString::fromLocal8Bit(why.c_str()));
  return false;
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
  // Our own file in our own directory, opened without following a link (norvik::UserConfig's
  // rule, with the running account as the owner).
  std::string raw;
  struct passwd* pw = getpwuid(geteuid());
  if (!pw || norvik::read_trusted_user_file(QFile::encodeName(path).toStdString(), pw->pw_name, raw) !=
                 norvik::UserFileRead::Read ||
      static_cast<qint64>(raw.size()) > kConfigFileMax)
    return values;
  const QByteArray text = QByteArray::fromStdString(raw);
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
  return norvik::write_usage_consent(QFile::encodeName(settingsPath).toStdString(), consent);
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
  QString error;
  if (!ensureUserDirectory(userDirectory, &error)) {
    fprintf(stderr, "norpanel: %s\n", error.toLocal8Bit().constData());
    return true;
  }
  if (yes || no) writeUsageConsent(userDirectory + "Settings", yes);
  return true;
}
