// A site pass phrase in a system settings file the running user may not read: the stored-value
// cipher must refuse to work, never fall back to the built-in default (the panel would then store
// values no filter of the site can read, and the filters would silently drop the login).
//
// Each case runs in a child process as the account nobody, because the settings file is read
// once per process; this process never reads it.
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "stored_value.h"
#include "system_settings.h"

namespace {

// encrypt_stored_value(text) in a child running as `pw`: its result, or nothing.
std::optional<std::string> encrypt_as(const passwd& pw, const std::string& text) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    close(fds[0]);
    if (setgroups(0, nullptr) != 0 || setgid(pw.pw_gid) != 0 || setuid(pw.pw_uid) != 0) _exit(3);
    auto value = norvik::encrypt_stored_value(text);
    if (!value) _exit(1);
    ssize_t n = write(fds[1], value->data(), value->size());
    _exit(n == static_cast<ssize_t>(value->size()) ? 0 : 2);
  }
  close(fds[1]);
  std::string out;
  char buffer[256];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) throw std::runtime_error("the child could not run as nobody");
  if (WEXITSTATUS(status) == 1) return std::nullopt;
  return out;
}

class SitePassphrase : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(path_);
    if (in) {
      std::stringstream text;
      text << in.rdbuf();
      old_ = text.str();
      had_old_ = true;
    }
  }
  void TearDown() override {
    if (had_old_) write(old_, 0644);
    else unlink(path_.c_str());
  }
  void write(const std::string& text, mode_t mode) {
    std::ofstream(path_, std::ios::trunc) << text;
    ASSERT_EQ(chmod(path_.c_str(), mode), 0);
  }
  const std::string path_ = norvik::system_settings_path();
  std::string old_;
  bool had_old_ = false;
};

TEST_F(SitePassphrase, AnUnreadableSettingsFileStopsTheCipher) {
  struct passwd* nobody = getpwnam("nobody");
  ASSERT_NE(nobody, nullptr) << "the test needs the account nobody";
  ASSERT_NE(getuid(), nobody->pw_uid);
  const std::string site = "StoredValuePassphrase=SiteOnly-7\n";

  // Readable: the site's phrase is used, so the value differs from one made with the default.
  write(site, 0644);
  auto with_site = encrypt_as(*nobody, "j.doe");
  ASSERT_TRUE(with_site);
  unlink(path_.c_str());
  auto with_default = encrypt_as(*nobody, "j.doe");
  ASSERT_TRUE(with_default);
  EXPECT_NE(*with_site, *with_default);

  // Not readable by this user: no value at all, rather than one made with the default.
  write(site, 0600);
  EXPECT_EQ(encrypt_as(*nobody, "j.doe"), std::nullopt);
}

}  // namespace
