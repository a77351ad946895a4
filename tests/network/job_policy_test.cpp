// The job restriction rules, per filter: a table of jobs, policies and user choices with the
// answer, the notification and the changes each filter makes.
#include <gtest/gtest.h>

#include "job_policy.h"

namespace norvik {
namespace {

// Notify sets notify_conflicts, Cancel sets block_on_conflict, and Continue leaves both false,
// which the table expects to mean complying with a restriction by changing the job.
enum Choice { Notify, Cancel, Continue };

// Every call enables the feature and sets the job user that each expected notification text ends
// with, after a space.
LedgerlineSettings settings_for(Choice choice) {
  LedgerlineSettings s;
  s.enabled = true;
  s.notify_conflicts = choice == Notify;
  s.block_on_conflict = choice == Cancel;
  s.job_user = "kim";
  return s;
}

// Switches default to off and numbers to zero, so each row's designated initializers name only the
// rules it tests; C++ requires those initializers in this declaration order.
struct Rules {
  bool colour = false, duplex = false, eco = false, mono = false;
  bool credit = false;
  int credit_minimum = 0, credit_remaining = 0;
  bool quota = false;
  int pages_block = 0, colour_block = 0;
};

// Copies the switches onto the policy fields; mono maps to mono_print, which the table treats as
// forbidding monochrome printing, so every job with it is refused.
LedgerlinePolicy policy_for(const Rules& r) {
  LedgerlinePolicy p;
  p.full_color_print = r.colour;
  p.duplex_restriction = r.duplex;
  p.eco_print_restriction = r.eco;
  p.mono_print = r.mono;
  p.credit_accounting = r.credit;
  p.credit_minimum = r.credit_minimum;
  p.credit_remaining = r.credit_remaining;
  p.quota_accounting = r.quota;
  p.total_pages_block = r.pages_block;
  p.color_block = r.colour_block;
  return p;
}

// duplex_applies and eco_applies default to true; false stands for a job the rule skips, as the
// rows for constraints, special media or a PPD without the eco option show.
JobFacts job(bool colour, bool one_sided, bool eco_on = false, bool duplex_applies = true, bool eco_applies = true) {
  JobFacts f;
  f.colour = colour;
  f.one_sided = one_sided;
  f.eco_on = eco_on;
  f.duplex_rule_applies = duplex_applies;
  f.eco_rule_applies = eco_applies;
  return f;
}

// A null policy refuses the job for each filter kind, and the notification stays empty even though
// Notify is chosen.
TEST(JobPolicy, NoPolicyRefusesWithoutAnotherNotification) {
  for (FilterKind kind : {FilterKind::PostScript, FilterKind::Raster, FilterKind::Pdf}) {
    PolicyDecision d = check_job_against_policy(job(false, false), nullptr, settings_for(Notify), kind);
    EXPECT_FALSE(d.allowed);
    EXPECT_EQ(d.notification, "");
  }
}

// Each row expects the allowed flag, the notification text and three change flags. With Notify a
// broken restriction refuses and lists each broken rule after a line feed in the order colour,
// duplex, eco; Cancel refuses silently; Continue allows and sets the change flags.
TEST(JobPolicy, RulesPerFilter) {
  const auto PS = FilterKind::PostScript, RAS = FilterKind::Raster, PDF = FilterKind::Pdf;
  // mono, duplex and eco are compared with make_monochrome, make_duplex and force_eco.
  struct Expected {
    bool allowed;
    const char* notification;
    bool mono, duplex, eco;
  };
  // Exceptions the table expects: raster reports a colour job under both Continue and Cancel,
  // PostScript sets make_duplex even for a job already two-sided, and only PostScript evaluates
  // the eco rule.
  struct Case {
    const char* name;
    FilterKind kind;
    Rules rules;
    JobFacts facts;
    Choice choice;
    Expected expected;
  } cases[] = {
      {"nothing restricted", PS, {}, job(true, true), Notify, {true, "", false, false, false}},
      // Colour.
      {"colour, notify", PS, {.colour = true}, job(true, false), Notify, {false, "\nColor Mode kim", false, false, false}},
      {"colour, cancel", PDF, {.colour = true}, job(true, false), Cancel, {false, "", false, false, false}},
      {"colour, continue", PS, {.colour = true}, job(true, false), Continue, {true, "", true, false, false}},
      {"colour, continue, pdf", PDF, {.colour = true}, job(true, false), Continue, {true, "", true, false, false}},
      {"colour, mono job", PS, {.colour = true}, job(false, false), Notify, {true, "", false, false, false}},
      {"raster colour job always reported", RAS, {.colour = true}, job(true, false), Continue, {false, "\nColor Mode kim", false, false, false}},
      {"raster colour job, cancel chosen", RAS, {.colour = true}, job(true, false), Cancel, {false, "\nColor Mode kim", false, false, false}},
      // Duplex.
      {"duplex, one-sided, notify", PS, {.duplex = true}, job(false, true), Notify, {false, "\nDuplex kim", false, false, false}},
      {"duplex, one-sided, cancel", RAS, {.duplex = true}, job(false, true), Cancel, {false, "", false, false, false}},
      {"duplex, one-sided, continue", RAS, {.duplex = true}, job(false, true), Continue, {true, "", false, true, false}},
      {"duplex, one-sided, continue, pdf", PDF, {.duplex = true}, job(false, true), Continue, {true, "", false, true, false}},
      {"duplex, two-sided, postscript takes the compliant branch", PS, {.duplex = true}, job(false, false), Notify, {true, "", false, true, false}},
      {"duplex, two-sided, raster unchanged", RAS, {.duplex = true}, job(false, false), Continue, {true, "", false, false, false}},
      {"duplex rule skipped (constraint or special media)", PS, {.duplex = true}, job(false, true, false, false), Notify, {true, "", false, false, false}},
      {"duplex rule skipped, pdf special media", PDF, {.duplex = true}, job(false, true, false, false), Continue, {true, "", false, false, false}},
      // DorEzuva, PostScript only.
      {"eco off, notify", PS, {.eco = true}, job(false, false, false), Notify, {false, "\nDorezuva kim", false, false, false}},
      {"eco off, cancel", PS, {.eco = true}, job(false, false, false), Cancel, {false, "", false, false, false}},
      {"eco off, continue", PS, {.eco = true}, job(false, false, false), Continue, {true, "", false, false, true}},
      {"eco already on: compliant branch", PS, {.eco = true}, job(false, false, true), Notify, {true, "", false, false, true}},
      {"eco: PPD without Ecop", PS, {.eco = true}, job(false, false, false, true, false), Notify, {true, "", false, false, false}},
      {"eco not evaluated by raster", RAS, {.eco = true}, job(false, false, false), Notify, {true, "", false, false, false}},
      {"eco not evaluated by pdf", PDF, {.eco = true}, job(false, false, false), Notify, {true, "", false, false, false}},
      // Several restrictions in one message, in rule order.
      {"colour and duplex in one message", PS, {.colour = true, .duplex = true}, job(true, true), Notify,
       {false, "\nColor Mode\nDuplex kim", false, false, false}},
      {"all three in one message", PS, {.colour = true, .duplex = true, .eco = true}, job(true, true, false), Notify,
       {false, "\nColor Mode\nDuplex\nDorezuva kim", false, false, false}},
      {"all three complied with", PS, {.colour = true, .duplex = true, .eco = true}, job(true, true, false), Continue,
       {true, "", true, true, true}},
      // Credit.
      {"credit equal to the minimum", PDF, {.credit = true, .credit_minimum = 10, .credit_remaining = 10}, job(false, false), Continue,
       {false, "Credit kim", false, false, false}},
      {"credit above the minimum", PDF, {.credit = true, .credit_minimum = 10, .credit_remaining = 11}, job(false, false), Continue,
       {true, "", false, false, false}},
      {"credit numbers missing (-1)", PS, {.credit = true, .credit_minimum = -1, .credit_remaining = -1}, job(false, false), Continue,
       {false, "Credit kim", false, false, false}},
      {"credit replaces earlier texts", PS, {.colour = true, .credit = true, .credit_minimum = 5, .credit_remaining = 0}, job(true, false), Notify,
       {false, "Credit kim", false, false, false}},
      {"credit refuses a job a restriction had changed", PS, {.colour = true, .credit = true, .credit_minimum = 5, .credit_remaining = 0},
       job(true, false), Continue, {false, "Credit kim", false, false, false}},
      // Quota.
      {"quota all printing blocked", RAS, {.quota = true, .pages_block = 1}, job(false, false), Continue, {false, "Quota kim", false, false, false}},
      {"quota colour block 1 blocks all", PS, {.quota = true, .colour_block = 1}, job(false, false), Continue, {false, "Quota kim", false, false, false}},
      {"quota colour block, mono job", PS, {.quota = true, .colour_block = 2}, job(false, false), Continue, {true, "", false, false, false}},
      {"quota colour block, colour job", PDF, {.quota = true, .colour_block = 2}, job(true, false), Continue, {false, "Quota kim", false, false, false}},
      {"quota pages block 2, colour job", RAS, {.quota = true, .pages_block = 2}, job(true, false), Continue, {false, "Quota kim", false, false, false}},
      {"quota colour block after the job was made monochrome", PS, {.colour = true, .quota = true, .colour_block = 2}, job(true, false), Continue,
       {true, "", true, false, false}},
      {"quota colour block, raster colour job", RAS, {.quota = true, .colour_block = 2}, job(true, false), Continue, {false, "Quota kim", false, false, false}},
      {"quota wins over credit", PS, {.credit = true, .credit_minimum = 9, .credit_remaining = 1, .quota = true, .pages_block = 1},
       job(false, false), Notify, {false, "Quota kim", false, false, false}},
      // Monochrome printing forbidden: every job, and "Printer" wins.
      {"mono_print, plain job", PDF, {.mono = true}, job(false, false), Continue, {false, "Printer kim", false, false, false}},
      {"mono_print wins over quota and credit", PS, {.mono = true, .credit = true, .credit_minimum = 9, .quota = true, .pages_block = 1},
       job(true, true), Continue, {false, "Printer kim", false, false, false}},
      {"mono_print with a silent refusal still reports", PS, {.duplex = true, .mono = true}, job(false, true), Cancel,
       {false, "Printer kim", false, false, false}},
  };
  // Credit refuses when the remaining credit is not above the minimum (10 of 10 refuses, 11
  // passes, -1 for both refuses), replaces earlier texts and clears changes a Continue had set.
  // Quota refuses any job with pages_block 1 or colour_block 1; colour_block 2 refuses colour jobs
  // unless the colour rule made the job monochrome first, and pages_block 2 refuses a colour job.
  // Quota wins over credit, and mono_print wins over both, even under Cancel.
  for (const auto& c : cases) {
    // The policy lives in this iteration and is passed by address, so it must outlive the call.
    const LedgerlinePolicy policy = policy_for(c.rules);
    PolicyDecision d = check_job_against_policy(c.facts, &policy, settings_for(c.choice), c.kind);
    // Each failure carries the row name, since one test runs every row.
    EXPECT_EQ(d.allowed, c.expected.allowed) << c.name;
    EXPECT_EQ(d.notification, c.expected.notification) << c.name;
    EXPECT_EQ(d.make_monochrome, c.expected.mono) << c.name;
    EXPECT_EQ(d.make_duplex, c.expected.duplex) << c.name;
    EXPECT_EQ(d.force_eco, c.expected.eco) << c.name;
  }
}

}  // namespace
}  // namespace norvik
