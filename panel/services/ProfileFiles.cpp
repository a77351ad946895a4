/*
 * Manages a user's profile files, "<name>.cfg" in the user's directory. Each one is read through
 * the trusted reader before it is listed, overwritten, renamed or removed, and only whole files
 * are written. occupiedByOther() guards saves. renameProfile() writes the new file before it
 * removes the old one. installedModelPpd() scans the model directories for a PPD by its *ModelName
 * line.
 */
#include "ProfileFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ProfileFormat.h"
#include "UserFiles.h"
#include "settings_file.h"
#include "system_settings.h"

// The directory must end in a slash, as userDirectoryFor() returns it: "/d/alice/" and "Office"
// give "/d/alice/Office.cfg".
QString profilePath(const QString& directory, const QString& name) { return directory + name + ".cfg"; }

QStringList listProfiles(const QString& directory, const QString& user) {
  QStringList names;
  // Hidden and system entries are included so that a planted entry with a profile's name is still
  // checked; QDir::Name sorts the result.
  const QFileInfoList files = QDir(directory).entryInfoList({"*.cfg"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo& file : files) {
    // chopped(4) drops ".cfg", so "Office.cfg" gives "Office".
    const QString name = file.fileName().chopped(4);
    QByteArray text;
    // Each candidate is read in full, so only entries that pass the trust rule and hold profile
    // text are listed.
    if (profile::isListableName(name) && readProfile(file.filePath(), user, text)) names << name;
  }
  return names;
}

bool readProfile(const QString& path, const QString& user, QByteArray& text) {
  return readTrustedFile(path, user, text) == UserFileStatus::Read && profile::isProfileText(text);
}

bool occupiedByOther(const QString& path, const QString& user) {
  QByteArray text;
  switch (readTrustedFile(path, user, text)) {
    case UserFileStatus::Missing: return false;
    // An entry the trust rule refuses counts as occupied, so a link or another account's file is
    // never saved over.
    case UserFileStatus::Untrusted: return true;
    case UserFileStatus::Read: break;
  }
  // A trusted file that is not a profile, such as a printer configuration file, also blocks the
  // save.
  return !profile::isProfileText(text);
}

bool saveProfile(const QString& path, const QString& user, const QStringList& header, const SettingsList& settings,
                 QString* error) {
  if (occupiedByOther(path, user)) {
    if (error)
      *error = QCoreApplication::translate("ProfileFiles", "The name %1 is used by another settings file.")
                   .arg(QFileInfo(path).completeBaseName());
    return false;
  }
  return writeOptionFile(path, settings, header, error);
}

bool renameProfile(const QString& directory, const QString& user, const QString& oldName, const QString& newName,
                   const QString& description, QString* error) {
  const QString oldPath = profilePath(directory, oldName);
  QByteArray text;
  // The old file must read as a profile, so a rename never moves a file that is not one.
  if (!readProfile(oldPath, user, text)) {
    if (error) *error = QCoreApplication::translate("ProfileFiles", "The profile %1 cannot be read.").arg(oldName);
    return false;
  }
  const QByteArray changed = profile::withDescription(text, description);
  if (newName == oldName) {
    // Same name: only the description changes, written through a temporary file renamed over the
    // old one.
    if (writeWholeFile(oldPath, changed)) return true;
    if (error) *error = QCoreApplication::translate("ProfileFiles", "The profile %1 cannot be written.").arg(newName);
    return false;
  }
  const QString newPath = profilePath(directory, newName);
  // New name: the new file is created only where nothing has that name, and the old profile stays
  // untouched if this fails.
  if (!norvik::write_new_user_file(QFile::encodeName(newPath).toStdString(), changed.toStdString())) {
    if (error)
      *error = QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink()
                   ? QCoreApplication::translate("ProfileFiles", "The name %1 is already in use.").arg(newName)
                   : QCoreApplication::translate("ProfileFiles", "The profile %1 cannot be written.").arg(newName);
    return false;
  }
  // The new file holds everything; only now does the old one go.
  if (!QFile::remove(oldPath)) {
    if (error) *error = QCoreApplication::translate("ProfileFiles", "The profile %1 cannot be removed.").arg(oldName);
    return false;
  }
  return true;
}

bool deleteProfile(const QString& path, const QString& user) {
  QByteArray text;
  // The file is removed only when the path reads as this user's profile.
  return readProfile(path, user, text) && QFile::remove(path);
}

QStringList modelDirectories() {
  const QString root = QFile::decodeName(norvik::data_root());
  return {QDir::cleanPath(root + "/ppd5"), QDir::cleanPath(root + "/../ppd/norvik")};
}

namespace {

// The *ModelName of a PPD file (its main keywords come before any option); empty when it has
// none.
QString modelNameOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  // Only the first 400 lines are scanned, each read with a 1024-byte limit, because the main
  // keywords come first.
  for (int n = 0; n < 400 && !file.atEnd(); ++n) {
    const QByteArray line = file.readLine(1024).trimmed();
    if (!line.startsWith("*ModelName:")) continue;
    const int open = line.indexOf('"');
    const int close = line.lastIndexOf('"');
    // The name is the text between the first and last quote: *ModelName: "X 100" gives X 100. A
    // line without a quoted pair gives an empty name.
    return open >= 0 && close > open ? QString::fromUtf8(line.mid(open + 1, close - open - 1)) : QString();
  }
  return QString();
}

}  // namespace

QString installedModelPpd(const QString& modelName) {
  // Without this check an empty name would match every PPD that has no *ModelName.
  if (modelName.isEmpty()) return QString();
  // The first match wins, searching directories in modelDirectories() order and files by name.
  for (const QString& directory : modelDirectories())
    for (const QFileInfo& file : QDir(directory).entryInfoList({"*.ppd"}, QDir::Files, QDir::Name))
      if (modelNameOf(file.filePath()) == modelName) return file.filePath();
  return QString();
}
