// The Ledgerline job restrictions: whether a job may print under the user's policy, and what
// must change in it first. A pure function of the job's facts, the policy and the user's
// conflict choices; each filter gathers the facts from its own job model and applies the
// decision to its own record (see the comments on JobFacts and PolicyDecision).
#pragma once

#include <string>

#include "ledgerline.h"

namespace norvik {

// The filters differ in how a restriction is applied (see check_job_against_policy).
enum class FilterKind { PostScript, Raster, Pdf };

// What the rules need to know about the job, as each filter sees it.
struct JobFacts {
  // PostScript: the marked ColorModel is "CMYK"; raster: the ColorModel option is "RGB";
  // PDF: the record's colour flag.
  bool colour = false;
  // PostScript: the marked Duplex choice is "None"; raster: the Duplex option is "None";
  // PDF: the record's duplex is 0.
  bool one_sided = false;
  // Whether the duplex rule looks at the job at all. PostScript: the PPD has a Duplex option and
  // no UI constraint ties Duplex to the marked PageSize or MediaType; raster: always; PDF: the
  // paper size and media type can be printed two-sided.
  bool duplex_rule_applies = true;
  // PostScript only: the PPD has an Ecop option. The raster and PDF filters leave it false.
  bool eco_rule_applies = false;
  // PostScript: the marked Ecop choice is not the off choice.
  bool eco_on = false;
};

// The answer and the changes the filter makes to its record before it prints.
struct PolicyDecision {
  bool allowed = false;
  // Non-empty: the text for the desktop notification (reason, a space, the job's user); the
  // caller sends it whatever the answer.
  std::string notification;
  // The job prints in monochrome. PostScript and PDF: clear the colour flag.
  bool make_monochrome = false;
  // The duplex restriction's compliant branch. PostScript: mark the job as duplex and, when its
  // duplex mode is still 0, set long edge and mark "DuplexNoTumble" on the PPD, remembering
  // whether that marking conflicts; raster: set the Duplex option to "DuplexNoTumble"; PDF: set
  // duplex to long edge when it is 0. (PostScript takes this branch for two-sided jobs too.)
  bool make_duplex = false;
  // PostScript only, the DorEzuva restriction's compliant branch (also taken when DorEzuva is
  // already on): set the DorEzuva-forced flag and mark "On" ("Level3" when Ecop has more than
  // two choices), remembering whether that marking conflicts.
  bool force_eco = false;
};

// Evaluates the policy against the job. Without a policy (the login failed, and already told
// the user) the job is refused and nothing else happens.
//
// A colour, duplex or DorEzuva restriction that the job breaks is, in this order: reported
// (the user wants notifications), refused silently (the user chose "Cancel printing"), or made
// to comply. The raster filter cannot print a colour job in monochrome, so there a colour job
// under the colour restriction is always reported. Credit at or below its minimum, a quota
// block and forbidden monochrome printing always refuse with a report ("Credit", "Quota",
// "Printer"; each later one replaces the text of the earlier ones).
PolicyDecision check_job_against_policy(const JobFacts& job, const LedgerlinePolicy* policy,
                                        const LedgerlineSettings& settings, FilterKind kind);

}  // namespace norvik
