// Locations of the per-user files and the rule that decides whether a filter may trust them.
//
// Each user has a directory <data root>/<user> holding the Settings file and one printer
// configuration file per printer. Filters run as the scheduler's user, so the files must be
// protected against other users: a file counts only when it and its directory belong to the
// job's user and neither is writable by group or others.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

namespace norvik {

// The uid of the account `user`, or nothing when the machine has no such account.
std::optional<uid_t> account_uid(const std::string& user);

// True when `name` may be used as one path component (no "/", no leading ".", not empty).
bool is_safe_path_name(const std::string& name);

// The part of `path` before its last "/" ("." when there is none), and the part after it.
std::string path_directory(const std::string& path);
std::string path_name(const std::string& path);

// True for the names the data root keeps for itself ("ppd5", the model PPDs the package
// installs): no account of that name gets a directory there.
bool is_reserved_data_name(const std::string& name);

// Opens the directory `path` (a user's directory) without following a link, for *at calls:
// only a directory owned by `uid` and not writable by group or others; -1 otherwise.
int open_trusted_directory(const std::string& path, uid_t uid);

// Opens the file `name` in the directory `dir` (from open_trusted_directory) without following
// a link and without blocking: only a regular file owned by `uid` and not writable by group or
// others; -1 otherwise. `st` receives its status.
int open_trusted_file(int dir, const std::string& name, uid_t uid, struct stat* st);

// <data root>/<user>, or nothing when the user name cannot build a path.
std::optional<std::string> user_directory(const std::string& user);

// <data root>/<user>/Settings.
std::optional<std::string> settings_file_path(const std::string& user);

// <data root>/<user>/<printer>.cfg.
std::optional<std::string> printer_config_path(const std::string& user, const std::string& printer);

// Largest per-user file a filter reads; a larger one counts as missing.
constexpr size_t kUserFileMax = 1 << 20;

enum class UserFileRead { Read, Missing, TooLarge };

// Reads the whole of `path` into `text` when the file and its directory are owned by the
// account `user` and not writable by group or others. Anything but a regular file (a link, a
// FIFO, a device) counts as missing: the file is opened without following links and without
// blocking, and the checks are made on the opened file, so a file swapped in between cannot
// slip through. A file over kUserFileMax bytes is not read (TooLarge).
UserFileRead read_trusted_user_file(const std::string& path, const std::string& user, std::string& text);

}  // namespace norvik
