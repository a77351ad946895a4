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

namespace norvik {

using SettingEntries = std::vector<std::pair<std::string, std::string>>;

// Value of `key` in the file `path`, trusted only when owned by `user` (see user_files.h).
// Absent when the file is missing or untrusted, when no line has that key, or when the value
// is empty. Callers that need several keys read the file once with UserConfig instead.
std::optional<std::string> read_setting_from_file(const std::string& path, const std::string& user,
                                                  const std::string& key);

// True when the user's Settings file holds the line "Telemetry=True"; the last Telemetry line wins
// and a last line without a line feed never counts.
bool read_usage_consent(const std::string& user);

// The usage-data client identifier kept in the user's Settings file under this key: 32 lower-case
// hex digits of a random value made when the consent is first recorded. It identifies nobody
// (it is no function of the user name or the machine) and stays the same for that user's jobs.
constexpr const char* kUsageClientIdKey = "UsageClientId";

// A fresh client identifier from the system's random source (32 lower-case hex digits).
std::string new_usage_client_id();

// The user's stored client identifier; nothing when the Settings file is missing or untrusted, or
// holds no well-formed identifier.
std::optional<std::string> read_usage_client_id(const std::string& user);

// Records the usage-data consent in the Settings file `settings_path`: the Telemetry line is set
// (every other line kept), and a client identifier is added when the file has none. A missing
// file is created. False when nothing could be written.
bool write_usage_consent(const std::string& settings_path, bool consent);

// The text of a printer configuration file: every entry as one "key=value" line. An entry whose
// key is empty or holds "=" or a line break is left out; line breaks in a value become blanks.
std::string printer_config_text(const SettingEntries& entries);

// Whole-file write of a printer configuration file: every entry as one line, written to a
// temporary file in the same directory (mode 0640) that is then renamed over the old file, so
// a crash never leaves the user without a file. Returns false when nothing could be written.
bool write_printer_config(const std::string& path, const SettingEntries& entries);

// Whole-file write of a profile: the `header` lines exactly as given ("[Profile]", "[<model>]",
// "ProfileDescription=..."), then every entry as in a printer configuration file. A header line
// holding a line break is refused (nothing is written), so the header always stays the lines it
// was. Same temporary-file-and-rename rule as write_printer_config.
bool write_profile_file(const std::string& path, const std::vector<std::string>& header,
                        const SettingEntries& entries);

// Writes `text` as the new file `path` (mode 0640, in the running account's own directory):
// a temporary file renamed into place only when no entry of that name exists, so an existing
// file is never replaced. False, writing nothing, when the name is taken or the write fails.
bool write_new_user_file(const std::string& path, const std::string& text);

// Keyed update of a Settings file: copies every line to "Settings_tmp" in the same directory,
// replacing the lines of `key` by key=value (or appending it when there was none), then renames
// the copy over the file. Fails, writing nothing, when the file cannot be read or the copy
// cannot be created.
bool update_settings_key(const std::string& settings_path, const std::string& key, const std::string& value);

// Keyed update of several keys in one whole-file write: each key's first line takes its new
// value and its further lines go, keys without a line are appended, every other line is kept.
// A missing file is created. Fails, writing nothing, when an existing file cannot be read (a
// link, a file of another owner) or the copy cannot be made.
bool update_settings_keys(const std::string& settings_path, const SettingEntries& entries);

}  // namespace norvik
