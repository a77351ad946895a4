/*
 * Builds the filters' login settings from the job's printer settings, with each text capped at
 * 1023 bytes and the password kept as a stored value until it is decrypted here.
 */
#include "ledgerline.h"

#include "settings_file.h"
#include "stored_value.h"

namespace norvik {

// A missing setting reads as the empty string, and a longer value is cut to its first 1023 bytes.
static std::string setting_text(const JobArgs& args, const char* key) {
  auto value = read_printer_setting(args, key);
  if (!value) return "";
  if (value->size() > 1023) value->resize(1023);
  return *value;
}

LedgerlineSettings read_ledgerline_settings(const JobArgs& args) {
  LedgerlineSettings s;
  s.enabled = setting_text(args, "QLV_enabled") == "ON";
  auto notify = read_printer_setting(args, "QLV_notify");
  s.notify_conflicts = notify && *notify != "ON";
  s.block_on_conflict = setting_text(args, "QLV_blocking") == "ON";
  s.server = setting_text(args, "QLV_server");
  s.port = setting_text(args, "QLV_port");
  s.username = setting_text(args, "QLV_username");
  // The password is kept as a stored value, never in clear.
  auto stored = setting_text(args, "QLV_password");
  // An empty stored value leaves the password at its initial value; a value that fails to decrypt
  // gives an empty password.
  if (!stored.empty()) s.password = decrypt_stored_value(stored).value_or("");
  // The job's user gets the same 1023-byte cap as the settings.
  s.job_user = args.user.substr(0, 1023);
  return s;
}

}  // namespace norvik
