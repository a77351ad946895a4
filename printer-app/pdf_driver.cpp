/*
 * Prints a PDF job by handing the spooled file to the PDF core with the job's options applied.
 * print_pdf builds the core's job from PAPPL's options and the model's PPD. It adds a
 * private-print hold when the job carries an access code, then streams the file to the device
 * through DeviceDestination, whose writes block in papplDeviceWrite.
 */
#include "pdf_driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core_job.h"
#include "drivers.h"
#include "pdf_send.h"
#include "printer_ppd.h"
#include "secret_memory.h"

namespace norvik::app {

namespace {

// The device as the PDF core's destination: blocks through PAPPL's device writes.
class DeviceDestination : public pdf::PdfDestination {
 public:
  explicit DeviceDestination(pappl_device_t* device) : device_(device) {}

  pdf::StreamResult write(std::string_view data) override {
    if (data.empty()) return pdf::StreamResult::Done;
    // A short write counts as a failure; the remainder is not retried.
    return papplDeviceWrite(device_, data.data(), data.size()) == static_cast<ssize_t>(data.size())
               ? pdf::StreamResult::Done
               : pdf::StreamResult::WriteFailed;
  }

  pdf::StreamResult copy_from(int in_fd, std::string* error) override {
    std::vector<char> block(1 << 16);
    for (;;) {
      ssize_t n = read(in_fd, block.data(), block.size());
      // A read interrupted by a signal is retried; any other read error ends the copy with errno's
      // text.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        if (error) *error = strerror(errno);
        return pdf::StreamResult::ReadFailed;
      }
      if (n == 0) return pdf::StreamResult::Done;
      if (write(std::string_view(block.data(), static_cast<size_t>(n))) != pdf::StreamResult::Done) {
        if (error) *error = "the device did not take the data";
        return pdf::StreamResult::WriteFailed;
      }
    }
  }

 private:
  pappl_device_t* device_;
};

}  // namespace

bool print_pdf(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t* device) {
  const Model& model = printer_model(papplJobGetPrinter(job));
  std::string access_code;
  // core_job_args puts the job's private-print code into access_code. That local copy is wiped
  // when the job is refused and once it has been moved into the prepared job.
  JobArgs args = core_job_args(job, options, model, &access_code);
  PrinterPpd ppd;
  ppd.open_file(model.ppd_path);
  pdf::PreparedPdfJob prepared;
  if (!pdf::pdf_prepare_job(args, ppd, nullptr, prepared)) {
    wipe_secret(access_code);
    papplJobSetMessage(job, "The job was refused by the print-management settings.");
    return false;
  }
  // Private print as the PDF core makes it for the panel's private print: held on the device
  // under the job's access code.
  if (!access_code.empty()) {
    prepared.job.hold_mode = pdf::kHoldPrivatePrint;
    prepared.job.access_code = access_code;
    wipe_secret(access_code);
  }

  int fd = open(papplJobGetFilename(job), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    papplJobSetMessage(job, "Unable to open the document: %s.", strerror(errno));
    return false;
  }
  DeviceDestination out(device);
  std::string error;
  int status = pdf::pdf_send_job(prepared, fd, out, &error);
  // The copy in the prepared job is wiped before the status is checked, so a failed send clears it
  // too.
  wipe_secret(prepared.job.access_code);
  close(fd);
  if (status != 0) {
    papplJobSetMessage(job, "%s", error.c_str());
    // A failed send is reported as a document format error, carrying the core's message.
    papplJobSetReasons(job, PAPPL_JREASON_DOCUMENT_FORMAT_ERROR, PAPPL_JREASON_NONE);
    return false;
  }
  return true;
}

}  // namespace norvik::app
