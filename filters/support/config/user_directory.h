// The running account's own directory under the data root, as the Print Panel needs it: how it
// stands, and its creation by the privileged helper norvik-user-directory (through polkit's
// pkexec), since the data root is writable by root alone.
#pragma once

#include <string>

namespace norvik {

enum class OwnDirectoryState {
  Ready,      // a directory of the running account, not writable by group or others
  Missing,    // nothing of that name
  NotOurs,    // something else has the name: another user's directory, a link, a file
  Unusable,   // the name cannot build a path, or is one the data root keeps for itself
};

// How <data root>/<user> stands for the running account (looked at without following a link).
OwnDirectoryState own_directory_state(const std::string& user);

// Runs the helper for the running account (through pkexec; root runs it directly) and waits for
// it, at most 60 seconds. True when it succeeded; otherwise `error` holds its message.
bool run_user_directory_helper(std::string* error);

// Makes sure <data root>/<user> is the running account's directory: when it is missing or not
// ours, the helper makes it (and moves aside what was there). True when it is then Ready.
bool ensure_own_directory(const std::string& user, std::string* error);

}  // namespace norvik
