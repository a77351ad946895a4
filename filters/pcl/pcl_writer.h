// The printer job as a raster driver's lifecycle: start job, start page, write row, end page,
// end job. Owns the per-page buffers and the dither state of the job. On a machine with more
// than one core, 8-bit grey pages take turns: one is held whole and dithered on a second thread
// while the next is dithered row by row here, its commands kept back until the held page's are
// written, so the output is the same as dithering every page here in order.
#pragma once

#include <cups/raster.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "dither.h"
#include "grey_page.h"
#include "output.h"
#include "pcl_job.h"

namespace norvik::pcl {

class PclWriter {
 public:
  PclWriter(PclJob& job, Output& out);
  ~PclWriter();  // waits for a page still being dithered

  // The job header, from the first page header; `date` is the job name's date text.
  void start_job(const cups_page_header2_t& first, const PageLayout& layout, const std::string& date);
  // The set-up of the next page; allocates its buffers.
  void start_page(const cups_page_header2_t& header, const PageLayout& layout);
  // Where the next row of the page is best read to (bytes_per_line bytes): a place inside a
  // page that is held whole, or null when any buffer will do.
  uint8_t* row_slot();
  // One row of the page as read (bytes_per_line bytes).
  void write_row(const uint8_t* row);
  // End of raster graphics and of the sheet side; releases the page buffers.
  void end_page();
  // The PCL reset after a page cut short by a termination request.
  void reset_printer();
  // The job trailer.
  void end_job();

  bool page_open() const { return page_open_; }
  bool job_started() const { return job_started_; }

 private:
  void send_mono_row(const uint8_t* row, size_t length);
  void flush_chunk();
  // Writes the page dithered on the second thread, once it is done.
  void finish_held_page();

  PclJob& job_;
  Output& out_;
  bool job_started_ = false;
  bool page_open_ = false;

  cups_page_header2_t header_{};
  PageLayout layout_;
  unsigned row_number_ = 0;
  int blank_rows_ = 0;

  const ToneCurve curve_;
  ToneCurve page_curve_{};  // the curve as the page's grey runs (inverted for white-is-high)
  DitherRandom random_;
  std::unique_ptr<DitherRows> error_rows_;
  std::vector<uint8_t> work_;      // inverted, packed or converted row
  std::vector<uint8_t> planes_;    // low then high bit plane
  std::vector<uint8_t> scratch_;   // compressed row
  std::string chunk_;              // commands waiting for the output

  const bool two_threads_;
  std::unique_ptr<GreyPage> held_;     // the grey page being read, to be dithered elsewhere
  std::future<DitheredPage> dithered_;  // that page's commands, once the second thread is done
  DitheredPage spare_;                  // the buffers of the last page dithered there
  bool hold_output_ = false;           // this page's commands wait for the held page's
};

}  // namespace norvik::pcl
