// job-password (PWG 5100.11): private print with the access code an IPP client sends.
//
// job-password is an operation attribute, and PAPPL 1.3 copies only a job's job-template
// attributes into the job, so a driver never sees it. Three libpappl functions are replaced
// (pappl_interpose.h) to carry it from the request to the job's driver without it ever being
// kept where PAPPL keeps a job's attributes:
//
// - _papplClientProcessIPP: takes job-password out of every request before PAPPL logs the
//   request's attributes or looks at them, and keeps it for this request (the request is
//   handled on this thread from start to end).
// - _papplPrinterProcessIPP: for Print-Job, Create-Job and Validate-Job, checks the code as the
//   Print Panel checks an access code (kAccessCodeLength digits), the model's private print and
//   job-password-encryption ("none" only) before PAPPL does anything with the request; a bad
//   one is refused with client-error-attributes-or-values-not-supported and no job is made.
// - _papplJobCreate: the job made for the request gets the checked code in the store below,
//   keyed by printer and job ID, from which the job's driver takes it once.
//
// A code leaves the store when the driver takes it, when the job ends or is cancelled (PAPPL's
// job-completed event), or when the request that made the job left it ended already (a Print-Job
// whose document could not be received). It is never written to a log, the job's attributes,
// the state file or the web interface, and its bytes are wiped when it goes.
#include "job_password.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "drivers.h"
#include "job_options.h"
#include "pappl_interpose.h"
#include "secret_memory.h"

namespace norvik::app {

namespace {

using JobKey = std::pair<int, int>;  // printer ID, job ID

std::mutex g_store_lock;
std::map<JobKey, std::string>& store() {
  static std::map<JobKey, std::string> codes;
  return codes;
}

JobKey key_of(pappl_job_t* job) { return {papplPrinterGetID(papplJobGetPrinter(job)), papplJobGetID(job)}; }

void drop(const JobKey& key) {
  std::lock_guard<std::mutex> lock(g_store_lock);
  auto found = store().find(key);
  if (found == store().end()) return;
  wipe_secret(found->second);
  store().erase(found);
}

// The job-password of the request this thread is handling.
struct RequestPassword {
  bool given = false;        // the request had a job-password
  bool octet_string = true;  // ... of the syntax PWG 5100.11 gives it
  bool accepted = false;     // checked for a job-creating operation of a printer
  std::string code;
  pappl_job_t* job = nullptr;  // the job made with the accepted code
};
thread_local RequestPassword t_request;

void forget_request() {
  wipe_secret(t_request.code);
  t_request = RequestPassword();
}

// Takes every job-password out of `request` into t_request, wiping the bytes it leaves.
void take_out_of_request(ipp_t* request) {
  if (!request) return;
  while (ipp_attribute_t* attr = ippFindAttribute(request, "job-password", IPP_TAG_ZERO)) {
    if (!t_request.given) {
      t_request.given = true;
      t_request.octet_string = ippGetValueTag(attr) == IPP_TAG_STRING && ippGetCount(attr) == 1;
      int length = 0;
      const void* data = ippGetOctetString(attr, 0, &length);
      if (t_request.octet_string && data && length > 0)
        t_request.code.assign(static_cast<const char*>(data), static_cast<size_t>(length));
    } else {
      t_request.octet_string = false;  // given twice
    }
    for (int i = 0; i < ippGetCount(attr); i++) {
      int length = 0;
      if (void* data = const_cast<void*>(ippGetOctetString(attr, i, &length)); data && length > 0)
        explicit_bzero(data, static_cast<size_t>(length));
    }
    ippDeleteAttribute(request, attr);
  }
}

// Reads what is left of a Print-Job's document, so the refusal reaches a client still sending.
void flush_document(pappl_client_t* client) {
  http_t* http = papplClientGetHTTP(client);
  if (!http || httpGetState(http) != HTTP_STATE_POST_RECV) return;
  char buffer[8192];
  while (httpRead2(http, buffer, sizeof buffer) > 0) {
  }
}

// False, with the answer set, when the request's job-password cannot give a private-print job.
bool check_request_password(pappl_client_t* client) {
  pappl_printer_t* printer = papplClientGetPrinter(client);
  ipp_t* request = papplClientGetRequest(client);
  ipp_attribute_t* encryption = ippFindAttribute(request, "job-password-encryption", IPP_TAG_ZERO);
  if (encryption && (ippGetValueTag(encryption) != IPP_TAG_KEYWORD || ippGetCount(encryption) != 1 ||
                     strcmp(ippGetString(encryption, 0, nullptr), "none") != 0)) {
    flush_document(client);
    papplClientRespondIPPUnsupported(client, encryption);
    return false;
  }
  if (!printer_model(printer).caps.private_print) {
    flush_document(client);
    papplClientRespondIPP(client, IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES, "This printer has no private print.");
    return false;
  }
  if (!t_request.octet_string || !valid_access_code(t_request.code)) {
    flush_document(client);
    papplClientRespondIPP(client, IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES,
                          "The job-password must be an access code of %d digits.", kAccessCodeLength);
    return false;
  }
  return true;
}

}  // namespace

std::string take_job_password(pappl_job_t* job) {
  std::lock_guard<std::mutex> lock(g_store_lock);
  auto found = store().find(key_of(job));
  if (found == store().end()) return "";
  std::string code = std::move(found->second);
  wipe_secret(found->second);
  store().erase(found);
  return code;
}

void drop_job_password(pappl_system_t*, pappl_printer_t*, pappl_job_t* job, pappl_event_t event, void*) {
  if (job && (event & PAPPL_EVENT_JOB_COMPLETED)) drop(key_of(job));
}

}  // namespace norvik::app

