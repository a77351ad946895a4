#include "norfilter_pcl.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <vector>

#include "cups_message.h"
#include "output.h"
#include "printer_ppd.h"
#include "raster_job.h"
#include "raster_reader.h"
#include "safe_text.h"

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

enum class PageResult { Done, Terminated, Failed };

// Sends the rows of the current page, with a progress message every 128 rows.
PageResult send_rows(RasterReader& reader, RasterJob& raster_job, const cups_page_header2_t& header, int page,
                     std::vector<uint8_t>& row) {
  for (unsigned y = 0; y < header.cupsHeight; y++) {
    if (y % 128 == 0)
      cups_message(MessageLevel::Info, "Printing page %d, %d%% complete...", page,
                   static_cast<int>(static_cast<uint64_t>(y) * 100 / header.cupsHeight));
    // A page held whole for dithering elsewhere takes its rows straight into place; otherwise
    // the row is used where the reader has it.
    uint8_t* slot = raster_job.row_slot();
    const uint8_t* line = slot;
    const ReadStatus status = slot ? reader.read_row(slot) : reader.read_row(row.data(), &line);
    if (status != ReadStatus::Ok) return termination_requested ? PageResult::Terminated : PageResult::Failed;
    raster_job.write_line(line);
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
  PrinterPpd ppd;
  ppd.open_for_job(args.printer);
  Output out(output_fd);
  RasterJob raster_job(args, out);
  if (!raster_job.start_job(ppd)) return 1;

  RasterReader reader(input_fd, [] { return termination_requested != 0; });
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
    catch_termination(true);
    std::string problem = raster_job.start_page(header);
    if (!problem.empty()) {
      catch_termination(false);
      cups_message(MessageLevel::Error, "Unable to print page %d: %s.", raster_job.pages() + 1, problem.c_str());
      failed = true;
      break;
    }
    row.assign(header.cupsBytesPerLine, 0);
    PageResult result = send_rows(reader, raster_job, header, raster_job.pages(), row);
    raster_job.end_page();
    catch_termination(false);
    if (result == PageResult::Terminated) {
      raster_job.reset_printer();
      terminated = true;
      break;
    }
    if (result == PageResult::Failed) {
      cups_message(MessageLevel::Error, "Unable to read page %d of the raster: %s.", raster_job.pages(), reader.error().c_str());
      raster_job.reset_printer();
      failed = true;
      break;
    }
    if (out.failed()) break;
  }

  raster_job.end_job();
  std::vector<uint8_t>().swap(row);
  if (out.failed()) {
    cups_message(MessageLevel::Error, "Unable to write the print job; it was not sent whole.");
    return 1;
  }
  if (terminated) {
    cups_message(MessageLevel::Info, "Job cancelled after page %d.", raster_job.pages());
    return 0;
  }
  if (failed) return 1;
  if (raster_job.pages() == 0) {
    cups_message(MessageLevel::Error, "No pages found!");
    return 1;
  }
  cups_message(MessageLevel::Info, "Ready to print.");
  return 0;
}

}  // namespace norvik::pcl
