// The panel's per-user files: the user's directory under the data root, the printer
// configuration files the filters read, the Settings file and its usage-data line.
//
// The directory is created with mode 2750 and every file is written 0640 by a temporary file
// renamed over the old one, so that the filters (which trust only files owned by the user and
// not writable by others) read what the panel writes. A directory of that name that belongs to
// someone else is never used.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <utility>

// The desktop user: $USER, or the account of the running process when it is unset or empty.
QString panelUserName();

// "<data root>/<user>/", or an empty text when the user name cannot be a path component.
QString userDirectoryFor(const QString& user);

enum class UserDirectoryState {
  Ready,         // exists, is a directory of the running user
  Missing,       // does not exist yet
  ForeignOwner,  // exists but belongs to someone else, or is not a directory
  Unusable,      // no usable path (bad user name)
};

UserDirectoryState userDirectoryState(const QString& directory);

// Creates the directory (last level only, mode 2750) when missing and tightens the mode of
// our own directory. False, with a message for the user in `error`, when it cannot be used.
bool ensureUserDirectory(const QString& directory, QString* error = nullptr);

// Settings written by Apply: key, value; a key may occur more than once.
using SettingsList = QVector<std::pair<QString, QString>>;

// Whole-file write of a printer configuration file (or, with `profileHeader` lines, a profile
// file) after making sure the directory is usable. False when nothing was written.
bool writeOptionFile(const QString& path, const SettingsList& settings, const QStringList& profileHeader = {},
                     QString* error = nullptr);

// The first value stored under `key` in the key=value file `path`; a null text when the file
// is missing or unreadable, the key absent or its value empty. Lines longer than 1024
// characters are cut; binary content is read as text and matches nothing it should not.
QString readConfigValue(const QString& path, const QString& key);
// Every value stored under `key`, in file order.
QStringList readConfigValues(const QString& path, const QString& key);

// Records the usage-data consent in the Settings file: only the Telemetry line changes, every
// other line (the Ledgerline connection) stays. A missing file is created with that line.
bool writeUsageConsent(const QString& settingsPath, bool consent);

// The "-t"/"--telemetry" command-line mode. Returns true when the arguments asked for it (the
// program then exits 0 whatever happened); false for an interactive start.
bool runTelemetryMode(const QStringList& arguments, const QString& userDirectory);
