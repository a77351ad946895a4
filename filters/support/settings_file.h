// The per-user Settings file and printer configuration files: key=value lines written by the
// Print Panel and read by the filters.
//
// Line format: the key is the text before the first "=", the value everything after it up to
// the line feed (so a value may contain "="); no quoting, comments or trimming.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job_args.h"

namespace norvik {

using SettingEntries = std::vector<std::pair<std::string, std::string>>;

// Path of the printer configuration file a filter reads for this job. Debug runs (no printer
// argument, or one that contains "./norfilter_pcl") take the user from the environment variable
// USER and the printer from the PPD variable: the file name after the last "/" up to the first
// "." (and write "PPD: <value>" to standard error).
std::optional<std::string> job_config_path(const JobArgs& args);

// The user name whose files the job reads (argv[2], or USER in a debug run).
std::string job_config_user(const JobArgs& args);

// Value of `key` in the job's printer configuration file. Absent when the file is missing or
// untrusted, when no line has that key (exact, case-sensitive), or when the value is empty.
// The first matching line counts. Every call reads the file again.
std::optional<std::string> read_printer_setting(const JobArgs& args, const std::string& key);

// Same lookup in a given file, trusted only when owned by `user` (see user_files.h).
std::optional<std::string> read_setting_from_file(const std::string& path, const std::string& user,
                                                  const std::string& key);

// True when the user's Settings file holds the line "Telemetry=True"; the last Telemetry line wins
// and a last line without a line feed never counts.
bool read_usage_consent(const std::string& user);

// Whole-file write of a printer configuration file: every entry as one line, written to a
// temporary file in the same directory (mode 0640) that is then renamed over the old file, so
// a crash never leaves the user without a file. Returns false when nothing could be written.
bool write_printer_config(const std::string& path, const SettingEntries& entries);

// Keyed update of a Settings file: copies every line to "Settings_tmp" in the same directory,
// replacing the lines of `key` by key=value (or appending it when there was none), then renames
// the copy over the file. Fails, writing nothing, when the file cannot be read or the copy
// cannot be created.
bool update_settings_key(const std::string& settings_path, const std::string& key, const std::string& value);

}  // namespace norvik
