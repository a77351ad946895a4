// The per-user Settings and printer configuration files: reading rules, the ownership rule
// that protects one user from another, and the two writers of the panel.
#include <gtest/gtest.h>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "job_config.h"
#include "ledgerline.h"
#include "settings_file.h"
#include "stored_value.h"
#include "system_settings.h"
#include "user_files.h"

using namespace norvik;

namespace {

std::string current_user() {
  struct passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_name : "";
}

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_text(const std::string& path, const std::string& text, mode_t mode = 0640) {
  { std::ofstream(path, std::ios::trunc) << text; }
  ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}

// A user directory under the test data root for the running account, and printer names
// unique to each test so parallel test runs never share a file.
class UserFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    user_ = current_user();
    ASSERT_FALSE(user_.empty());
    std::string root = data_root();
    ASSERT_EQ(system(("mkdir -p '" + root + "/" + user_ + "'").c_str()), 0);
    dir_ = root + "/" + user_;
    ASSERT_EQ(chmod(dir_.c_str(), 02750), 0);
    setenv("AUTH_USERNAME", user_.c_str(), 1);  // as the scheduler marks an authenticated job
    printer_ = std::string("Test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : printer_)
      if (c == '/') c = '_';
  }
  void TearDown() override {
    unlink(config_path().c_str());
    chmod(dir_.c_str(), 02750);
  }
  std::string config_path() const { return dir_ + "/" + printer_ + ".cfg"; }
  JobArgs args() const { return JobArgs{printer_, "42", user_, "title", "1", ""}; }

  std::string user_, dir_, printer_;
};

