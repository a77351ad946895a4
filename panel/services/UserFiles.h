// The panel's per-user files: the user's directory under the data root, the printer
// configuration files the filters read, the Settings file and its usage-data line.
//
// The data root is root's; the directory is made by the privileged helper (owner the user,
// group lp, mode 2750). Every file is written 0640 by a temporary file renamed over the old one,
// so that the filters (which trust only files owned by the user and not writable by others) read
// what the panel writes. Files are read under the same rule, so a link, a FIFO or a file of
// another account planted under a printer's name is never opened for reading (and never blocks
// the panel). A directory of that name that belongs to someone else, or a link, is never used
// or followed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ApplyPlan.h"

// The user the panel works for: the account of the running process. (USER is not asked: "su
// -c" keeps the caller's, and a panel run as root would then make another user's files.)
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

// The message shown for a directory that cannot be used as it is; empty for a usable or
// missing one.
QString userDirectoryProblem(UserDirectoryState state, const QString& directory);

// Makes sure the directory is the running account's: when it is missing or not ours, the
// privileged helper (through polkit) makes it, owned by us, group lp, mode 2750, and moves
// aside whatever had its name. False, with a message for the user in `error`, when it cannot
// be used; nothing may then be written.
bool ensureUserDirectory(const QString& directory, QString* error = nullptr);

// Whole-file write of a printer configuration file (or, with `profileHeader` lines, a profile
// file) after making sure the directory is usable. False when nothing was written.
bool writeOptionFile(const QString& path, const SettingsList& settings, const QStringList& profileHeader = {},
                     QString* error = nullptr);

// Whole-file write of raw bytes (temporary file, then rename; mode 0640).
bool writeWholeFile(const QString& path, const QByteArray& bytes);

enum class UserFileStatus { Read, Missing, Untrusted };

// Reads `path` through the configuration library's trusted reader for `user`: Missing when
// there is no such entry, Untrusted when there is one the rule refuses (a link, a FIFO, a file
// or directory of another owner or writable by others, a file too large).
UserFileStatus readTrustedFile(const QString& path, const QString& user, QByteArray& text);

// Records the usage-data consent in the Settings file: only the Telemetry line changes, every
// other line (the Ledgerline connection) stays, and the usage-data client identifier is added
// when there is none. A missing file is created.
bool writeUsageConsent(const QString& settingsPath, bool consent);

// The "-t"/"--telemetry" command-line mode. Returns true when the arguments asked for it (the
// program then exits 0 whatever happened); false for an interactive start.
bool runTelemetryMode(const QStringList& arguments, const QString& userDirectory);
