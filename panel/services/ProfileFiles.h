// The profile files of the user's directory: listed, read, saved, renamed and deleted under
// the per-user file rules (only the account's own regular files are read, never through a
// link; every write is a whole-file write into the account's own directory), and the installed
// printer models a profile's details are read from.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ApplyPlan.h"

// "<directory><name>.cfg".
QString profilePath(const QString& directory, const QString& name);

// The names of the profiles in `directory` (files "<name>.cfg" whose text is a profile, read
// under the ownership rule for `user`), sorted; names no profile may have are left out.
QStringList listProfiles(const QString& directory, const QString& user);

// The text of a profile; false when the file is missing, not trusted, or no profile.
bool readProfile(const QString& path, const QString& user, QByteArray& text);

// True when an entry of that name exists that is not a profile of `user` (a printer
// configuration file, something planted): a profile is never saved over it.
bool occupiedByOther(const QString& path, const QString& user);

// Whole-file write of a profile: the header lines exactly, then the settings. Never replaces
// a file that is not a profile. False, with a message in `error`, when nothing was written.
bool saveProfile(const QString& path, const QString& user, const QStringList& header, const SettingsList& settings,
                 QString* error);

// Renames a profile and sets its description: the new file is written first (never over an
// existing entry), and the old one is removed only after that worked. With the same name only
// the description line changes, in a whole-file write. False, with a message, when nothing
// changed.
bool renameProfile(const QString& directory, const QString& user, const QString& oldName, const QString& newName,
                   const QString& description, QString* error);

// Removes a profile (never a file that is not one). False when it could not be removed.
bool deleteProfile(const QString& path, const QString& user);

// The directories the installed printer models are looked up in: <data root>/ppd5 and the
// system's PPD directory beside the data root (<data root>/../ppd/norvik).
QStringList modelDirectories();

// The installed model PPD whose *ModelName is `modelName`; empty when none is installed.
QString installedModelPpd(const QString& modelName);
