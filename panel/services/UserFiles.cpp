/*
 * Maps the panel's per-user file operations onto the configuration library: directory state and
 * creation by account name, whole-file writes of option and profile files, trusted reads and the
 * usage-consent line. ensureUserDirectory() runs before any option file is written, and
 * runTelemetryMode() runs the same step before it records consent. writeWholeFile() replaces a
 * file through a temporary sibling and a rename, so readers see either the old bytes or the new
 * ones.
 */
#include "UserFiles.h"

#include <fcntl.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "settings_file.h"
#include "user_directory.h"
#include "user_files.h"

QString panelUserName() {
  // The effective uid decides the account; with no password entry for it, the name is empty.
  if (struct passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
  return QString();
}

QString userDirectoryFor(const QString& user) {
  auto dir = norvik::user_directory(user.toStdString());
  if (!dir) return QString();
  // The trailing slash lets callers append file names directly, as profilePath() and
  // runTelemetryMode() do.
  return QString::fromStdString(*dir) + "/";
}

namespace {

// The account name part of "<data root>/<user>/".
std::string userPart(const QString& directory) {
  // Trailing slashes are dropped first so the last component is the name: "/data/alice/" gives
  // "alice".
  QString path = directory;
  while (path.endsWith('/')) path.chop(1);
  return QFile::encodeName(path.mid(path.lastIndexOf('/') + 1)).toStdString();
}

}  // namespace

UserDirectoryState userDirectoryState(const QString& directory) {
  // An empty directory is what userDirectoryFor() returns for a name it refused.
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

QString userDirectoryProblem(UserDirectoryState state, const QString& directory) {
  switch (state) {
    case UserDirectoryState::Unusable:
      return QCoreApplication::translate("PanelFiles", "The user name cannot be used for a settings directory.");
    case UserDirectoryState::ForeignOwner:
      return QCoreApplication::translate("PanelFiles",
                                         "The settings directory %1 is not yours, so its settings are not "
                                         "used. Apply moves it aside and makes you a new one.")
          .arg(directory);
    case UserDirectoryState::Missing:
    // A missing directory needs no message, because ensureUserDirectory() makes it.
    case UserDirectoryState::Ready:
      break;
  }
  return QString();
}

bool ensureUserDirectory(const QString& directory, QString* error) {
  if (userDirectoryState(directory) == UserDirectoryState::Unusable) {
    if (error) *error = userDirectoryProblem(UserDirectoryState::Unusable, directory);
    return false;
  }
  // Missing, or something else has its name: the data root is root's, so the privileged
  // helper makes the directory (and moves aside what was there).
  std::string why;
  // Every state but Unusable is passed to the library, Ready included; on failure its reason text
  // is added to the message.
  if (norvik::ensure_own_directory(userPart(directory), &why)) return true;
  if (error)
    *error = QCoreApplication::translate("PanelFiles", "The settings directory %1 cannot be made yours: %2")
                 .arg(directory, QString::fromLocal8Bit(why.c_str()));
  return false;
}

bool writeOptionFile(const QString& path, const SettingsList& settings, const QStringList& profileHeader,
                     QString* error) {
  // The parent of path, with a trailing slash, is the directory checked and made here.
  if (!ensureUserDirectory(QFileInfo(path).absolutePath() + "/", error)) return false;
  norvik::SettingEntries entries;
  for (const auto& entry : settings) entries.emplace_back(entry.first.toStdString(), entry.second.toStdString());
  // Header lines ("[Profile]", "[model]", "ProfileDescription=...") are written exactly as they
  // are: taken apart as key=value entries, "[Profile]" would become "[Profile]=".
  std::vector<std::string> header;
  for (const QString& line : profileHeader) header.push_back(line.toStdString());
  const std::string target = QFile::encodeName(path).toStdString();
  // An empty header selects the printer-configuration writer; any header lines select the profile
  // writer.
  if (!(header.empty() ? norvik::write_printer_config(target, entries)
                       : norvik::write_profile_file(target, header, entries))) {
    if (error) *error = QCoreApplication::translate("PanelFiles", "The settings file %1 cannot be written.").arg(path);
    return false;
  }
  return true;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  QByteArray temp = target + ".XXXXXX";
  // The temporary file is a sibling of the target, so rename() replaces the target within one
  // directory; mkstemp fills in the XXXXXX.
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  // mkstemp creates the file 0600, so the per-user mode 0640 is set explicitly before any byte is
  // written.
  bool ok = fchmod(fd, 0640) == 0;
  qint64 done = 0;
  // Partial writes are continued and an interrupted write is retried; an error or a zero-byte
  // write stops the loop.
  while (ok && done < bytes.size()) {
    const ssize_t n = write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += n;
  }
  // close always runs, even after a failed write, and a failed close also makes the write fail.
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temp.constData(), target.constData()) != 0) {
    // On any failure the temporary file is removed and the target keeps its old contents.
    unlink(temp.constData());
    return false;
  }
  return true;
}

UserFileStatus readTrustedFile(const QString& path, const QString& user, QByteArray& text) {
  // Cleared first, so text is empty on Missing and Untrusted.
  text.clear();
  struct stat st {};
  // lstat does not follow links, so a link, even a dangling one, counts as present and is judged
  // by the trusted reader.
  if (lstat(QFile::encodeName(path).constData(), &st) != 0) return UserFileStatus::Missing;
  std::string bytes;
  if (norvik::read_trusted_user_file(QFile::encodeName(path).toStdString(), user.toStdString(), bytes) !=
      norvik::UserFileRead::Read)
    return UserFileStatus::Untrusted;
  text = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
  return UserFileStatus::Read;
}

bool writeUsageConsent(const QString& settingsPath, bool consent) {
  return norvik::write_usage_consent(QFile::encodeName(settingsPath).toStdString(), consent);
}

bool runTelemetryMode(const QStringList& arguments, const QString& userDirectory) {
  int at = -1;
  // The search starts at 1 to skip the program name, and only the first flag found is used.
  for (int i = 1; i < arguments.size(); ++i)
    if (arguments[i] == "-t" || arguments[i] == "--telemetry") {
      at = i;
      break;
    }
  if (at < 0) return false;
  // A flag with no word after it still counts as this mode and does nothing.
  if (at + 1 >= arguments.size()) return true;
  const QString word = arguments[at + 1];
  // Only these exact spellings count: "TRUE" or "yes" still make the directory but write nothing.
  const bool yes = word == "True" || word == "true";
  const bool no = word == "False" || word == "false";
  // The directory is made before the word is looked at, as an installation script expects.
  QString error;
  if (!ensureUserDirectory(userDirectory, &error)) {
    fprintf(stderr, "norpanel: %s\n", error.toLocal8Bit().constData());
    // Failures go to standard error, yet true is returned, so the caller treats the mode as
    // handled.
    return true;
  }
  // Consent goes to "Settings" in the user's directory, e.g. "-t true" records consent as true.
  if (yes || no) writeUsageConsent(userDirectory + "Settings", yes);
  return true;
}
