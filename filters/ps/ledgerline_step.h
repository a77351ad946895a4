// The PostScript filter's side of the Ledgerline check and the usage report: the job's facts as
// the policy rules see them (the choices marked on the PPD), the policy's changes applied to the
// job record, and the usage report of the job.
#pragma once

#include "job_args.h"
#include "job_policy.h"
#include "option_list.h"
#include "printer_ppd.h"
#include "ps_job.h"
#include "usage_report.h"
#include "user_config.h"

namespace norvik::ps {

// True when a UI constraint of the PPD ties Duplex (any choice) to the marked PageSize or the
// marked MediaType choice: such a job is never forced to two-sided printing.
bool ps_duplex_constrained(const PrinterPpd& ppd);

// The facts of the job for the policy rules, from the PPD's marked choices.
JobFacts ps_policy_facts(const PrinterPpd& ppd);

// Applies an allowing decision: monochrome clears the colour flag; duplex marks the job
// two-sided and, when its duplex mode is still 0, sets long edge and marks "DuplexNoTumble" on
// the PPD (a conflict sets the duplex-conflict flag, which makes the media type rule write the
// first MediaType choice); DorEzuva sets the forced flag and marks "On", or "Level3" when Ecop
// has more than two choices (a conflict sets the DorEzuva-conflict flag).
void ps_apply_policy_decision(PsJob& job, PrinterPpd& ppd, const PolicyDecision& decision);

// The usage report of the job: each option is the job option, else the PPD's default choice
// (ColorModel counting as "Gray", Stpl and Pnch as "None" without either).
UsageReport ps_usage_report(const JobArgs& args, const OptionList& job_options, const PrinterPpd& ppd,
                            const UserConfig& config);

}  // namespace norvik::ps
