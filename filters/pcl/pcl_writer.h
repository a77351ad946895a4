// The printer job as a raster driver's lifecycle: start job, start page, write row, end page,
// end job. Owns the per-page buffers (one row set at most) and the dither state of the job.
#pragma once

#include <cups/raster.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dither.h"
#include "output.h"
#include "pcl_job.h"

namespace norvik::pcl {

class PclWriter {
 public:
  PclWriter(PclJob& job, Output& out);

  // The job header, from the first page header; `date` is the job name's date text.
  void start_job(const cups_page_header2_t& first, const PageLayout& layout, const std::string& date);
  // The set-up of the next page; allocates its buffers.
  void start_page(const cups_page_header2_t& header, const PageLayout& layout);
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
};

}  // namespace norvik::pcl
