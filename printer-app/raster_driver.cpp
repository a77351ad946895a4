#include "raster_driver.h"

#include <memory>
#include <string>

#include "core_job.h"
#include "drivers.h"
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
  unsigned lines = 0;  // rows of the current page written so far
  bool failed = false;
};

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
  // The page as PAPPL describes it, compressed the way the model's PPD asks for.
  cups_page_header2_t header = options->header;
  header.cupsCompression = static_cast<unsigned>(printer_model(papplJobGetPrinter(job)).caps.compression);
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

bool raster_write_line(pappl_job_t* job, pappl_pr_options_t*, pappl_device_t*, unsigned, const unsigned char* line) {
  RasterState* state = state_of(job);
  if (!state || !state->job.page_open()) return false;
  state->job.write_line(line);
  state->lines++;
  return true;
}

bool raster_end_page(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t*, unsigned page) {
  RasterState* state = state_of(job);
  if (!state) return false;
  state->job.end_page();
  // PAPPL ends a page whose rows stopped early (a cut or damaged document) like a whole one and
  // aborts the job after it: the device gets the reset, the job a message that says why.
  if (state->lines < options->header.cupsHeight && !papplJobIsCanceled(job)) {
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
