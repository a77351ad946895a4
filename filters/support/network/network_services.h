// The filters' Ledgerline check and usage report, run by the network module (network_module.h),
// which is loaded from NORVIK_NETWORK_MODULE the first time a job needs it.
#pragma once

#include <optional>
#include <string>

#include "ledgerline_check.h"
#include "network_module.h"
#include "usage_report.h"

namespace norvik::network {

// run_ledgerline_check() of the module. Without a usable module the check has no policy and
// the job is refused, as when the server cannot be reached, after an ERROR line saying why.
LedgerlineCheck run_ledgerline_check(const LedgerlineSettings& settings, const JobFacts& job, FilterKind kind);

// The check as every filter runs it before it writes anything: the password is wiped once the
// module has used it, and a job the policy refuses ("QLV settings have stopped printing") or a
// policy the job lines cannot carry (an ERROR line) gives nothing, so the filter ends the job.
// Otherwise the check, whose decision the filter applies to its job.
std::optional<LedgerlineCheck> admit_ledgerline_job(LedgerlineSettings& settings, const JobFacts& job,
                                                    FilterKind kind);

// send_usage_report() of the module; without a usable module nothing is sent (a DEBUG line).
void send_usage_report(const UsageReport& report);

// Loads the module at `path` and returns its table, or nothing with the reason in `why`: no
// such file, not a shared object, or not the module of this build (no table, another ABI).
const NetworkModule* load_network_module(const char* path, std::string* why);

}  // namespace norvik::network
