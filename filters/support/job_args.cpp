/*
 * Copies the six leading filter arguments (printer, job id, user, title, copies, options) into a
 * JobArgs, and checks whether a user name is found in the system's account database.
 */
#include "job_args.h"

#include <pwd.h>

#include <vector>

namespace norvik {

JobArgs job_args_from_argv(char* argv[]) {
  JobArgs args;
  args.printer = argv[0];
  args.job_id = argv[1];
  args.user = argv[2];
  args.title = argv[3];
  args.copies = argv[4];
  args.options = argv[5];
  return args;
}

bool is_local_account(const std::string& user) {
  if (user.empty()) return false;
  struct passwd pw;
  struct passwd* found = nullptr;
  std::vector<char> buffer(16384);
  return getpwnam_r(user.c_str(), &pw, buffer.data(), buffer.size(), &found) == 0 && found != nullptr;
}

}  // namespace norvik
