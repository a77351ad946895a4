// The job record of the raster filter: what the job options, the PPD and the user's
// configuration decide for the whole job, and the page layout each raster header gives.
#pragma once

#include <cups/raster.h>

#include <optional>
#include <string>

#include "job_args.h"
#include "ledgerline.h"
#include "option_list.h"
#include "printer_ppd.h"
#include "user_config.h"

namespace norvik::pcl {

// How the rows of one page are turned into PCL: monochrome at 1, 2 or 8 bits per pixel (sent
// as bit rows; 8-bit rows are dithered), or colour sent as 24-bit RGB pixels.
enum class RowKind { Mono1, Mono2, Mono8, Colour };

// The layout of one page, decided from its own header.
struct PageLayout {
  RowKind kind = RowKind::Mono1;
  bool invert = false;         // white is the high value (W and sW grey): inverted to ink
  unsigned colour_space = 0;   // for Colour: the header's space, converted to RGB per pixel
  int planes = 1;              // 1 monochrome, 3 colour
  int method = 0;              // compression actually used for the rows
};

// Works out the layout of a page, or explains why the page cannot be printed (empty when it
// can). Converts plainly: grey either way round, RGB, sRGB, Adobe RGB, CMY and CMYK at 8 bits
// per colour in pixel order; refuses the rest.
std::string page_layout(const cups_page_header2_t& header, PageLayout& layout);

// Everything the job header and the pages need from the job as a whole.
struct PclJob {
  explicit PclJob(const JobArgs& job_args) : args(job_args), options(job_args.options) {}

  JobArgs args;
  OptionList options;        // the job options with the PPD's defaults added
  UserConfig config;         // the user's printer configuration file
  LedgerlineSettings ledgerline;
  const LedgerlinePolicy* policy = nullptr;

  bool sfp = false;          // PPD carries *SFPFlag: before its first *cupsFilter:
  bool mono_device = false;  // PPD carries *monoDevFlag: before its first *cupsFilter:
  bool rotate = false;       // the Rotate option is on: pages are turned half round
  bool duplex = false;       // two-sided: odd pages are fronts, even pages backs
  bool collate = false;      // copies are made by the printer's job (PJL QTY)
  bool booklet = false;      // KCBooklet is Left or Right
  bool finishing = false;    // a stapling, punching, folding or sheet-count option is present
  bool has_top_margin = false;
  double top_margin_decipoints = 0;  // of the first page size of the PPD
  std::optional<PaperMargins> margins;  // the printer's margins from the PPD, for custom sizes
  std::string job_name;      // as sent in the JOB and EOJ commands
  int page = 0;              // page headers read so far
};

// Sets the job-wide flags that come from the job options (rotate, collate, booklet,
// finishing) from `job.options`.
void set_option_flags(PclJob& job);

}  // namespace norvik::pcl
