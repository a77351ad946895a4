/*
 * Builds the filter arguments for a PAPPL job. The job's print options and IPP attributes are
 * copied into an IppJobAttributes, job_option_text turns them into PPD option text, and JobArgs
 * gets that text with the printer name, job ID, user, title and copy count. The access code is
 * removed from the job-password store when it is taken, so a second call for the same job finds
 * none.
 */
#include "core_job.h"

#include <cstring>
#include <string>

#include "job_options.h"
#include "job_password.h"
#include "secret_memory.h"

namespace norvik::app {

namespace {

// Gives an empty string when the vendor option was not sent.
std::string vendor_value(const pappl_pr_options_t* options, const char* name) {
  const char* value = cupsGetOption(name, options->num_vendor, options->vendor);
  return value ? value : "";
}

// Reads the first value of a job attribute as text; octet strings are copied by length because
// they need not end in a NUL, other tags go through ippGetString, and a missing attribute gives an
// empty string.
std::string job_text(pappl_job_t* job, const char* name) {
  ipp_attribute_t* attr = papplJobGetAttribute(job, name);
  if (!attr) return "";
  if (ippGetValueTag(attr) == IPP_TAG_STRING) {
    int length = 0;
    const void* data = ippGetOctetString(attr, 0, &length);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(length)) : "";
  }
  const char* value = ippGetString(attr, 0, nullptr);
  return value ? value : "";
}

// A value of 0 means the model has no such finisher and always gives false.
bool has_finishing(pappl_job_t* job, int value) {
  ipp_attribute_t* attr = papplJobGetAttribute(job, "finishings");
  return value != 0 && attr && ippGetValueTag(attr) == IPP_TAG_ENUM && ippContainsInteger(attr, value);
}

}  // namespace

JobArgs core_job_args(pappl_job_t* job, const pappl_pr_options_t* options, const Model& model,
                      std::string* access_code) {
  IppJobAttributes ipp;
  ipp.media = options->media.size_name;
  ipp.source = options->media.source;
  ipp.type = options->media.type;
  // The long-edge bit is tested first, so a value carrying both two-sided bits maps to long edge;
  // no two-sided bit means one-sided.
  if (options->sides & PAPPL_SIDES_TWO_SIDED_LONG_EDGE) ipp.sides = "two-sided-long-edge";
  else if (options->sides & PAPPL_SIDES_TWO_SIDED_SHORT_EDGE) ipp.sides = "two-sided-short-edge";
  else ipp.sides = "one-sided";
  switch (options->print_color_mode) {
    case PAPPL_COLOR_MODE_COLOR: ipp.color_mode = "color"; break;
    case PAPPL_COLOR_MODE_MONOCHROME: ipp.color_mode = "monochrome"; break;
    case PAPPL_COLOR_MODE_BI_LEVEL: ipp.color_mode = "bi-level"; break;
    case PAPPL_COLOR_MODE_AUTO_MONOCHROME: ipp.color_mode = "auto-monochrome"; break;
    case PAPPL_COLOR_MODE_PROCESS_MONOCHROME: ipp.color_mode = "process-monochrome"; break;
    default: ipp.color_mode = "auto"; break;
  }
  ipp.resolution = options->printer_resolution[0];
  // PAPPL reads only the plain staple and punch values into the options; the values that name
  // the model's finisher in full (as CUPS's driverless queues send them) are read here.
  ipp.staple = (options->finishings & PAPPL_FINISHINGS_STAPLE) != 0 || has_finishing(job, staple_finishing(model.caps));
  ipp.punch = (options->finishings & PAPPL_FINISHINGS_PUNCH) != 0 || has_finishing(job, punch_finishing(model.caps));
  ipp.fold = vendor_value(options, "norvik-fold");
  ipp.booklet = vendor_value(options, "norvik-booklet");
  ipp.eco_print = vendor_value(options, "norvik-eco-print");
  ipp.account_id = job_text(job, "job-account-id");
  // When access_code is given, the code goes to the caller and ipp.password stays empty, so
  // job_option_text adds no private-print options.
  if (access_code) *access_code = take_job_password(job);
  else ipp.password = take_job_password(job);

  JobArgs args;
  // A printer name never names a path or a debug run of a filter.
  args.printer = papplPrinterGetName(papplJobGetPrinter(job));
  // For example, "norvik.c400/a" becomes "norvik_c400_a".
  for (char& c : args.printer)
    if (c == '/' || c == '.') c = '_';
  args.job_id = std::to_string(papplJobGetID(job));
  args.user = papplJobGetUsername(job) ? papplJobGetUsername(job) : "";
  args.title = papplJobGetName(job) ? papplJobGetName(job) : "";
  // Copies of 0 or less become 1.
  args.copies = std::to_string(options->copies > 0 ? options->copies : 1);
  args.options = job_option_text(ipp, model.caps);
  // Only this copy is wiped; when the code was valid, args.options still carries it as
  // AccessCodeValue.
  wipe_secret(ipp.password);
  return args;
}

}  // namespace norvik::app
