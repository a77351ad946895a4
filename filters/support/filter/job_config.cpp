/*
 * Decides whose per-user printer configuration a job may read, and reads it. A debug run,
 * recognised from the printer argument, takes the user from USER and the printer from the PPD
 * path, and counts as authenticated; otherwise the job's user must equal AUTH_USERNAME.
 * load_job_config builds the path, then checks authentication, then reads, so a job that fails the
 * check never opens a file.
 */
#include "job_config.h"

#include <cstdio>
#include <cstdlib>

#include "cups_message.h"
#include "settings_file.h"
#include "user_files.h"

namespace norvik {

namespace {

bool is_debug_run(const JobArgs& args, DebugRuns debug) {
  return debug == DebugRuns::Allowed &&
         (args.printer.empty() || args.printer.find("./norfilter_pcl") != std::string::npos);
}

// "/etc/cups/ppd/Office.ppd" gives "Office".
std::string printer_from_ppd_path(const char* ppd) {
  std::string name = ppd ? ppd : "";
  auto slash = name.rfind('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  auto dot = name.find('.');
  // The first dot cuts: "Office.v2.ppd" gives "Office".
  if (dot != std::string::npos) name = name.substr(0, dot);
  return name;
}

}  // namespace

bool job_user_authenticated(const JobArgs& args, DebugRuns debug) {
  if (is_debug_run(args, debug)) return true;
  const char* authenticated = getenv("AUTH_USERNAME");
  // An unset or empty AUTH_USERNAME never matches, not even an empty job user.
  return authenticated && *authenticated && args.user == authenticated;
}

std::string job_config_user(const JobArgs& args, DebugRuns debug) {
  if (is_debug_run(args, debug)) {
    const char* user = getenv("USER");
    // With USER unset the name is empty.
    return user ? user : "";
  }
  return args.user;
}

std::optional<std::string> job_config_path(const JobArgs& args, DebugRuns debug) {
  if (is_debug_run(args, debug)) {
    const char* ppd = getenv("PPD");
    stderr_printf("PPD: %s", ppd ? ppd : "(null)");
    return printer_config_path(job_config_user(args, debug), printer_from_ppd_path(ppd));
  }
  return printer_config_path(args.user, args.printer);
}

UserConfig load_job_config(const JobArgs& args, DebugRuns debug) {
  auto path = job_config_path(args, debug);
  if (!path) return UserConfig();
  if (!job_user_authenticated(args, debug)) {
    cups_message(MessageLevel::Debug,
                 "The scheduler did not authenticate the job's user \"%s\"; that user's printer settings and stored "
                 "logins are not used for this job.",
                 args.user.c_str());
    return UserConfig();
  }
  UserFileRead status;
  UserConfig config = UserConfig::read(*path, job_config_user(args, debug), &status);
  if (status == UserFileRead::TooLarge)
    cups_message(MessageLevel::Warning, "The printer configuration file %s is larger than %zu bytes and is ignored.",
                 path->c_str(), kUserFileMax);
  return config;
}

bool job_usage_consent(const JobArgs& args) {
  // Ignored keeps a debug run from granting consent, and the consent read is always that of
  // argv[2], never of USER.
  return job_user_authenticated(args, DebugRuns::Ignored) && read_usage_consent(args.user);
}

std::optional<std::string> read_printer_setting(const JobArgs& args, const std::string& key, DebugRuns debug) {
  // Each call reads and checks the file anew, repeating any warning or debug line.
  return load_job_config(args, debug).get(key);
}

}  // namespace norvik
