// One raster job as a driver's lifecycle over whole pages: start job (the job's settings from
// the PPD, the options and the user's configuration, the print-management check), start page,
// write line, end page, end job. The CUPS filter drives it from the raster stream it reads; a
// printer application drives it from its raster callbacks. Writes the PJL, !R! and PCL job to
// the given output.
#pragma once

#include <cups/raster.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ledgerline.h"
#include "output.h"
#include "pcl_job.h"
#include "pcl_writer.h"
#include "printer_ppd.h"

namespace norvik::pcl {

class RasterJob {
 public:
  RasterJob(const JobArgs& args, Output& out);
  RasterJob(const RasterJob&) = delete;
  RasterJob& operator=(const RasterJob&) = delete;

  // Fills the job record: the defaults and flags of `ppd` (when open), the option flags, the
  // user's configuration, then the Ledgerline check and the usage report. False when the job is
  // refused (an ERROR or WARNING line says why; nothing has been written).
  bool start_job(const PrinterPpd& ppd);

  // Starts the next page from its header: the job header first on the first page. Empty when
  // the page is started, else why it cannot be printed (nothing of the page is written then).
  std::string start_page(const cups_page_header2_t& header);
  // Where the next row may be read to save a copy (the held block of a grey page dithered on the
  // second thread), or null: then any buffer will do.
  uint8_t* row_slot() { return writer_.row_slot(); }
  // One row of the page, bytes_per_line bytes of the header given to start_page().
  void write_line(const uint8_t* row) { writer_.write_row(row); }
  // Ends the page: end of raster graphics and of the sheet side.
  void end_page() { writer_.end_page(); }
  // The PCL reset after a page cut short.
  void reset_printer() { writer_.reset_printer(); }
  // The job trailer (also after a failure: the device side of the job is always ended).
  void end_job() { writer_.end_job(); }

  int pages() const { return job_.page; }
  bool page_open() const { return writer_.page_open(); }

 private:
  PclJob job_;
  std::optional<LedgerlinePolicy> policy_;
  PclWriter writer_;
};

}  // namespace norvik::pcl
