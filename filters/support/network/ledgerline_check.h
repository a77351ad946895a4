// The Ledgerline step of a filter, the same in all three: log in, evaluate the policy against
// the job, tell the user when the policy says so. What each filter does before and after:
//
//   LedgerlineSettings settings = read_ledgerline_settings(config, args);
//   if (settings.enabled) {
//     JobFacts facts = ...;                        // from the filter's own job model
//     LedgerlineCheck check = network::run_ledgerline_check(settings, facts, FilterKind::...);
//                                                    // (network_services.h: loads the module)
//     if (!check.decision.allowed) { /* WARNING line, nothing on standard output, status 1 */ }
//     /* apply check.decision to the job record; write the login lines with
//        settings.username and check.policy->password_token
//        (see ledgerline_token_fits in ledgerline.h) */
//   }
#pragma once

#include <optional>
#include <string>

#include "job_policy.h"
#include "ledgerline.h"

namespace norvik {

struct LedgerlineCheck {
  std::optional<LedgerlinePolicy> policy;  // nothing when the login failed
  PolicyDecision decision;                 // refused when there is no policy
};

// Logs in (ledgerline_login), evaluates the policy (check_job_against_policy) and sends the
// decision's desktop notification. A notification that cannot be delivered is reported on
// standard error and changes nothing: a notified job is refused either way.
LedgerlineCheck run_ledgerline_check(const LedgerlineSettings& settings, const JobFacts& job, FilterKind kind);

// The check when there is no policy to check against (the login or the network module
// failed): the job is refused, as the policy rules refuse a job without a policy.
inline LedgerlineCheck check_without_policy(const LedgerlineSettings& settings, const JobFacts& job, FilterKind kind) {
  LedgerlineCheck check;
  check.decision = check_job_against_policy(job, nullptr, settings, kind);
  return check;
}

}  // namespace norvik
