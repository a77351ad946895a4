// Passwords and tokens in a filter's memory: kept out of core dumps and out of reach of other
// processes of the filter's account, and wiped once they are no longer needed.
#pragma once

#include <string>

namespace norvik {

// Makes the process not dumpable (no core file, no ptrace or /proc/<pid>/mem by processes of
// the same account, which for a filter are every other job's filters) and sets the core size
// limit to 0. Called at the start of each filter, before any per-user secret is read.
void keep_secrets_out_of_dumps();

// Overwrites the text's bytes (in a way the compiler cannot drop) and empties it.
void wipe_secret(std::string& text);

}  // namespace norvik