using norvik::app::t_request;

extern "C" bool _papplClientProcessIPP(pappl_client_t* client) {
  using Process = bool (*)(pappl_client_t*);
  static const Process original = norvik::app::pappl_original<Process>("_papplClientProcessIPP");
  norvik::app::forget_request();
  norvik::app::take_out_of_request(papplClientGetRequest(client));
  const bool result = original(client);
  norvik::app::forget_request();
  return result;
}

extern "C" void _papplPrinterProcessIPP(pappl_client_t* client) {
  using Process = void (*)(pappl_client_t*);
  static const Process original = norvik::app::pappl_original<Process>("_papplPrinterProcessIPP");
  const ipp_op_t op = papplClientGetOperation(client);
  const bool creates_job = op == IPP_OP_PRINT_JOB || op == IPP_OP_CREATE_JOB || op == IPP_OP_VALIDATE_JOB;
  if (t_request.given && creates_job && papplClientGetPrinter(client)) {
    if (!norvik::app::check_request_password(client)) return;
    t_request.accepted = op != IPP_OP_VALIDATE_JOB;
  }
  original(client);
  // A job that ended within its own request (its document could not be received) keeps no code.
  if (t_request.job && papplJobGetState(t_request.job) >= IPP_JSTATE_CANCELED)
    norvik::app::drop(norvik::app::key_of(t_request.job));
}

extern "C" pappl_job_t* _papplJobCreate(pappl_printer_t* printer, int job_id, const char* username, const char* format,
                                        const char* job_name, ipp_t* attrs) {
  using Create = pappl_job_t* (*)(pappl_printer_t*, int, const char*, const char*, const char*, ipp_t*);
  static const Create original = norvik::app::pappl_original<Create>("_papplJobCreate");
  pappl_job_t* job = original(printer, job_id, username, format, job_name, attrs);
  // The job is held until its document is in: no driver can ask for the code before it is stored.
  if (job && job_id == 0 && t_request.accepted && !t_request.job) {
    std::lock_guard<std::mutex> lock(norvik::app::g_store_lock);
    norvik::app::store()[norvik::app::key_of(job)] = t_request.code;
    t_request.job = job;
  }
  return job;
}
