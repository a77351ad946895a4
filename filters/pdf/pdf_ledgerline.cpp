/*
 * Translates the PDF job record for the Ledgerline check: pdf_policy_facts gives the rules their
 * view of the record, pdf_apply_policy_decision writes an allowing decision back into it, and
 * pdf_usage_report reads the record after that, so the report describes the job as it prints.
 */
#include "pdf_ledgerline.h"

#include "pdf_options.h"

namespace norvik::pdf {

JobFacts pdf_policy_facts(const PdfJob& job) {
  JobFacts facts;
  facts.colour = job.monochrome == 0;
  facts.one_sided = job.duplex == 0;
  facts.duplex_rule_applies = !pdf_job_on_special_media(job);
  facts.eco_rule_applies = false;
  return facts;
}

void pdf_apply_policy_decision(PdfJob& job, const PolicyDecision& decision) {
  if (decision.make_monochrome) job.monochrome = 1;
  // A short-edge job (1) is already two-sided, so only a one-sided job (0) is turned to long edge
  // (2).
  if (decision.make_duplex && job.duplex == 0) job.duplex = 2;
}

UsageReport pdf_usage_report(const PdfJob& job) {
  UsageReport report;
  report.user = job.user;
  report.model = job.model_name;
  // The record codes short edge as 1 and long edge as 2; the report the other way round.
  if (job.duplex == 0) report.duplex = 0;
  else if (job.duplex == 2) report.duplex = 1;
  else if (job.duplex == 1) report.duplex = 2;
  report.colour = job.monochrome == 1 ? 1 : 0;
  report.eco = 0;
  report.language = 2;
  report.staple = job.staple != 0 ? 1 : 0;
  report.punch = job.punch != 0 ? 1 : 0;
  report.accounting = !job.account_id.empty() && job.account_id != "Default" ? 1 : 0;
  report.user_login = job.login_user.empty() ? 0 : 1;
  return report;
}

}  // namespace norvik::pdf
