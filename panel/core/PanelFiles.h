// The panel's per-user files: the user's directory under the data root, the printer
// configuration files the filters read, the Settings file and its usage-data line.
//
// The data root is root's; the directory is made by the privileged helper (owner the user,
// group lp, mode 2750). Every file is written 0640 by a temporary file renamed over the old one,
// all through a descriptor of the directory opened without following a link, so that the
// filters (which trust only files owned by the user and not writable by others) read what the
// panel writes. A directory of that name that belongs to someone else, or a link, is never
// used or followed.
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

// Makes sure the directory is the running account's: when it is missing or not ours, the
// privileged helper (through polkit) makes it, owned by us, group lp, mode 2750, and moves
// aside whatever had its name. False, with a message for the user in `error`, when it cannot
// be used; nothing may then be written.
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
// other line (the Ledgerline connection) stays, and the usage-data client identifier is added
// when there is none. A missing file is created.
bool writeUsageConsent(const QString& settingsPath, bool consent);

// The "-t"/"--telemetry" command-line mode. Returns true when the arguments asked for it (the
// program then exits 0 whatever happened); false for an interactive start.
bool runTelemetryMode(const QStringList& arguments, const QString& userDirectory);
