// The CUPS filter arguments of one job, shared by the three filters.
#pragma once

#include <string>

namespace norvik {

struct JobArgs {
  std::string printer;  // argv[0]: queue name (empty in debug runs of the PDF filter)
  std::string job_id;   // argv[1]
  std::string user;     // argv[2]
  std::string title;    // argv[3]
  std::string copies;   // argv[4], used only as text
  std::string options;  // argv[5]: the raw option text
};

// Fills the record from a CUPS filter argument vector of at least six entries.
JobArgs job_args_from_argv(char* argv[]);

// True when `user` names an account of this machine (the password database knows it).
bool is_local_account(const std::string& user);

}  // namespace norvik
