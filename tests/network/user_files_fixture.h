// The running account's per-user files under the test data root, as the panel writes them
// (directory 2750, files 0640, group lp from the data root), removed at the end of the test:
// the printer configuration file of a queue and the Settings file (usage-data consent). For the
// filter tests that run the programs with the Ledgerline connection and usage data.
#pragma once

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "harness.h"
#include "system_settings.h"

namespace network_testing {

inline std::string current_user() {
  struct passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_name : "";
}

class UserFile {
 public:
  UserFile(const std::string& name, const std::string& text) {
    std::string dir = std::string(norvik::data_root()) + "/" + current_user();
    mkdir(dir.c_str(), 02750);
    chmod(dir.c_str(), 02750);
    path_ = dir + "/" + name;
    harness::writeFile(path_, text, 0640);
  }
  ~UserFile() { unlink(path_.c_str()); }
  UserFile(const UserFile&) = delete;
  UserFile& operator=(const UserFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// <data root>/<user>/<printer>.cfg
class PrinterConfigFile : public UserFile {
 public:
  PrinterConfigFile(const std::string& printer, const std::string& text) : UserFile(printer + ".cfg", text) {}
};

// <data root>/<user>/Settings
class SettingsFile : public UserFile {
 public:
  explicit SettingsFile(const std::string& text) : UserFile("Settings", text) {}
};

}  // namespace network_testing
