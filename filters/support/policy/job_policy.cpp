#include "job_policy.h"

namespace norvik {

namespace {

// The working state of one evaluation.
struct Evaluation {
  std::string message;
  bool conflict = false;
  bool silent_refusal = false;
};

// How a broken restriction is handled, by the user's choices.
enum class Handling { Report, Refuse, Comply };

Handling handling_for(const LedgerlineSettings& settings) {
  if (settings.notify_conflicts) return Handling::Report;
  if (settings.block_on_conflict) return Handling::Refuse;
  return Handling::Comply;
}

// Reports or refuses a broken restriction; true when the job is to be made to comply instead.
bool handle_conflict(Evaluation& eval, Handling handling, const char* text) {
  switch (handling) {
    case Handling::Report:
      eval.message += text;
      eval.conflict = true;
      return false;
    case Handling::Refuse:
      eval.silent_refusal = true;
      return false;
    case Handling::Comply:
      return true;
  }
  return false;
}

}  // namespace

PolicyDecision check_job_against_policy(const JobFacts& job, const LedgerlinePolicy* policy,
                                        const LedgerlineSettings& settings, FilterKind kind) {
  PolicyDecision decision;
  if (!policy) return decision;

  Evaluation eval;
  const Handling handling = handling_for(settings);
  bool colour = job.colour;

  // 1. Colour.
  if (policy->full_color_print && job.colour) {
    if (kind == FilterKind::Raster) {
      eval.message += "\nColor Mode";
      eval.conflict = true;
    } else if (handle_conflict(eval, handling, "\nColor Mode")) {
      decision.make_monochrome = true;
      colour = false;
    }
  }

  // 2. Duplex. The PostScript filter takes the compliant branch whenever the job is not
  // reported or refused, a two-sided job included.
  if (policy->duplex_restriction && job.duplex_rule_applies) {
    if (job.one_sided) {
      decision.make_duplex = handle_conflict(eval, handling, "\nDuplex");
    } else if (kind == FilterKind::PostScript) {
      decision.make_duplex = true;
    }
  }

  // 3. DorEzuva, PostScript only; its compliant branch is taken for a job already on as well.
  if (kind == FilterKind::PostScript && policy->eco_print_restriction && job.eco_rule_applies) {
    if (!job.eco_on) decision.force_eco = handle_conflict(eval, handling, "\nDorezuva");
    else decision.force_eco = true;
  }

  // 4. Credit.
  if (policy->credit_accounting && policy->credit_minimum >= policy->credit_remaining) {
    eval.message = "Credit";
    eval.conflict = true;
  }

  // 5. Quota: all printing blocked, or colour printing blocked for a colour job.
  if (policy->quota_accounting &&
      (policy->total_pages_block == 1 || policy->color_block == 1 ||
       ((policy->total_pages_block == 2 || policy->color_block == 2) && colour))) {
    eval.message = "Quota";
    eval.conflict = true;
  }

  // 6. Monochrome printing forbidden: nothing may print.
  if (policy->mono_print) {
    eval.message = "Printer";
    eval.conflict = true;
  }

  if (eval.conflict) {
    decision.notification = eval.message + " " + settings.job_user;
    decision.allowed = false;
  } else {
    decision.allowed = !eval.silent_refusal;
  }
  if (!decision.allowed) decision.make_monochrome = decision.make_duplex = decision.force_eco = false;
  return decision;
}

}  // namespace norvik
