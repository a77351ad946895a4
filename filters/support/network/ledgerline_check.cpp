/*
 * Runs a filter's policy step inside the network module: it logs in, checks the job against the
 * policy (or against none), then sends the decision's notification if the decision carries one.
 */
#include "ledgerline_check.h"

#include "cups_message.h"
#include "desktop_notification.h"
#include "ledgerline_login.h"

namespace norvik {

LedgerlineCheck run_ledgerline_check(const LedgerlineSettings& settings, const JobFacts& job, FilterKind kind) {
  LedgerlineCheck check;
  check.policy = ledgerline_login(settings);
  check.decision = check_job_against_policy(job, check.policy ? &*check.policy : nullptr, settings, kind);
  // A failed notification leaves only a debug line; the decision stays as it was.
  if (!check.decision.notification.empty() && !notify_desktop(check.decision.notification))
    cups_message(MessageLevel::Debug, "The desktop notification of the policy conflict could not be sent.");
  return check;
}

}  // namespace norvik
