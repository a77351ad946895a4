// Workarounds of four faults of PAPPL 1.3 (Debian's libpappl 1.3.1). Each replaces a function of
// libpappl that the library calls through the dynamic linker: the definitions here come first,
// do their part and call PAPPL's own function (pappl_interpose.h).
//
// 1. _papplJobValidateDocumentAttributes checks "document-format" against the printer's own
//    attributes, but the formats a printer takes are in its driver attributes; the check never
//    finds a list, so a document of any format is accepted (successful-ok) and aborted later.
//    Here the format (or the one PAPPL detected for application/octet-stream) must be one of the
//    driver's "document-format-supported", else the request gets
//    client-error-document-format-not-supported with the attribute in the unsupported group.
//
// 2. _papplPrinterCheckJobs looks for a job in progress without holding the printer's lock and
//    is called both by a job's thread as it finishes and by client threads: two calls could
//    start the same pending job twice on one device, and the first to finish closed the device
//    under the other. Here the calls run one at a time, and a call that started a job returns
//    only once that job has left the pending state (at most two seconds).
//
// 3. _papplJobCopyStateNoLock lists the job's state reasons up to "warnings-detected" only; a
//    job held with job-hold-until has just "job-hold-until-specified", past that bound, and its
//    job-state-reasons attribute is left out of the answer altogether (a required attribute).
//    Here a held job whose reasons were left out gets "job-hold-until-specified".
//
// 4. _papplPrinterCopyAttributesNoLock lists only none, staple (4), punch (5) and trim as
//    finishings-supported, and a driver cannot add values (its attributes are copied after
//    PAPPL's, so a second finishings-supported would follow the first). CUPS makes the staple and
//    punch options of a driverless queue only from the values that name the finisher in full
//    (staple-top-left, punch-dual-left, ...), so `lp -o finishings=N` reached no finisher. Here
//    the model's full values (job_options.h) are added to the printer's finishings-supported;
//    PAPPL keeps any finishings value in the job, where the drivers read them.
#include <pappl/pappl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "drivers.h"
#include "job_options.h"
#include "pappl_interpose.h"

namespace {

using norvik::app::pappl_original;

struct JobCounts {
  int pending = 0;
  int processing = 0;
};

void count_job(pappl_job_t* job, void* data) {
  auto* counts = static_cast<JobCounts*>(data);
  switch (papplJobGetState(job)) {
    case IPP_JSTATE_PENDING: counts->pending++; break;
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED: counts->processing++; break;
    default: break;
  }
}

// True while a pending job may have a thread on its way to start it: jobs wait and none is in
// progress on a printer that is not stopped.
bool start_under_way(pappl_printer_t* printer) {
  if (papplPrinterGetState(printer) == IPP_PSTATE_STOPPED) return false;
  JobCounts counts;
  papplPrinterIterateActiveJobs(printer, count_job, &counts, 1, 0);
  return counts.pending > 0 && counts.processing == 0;
}

}  // namespace

extern "C" bool _papplJobValidateDocumentAttributes(pappl_client_t* client) {
  using Validate = bool (*)(pappl_client_t*);
  static const Validate original = pappl_original<Validate>("_papplJobValidateDocumentAttributes");
  if (!original(client)) return false;
  if (papplClientGetOperation(client) == IPP_OP_CREATE_JOB) return true;

  ipp_t* request = papplClientGetRequest(client);
  ipp_attribute_t* given = ippFindAttribute(request, "document-format", IPP_TAG_MIMETYPE);
  ipp_attribute_t* detected = ippFindAttribute(request, "document-format-detected", IPP_TAG_MIMETYPE);
  const char* format = ippGetString(detected ? detected : given, 0, nullptr);
  if (!format) return true;

  ipp_t* driver_attrs = papplPrinterGetDriverAttributes(papplClientGetPrinter(client));
  ipp_attribute_t* supported = ippFindAttribute(driver_attrs, "document-format-supported", IPP_TAG_MIMETYPE);
  bool ok = !supported || ippContainsString(supported, format);
  ippDelete(driver_attrs);
  if (ok) return true;

  papplClientRespondIPP(client, IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED,
                        "Document format \"%s\" is not supported by this printer.", format);
  if (given) {
    ipp_attribute_t* copy = ippCopyAttribute(papplClientGetResponse(client), given, 0);
    ippSetGroupTag(papplClientGetResponse(client), &copy, IPP_TAG_UNSUPPORTED_GROUP);
  }
  return false;
}

extern "C" void _papplPrinterCheckJobs(pappl_printer_t* printer) {
  using Check = void (*)(pappl_printer_t*);
  static const Check original = pappl_original<Check>("_papplPrinterCheckJobs");
  static std::mutex one_at_a_time;
  std::lock_guard<std::mutex> lock(one_at_a_time);
  original(printer);
  for (int waited = 0; waited < 2000 && start_under_way(printer); waited++) usleep(1000);
}

extern "C" void _papplJobCopyStateNoLock(pappl_job_t* job, ipp_tag_t group_tag, ipp_t* ipp, cups_array_t* ra) {
  using Copy = void (*)(pappl_job_t*, ipp_tag_t, ipp_t*, cups_array_t*);
  static const Copy original = pappl_original<Copy>("_papplJobCopyStateNoLock");
  original(job, group_tag, ipp, ra);
  if (papplJobGetState(job) != IPP_JSTATE_HELD) return;
  if (ra && !cupsArrayFind(ra, const_cast<char*>("job-state-reasons"))) return;

  // This job's attributes were just added at the end of the message: look after its job-state.
  bool after_state = false, has_reasons = false;
  for (ipp_attribute_t* attr = ippFirstAttribute(ipp); attr; attr = ippNextAttribute(ipp)) {
    const char* name = ippGetName(attr);
    if (!name) continue;
    if (!strcmp(name, "job-state")) after_state = true, has_reasons = false;
    else if (after_state && !strcmp(name, "job-state-reasons")) has_reasons = true;
  }
  if (!has_reasons)
    ippAddString(ipp, group_tag, IPP_TAG_KEYWORD, "job-state-reasons", nullptr, "job-hold-until-specified");
}

extern "C" void _papplPrinterCopyAttributesNoLock(pappl_printer_t* printer, pappl_client_t* client, cups_array_t* ra,
                                                  const char* format) {
  using Copy = void (*)(pappl_printer_t*, pappl_client_t*, cups_array_t*, const char*);
  static const Copy original = pappl_original<Copy>("_papplPrinterCopyAttributesNoLock");
  original(printer, client, ra, format);
  if (!papplPrinterGetDriverName(printer)) return;

  // This printer's attributes were just added at the end of the answer: its finishings-supported
  // is the last one.
  ipp_t* response = papplClientGetResponse(client);
  ipp_attribute_t* supported = nullptr;
  for (ipp_attribute_t* attr = ippFirstAttribute(response); attr; attr = ippNextAttribute(response))
    if (ippGetName(attr) && !strcmp(ippGetName(attr), "finishings-supported")) supported = attr;
  if (!supported) return;
  const norvik::app::ModelCapabilities& caps = norvik::app::printer_model(printer).caps;
  for (int value : {norvik::app::staple_finishing(caps), norvik::app::punch_finishing(caps)})
    if (value != 0 && !ippContainsInteger(supported, value))
      ippSetInteger(response, &supported, ippGetCount(supported), value);
}
