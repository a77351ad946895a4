// norpanel's command-line mode, run as a program without any display: which arguments record
// the usage-data consent, what the Settings file holds afterwards, and that nothing else of
// the file is lost.
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "harness.h"

namespace {

namespace fs = std::filesystem;
const std::string kPanel = NORPANEL_PATH;
const std::string kRoot = NORVIK_DATA_ROOT;

// The account the test runs as: the panel's files are always this account's.
std::string processAccount() {
  struct passwd* pw = getpwuid(geteuid());
  return pw ? pw->pw_name : "";
}

// Runs norpanel with no display of any kind, with USER set to `user` (empty: unset). USER
// must make no difference: "su -c" keeps the caller's.
harness::ProcessResult runPanel(const std::vector<std::string>& args, const std::string& user) {
  std::vector<std::string> argv = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"};
  if (user.empty()) argv.insert(argv.end(), {"-u", "USER"});
  else argv.push_back("USER=" + user);
  argv.push_back(kPanel);
  argv.insert(argv.end(), args.begin(), args.end());
  return harness::runProgram(argv, "", {}, 30);
}

std::string readOr(const std::string& path, const std::string& missing) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return missing;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The Settings text with its random client identifier shown as "*".
std::string settingsText(const std::string& path) {
  static const std::regex id("UsageClientId=[0-9a-f]{32}\n");
  return std::regex_replace(readOr(path, "<missing>"), id, "UsageClientId=*\n");
}

struct Case {
  const char* what;
  std::vector<std::string> args;
  const char* before;  // Settings file before the run; null: no user directory at all
  const char* after;   // null: no Settings file afterwards
  bool directoryAfter;
};

TEST(TelemetryMode, RecordsOnlyTheConsentLine) {
  const Case cases[] = {
      {"true keeps the Ledgerline lines", {"-t", "True"}, "QLV_server=ledger\nTelemetry=False\nQLV_port=8443\n",
       "QLV_server=ledger\nTelemetry=True\nQLV_port=8443\nUsageClientId=*\n", true},
      {"lower-case false, new file", {"--telemetry", "false"}, "", "Telemetry=False\nUsageClientId=*\n", true},
      {"first occurrence wins", {"-t", "true", "--telemetry", "False"}, nullptr, "Telemetry=True\nUsageClientId=*\n", true},
      {"the option may come later", {"unrelated", "-t", "false"}, nullptr, "Telemetry=False\nUsageClientId=*\n", true},
      {"another word changes nothing", {"--telemetry", "maybe"}, "Telemetry=True\n", "Telemetry=True\n", true},
      {"a last -t writes nothing and makes no directory", {"-t"}, nullptr, nullptr, false},
      {"a line without line feed gets one", {"-t", "True"}, "QLV_enabled=ON", "QLV_enabled=ON\nTelemetry=True\nUsageClientId=*\n", true},
  };
  // The running account (not USER): its directory is made by the privileged helper, which the
  // panel runs directly as root.
  const std::string account = processAccount();
  ASSERT_FALSE(account.empty());
  const std::string dir = kRoot + "/" + account;
  const std::string other = kRoot + "/panel-telemetry";
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::remove_all(other);
    if (c.before) {
      fs::create_directory(dir);
      fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
      if (*c.before) harness::writeFile(dir + "/Settings", c.before, 0640);
    }
    auto r = runPanel(c.args, "panel-telemetry");
    EXPECT_FALSE(fs::exists(other)) << c.what << ": USER named the directory";
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.err;
    if (c.after) EXPECT_EQ(settingsText(dir + "/Settings"), c.after) << c.what;
    else EXPECT_FALSE(fs::exists(dir + "/Settings")) << c.what;
    EXPECT_EQ(fs::exists(dir), c.directoryAfter) << c.what;
    EXPECT_FALSE(fs::exists(dir + "/Settings_tmp")) << c.what;
  }
  fs::remove_all(dir);
}

TEST(TelemetryMode, UpperCaseOptionStartsTheWindow) {
  // -T is not the option: the program goes on to open its window, which fails here because
  // there is no display, and writes nothing.
  const std::string dir = kRoot + "/" + processAccount();
  fs::remove_all(dir);
  auto r = runPanel({"-T", "True"}, "panel-telemetry-gui");
  EXPECT_NE(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("display"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir));
}

TEST(TelemetryMode, WithoutUserTheProcessAccountIsUsed) {
  const std::string dir = kRoot + "/" + processAccount();
  fs::remove_all(dir);
  auto r = runPanel({"-t", "True"}, "");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(settingsText(dir + "/Settings"), "Telemetry=True\nUsageClientId=*\n");
  EXPECT_FALSE(fs::exists(kRoot + "/Settings"));
  fs::remove_all(dir);
}

// Run by an unprivileged account that kept another user's USER (as "su -c" does): the files
// are made for the running account, owned by it, and the named user's directory is untouched.
TEST(TelemetryMode, AnotherAccountsUserVariableIsIgnored) {
  struct passwd* nobody = getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  const std::string dir = kRoot + "/nobody";
  const std::string victim = kRoot + "/" + processAccount();
  fs::remove_all(dir);
  fs::remove_all(victim);
  // nobody's directory as the privileged helper makes it (the data root is root's, and polkit
  // does not run here): owner nobody, group lp, 2750.
  struct group* lp = getgrnam("lp");
  ASSERT_NE(lp, nullptr);
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  ASSERT_EQ(chown(dir.c_str(), nobody->pw_uid, lp->gr_gid), 0);
  ASSERT_EQ(chmod(dir.c_str(), 02750), 0);
  auto r = harness::runProgram({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "env", "-u",
                                "DISPLAY", "USER=" + processAccount(), kPanel, "-t", "True"},
                               "", {}, 30);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(victim));
  EXPECT_EQ(settingsText(dir + "/Settings"), "Telemetry=True\nUsageClientId=*\n");
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, nobody->pw_uid);
  fs::remove_all(dir);
}

}  // namespace
