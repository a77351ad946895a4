#include "ledgerline.h"

#include <cstring>

#include "stored_value.h"

namespace norvik {

static std::string setting_text(const UserConfig& config, const char* key) {
  auto value = config.get(key);
  if (!value) return "";
  if (value->size() > 1023) value->resize(1023);
  return *value;
}

LedgerlineSettings read_ledgerline_settings(const UserConfig& config, const JobArgs& args) {
  LedgerlineSettings s;
  s.enabled = setting_text(config, "QLV_enabled") == "ON";
  auto notify = config.get("QLV_notify");
  s.notify_conflicts = notify && *notify != "ON";
  s.block_on_conflict = setting_text(config, "QLV_blocking") == "ON";
  s.server = setting_text(config, "QLV_server");
  s.port = setting_text(config, "QLV_port");
  s.username = setting_text(config, "QLV_username");
  // The password is kept as a stored value, never in clear.
  auto stored = setting_text(config, "QLV_password");
  if (!stored.empty()) s.password = decrypt_stored_value(stored).value_or("");
  s.job_user = args.user.substr(0, 1023);
  return s;
}

bool ledgerline_token_fits(const std::string& token) {
  const size_t frame = strlen("@PJL SET KLOGINPWD=\"\"\r\n");
  if (token.size() + frame > kMaxPjlLoginLine) return false;
  for (unsigned char c : token)
    if (c == '"' || c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace norvik
