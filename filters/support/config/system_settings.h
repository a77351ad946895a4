// The system settings file (key=value lines, written by the administrator) that holds the
// secrets and endpoints the programs would otherwise have built in. Every key has a default,
// so a missing file or key changes nothing.
#pragma once

#include <string>

namespace norvik {

// Path of the system settings file (a build-time setting).
const char* system_settings_path();

// Root of the per-user data directories (a build-time setting).
const char* data_root();

// Value of `key` in the system settings file, or `fallback` when the file or the key is missing
// or the value is empty. The file is read once per process.
std::string system_setting(const std::string& key, const std::string& fallback);

// True when the system settings file exists but this process may not read it (for example a
// file the administrator made 0640 root:lp, read by the Print Panel, which runs as the user).
// Its values are then unknown: system_setting gives the defaults, and the stored-value cipher
// refuses to work rather than use a key that is not the site's.
bool system_settings_unreadable();

}  // namespace norvik
