// The raster filter's facts for the policy rules and its side of the policy's changes, on job
// records built from option texts.
#include <gtest/gtest.h>

#include "pcl_ledgerline.h"

namespace norvik::pcl {
namespace {

PclJob make_job(const std::string& options, bool sfp = false) {
  PclJob job(JobArgs{"Queue", "12", "alice", "Report", "1", options});
  job.sfp = sfp;
  set_option_flags(job);
  return job;
}

TEST(PclLedgerline, FactsFromTheOptionList) {
  struct Case {
    const char* options;
    bool sfp;
    bool colour;
    bool one_sided;
  } cases[] = {
      {"ColorModel=RGB Duplex=None", false, true, true},
      {"ColorModel=CMYK Duplex=DuplexTumble", false, true, false},
      {"ColorModel=Gray Duplex=DuplexNoTumble", false, false, false},
      {"ColorModel=Mono", false, false, true},  // no Duplex option: the header writes DUPLEX=OFF
      {"", false, false, true},
      // A booklet on a finisher model is always printed two-sided.
      {"Duplex=None KCBooklet=Left", true, false, false},
      {"Duplex=None KCBooklet=Left", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.options) + (c.sfp ? " sfp" : ""));
    JobFacts facts = pcl_policy_facts(make_job(c.options, c.sfp));
    EXPECT_EQ(facts.colour, c.colour);
    EXPECT_EQ(facts.one_sided, c.one_sided);
    EXPECT_TRUE(facts.duplex_rule_applies);
    EXPECT_FALSE(facts.eco_rule_applies);
  }
}

TEST(PclLedgerline, DuplexChangeReplacesTheOption) {
  for (const char* options : {"Duplex=None", ""}) {
    PclJob job = make_job(options);
    PolicyDecision decision;
    decision.allowed = true;
    decision.make_duplex = true;
    pcl_apply_policy_decision(job, decision);
    ASSERT_NE(job.options.get("Duplex"), nullptr);
    EXPECT_STREQ(job.options.get("Duplex"), "DuplexNoTumble");
    EXPECT_EQ(pcl_usage_report(job, "M").duplex, 1);
  }
  // Without the change nothing moves.
  PclJob job = make_job("Duplex=None ColorModel=RGB");
  PolicyDecision keep;
  keep.allowed = true;
  pcl_apply_policy_decision(job, keep);
  EXPECT_STREQ(job.options.get("Duplex"), "None");
  EXPECT_STREQ(job.options.get("ColorModel"), "RGB");
}

}  // namespace
}  // namespace norvik::pcl
