/*
 * Turns the Ledgerline keys of a printer configuration into LedgerlineSettings and checks the
 * server's login texts before they go into PJL lines; both checks share one test for printable
 * ASCII without a double quote.
 */
#include "ledgerline.h"

#include <cstring>

#include "stored_value.h"

namespace norvik {

namespace {

std::string setting_text(const UserConfig& config, const char* key) {
  auto value = config.get(key);
  if (!value) return "";
  if (value->size() > 1023) value->resize(1023);
  return *value;
}

}  // namespace

LedgerlineSettings read_ledgerline_settings(const UserConfig& config, const JobArgs& args) {
  LedgerlineSettings s;
  s.enabled = setting_text(config, "QLV_enabled") == "ON";
  auto notify = config.get("QLV_notify");
  // Read uncut and without setting_text, so a present but empty or "OFF" QLV_notify still turns
  // notification on.
  s.notify_conflicts = notify && *notify != "ON";
  s.block_on_conflict = setting_text(config, "QLV_blocking") == "ON";
  s.server = setting_text(config, "QLV_server");
  s.port = setting_text(config, "QLV_port");
  s.username = setting_text(config, "QLV_username");
  // The password is kept as a stored value, never in clear.
  auto stored = setting_text(config, "QLV_password");
  // A stored value that fails to decrypt leaves the password empty.
  if (!stored.empty()) s.password = decrypt_stored_value(stored).value_or("");
  s.job_user = args.user.substr(0, 1023);
  return s;
}

namespace {

bool printable_ascii_unquoted(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7e || c == '"') return false;
  return true;
}

}  // namespace

bool ledgerline_token_fits(const std::string& token) {
  // The frame is 23 bytes, so a token may have at most 255 - 23 = 232.
  const size_t frame = strlen("@PJL SET KLOGINPWD=\"\"\r\n");
  return token.size() + frame <= kMaxPjlLoginLine && printable_ascii_unquoted(token);
}

bool ledgerline_policy_fits(const LedgerlinePolicy& policy) {
  return ledgerline_token_fits(policy.password_token) && printable_ascii_unquoted(policy.driver_user);
}

}  // namespace norvik
