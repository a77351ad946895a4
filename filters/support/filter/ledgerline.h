// Records of the Ledgerline print-management connection: the settings the Print Panel stored
// in the printer configuration file, and the user's job policy returned by the server.
#pragma once

#include <cstddef>
#include <string>

#include "job_args.h"
#include "user_config.h"

namespace norvik {

struct LedgerlineSettings {
  bool enabled = false;            // QLV_enabled is "ON"
  bool notify_conflicts = false;   // QLV_notify present and not "ON"
  bool block_on_conflict = false;  // QLV_blocking is "ON"
  std::string server;              // QLV_server
  std::string port;                // QLV_port
  std::string username;            // QLV_username
  std::string password;            // QLV_password, decrypted from its stored value
  std::string job_user;            // the job's user name
};

struct LedgerlinePolicy {
  std::string version;
  std::string driver_user;
  std::string password_token;
  bool full_color_print = false;
  bool mono_print = false;
  bool scan = false;
  bool eco_print_restriction = false;
  bool duplex_restriction = false;
  bool credit_accounting = false;
  int credit_minimum = 0;
  int credit_remaining = 0;
  bool quota_accounting = false;
  int total_pages_block = 0;
  int color_block = 0;
  std::string user_token;
};

// The connection settings of the job's printer configuration file. Texts are cut to 1023
// bytes; absent keys leave the switches off and the texts empty.
LedgerlineSettings read_ledgerline_settings(const UserConfig& config, const JobArgs& args);

// Longest PJL line the filters write for a login value, line end included.
constexpr size_t kMaxPjlLoginLine = 255;

// True when the password token can be written whole into `@PJL SET KLOGINPWD="<token>"` with a
// CR LF line end in kMaxPjlLoginLine bytes, and is printable ASCII without a double quote (which
// the PJL clean-up would remove). A token that does not fit must refuse the job with an ERROR
// line: a cut or altered token fails at the device without a word to the user.
bool ledgerline_token_fits(const std::string& token);

// True when the texts the server sent for the printer's login commands (the password token and
// the driver-access user name) are usable as they are: the token fits (above) and the name is
// printable ASCII without a double quote. A reply whose JSON held a NUL character gives a text
// that is not (see parse_login_reply), so such a job is refused instead of sending a cut token.
bool ledgerline_policy_fits(const LedgerlinePolicy& policy);

// The ERROR text of a job refused because ledgerline_policy_fits is false.
constexpr const char* kLedgerlineLoginUnusable =
    "The Ledgerline login for this job cannot be sent to the printer (the server's password token or user name "
    "is too long or not printable ASCII); the job was not printed.";

}  // namespace norvik
