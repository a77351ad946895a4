/*
 * Copies the six CUPS filter arguments into a JobArgs and checks a user name against the machine's
 * accounts.
 */
#include "job_args.h"

#include "user_files.h"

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

bool is_local_account(const std::string& user) { return account_uid(user).has_value(); }

}  // namespace norvik
