#include "UserFiles.h"

#include <fcntl.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include "settings_file.h"
#include "user_files.h"

QString panelUserName() {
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

QString userDirectoryProblem(UserDirectoryState state, const QString& directory) {
  switch (state) {
    case UserDirectoryState::Unusable:
      return QCoreApplication::translate("PanelFiles", "The user name cannot be used for a settings directory.");
    case UserDirectoryState::ForeignOwner:
      return QCoreApplication::translate("PanelFiles",
                                         "The settings directory %1 belongs to another user. Ask your "
                                         "administrator to remove it; no settings were written.")
          .arg(directory);
    case UserDirectoryState::Missing:
    case UserDirectoryState::Ready:
      break;
  }
  return QString();
}

bool ensureUserDirectory(const QString& directory, QString* error) {
  const QByteArray path = QFile::encodeName(directory);
  const UserDirectoryState state = userDirectoryState(directory);
  switch (state) {
    case UserDirectoryState::Unusable:
    case UserDirectoryState::ForeignOwner:
      if (error) *error = userDirectoryProblem(state, directory);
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

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  QByteArray temp = target + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = fchmod(fd, 0640) == 0;
  qint64 done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += n;
  }
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temp.constData(), target.constData()) != 0) {
    unlink(temp.constData());
    return false;
  }
  return true;
}

UserFileStatus readTrustedFile(const QString& path, const QString& user, QByteArray& text) {
  text.clear();
  struct stat st {};
  if (lstat(QFile::encodeName(path).constData(), &st) != 0) return UserFileStatus::Missing;
  std::string bytes;
  if (norvik::read_trusted_user_file(QFile::encodeName(path).toStdString(), user.toStdString(), bytes) !=
      norvik::UserFileRead::Read)
    return UserFileStatus::Untrusted;
  text = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
  return UserFileStatus::Read;
}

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
