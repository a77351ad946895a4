// libFuzzer target: a Ledgerline login reply as it comes off the network, in memory. The
// reply parser reads the policy; the job rules of the three filters decide on a job whose
// facts and conflict choices come from the first byte; and a password token the filters
// accept must reach the PDF and raster login lines whole and unaltered.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "job_header.h"
#include "job_policy.h"
#include "ledgerline.h"
#include "ledgerline_login.h"
#include "pcl_job.h"
#include "pdf_header.h"
#include "pdf_options.h"

using namespace norvik;

namespace {

// The first raster page of a small monochrome job: enough for the job header.
cups_page_header2_t first_page() {
  cups_page_header2_t h{};
  h.HWResolution[0] = h.HWResolution[1] = 600;
  h.PageSize[0] = 595;
  h.PageSize[1] = 842;
  h.cupsWidth = 4800;
  h.cupsHeight = 6400;
  h.cupsBitsPerColor = h.cupsBitsPerPixel = 1;
  h.cupsBytesPerLine = 600;
  h.cupsColorSpace = CUPS_CSPACE_K;
  h.cupsColorOrder = CUPS_ORDER_CHUNKED;
  h.NumCopies = 1;
  return h;
}

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t bits = data[0];
  const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);

  const auto policy = parse_login_reply(body);
  if (!policy) return 0;
  // Every text but the password token is kept to 255 bytes.
  FUZZ_CHECK(policy->version.size() <= 255, "version longer than 255 bytes");
  FUZZ_CHECK(policy->driver_user.size() <= 255, "driver user longer than 255 bytes");
  FUZZ_CHECK(policy->user_token.size() <= 255, "user token longer than 255 bytes");

  LedgerlineSettings settings;
  settings.enabled = true;
  settings.notify_conflicts = bits & 1;
  settings.block_on_conflict = bits & 2;
  settings.server = "ledgerline.example";
  settings.port = "443";
  settings.username = "fuzz.user";
  settings.job_user = "fuzzuser";

  JobFacts facts;
  facts.colour = bits & 4;
  facts.one_sided = bits & 8;
  facts.duplex_rule_applies = bits & 16;
  facts.eco_rule_applies = bits & 32;
  facts.eco_on = bits & 64;
  for (FilterKind kind : {FilterKind::PostScript, FilterKind::Raster, FilterKind::Pdf}) {
    const PolicyDecision decision = check_job_against_policy(facts, &*policy, settings, kind);
    // A change is only ever made to a job that may print.
    if (!decision.allowed)
      FUZZ_CHECK(!decision.make_monochrome && !decision.make_duplex && !decision.force_eco,
                 "a refused job is also changed");
  }

  // The filters refuse a job whose token does not fit; a token they accept goes out whole.
  if (!ledgerline_token_fits(policy->password_token)) return 0;
  const std::string login_line = "@PJL SET KLOGINPWD=\"" + policy->password_token + "\"\n";

  const JobArgs args{"FuzzQueue", "7", "fuzzuser", "Fuzz job", "1", ""};
  pdf::PdfJob pdf_job = pdf::pdf_job_new(args, "Norvik C400 MFP");
  pdf::pdf_take_ledgerline_policy(pdf_job, settings, *policy);
  FUZZ_CHECK(contains(pdf::pdf_build_header(pdf_job, ""), login_line), "PDF login line lost or altered the token");

  pcl::PclJob pcl_job(args);
  pcl_job.ledgerline = settings;
  pcl_job.policy = &*policy;
  pcl::set_option_flags(pcl_job);
  const std::string raster_header = pcl::build_job_header(pcl_job, first_page(), 1, "", nullptr);
  FUZZ_CHECK(contains(raster_header, login_line), "raster login line lost or altered the token");
  return 0;
}
