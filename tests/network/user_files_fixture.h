// The running account's per-user files under the test data root, as the helper and the panel
// make them (directory 2750 group lp, files 0640), removed at the end of the test:
// the printer configuration file of a queue and the Settings file (usage-data consent). For the
// filter tests that run the programs with the Ledgerline connection and usage data.
#pragma once

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "harness.h"
#include "system_settings.h"

namespace network_testing {

inline std::string current_user() {
  struct passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_name : "";
}

// A file of `user` (by default the running account; another account's file is handed to it, so
// the tests run as root).
class UserFile {
 public:
  UserFile(const std::string& name, const std::string& text, const std::string& user = current_user()) {
    dir_ = std::string(norvik::data_root()) + "/" + user;
    harness::makeUserDirectory(dir_, user);
    path_ = dir_ + "/" + name;
    harness::writeFile(path_, text, 0640);
    if (user != current_user()) {
      struct passwd* pw = getpwnam(user.c_str());
      if (!pw || chown(path_.c_str(), pw->pw_uid, static_cast<gid_t>(-1)) != 0)
        throw std::runtime_error("cannot hand " + path_ + " to " + user);
      other_user_ = true;
    }
  }
  ~UserFile() {
    unlink(path_.c_str());
    if (other_user_) rmdir(dir_.c_str());
  }
  UserFile(const UserFile&) = delete;
  UserFile& operator=(const UserFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string dir_;
  std::string path_;
  bool other_user_ = false;
};

// <data root>/<user>/<printer>.cfg
class PrinterConfigFile : public UserFile {
 public:
  PrinterConfigFile(const std::string& printer, const std::string& text) : UserFile(printer + ".cfg", text) {}
};

// <data root>/<user>/Settings
class SettingsFile : public UserFile {
 public:
  explicit SettingsFile(const std::string& text, const std::string& user = current_user())
      : UserFile("Settings", text, user) {}
};

}  // namespace network_testing