TEST_F(UserFiles, ReadsKeysByTheLineFormatRules) {
  write_text(config_path(),
             "CustomJobName=a=b\n"
             "customjobname=lower\n"
             "EmptyKey=\n"
             "Twice=first\n"
             "Twice=second\n"
             "==Leading=skipped equals\n"
             "Blanks= kept \r\n"
             "NoLineFeed=last");
  struct Case {
    const char* key;
    std::optional<std::string> expected;
  } cases[] = {
      {"CustomJobName", "a=b"},          // the value may contain "="
      {"customjobname", "lower"},        // keys are case-sensitive
      {"EmptyKey", std::nullopt},        // an empty value counts as absent
      {"Twice", "first"},                // the first line wins
      {"Leading", "skipped equals"},     // leading "=" before the key are skipped
      {"Blanks", " kept \r"},            // no trimming
      {"NoLineFeed", "last"},
      {"Missing", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(read_printer_setting(args(), c.key), c.expected) << c.key;
}

TEST_F(UserFiles, LedgerlineSettingsKeepThePasswordAsAStoredValue) {
  write_text(config_path(), "QLV_enabled=ON\nQLV_notify=OFF\nQLV_blocking=OFF\nQLV_server=ll.example\nQLV_port=9443\n"
                            "QLV_username=kim\nQLV_password=" + *encrypt_stored_value("pa ss") + "\nQLV_server=second\n");
  LedgerlineSettings s = read_ledgerline_settings(load_job_config(args(), DebugRuns::Ignored), args());
  EXPECT_TRUE(s.enabled);
  EXPECT_TRUE(s.notify_conflicts);  // present and not "ON"
  EXPECT_FALSE(s.block_on_conflict);
  EXPECT_EQ(s.server, "ll.example");
  EXPECT_EQ(s.port, "9443");
  EXPECT_EQ(s.username, "kim");
  EXPECT_EQ(s.password, "pa ss");
  EXPECT_EQ(s.job_user, user_);

  write_text(config_path(), "QLV_enabled=on\nQLV_notify=ON\nQLV_server=" + std::string(2000, 's') + "\n");
  s = read_ledgerline_settings(load_job_config(args(), DebugRuns::Ignored), args());
  EXPECT_FALSE(s.enabled);
  EXPECT_FALSE(s.notify_conflicts);
  EXPECT_EQ(s.server.size(), 1023u);
}

// The user name of a job is what the client claimed unless the scheduler authenticated it; only
// then are that user's files used (AUTH_USERNAME, set by the scheduler, names the job's user).
TEST_F(UserFiles, OnlyAnAuthenticatedJobUserGetsTheFiles) {
  write_text(config_path(), "CustomJobName=mine\nQLV_enabled=ON\n");
  write_text(dir_ + "/Settings", "Telemetry=True\n");
  struct Case {
    const char* auth_username;  // nullptr: not set
    bool used;
  } cases[] = {
      {nullptr, false}, {"", false}, {"someone-else", false}, {"ROOT", false}, {user_.c_str(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.auth_username ? c.auth_username : "(unset)");
    if (c.auth_username) setenv("AUTH_USERNAME", c.auth_username, 1);
    else unsetenv("AUTH_USERNAME");
    EXPECT_EQ(read_printer_setting(args(), "CustomJobName").has_value(), c.used);
    EXPECT_EQ(read_ledgerline_settings(load_job_config(args(), DebugRuns::Ignored), args()).enabled, c.used);
    EXPECT_EQ(job_usage_consent(args()), c.used);
  }
  // A debug run by hand runs as the person who started it: the files' permissions decide.
  unsetenv("AUTH_USERNAME");
  JobArgs by_hand{"./norfilter_pcl", "1", user_, "t", "1", ""};
  setenv("USER", user_.c_str(), 1);
  setenv("PPD", ("/x/" + printer_ + ".ppd").c_str(), 1);
  EXPECT_EQ(load_job_config(by_hand, DebugRuns::Allowed).get("CustomJobName"), "mine");
  unsetenv("PPD");
  unlink((dir_ + "/Settings").c_str());
}

TEST_F(UserFiles, MissingFileReadsAsAbsent) {
  EXPECT_EQ(read_printer_setting(args(), "CustomJobName"), std::nullopt);
}

TEST_F(UserFiles, UntrustedFilesReadAsAbsent) {
  ASSERT_EQ(getuid(), 0u) << "changing a file's owner needs root";
  struct passwd* other = getpwnam("daemon");
  ASSERT_NE(other, nullptr);

  write_text(config_path(), "CustomAccountID=1234\n");
  ASSERT_EQ(read_printer_setting(args(), "CustomAccountID"), "1234");

  ASSERT_EQ(chmod(config_path().c_str(), 0660), 0);  // group-writable file
  EXPECT_EQ(read_printer_setting(args(), "CustomAccountID"), std::nullopt);
  ASSERT_EQ(chmod(config_path().c_str(), 0646), 0);  // world-writable file
  EXPECT_EQ(read_printer_setting(args(), "CustomAccountID"), std::nullopt);
  ASSERT_EQ(chmod(config_path().c_str(), 0640), 0);

  ASSERT_EQ(chmod(dir_.c_str(), 02770), 0);  // group-writable directory
  EXPECT_EQ(read_printer_setting(args(), "CustomAccountID"), std::nullopt);
  ASSERT_EQ(chmod(dir_.c_str(), 02750), 0);

  ASSERT_EQ(chown(config_path().c_str(), other->pw_uid, other->pw_gid), 0);  // planted by another user
  EXPECT_EQ(read_printer_setting(args(), "CustomAccountID"), std::nullopt);
  ASSERT_EQ(chown(config_path().c_str(), getuid(), getgid()), 0);

  // Read as the other user: the file belongs to someone else.
  JobArgs as_other = args();
  as_other.user = "daemon";
  EXPECT_EQ(read_setting_from_file(config_path(), "daemon", "CustomAccountID"), std::nullopt);
  // Read as a user this system does not know: there is no owner to check the file against.
  EXPECT_EQ(read_setting_from_file(config_path(), "no-such-account", "CustomAccountID"), std::nullopt);

  // A link to a file is never followed.
  std::string target = dir_ + "/" + printer_ + ".target";
  write_text(target, "CustomAccountID=9999\n");
  unlink(config_path().c_str());
  ASSERT_EQ(symlink(target.c_str(), config_path().c_str()), 0);
  EXPECT_EQ(read_printer_setting(args(), "CustomAccountID"), std::nullopt);
  unlink(target.c_str());
}

TEST(UserFilePaths, NamesThatCouldLeaveTheDirectoryBuildNoPath) {
  struct Case {
    const char* user;
    const char* printer;
    bool builds;
  } cases[] = {
      {"alice", "Office", true},   {"alice", "../Office", false}, {"alice", "a/b", false},
      {"../root", "Office", false}, {".hidden", "Office", false}, {"alice", ".cfg", false},
      {"", "Office", false},        {"alice", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(printer_config_path(c.user, c.printer).has_value(), c.builds) << c.user << " " << c.printer;
  EXPECT_EQ(*printer_config_path("alice", "Office"), std::string(data_root()) + "/alice/Office.cfg");
}

TEST_F(UserFiles, UsageConsentFollowsTheLastTelemetryLine) {
  std::string settings = dir_ + "/Settings";
  struct Case {
    const char* text;
    bool consent;
  } cases[] = {
      {"Telemetry=True\n", true},
      {"Telemetry=True\nTelemetry=False\n", false},
      {"Telemetry=False\nQLV_port=8080\nTelemetry=True\n", true},
      {"Telemetry=True", false},  // a last line without a line feed never counts
      {"Telemetry=true\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    write_text(settings, c.text);
    EXPECT_EQ(read_usage_consent(user_), c.consent) << c.text;
  }
  unlink(settings.c_str());
  EXPECT_FALSE(read_usage_consent(user_));
}

TEST_F(UserFiles, KeyedUpdateReplacesOrAppendsAndKeepsTheRest) {
  std::string settings = dir_ + "/Settings";
  write_text(settings, "Telemetry=True\nQLV_server=ll.example\nQLV_username=QLV_port\n");
  ASSERT_TRUE(update_settings_key(settings, "QLV_port", "8443"));
  EXPECT_EQ(slurp(settings), "Telemetry=True\nQLV_server=ll.example\nQLV_username=QLV_port\nQLV_port=8443\n");

  ASSERT_TRUE(update_settings_key(settings, "QLV_server", "other"));
  EXPECT_EQ(slurp(settings), "Telemetry=True\nQLV_server=other\nQLV_username=QLV_port\nQLV_port=8443\n");
  EXPECT_TRUE(read_usage_consent(user_));

  // A value cannot add a line of its own.
  ASSERT_TRUE(update_settings_key(settings, "QLV_port", "1\nTelemetry=False"));
  EXPECT_TRUE(read_usage_consent(user_));

  struct stat st;
  ASSERT_EQ(stat(settings.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_NE(access((dir_ + "/Settings_tmp").c_str(), F_OK), 0);
  unlink(settings.c_str());

  // No Settings file yet: nothing is written and the update fails.
  EXPECT_FALSE(update_settings_key(settings, "QLV_port", "8443"));
  EXPECT_NE(access(settings.c_str(), F_OK), 0);
}

// The usage-data client identifier is a random value written with the consent, kept across later
// answers, and read back only when well formed.
TEST_F(UserFiles, ConsentCarriesARandomClientIdentifierThatStays) {
  const std::string settings = dir_ + "/Settings";
  unlink(settings.c_str());
  ASSERT_TRUE(write_usage_consent(settings, true));
  EXPECT_TRUE(read_usage_consent(user_));
  const auto id = read_usage_client_id(user_);
  ASSERT_TRUE(id);
  EXPECT_EQ(id->size(), 32u);
  EXPECT_EQ(id->find_first_not_of("0123456789abcdef"), std::string::npos) << *id;

  // A later answer changes the Telemetry line only; the Ledgerline lines and the identifier stay.
  ASSERT_TRUE(update_settings_key(settings, "QLV_server", "ll.example"));
  ASSERT_TRUE(write_usage_consent(settings, false));
  EXPECT_FALSE(read_usage_consent(user_));
  EXPECT_EQ(read_usage_client_id(user_), id);
  EXPECT_NE(slurp(settings).find("QLV_server=ll.example\n"), std::string::npos);

  // Another user's consent (here: the file made again) gets another identifier.
  unlink(settings.c_str());
  ASSERT_TRUE(write_usage_consent(settings, true));
  EXPECT_NE(read_usage_client_id(user_), id);

  // A file written before there were identifiers gets one with the next answer; a malformed
  // one is not used and is replaced.
  for (const char* text : {"Telemetry=True\n", "Telemetry=True\nUsageClientId=kim-02:42:ac:11:00:02\n"}) {
    SCOPED_TRACE(text);
    write_text(settings, text);
    EXPECT_EQ(read_usage_client_id(user_), std::nullopt);
    ASSERT_TRUE(write_usage_consent(settings, true));
    EXPECT_TRUE(read_usage_client_id(user_));
  }
  unlink(settings.c_str());
}

TEST_F(UserFiles, WholeFileWriteReplacesTheFileAtomically) {
  write_text(config_path(), "Old=1\n");
  ASSERT_TRUE(write_printer_config(config_path(), {{"Duplex", "DuplexTumble"}, {"CustomJobName", "a=b"}}));
  EXPECT_EQ(slurp(config_path()), "Duplex=DuplexTumble\nCustomJobName=a=b\n");
  EXPECT_EQ(read_printer_setting(args(), "CustomJobName"), "a=b");
  EXPECT_EQ(read_printer_setting(args(), "Old"), std::nullopt);
  struct stat st;
  ASSERT_EQ(stat(config_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // A directory that cannot be written keeps the old file.
  EXPECT_FALSE(write_printer_config("/nonexistent-dir/x.cfg", {{"A", "1"}}));
}

// A profile's header lines are written exactly: taken for key=value entries they became
// "[Profile]=" and no profile was ever recognised again.
TEST_F(UserFiles, ProfileHeaderLinesAreWrittenExactly) {
  ASSERT_TRUE(write_profile_file(config_path(), {"[Profile]", "[Norvik C4 PS]", "ProfileDescription=a\\nb"},
                                 {{"Duplex", "DuplexTumble"}}));
  EXPECT_EQ(slurp(config_path()), "[Profile]\n[Norvik C4 PS]\nProfileDescription=a\\nb\nDuplex=DuplexTumble\n");
  struct stat st;
  ASSERT_EQ(stat(config_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // A header line with a line break would add a line of its own: nothing is written.
  EXPECT_FALSE(write_profile_file(config_path(), {"[Profile]", "[x]\nDuplex=None"}, {}));
  EXPECT_EQ(slurp(config_path()), "[Profile]\n[Norvik C4 PS]\nProfileDescription=a\\nb\nDuplex=DuplexTumble\n");
}

// The write of a renamed profile never replaces what has the new name, a link included.
TEST_F(UserFiles, NewFileWriteNeverReplaces) {
  const std::string fresh = dir_ + "/" + printer_ + "-new.cfg";
  const std::string target = dir_ + "/" + printer_ + "-target";
  unlink(fresh.c_str());
  ASSERT_TRUE(write_new_user_file(fresh, "[Profile]\nA=1\n"));
  EXPECT_EQ(slurp(fresh), "[Profile]\nA=1\n");
  EXPECT_FALSE(write_new_user_file(fresh, "B=2\n"));
  EXPECT_EQ(slurp(fresh), "[Profile]\nA=1\n");
  unlink(fresh.c_str());
  ASSERT_EQ(symlink(target.c_str(), fresh.c_str()), 0);
  EXPECT_FALSE(write_new_user_file(fresh, "B=2\n"));
  EXPECT_NE(access(target.c_str(), F_OK), 0);
  unlink(fresh.c_str());
  // No temporary file is left behind.
  DIR* dir = opendir(dir_.c_str());
  ASSERT_NE(dir, nullptr);
  for (struct dirent* e; (e = readdir(dir));)
    EXPECT_EQ(std::string(e->d_name).find(printer_ + "-new"), std::string::npos) << e->d_name;
  closedir(dir);
}

}  // namespace

TEST(JobConfigPath, DebugRunsTakeUserAndPrinterFromTheEnvironmentOnlyWhereAllowed) {
  const std::string user = current_user();
  const std::string root = data_root();
  setenv("USER", user.c_str(), 1);
  setenv("PPD", "/etc/cups/ppd/Office.ppd", 1);
  struct Case {
    const char* printer;
    DebugRuns debug;
    std::optional<std::string> path;
  } cases[] = {
      {"", DebugRuns::Allowed, root + "/" + user + "/Office.cfg"},
      {"./norfilter_pcl", DebugRuns::Allowed, root + "/" + user + "/Office.cfg"},
      {"", DebugRuns::Ignored, std::nullopt},
      {"./norfilter_pcl", DebugRuns::Ignored, std::nullopt},
      {"Queue", DebugRuns::Allowed, root + "/jobuser/Queue.cfg"},
      {"Queue", DebugRuns::Ignored, root + "/jobuser/Queue.cfg"},
  };
  for (const auto& c : cases) {
    JobArgs args{c.printer, "1", "jobuser", "t", "1", ""};
    EXPECT_EQ(job_config_path(args, c.debug), c.path) << c.printer << " " << static_cast<int>(c.debug);
  }
  unsetenv("PPD");
}

TEST_F(UserFiles, OversizedOrSpecialConfigurationFilesCountAsMissing) {
  // Just under the limit is read; one byte over is not.
  write_text(config_path(), "CustomJobName=big\n" + std::string(kUserFileMax - 18, '#'));
  EXPECT_EQ(read_printer_setting(args(), "CustomJobName"), "big");
  write_text(config_path(), "CustomJobName=big\n" + std::string(kUserFileMax - 17, '#'));
  EXPECT_EQ(read_printer_setting(args(), "CustomJobName"), std::nullopt);

  // A FIFO is not opened for reading as a file (which would wait for a writer).
  unlink(config_path().c_str());
  ASSERT_EQ(mkfifo(config_path().c_str(), 0640), 0);
  EXPECT_EQ(read_printer_setting(args(), "CustomJobName"), std::nullopt);
}
