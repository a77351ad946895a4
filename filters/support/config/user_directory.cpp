/*
 * Checks and prepares the running account's directory under the data root. own_directory_state
 * inspects the entry without following a link. ensure_own_directory returns at once when it is
 * Ready or Unusable; otherwise it runs the helper through pkexec and checks the state again. The
 * helper's combined output, kept up to about 8 KB, becomes the caller's error text.
 */
#include "user_directory.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "system_settings.h"
#include "user_files.h"

extern char** environ;

namespace norvik {

OwnDirectoryState own_directory_state(const std::string& user) {
  // A name that is empty, starts with ".", contains "/" or is reserved is refused before any file
  // system call.
  if (!is_safe_path_name(user) || is_reserved_data_name(user)) return OwnDirectoryState::Unusable;
  int root = open(data_root(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (root < 0) return OwnDirectoryState::Missing;
  struct stat st;
  OwnDirectoryState state;
  // Ready needs a real directory owned by the effective user with no group or other write bit; a
  // link, a file or someone else's directory counts as NotOurs.
  if (fstatat(root, user.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) state = OwnDirectoryState::Missing;
  else if (S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0)
    state = OwnDirectoryState::Ready;
  else state = OwnDirectoryState::NotOurs;
  close(root);
  return state;
}

bool run_user_directory_helper(std::string* error) {
  const std::string helper = NORVIK_USER_DIRECTORY_HELPER;
  std::vector<std::string> args;
  std::vector<std::string> env;
  // As root, any inherited PKEXEC_UID is dropped and replaced by 0, so the helper acts for root as
  // it would for a pkexec caller.
  if (geteuid() == 0) {
    // Root needs nobody's leave; the helper learns the account as from pkexec.
    args = {helper};
    for (char** e = environ; *e; e++)
      if (strncmp(*e, "PKEXEC_UID=", 11) != 0) env.emplace_back(*e);
    env.push_back("PKEXEC_UID=0");
  } else {
    args = {"pkexec", helper};
    for (char** e = environ; *e; e++) env.emplace_back(*e);
  }
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  // The helper's messages (standard output and error) are collected for the caller.
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    if (error) *error = strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end is closed so that read returns end-of-file once the helper
  // and its children have exited.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    if (error) *error = std::string("cannot start ") + argv[0] + ": " + strerror(spawned);
    return false;
  }

  std::string output;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // When the 60-second deadline passes, the helper is killed and the note is added to its
    // output; the waitpid below then reaps it.
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      output += "(no answer within 60 seconds)";
      break;
    }
    struct pollfd p {fds[0], POLLIN, 0};
    int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    // A poll timeout loops back so that the deadline is checked again.
    if (ready <= 0) continue;
    char buffer[1024];
    ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Output beyond about 8 KB is read and dropped, so the helper never blocks on a full pipe.
    if (output.size() < 8192) output.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  // The exit status is awaited again whenever a signal interrupts waitpid.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!ok && error) {
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    *error = output.empty() ? "the helper failed" : output;
  }
  return ok;
}

bool ensure_own_directory(const std::string& user, std::string* error) {
  switch (own_directory_state(user)) {
    case OwnDirectoryState::Ready:
      return true;
    case OwnDirectoryState::Unusable:
      if (error) *error = "the user name cannot name a settings directory";
      return false;
    case OwnDirectoryState::Missing:
    case OwnDirectoryState::NotOurs:
      break;
  }
  if (!run_user_directory_helper(error)) return false;
  // A successful helper run is not enough; the directory must now pass the same check as before.
  if (own_directory_state(user) == OwnDirectoryState::Ready) return true;
  if (error) *error = "the settings directory is still not yours (the helper makes the directory of your account only)";
  return false;
}

}  // namespace norvik
