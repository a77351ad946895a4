// The panel's per-user files: the user's directory under the data root, the printer
// configuration files the filters read, the Settings file and its usage-data line.
//
// The directory is created with mode 2750 and every file is written 0640 by a temporary file
// renamed over the old one, so that the filters (which trust only files owned by the user and
// not writable by others) read what the panel writes. Files are read under the same rule, so
// a link, a FIFO or a file of another account planted under a printer's name is never opened
// for reading (and never blocks the panel). A directory of that name that belongs to someone
// else is never used.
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

// The message shown for a directory that cannot be used; empty for a usable one.
QString userDirectoryProblem(UserDirectoryState state, const QString& directory);

// Creates the directory (last level only, mode 2750) when missing and tightens the mode of
// our own directory. False, with a message for the user in `error`, when it cannot be used.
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
// other line (the Ledgerline connection) stays. A missing file is created with that line.
bool writeUsageConsent(const QString& settingsPath, bool consent);

// The "-t"/"--telemetry" command-line mode. Returns true when the arguments asked for it (the
// program then exits 0 whatever happened); false for an interactive start.
bool runTelemetryMode(const QStringList& arguments, const QString& userDirectory);
