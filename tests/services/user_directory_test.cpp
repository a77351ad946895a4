// norvik-user-directory, the privileged helper that makes a user's directory in the data root:
// run as root with PKEXEC_UID as pkexec sets it, against the test data root. It makes exactly the
// calling account's directory, moves aside whatever else has that name without following it,
// and refuses to work for anyone or anything else.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::string kHelper = NORVIK_USER_DIRECTORY_HELPER_PATH;
const std::string kRoot = NORVIK_DATA_ROOT;

// Copies the entry out because getpwnam may reuse its result on the next lookup, and SetUp looks
// up two accounts in a row; only pw_uid and pw_gid are read later.
struct passwd account(const char* name) {
  struct passwd* pw = getpwnam(name);
  if (!pw) throw std::runtime_error(std::string("the test needs the account ") + name);
  return *pw;
}

// Runs the helper through env, which first removes any inherited PKEXEC_UID. An empty pkexec_uid
// therefore runs it with the variable absent rather than empty: "" gives `env -u PKEXEC_UID
// <helper>`.
harness::ProcessResult run_helper(const std::string& pkexec_uid, const std::vector<std::string>& extra = {}) {
  std::vector<std::string> argv = {"env", "-u", "PKEXEC_UID"};
  if (!pkexec_uid.empty()) argv.push_back("PKEXEC_UID=" + pkexec_uid);
  argv.push_back(kHelper);
  argv.insert(argv.end(), extra.begin(), extra.end());
  return harness::runProgram(argv, "", {}, 30);
}

// Lists the entries in the data root that start with "." + name + ".moved-aside.", as full paths.
// rfind(prefix, 0) == 0 is a prefix test. The list is empty when the root cannot be opened.
std::vector<std::string> moved_aside(const std::string& name) {
  std::vector<std::string> found;
  if (DIR* d = opendir(kRoot.c_str())) {
    const std::string prefix = "." + name + ".moved-aside.";
    while (dirent* e = readdir(d))
      if (std::string(e->d_name).rfind(prefix, 0) == 0) found.push_back(kRoot + "/" + e->d_name);
    closedir(d);
  }
  return found;
}

// The "--" keeps any path from being read as an rm option. rm -rf removes a planted link itself,
// not what it points to.
void remove_tree(const std::string& path) { harness::runProgram({"rm", "-rf", "--", path}); }

class UserDirectoryHelper : public ::testing::Test {
 protected:
  // nobody plays the calling user and daemon plays another account. The root's mode is recorded so
  // TearDown can restore it after the refusal test opens it to everyone.
  void SetUp() override {
    user_ = account("nobody");
    other_ = account("daemon");
    struct group* lp = getgrnam("lp");
    ASSERT_NE(lp, nullptr);
    lp_ = lp->gr_gid;
    dir_ = kRoot + "/nobody";
    struct stat st;
    ASSERT_EQ(stat(kRoot.c_str(), &st), 0);
    ASSERT_EQ(st.st_uid, 0u) << "the test data root must be root's (scripts/install-data-root.sh)";
    root_mode_ = st.st_mode & 07777;
    // Starting from no directory and no moved-aside entries keeps a failed earlier run from
    // deciding this one.
    clear();
  }
  void TearDown() override {
    clear();
    // Restores the root's mode even when a test stopped before its own restore.
    chmod(kRoot.c_str(), root_mode_);
  }
  void clear() {
    remove_tree(dir_);
    for (const auto& aside : moved_aside("nobody")) remove_tree(aside);
  }
  // The directory is nobody's, group lp, mode 2750, and a real directory.
  void expect_made() {
    struct stat st;
    ASSERT_EQ(lstat(dir_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, user_.pw_uid);
    EXPECT_EQ(st.st_gid, lp_);
    // 02750 is the setgid bit plus rwx for the owner, r-x for group lp and nothing for others.
    EXPECT_EQ(st.st_mode & 07777, 02750u);
  }
  std::string uid() const { return std::to_string(user_.pw_uid); }

  struct passwd user_, other_;
  gid_t lp_ = 0;
  std::string dir_;
  mode_t root_mode_ = 0755;
};

TEST_F(UserDirectoryHelper, MakesTheCallersDirectoryAndKeepsAnExistingOne) {
  auto r = run_helper(uid());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, dir_ + "\n");
  expect_made();

