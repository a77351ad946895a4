#include "ledgerline_check.h"

#include <cstring>

#include "cups_message.h"
#include "desktop_notification.h"
#include "ledgerline_login.h"

namespace norvik {

LedgerlineCheck run_ledgerline_check(const LedgerlineSettings& settings, const JobFacts& job, FilterKind kind) {
  LedgerlineCheck check;
  check.policy = ledgerline_login(settings);
  check.decision = check_job_against_policy(job, check.policy ? &*check.policy : nullptr, settings, kind);
  if (!check.decision.notification.empty() && !notify_desktop(check.decision.notification))
    cups_message(MessageLevel::Debug, "The desktop notification of the policy conflict could not be sent.");
  return check;
}

bool ledgerline_token_fits(const std::string& token) {
  const size_t frame = strlen("@PJL SET KLOGINPWD=\"\"\r\n");
  if (token.size() + frame > kMaxPjlLoginLine) return false;
  for (unsigned char c : token)
    if (c == '"' || c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace norvik
