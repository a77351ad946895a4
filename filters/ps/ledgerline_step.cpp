/*
 * Derives the Ledgerline policy facts from the choices marked on the PPD, applies an allowing
 * policy decision to the job record and to those marks, and builds the usage report from the job
 * options with the PPD's defaults behind them. The facts see only what is marked when they are
 * called, and applying a decision marks further choices on the same PPD.
 */
#include "ledgerline_step.h"

#include <string>

namespace norvik::ps {

namespace {

// The off choice of Ecop: "Off", or "None" as the printers' PPDs name it.
bool eco_off(const std::string& choice) { return choice == "Off" || choice == "None"; }

// The job's own option wins, then the PPD's default choice, then `fallback`; with neither a Stpl
// option nor a Stpl default, for instance, the result is "None".
std::string job_or_default(const OptionList& options, const PrinterPpd& ppd, const char* keyword, const char* fallback) {
  if (const char* value = options.get(keyword)) return value;
  return ppd.default_choice(keyword).value_or(fallback);
}

}  // namespace

bool ps_duplex_constrained(const PrinterPpd& ppd) {
  const auto page_size = ppd.marked_choice("PageSize");
  const auto media_type = ppd.marked_choice("MediaType");
  auto names_marked = [&](const std::string& option, const std::string& choice) {
    return (option == "PageSize" && page_size && choice == *page_size) ||
           (option == "MediaType" && media_type && choice == *media_type);
  };
  // Either side of a constraint may name Duplex; the other side must name exactly the marked
  // PageSize or MediaType choice, so a constraint on an unmarked size does not count.
  for (const auto& c : ppd.constraints()) {
    if ((c.option1 == "Duplex" && names_marked(c.option2, c.choice2)) ||
        (c.option2 == "Duplex" && names_marked(c.option1, c.choice1)))
      return true;
  }
  return false;
}

JobFacts ps_policy_facts(const PrinterPpd& ppd) {
  JobFacts facts;
  facts.colour = ppd.marked_choice("ColorModel").value_or("") == "CMYK";
  facts.one_sided = ppd.marked_choice("Duplex").value_or("") == "None";
  facts.duplex_rule_applies = ppd.choice_count("Duplex") > 0 && !ps_duplex_constrained(ppd);
  facts.eco_rule_applies = ppd.choice_count("Ecop") > 0;
  // Without a marked Ecop choice the value counts as "Off", so eco_on stays false.
  facts.eco_on = facts.eco_rule_applies && !eco_off(ppd.marked_choice("Ecop").value_or("Off"));
  return facts;
}

void ps_apply_policy_decision(PsJob& job, PrinterPpd& ppd, const PolicyDecision& decision) {
  if (decision.make_monochrome) job.colour = false;
  if (decision.make_duplex) {
    job.duplex_on = true;
    // Only a job without a duplex mode gets long edge (2); a mode already set is kept and the PPD
    // is not marked again.
    if (job.duplex_mode == 0) {
      job.duplex_mode = 2;
      job.duplex_conflict = ppd.mark_option("Duplex", "DuplexNoTumble");
    }
  }
  if (decision.force_eco) {
    job.eco_forced = true;
    // With three or more Ecop choices "Level3" is marked, otherwise "On".
    job.eco_conflict = ppd.mark_option("Ecop", ppd.choice_count("Ecop") > 2 ? "Level3" : "On");
  }
}

UsageReport ps_usage_report(const JobArgs& args, const OptionList& job_options, const PrinterPpd& ppd,
                            const UserConfig& config) {
  UsageReport report;
  report.user = args.user;
  report.model = ppd.model_name();
  const std::string duplex = job_or_default(job_options, ppd, "Duplex", "");
  // Any other value, including the empty fallback, leaves report.duplex as the report was built.
  if (duplex == "None") report.duplex = 0;
  else if (duplex == "DuplexNoTumble") report.duplex = 1;
  else if (duplex == "DuplexTumble") report.duplex = 2;
  const std::string colour = job_or_default(job_options, ppd, "ColorModel", "Gray");
  if (colour == "CMYK") report.colour = 0;
  else if (colour == "Gray") report.colour = 1;
  // DorEzuva is reported only when the job or the PPD names Ecop at all.
  if (job_options.has("Ecop") || ppd.default_choice("Ecop"))
    report.eco = eco_off(job_or_default(job_options, ppd, "Ecop", "")) ? 0 : 1;
  report.language = 0;
  report.staple = job_or_default(job_options, ppd, "Stpl", "None") == "None" ? 0 : 1;
  report.punch = job_or_default(job_options, ppd, "Pnch", "None") == "None" ? 0 : 1;
  report.accounting = config.has("CustomAccountID") ? 1 : 0;
  report.user_login = config.has("UserLoginName") ? 1 : 0;
  return report;
}

}  // namespace norvik::ps
