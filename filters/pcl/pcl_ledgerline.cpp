/*
 * Reads the merged job option list to describe the job to the print-management rules and to the
 * usage report, and writes the policy's duplex change back into that list. The facts are taken
 * before the decision is applied and the report after it, so the report's duplex follows any
 * change the policy made.
 */
#include "pcl_ledgerline.h"

#include <cstring>
#include <string>

namespace norvik::pcl {

namespace {

bool option_equals(const PclJob& job, const char* name, const char* value) {
  const char* v = job.options.get(name);
  return v && strcmp(v, value) == 0;
}

// 0 when the option is `off_a` or `off_b`, 1 for any other value, unknown when it is absent.
int off_or_on(const PclJob& job, const char* name, const char* off_a, const char* off_b) {
  const char* v = job.options.get(name);
  if (!v) return kUsageUnknown;
  // Comparisons are case-sensitive, so a lower-case "off" counts as on.
  return strcmp(v, off_a) == 0 || strcmp(v, off_b) == 0 ? 0 : 1;
}

}  // namespace

std::optional<bool> raster_colour_job(const PclJob& job) {
  if (option_equals(job, "ColorModel", "RGB") || option_equals(job, "ColorModel", "CMYK")) return true;
  if (option_equals(job, "ColorModel", "Gray") || option_equals(job, "ColorModel", "Mono")) return false;
  return std::nullopt;
}

JobFacts pcl_policy_facts(const PclJob& job) {
  JobFacts facts;
  // An unknown colour model reaches the rules as not colour.
  facts.colour = raster_colour_job(job).value_or(false);
  const char* duplex = job.options.get("Duplex");
  // A booklet on a finisher model counts as two-sided whatever Duplex says.
  facts.one_sided = (!duplex || strcmp(duplex, "None") == 0) && !(job.sfp && job.booklet);
  facts.duplex_rule_applies = true;
  facts.eco_rule_applies = false;
  return facts;
}

void pcl_apply_policy_decision(PclJob& job, const PolicyDecision& decision) {
  if (decision.make_duplex) job.options.add("Duplex", "DuplexNoTumble");
}

UsageReport pcl_usage_report(const PclJob& job, const std::string& model_name) {
  UsageReport report;
  report.user = job.args.user;
  report.model = model_name;
  // Any other Duplex value, or none at all, leaves report.duplex as the report was built.
  if (option_equals(job, "Duplex", "None")) report.duplex = 0;
  else if (option_equals(job, "Duplex", "DuplexNoTumble")) report.duplex = 1;
  else if (option_equals(job, "Duplex", "DuplexTumble")) report.duplex = 2;
  // Colour is coded 0 and grey is coded 1, the reverse of the boolean.
  if (auto colour = raster_colour_job(job)) report.colour = *colour ? 0 : 1;
  report.eco = off_or_on(job, "Ecop", "Off", "None");
  report.language = 1;
  // With the same value given twice, "None" is the only off value for staple and punch.
  report.staple = off_or_on(job, "Stpl", "None", "None");
  report.punch = off_or_on(job, "Pnch", "None", "None");
  report.accounting = job.config.has("CustomAccountID") ? 1 : 0;
  report.user_login = job.config.has("UserLoginName") ? 1 : 0;
  return report;
}

}  // namespace norvik::pcl
