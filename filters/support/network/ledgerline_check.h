// The Ledgerline step of a filter, the same in all three: log in, evaluate the policy against
// the job, tell the user when the policy says so. What each filter does before and after:
//
//   LedgerlineSettings settings = read_ledgerline_settings(config, args);
//   if (settings.enabled) {
//     JobFacts facts = ...;                        // from the filter's own job model
//     LedgerlineCheck check = run_ledgerline_check(settings, facts, FilterKind::...);
//     if (!check.decision.allowed) { /* WARNING line, nothing on standard output, status 1 */ }
//     /* apply check.decision to the job record; write the login lines with
//        settings.username and check.policy->password_token (see ledgerline_token_fits) */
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

// Longest PJL line the filters write for a login value, line end included.
constexpr size_t kMaxPjlLoginLine = 255;

// True when the password token can be written whole into `@PJL SET KLOGINPWD="<token>"` with a
// CR LF line end in kMaxPjlLoginLine bytes, and has no double quote or control character (which
// the PJL clean-up would remove). A token that does not fit must refuse the job with an ERROR
// line: a cut or altered token fails at the device without a word to the user.
bool ledgerline_token_fits(const std::string& token);

}  // namespace norvik
