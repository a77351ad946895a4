// norvik-printer-app: the driver suite as a driverless IPP printer (a PAPPL printer
// application). `norvik-printer-app server` runs the service; PAPPL's other sub-commands
// (add, delete, submit, ...) talk to it.
//
// Server options (-o name=value): server-port, listen-hostname (all addresses when not given),
// spool-directory, state-directory, log-file, log-level, auth-service, tls (off: plain IPP only,
// for a service that listens on the loopback address alone).
#include <pappl/pappl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "drivers.h"
#include "job_password.h"
#include "secret_memory.h"

namespace {

const char* option(int num_options, cups_option_t* options, const char* name, const char* fallback) {
  const char* value = cupsGetOption(name, num_options, options);
  return value && *value ? value : fallback;
}

pappl_loglevel_t log_level(const char* name) {
  std::string level = name;
  if (level == "debug") return PAPPL_LOGLEVEL_DEBUG;
  if (level == "info") return PAPPL_LOGLEVEL_INFO;
  if (level == "error") return PAPPL_LOGLEVEL_ERROR;
  if (level == "fatal") return PAPPL_LOGLEVEL_FATAL;
  return PAPPL_LOGLEVEL_WARN;
}

// The system: its port, addresses, spool and state locations from the options, with the
// locations of a system service when none are given.
pappl_system_t* make_system(int num_options, cups_option_t* options, void*) {
  const bool root = getuid() == 0;
  const char* tmp = getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp";
  std::string spool = option(num_options, options, "spool-directory",
                             root ? "/var/spool/norvik-printer-app" : (std::string(tmp) + "/norvik-printer-app").c_str());
  std::string state_dir = option(num_options, options, "state-directory", root ? "/var/lib/norvik-printer-app" : tmp);
  const int port = atoi(option(num_options, options, "server-port", "8000"));
  const char* log_file = option(num_options, options, "log-file", "syslog");
  const char* auth = cupsGetOption("auth-service", num_options, options);
  mkdir(spool.c_str(), 0700);
  mkdir(state_dir.c_str(), 0700);

  pappl_soptions_t soptions =
      PAPPL_SOPTIONS_MULTI_QUEUE | PAPPL_SOPTIONS_WEB_INTERFACE | PAPPL_SOPTIONS_WEB_LOG | PAPPL_SOPTIONS_WEB_SECURITY;
  if (std::string(option(num_options, options, "tls", "on")) == "off") soptions |= PAPPL_SOPTIONS_NO_TLS;
  pappl_system_t* system = papplSystemCreate(soptions,
      "Norvik Printer Application", port, "_print,_universal", spool.c_str(), log_file,
      log_level(option(num_options, options, "log-level", "warn")), auth, false);
  if (!system) return nullptr;
  if (!papplSystemAddListeners(system, cupsGetOption("listen-hostname", num_options, options))) {
    papplSystemDelete(system);
    return nullptr;
  }

  int count = 0;
  pappl_pr_driver_t* drivers = norvik::app::driver_list(&count);
  papplSystemSetPrinterDrivers(system, count, drivers, nullptr, nullptr, norvik::app::driver_callback, nullptr);
  papplSystemSetFooterHTML(system, "Norvik printer driver suite");
  // Private-print access codes (job-password) leave memory when their job ends.
  papplSystemSetEventCallback(system, norvik::app::drop_job_password, nullptr);

  // PAPPL's state file: printers, defaults and settings kept across restarts.
  static std::string state_file;
  state_file = state_dir + "/norvik-printer-app.state";
  if (!papplSystemLoadState(system, state_file.c_str())) papplSystemSetDNSSDName(system, "Norvik Printer Application");
  papplSystemSetSaveCallback(system, reinterpret_cast<pappl_save_cb_t>(papplSystemSaveState),
                             const_cast<char*>(state_file.c_str()));
  return system;
}

}  // namespace

int main(int argc, char* argv[]) {
  // IPP clients are not authenticated users of this machine: the filter cores must never take
  // a user's settings, stored logins or print-management password for their jobs, nor a PPD
  // other than the model's.
  unsetenv("AUTH_USERNAME");
  unsetenv("PPD");
  unsetenv("USER");
  // The service holds clients' private-print access codes for their jobs: no core dumps, and no
  // reading of its memory by other processes of its account.
  norvik::keep_secrets_out_of_dumps();

  if (!norvik::app::load_models(NORVIK_PRINTER_APP_MODELS)) return 1;
  int count = 0;
  pappl_pr_driver_t* drivers = norvik::app::driver_list(&count);
  return papplMainloop(argc, argv, NORVIK_VERSION, nullptr, count, drivers, nullptr, norvik::app::driver_callback,
                       nullptr, nullptr, make_system, nullptr, nullptr);
}
