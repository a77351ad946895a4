#include "raster_driver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core_job.h"
#include "drivers.h"
#include "model_capabilities.h"
#include "output.h"
#include "printer_ppd.h"
#include "raster_job.h"

namespace norvik::app {

namespace {

// The state of one job between the callbacks, kept as the job's data.
struct RasterState {
  explicit RasterState(pappl_device_t* device, const JobArgs& args)
      : out([device](const char* data, size_t length) {
          return papplDeviceWrite(device, data, length) == static_cast<ssize_t>(length);
        }),
        job(args, out) {}

  Output out;
  pcl::RasterJob job;
  // The part of PAPPL's full-page rows that goes to the device: the imageable area of the
  // model's page size, as the scheduler's raster for the PPD-based queue covers it.
  unsigned first_row = 0, rows = 0;
  size_t first_byte = 0;
  unsigned lines = 0;  // rows of the current page written so far
  bool failed = false;
};

// Cuts `header` (a full page, as IPP clients and PAPPL make it) down to the imageable area of
// the model's page size of that sheet; leaves it whole when the model has no such size or the
// rows are packed (fewer than 8 bits a pixel).
void crop_to_imageable_area(cups_page_header2_t& header, const ModelCapabilities& caps, RasterState& state) {
  state.first_row = 0;
  state.rows = header.cupsHeight;
  state.first_byte = 0;
  if (header.cupsBitsPerPixel < 8 || header.HWResolution[0] == 0 || header.HWResolution[1] == 0) return;
  for (const auto& [name, paper] : caps.paper) {
    if (std::fabs(paper.width - header.PageSize[0]) > 1 || std::fabs(paper.length - header.PageSize[1]) > 1) continue;
    const double rx = header.HWResolution[0] / 72.0, ry = header.HWResolution[1] / 72.0;
    const unsigned x0 = static_cast<unsigned>(std::lround(paper.left * rx));
    const unsigned y0 = static_cast<unsigned>(std::lround((paper.length - paper.top) * ry));
    unsigned width = static_cast<unsigned>(std::lround((paper.right - paper.left) * rx));
    unsigned height = static_cast<unsigned>(std::lround((paper.top - paper.bottom) * ry));
    if (x0 >= header.cupsWidth || y0 >= header.cupsHeight) return;
    width = std::min(width, header.cupsWidth - x0);
    height = std::min(height, header.cupsHeight - y0);
    if (width == 0 || height == 0) return;
    const unsigned bytes_per_pixel = header.cupsBitsPerPixel / 8;
    state.first_row = y0;
    state.rows = height;
    state.first_byte = static_cast<size_t>(x0) * bytes_per_pixel;
    header.cupsWidth = width;
    header.cupsHeight = height;
    header.cupsBytesPerLine = width * bytes_per_pixel;
    return;
  }
}

RasterState* state_of(pappl_job_t* job) { return static_cast<RasterState*>(papplJobGetData(job)); }

void finish(pappl_job_t* job, RasterState* state) {
  delete state;
  papplJobSetData(job, nullptr);
}

}  // namespace

bool raster_start_job(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t* device) {
  const Model& model = printer_model(papplJobGetPrinter(job));
  JobArgs args = core_job_args(job, options, model);
  PrinterPpd ppd;
  ppd.open_file(model.ppd_path);
  auto state = std::make_unique<RasterState>(device, args);
  if (!state->job.start_job(ppd)) {
    papplJobSetMessage(job, "The job was refused by the print-management settings.");
    return false;
  }
  papplJobSetData(job, state.release());
  return true;
}

bool raster_start_page(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t*, unsigned page) {
  RasterState* state = state_of(job);
  if (!state) return false;
  // The page as PAPPL describes it, cut to the imageable area, from the job's paper source,
  // compressed the way the model's PPD asks for.
  const ModelCapabilities& caps = printer_model(papplJobGetPrinter(job)).caps;
  cups_page_header2_t header = options->header;
  crop_to_imageable_area(header, caps, *state);
  header.cupsCompression = static_cast<unsigned>(caps.compression);
  header.NumCopies = options->copies > 0 ? static_cast<unsigned>(options->copies) : 1;
  const std::string slot = ppd_name_of(caps.sources, options->media.source);
  if (auto position = caps.positions.find(slot); position != caps.positions.end())
    header.MediaPosition = static_cast<unsigned>(position->second);
  std::string problem = state->job.start_page(header);
  if (!problem.empty()) {
    papplJobSetMessage(job, "Unable to print page %u: %s.", page, problem.c_str());
    papplJobSetReasons(job, PAPPL_JREASON_DOCUMENT_UNPRINTABLE_ERROR, PAPPL_JREASON_NONE);
    state->failed = true;
    return false;
  }
  state->lines = 0;
  return true;
}

bool raster_write_line(pappl_job_t* job, pappl_pr_options_t*, pappl_device_t*, unsigned y, const unsigned char* line) {
  RasterState* state = state_of(job);
  if (!state || !state->job.page_open()) return false;
  if (y < state->first_row || y >= state->first_row + state->rows) return true;
  state->job.write_line(line + state->first_byte);
  state->lines++;
  return true;
}

bool raster_end_page(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t*, unsigned page) {
  RasterState* state = state_of(job);
  if (!state) return false;
  state->job.end_page();
  // PAPPL ends a page whose rows stopped early (a cut or damaged document) like a whole one and
  // aborts the job after it: the device gets the reset, the job a message that says why.
  const unsigned last_row = std::min(options->header.cupsHeight, state->first_row + state->rows);
  const unsigned expected = last_row > state->first_row ? last_row - state->first_row : 0;
  if (state->lines < expected && !papplJobIsCanceled(job)) {
    state->job.reset_printer();
    papplJobSetMessage(job, "Page %u of the document is damaged or cut short; the job was stopped.", page);
    papplJobSetReasons(job, PAPPL_JREASON_DOCUMENT_FORMAT_ERROR, PAPPL_JREASON_NONE);
    state->failed = true;
  }
  return !state->out.failed();
}

bool raster_end_job(pappl_job_t* job, pappl_pr_options_t*, pappl_device_t*) {
  RasterState* state = state_of(job);
  if (!state) return false;
  state->job.end_job();
  bool written = state->out.flush();
  bool ok = written && !state->failed && state->job.pages() > 0;
  if (!written) {
    papplJobSetMessage(job, "Unable to write the print job; it was not sent whole.");
  } else if (!state->failed && state->job.pages() == 0) {
    papplJobSetMessage(job, "The document has no printable page.");
    papplJobSetReasons(job, PAPPL_JREASON_DOCUMENT_FORMAT_ERROR, PAPPL_JREASON_NONE);
  }
  finish(job, state);
  return ok;
}

bool refuse_raw_document(pappl_job_t* job, pappl_pr_options_t*, pappl_device_t*) {
  papplJobSetMessage(job, "Documents are not sent to this printer unconverted; nothing was printed.");
  papplJobSetReasons(job, PAPPL_JREASON_DOCUMENT_UNPRINTABLE_ERROR, PAPPL_JREASON_NONE);
  return false;
}

}  // namespace norvik::app
