#include "norfilter_pcl.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <vector>

#include "cups_message.h"
#include "secret_memory.h"
#include "job_config.h"
#include "job_header.h"
#include "ledgerline.h"
#include "network_services.h"
#include "output.h"
#include "pcl_job.h"
#include "pcl_ledgerline.h"
#include "pcl_writer.h"
#include "printer_ppd.h"
#include "raster_reader.h"
#include "row_encoding.h"
#include "safe_text.h"
#include "settings_file.h"
#include "usage_report.h"

namespace norvik::pcl {

namespace {

// Set by the SIGTERM handler while a page is sent; the row loop ends the page when it sees it.
volatile sig_atomic_t termination_requested = 0;

extern "C" void on_terminate(int) { termination_requested = 1; }

// While a page is sent, SIGTERM asks the row loop to finish the page; a blocked read is
// interrupted (no SA_RESTART). Between pages it is ignored.
void catch_termination(bool during_page) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = during_page ? on_terminate : SIG_IGN;
  sigaction(SIGTERM, &action, nullptr);
}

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

enum class PageResult { Done, Terminated, Failed };

// Sends the rows of the current page, with a progress message every 128 rows.
PageResult send_rows(RasterReader& reader, PclWriter& writer, const cups_page_header2_t& header, int page,
                     std::vector<uint8_t>& row) {
  for (unsigned y = 0; y < header.cupsHeight; y++) {
    if (y % 128 == 0)
      cups_message(MessageLevel::Info, "Printing page %d, %d%% complete...", page,
                   static_cast<int>(static_cast<uint64_t>(y) * 100 / header.cupsHeight));
    uint8_t* slot = writer.row_slot();
    uint8_t* target = slot ? slot : row.data();
    if (reader.read_row(target) != ReadStatus::Ok)
      return termination_requested ? PageResult::Terminated : PageResult::Failed;
    writer.write_row(target);
    if (termination_requested) return PageResult::Terminated;
  }
  return PageResult::Done;
}

}  // namespace

void write_argument_lines(int argc, char* argv[]) {
  for (int i = 0; i < argc && i < 7; i++) {
    std::string text = i == 5 ? mask_option_secrets(argv[i]) : single_line_text(argv[i]);
    stderr_printf("arg%d %s", i + 1, text.c_str());
  }
}

int run_norfilter_pcl(const JobArgs& args, int input_fd, int output_fd) {
  termination_requested = 0;
  PclJob job(args);

  PrinterPpd ppd;
  if (ppd.open_for_job(args.printer)) apply_ppd(job, ppd);
  else cups_message(MessageLevel::Debug, "No PPD for printer \"%s\"; no defaults are added.", args.printer.c_str());
  set_option_flags(job);
  job.config = load_job_config(args, DebugRuns::Allowed);

  // The Ledgerline print-management check: log in, check the job against the user's policy and
  // set its Duplex option, or refuse it before anything is written to the printer.
  job.ledgerline = read_ledgerline_settings(job.config, args);
  std::optional<LedgerlinePolicy> policy;
  if (job.ledgerline.enabled) {
    LedgerlineCheck check = network::run_ledgerline_check(job.ledgerline, pcl_policy_facts(job), FilterKind::Raster);
    wipe_secret(job.ledgerline.password);
    if (!check.decision.allowed) {
      cups_message(MessageLevel::Warning, "QLV settings have stopped printing");
      return 1;
    }
    if (!ledgerline_policy_fits(*check.policy)) {
      cups_message(MessageLevel::Error, "%s", kLedgerlineLoginUnusable);
      return 1;
    }
    pcl_apply_policy_decision(job, check.decision);
    policy = std::move(check.policy);
  }
  job.policy = policy ? &*policy : nullptr;

  // The usage report, when the user agreed to it, with the job as it prints; its failures
  // never touch the job.
  if (job_usage_consent(args)) network::send_usage_report(pcl_usage_report(job, ppd.model_name()));

  RasterReader reader(input_fd, [] { return termination_requested != 0; });
  Output out(output_fd);
  PclWriter writer(job, out);
  std::vector<uint8_t> row;
  bool failed = false;
  bool terminated = false;

  for (;;) {
    cups_page_header2_t header;
    ReadStatus status = reader.next_page(header);
    if (status == ReadStatus::End) break;
    if (status == ReadStatus::Error) {
      cups_message(MessageLevel::Error, "Unable to read the raster: %s.", reader.error().c_str());
      failed = true;
      break;
    }
    PageLayout layout;
    std::string problem = page_layout(header, layout);
    if (!problem.empty()) {
      cups_message(MessageLevel::Error, "Unable to print page %d: %s.", job.page + 1, problem.c_str());
      failed = true;
      break;
    }
    layout.method = effective_compression(header.cupsCompression);

    job.page++;
    if (job.page == 1) writer.start_job(header, layout, job_date_text());
    catch_termination(true);
    writer.start_page(header, layout);
    row.assign(header.cupsBytesPerLine, 0);
    PageResult result = send_rows(reader, writer, header, job.page, row);
    writer.end_page();
    catch_termination(false);
    if (result == PageResult::Terminated) {
      writer.reset_printer();
      terminated = true;
      break;
    }
    if (result == PageResult::Failed) {
      cups_message(MessageLevel::Error, "Unable to read page %d of the raster: %s.", job.page, reader.error().c_str());
      writer.reset_printer();
      failed = true;
      break;
    }
    if (out.failed()) break;
  }

  writer.end_job();
  std::vector<uint8_t>().swap(row);
  if (out.failed()) {
    cups_message(MessageLevel::Error, "Unable to write the print job; it was not sent whole.");
    return 1;
  }
  if (terminated) {
    cups_message(MessageLevel::Info, "Job cancelled after page %d.", job.page);
    return 0;
  }
  if (failed) return 1;
  if (job.page == 0) {
    cups_message(MessageLevel::Error, "No pages found!");
    return 1;
  }
  cups_message(MessageLevel::Info, "Ready to print.");
  return 0;
}

}  // namespace norvik::pcl
