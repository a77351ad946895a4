// The PDF filter's side of the Ledgerline check and the usage report: the job's facts as the
// policy rules see them (the record's colour and duplex fields, and its paper), the policy's
// changes applied to the record, and the usage report of the job.
#pragma once

#include "job_policy.h"
#include "pdf_job.h"
#include "usage_report.h"

namespace norvik::pdf {

// The facts of the record for the policy rules: colour when monochrome is 0, one-sided when
// duplex is 0, and the duplex rule only for paper that can be printed two-sided.
JobFacts pdf_policy_facts(const PdfJob& job);

// Applies an allowing decision: monochrome sets monochrome to 1; duplex sets duplex to long
// edge (2) when it is 0 and keeps a short-edge job as it is.
void pdf_apply_policy_decision(PdfJob& job, const PolicyDecision& decision);

// The usage report of the record as it prints (after the check): its duplex and colour, staple
// and punch, job accounting when the account ID is neither empty nor "Default", user login when
// a login name is set, DorEzuva always off, language PDF.
UsageReport pdf_usage_report(const PdfJob& job);

}  // namespace norvik::pdf
