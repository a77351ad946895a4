// norvik-user-directory: creates the calling user's directory under the per-user data root.
//
//   pkexec norvik-user-directory
//
// Run as root through polkit (action com.norvik.driver.user-directory), it serves exactly one
// account: the one pkexec names in PKEXEC_UID. It takes no arguments and reads nothing else from
// its caller. In the data root (root-owned, not writable by others) it makes <root>/<account>
// a directory owned by the account, group lp, mode 2750. An entry of that name that is not the
// account's own directory (a directory of another user, a link, a file) is renamed aside to
// ".<account>.moved-aside.<time>.<n>" and never followed. The account's own directory keeps its
// contents; only its group and mode are set. On success the directory's path is written to
// standard output and the status is 0; otherwise a message goes to standard error and the
// status is 1.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "system_settings.h"
#include "user_files.h"

namespace {

int fail(const char* format, const std::string& detail = "") {
  fprintf(stderr, "norvik-user-directory: ");
  fprintf(stderr, format, detail.c_str());
  fputc('\n', stderr);
  return 1;
}

// The account of PKEXEC_UID: a decimal uid that the password database knows.
bool calling_account(uid_t* uid, std::string* name) {
  const char* text = getenv("PKEXEC_UID");
  if (!text || !*text) return false;
  char* end = nullptr;
  errno = 0;
  unsigned long value = strtoul(text, &end, 10);
  if (errno != 0 || *end != '\0' || end == text || value > 0x7fffffffUL) return false;
  struct passwd pw;
  struct passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (getpwuid_r(static_cast<uid_t>(value), &pw, buffer.data(), buffer.size(), &found) != 0 || !found) return false;
  *uid = found->pw_uid;
  *name = found->pw_name;
  return true;
}

gid_t lp_group() {
  struct group* gr = getgrnam("lp");
  return gr ? gr->gr_gid : static_cast<gid_t>(-1);
}

// Renames the entry `name` of `root` aside, under a name no account can have (it starts with
// "."), never replacing anything.
bool move_aside(int root, const std::string& name) {
  for (int n = 0; n < 100; n++) {
    const std::string aside = "." + name + ".moved-aside." + std::to_string(time(nullptr)) + "." + std::to_string(n);
    if (renameat2(root, name.c_str(), root, aside.c_str(), RENAME_NOREPLACE) == 0) {
      fprintf(stderr, "norvik-user-directory: %s/%s was not yours; it is now %s\n", norvik::data_root(), name.c_str(),
              aside.c_str());
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  (void)argv;
  if (argc != 1) return fail("takes no arguments%s");
  if (geteuid() != 0) return fail("must run as root (through pkexec)%s");
  uid_t uid;
  std::string name;
  if (!calling_account(&uid, &name)) return fail("no calling account (PKEXEC_UID)%s");
  if (!norvik::is_safe_path_name(name) || norvik::is_reserved_data_name(name))
    return fail("the account name \"%s\" cannot name a directory in the data root", name);
  const gid_t lp = lp_group();
  if (lp == static_cast<gid_t>(-1)) return fail("the system has no group lp%s");
  umask(077);

  // The root itself: a directory of root's that nobody else may change, or nothing is done.
  int root = open(norvik::data_root(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (root < 0) return fail("cannot open the data root %s", norvik::data_root());
  struct stat st;
  if (fstat(root, &st) != 0 || st.st_uid != 0 || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return fail("the data root %s is not root's alone (owner root, not writable by group or others)",
                norvik::data_root());

  // Whatever has the account's name and is not its own directory goes aside.
  if (fstatat(root, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISDIR(st.st_mode) || st.st_uid != uid) {
      if (!move_aside(root, name)) return fail("cannot move %s aside", name);
    }
  } else if (errno != ENOENT) {
    return fail("cannot look at %s", name);
  }
  if (mkdirat(root, name.c_str(), 0700) != 0 && errno != EEXIST) return fail("cannot create %s", name);

  // Owner, group and mode are set on the opened directory, never through a path.
  int dir = openat(root, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0 || fstat(dir, &st) != 0) return fail("cannot open %s", name);
  if (st.st_uid != uid && st.st_uid != 0) return fail("%s changed hands while it was made", name);
  if (fchown(dir, uid, lp) != 0 || fchmod(dir, 02750) != 0) return fail("cannot give %s to its user", name);
  close(dir);
  close(root);
  printf("%s/%s\n", norvik::data_root(), name.c_str());
  return 0;
}