  // Our own directory keeps its files; only group and mode are set again.
  harness::writeFile(dir_ + "/Settings", "Telemetry=True\n", 0640);
  // Loosening the mode to 0700 makes the second run prove that it sets the mode again.
  ASSERT_EQ(chmod(dir_.c_str(), 0700), 0);
  r = run_helper(uid());
  ASSERT_EQ(r.status, 0) << r.err;
  expect_made();
  EXPECT_EQ(harness::readFile(dir_ + "/Settings"), "Telemetry=True\n");
  EXPECT_TRUE(moved_aside("nobody").empty());
}

TEST_F(UserDirectoryHelper, WhatElseHasTheNameIsMovedAsideAndNeverFollowed) {
  harness::TempDir targets("norvik-helper");
  const std::string target = targets.file("target");
  ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
  // The explicit chmod is needed because umask masks mkdir's mode. The world-writable,
  // daemon-owned target shows any chown, chmod or write made through a link.
  ASSERT_EQ(chmod(target.c_str(), 0777), 0);
  ASSERT_EQ(chown(target.c_str(), other_.pw_uid, other_.pw_gid), 0);
  struct Case {
    const char* name;
    std::function<void()> plant;
  } cases[] = {
      {"another user's directory with a file",
       [&] {
         ASSERT_EQ(mkdir(dir_.c_str(), 0777), 0);
         harness::writeFile(dir_ + "/planted.cfg", "CustomJobName=planted\n");
         ASSERT_EQ(chown(dir_.c_str(), other_.pw_uid, other_.pw_gid), 0);
       }},
      {"a link to another user's directory", [&] { ASSERT_EQ(symlink(target.c_str(), dir_.c_str()), 0); }},
      {"a link owned by the user", [&] {
         ASSERT_EQ(symlink(target.c_str(), dir_.c_str()), 0);
         ASSERT_EQ(lchown(dir_.c_str(), user_.pw_uid, user_.pw_gid), 0);
       }},
      {"a file", [&] { harness::writeFile(dir_, "x"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts clean, so the single moved-aside entry expected below belongs to this case
    // alone.
    clear();
    c.plant();
    auto r = run_helper(uid());
    ASSERT_EQ(r.status, 0) << r.err;
    expect_made();
    // Exactly one entry: the planted object was kept rather than deleted, and no earlier object
    // was moved twice.
    EXPECT_EQ(moved_aside("nobody").size(), 1u) << "kept aside for the administrator";
    // Nothing was made, changed or written through a link.
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, other_.pw_uid);
    EXPECT_EQ(st.st_mode & 07777, 0777u);
    EXPECT_EQ(harness::runProgram({"ls", "-A", target}).out, "");
    // The new directory is empty, so nothing planted, such as planted.cfg, ended up inside it.
    EXPECT_EQ(harness::runProgram({"ls", "-A", dir_}).out, "");
  }
}

TEST_F(UserDirectoryHelper, RefusesAnythingButItsOneJob) {
  struct Case {
    const char* name;
    std::string pkexec_uid;
    std::vector<std::string> args;
  } cases[] = {
      {"not run through pkexec", "", {}},
      {"not a number", "nobody", {}},
      {"a number with more after it", uid() + "x", {}},
      {"negative", "-1", {}},
      {"no such account", "3999999999", {}},
      {"an argument naming another user", uid(), {"daemon"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = run_helper(c.pkexec_uid, c.args);
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.err.find("norvik-user-directory: "), std::string::npos);
    struct stat st;
    // After every refusal, neither nobody's nor daemon's directory exists in the data root.
    EXPECT_NE(lstat(dir_.c_str(), &st), 0);
    EXPECT_NE(lstat((kRoot + "/daemon").c_str(), &st), 0);
  }

  // A data root that others may write to is not trusted (the upgrade takes that access away).
  ASSERT_EQ(chmod(kRoot.c_str(), 0777), 0);
  auto r = run_helper(uid());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("is not root's alone"), std::string::npos) << r.err;
  // Restoring the mode first means the next refusal can only come from the missing root rights.
  ASSERT_EQ(chmod(kRoot.c_str(), root_mode_), 0);

  // Without root's rights it does nothing.
  auto as_nobody = harness::runProgram({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "env",
                                        "PKEXEC_UID=" + uid(), kHelper});
  EXPECT_EQ(as_nobody.status, 1);
  struct stat st;
  EXPECT_NE(lstat(dir_.c_str(), &st), 0);
}

}  // namespace
