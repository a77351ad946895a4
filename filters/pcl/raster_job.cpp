#include "raster_job.h"

#include "cups_message.h"
#include "job_config.h"
#include "job_header.h"
#include "network_services.h"
#include "pcl_ledgerline.h"
#include "row_encoding.h"
#include "settings_file.h"
#include "usage_report.h"

namespace norvik::pcl {

namespace {

// Job-wide settings from the PPD: the finisher and mono-device flags, the defaults of options
// the job does not set, and the top margin of the first page size.
void apply_ppd(PclJob& job, const PrinterPpd& ppd) {
  job.sfp = ppd.has_attribute_before("SFPFlag", "cupsFilter");
  job.mono_device = ppd.has_attribute_before("monoDevFlag", "cupsFilter");
  for (const auto& [keyword, choice] : ppd.top_level_defaults())
    if (!job.options.has(keyword.c_str())) job.options.add(keyword, choice);
  job.margins = ppd.sheet_margins();
  if (auto margin = ppd.first_size_top_margin()) {
    job.has_top_margin = true;
    job.top_margin_decipoints = *margin * 10;
  }
}

}  // namespace

RasterJob::RasterJob(const JobArgs& args, Output& out) : job_(args), writer_(job_, out) {}

bool RasterJob::start_job(const PrinterPpd& ppd) {
  const JobArgs& args = job_.args;
  if (ppd.is_open()) apply_ppd(job_, ppd);
  else cups_message(MessageLevel::Debug, "No PPD for printer \"%s\"; no defaults are added.", args.printer.c_str());
  set_option_flags(job_);
  job_.config = load_job_config(args, DebugRuns::Allowed);

  // The Ledgerline print-management check: log in, check the job against the user's policy and
  // set its Duplex option, or refuse it before anything is written to the printer.
  job_.ledgerline = read_ledgerline_settings(job_.config, args);
  if (job_.ledgerline.enabled) {
    std::optional<LedgerlineCheck> check =
        network::admit_ledgerline_job(job_.ledgerline, pcl_policy_facts(job_), FilterKind::Raster);
    if (!check) return false;
    pcl_apply_policy_decision(job_, check->decision);
    policy_ = std::move(check->policy);
  }
  job_.policy = policy_ ? &*policy_ : nullptr;

  // The usage report, when the user agreed to it, with the job as it prints; its failures
  // never touch the job.
  if (job_usage_consent(args)) network::send_usage_report(pcl_usage_report(job_, ppd.model_name()));
  return true;
}

std::string RasterJob::start_page(const cups_page_header2_t& header) {
  PageLayout layout;
  std::string problem = page_layout(header, layout);
  if (!problem.empty()) return problem;
  layout.method = effective_compression(header.cupsCompression);
  job_.page++;
  if (job_.page == 1) writer_.start_job(header, layout, job_date_text());
  writer_.start_page(header, layout);
  return "";
}

}  // namespace norvik::pcl
