#include "user_files.h"

#include "system_settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace norvik {

bool is_safe_path_name(const std::string& name) {
  return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos;
}

bool is_reserved_data_name(const std::string& name) { return name == "ppd5"; }

std::optional<std::string> user_directory(const std::string& user) {
  if (!is_safe_path_name(user) || is_reserved_data_name(user)) return std::nullopt;
  return std::string(data_root()) + "/" + user;
}

std::optional<std::string> settings_file_path(const std::string& user) {
  auto dir = user_directory(user);
  if (!dir) return std::nullopt;
  return *dir + "/Settings";
}

std::optional<std::string> printer_config_path(const std::string& user, const std::string& printer) {
  auto dir = user_directory(user);
  if (!dir || !is_safe_path_name(printer)) return std::nullopt;
  return *dir + "/" + printer + ".cfg";
}

std::optional<uid_t> account_uid(const std::string& user) {
  if (user.empty()) return std::nullopt;
  struct passwd pw;
  struct passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (getpwnam_r(user.c_str(), &pw, buffer.data(), buffer.size(), &found) != 0 || !found)
    return std::nullopt;
  return found->pw_uid;
}

namespace {

bool owned_and_private(const struct stat& st, uid_t uid) {
  return st.st_uid == uid && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

std::string path_directory(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string path_name(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

int open_trusted_directory(const std::string& path, uid_t uid) {
  int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || !owned_and_private(st, uid)) {
    close(fd);
    return -1;
  }
  return fd;
}

int open_trusted_file(int dir, const std::string& name, uid_t uid, struct stat* st) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer before the type check below.
  int fd = openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (fstat(fd, st) != 0 || !S_ISREG(st->st_mode) || !owned_and_private(*st, uid)) {
    close(fd);
    return -1;
  }
  return fd;
}

UserFileRead read_trusted_user_file(const std::string& path, const std::string& user, std::string& text) {
  text.clear();

  // The account is looked up only once there is a file to check it against: most jobs come
  // without one, and asking the name services about a user this system does not know (a job
  // sent from another computer) costs milliseconds.
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return UserFileRead::Missing;
  auto uid = account_uid(user);
  if (!uid) return UserFileRead::Missing;

  // The directory must belong to the user as well, otherwise someone else could replace the
  // file inside it; it is opened without following a link and the file is opened in it, so
  // neither can be swapped between the checks and the read.
  int dir = open_trusted_directory(path_directory(path), *uid);
  if (dir < 0) return UserFileRead::Missing;
  int fd = open_trusted_file(dir, path_name(path), *uid, &st);
  close(dir);
  if (fd < 0) return UserFileRead::Missing;
  if (static_cast<unsigned long long>(st.st_size) > kUserFileMax) {
    close(fd);
    return UserFileRead::TooLarge;
  }

  // The buffer starts one byte past the size fstat gave, so a file that grew since is noticed,
  // and grows up to one byte past the limit, so one that grew too far is caught. (Sizing it at
  // the limit zeroed a megabyte, a page fault for each 4 KB, for every file of a few lines.)
  text.resize(static_cast<size_t>(st.st_size) + 1);
  size_t used = 0;
  for (;;) {
    if (used == text.size()) {
      if (text.size() > kUserFileMax) break;
      text.resize(std::min(2 * text.size(), kUserFileMax + 1));
    }
    ssize_t n = read(fd, text.data() + used, text.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    used += static_cast<size_t>(n);
  }
  close(fd);
  if (used > kUserFileMax) {
    text.clear();
    return UserFileRead::TooLarge;
  }
  text.resize(used);
  return UserFileRead::Read;
}

}  // namespace norvik
