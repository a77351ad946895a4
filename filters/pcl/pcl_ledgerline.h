// The raster filter's side of the Ledgerline check and the usage report: the job's facts as the
// policy rules see them (the job option list with the PPD's defaults merged in), the policy's
// change applied to that list, and the usage report of the job.
#pragma once

#include <optional>

#include "job_policy.h"
#include "pcl_job.h"
#include "usage_report.h"

namespace norvik::pcl {

// Whether the job prints in colour by its ColorModel option: "RGB" and "CMYK" are colour,
// "Gray" and "Mono" are not; any other value or none at all is not known.
std::optional<bool> raster_colour_job(const PclJob& job);

// The facts of the job for the policy rules. A job is colour when raster_colour_job() says so,
// and one-sided when the job header writes DUPLEX=OFF for it: its Duplex option is "None" or
// absent, and it is not a booklet on a finisher model (always printed two-sided).
JobFacts pcl_policy_facts(const PclJob& job);

// Applies an allowing decision: the duplex restriction's change sets the Duplex option to
// "DuplexNoTumble", so the header's DUPLEX and BINDING lines and the page ends follow it. The
// raster filter never changes colour (a colour job under the colour restriction is refused).
void pcl_apply_policy_decision(PclJob& job, const PolicyDecision& decision);

// The usage report of the job, read after the policy's change: duplex, colour, DorEzuva
// (Ecop "Off" or "None" is off), staple and punch from the option list, job accounting and
// user login from the printer configuration, language PJL. Absent options are not known.
UsageReport pcl_usage_report(const PclJob& job, const std::string& model_name);

}  // namespace norvik::pcl
