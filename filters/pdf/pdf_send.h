// The PDF path's job in two steps, shared by the CUPS filter and the printer application:
// prepare the job record (PPD defaults, job options, the user's configuration, the
// print-management check, the usage report), then send the PJL header, the PDF unchanged and
// the PJL end of job to a destination.
#pragma once

#include <string>
#include <string_view>

#include "job_args.h"
#include "ledgerline.h"
#include "pdf_job.h"
#include "pdf_stream.h"
#include "printer_ppd.h"

namespace norvik::pdf {

// A job ready to be sent: the record and the print-management settings its trailer needs.
struct PreparedPdfJob {
  PdfJob job;
  LedgerlineSettings ledgerline;
};

// Where the printer job goes: a file descriptor (the filter's standard output) or a device.
class PdfDestination {
 public:
  virtual ~PdfDestination() = default;
  // Writes all of `data`.
  virtual StreamResult write(std::string_view data) = 0;
  // Copies everything still to be read from `in_fd`; `error` receives the system's text.
  virtual StreamResult copy_from(int in_fd, std::string* error) = 0;
};

// The filter's destination: a file descriptor, with the kernel's copies (copy_stream).
class FdDestination : public PdfDestination {
 public:
  explicit FdDestination(int fd) : fd_(fd) {}
  StreamResult write(std::string_view data) override { return write_all(fd_, data); }
  StreamResult copy_from(int in_fd, std::string* error) override { return copy_stream(in_fd, fd_, error); }

 private:
  int fd_;
};

// Fills `prepared` from `ppd` (its defaults when open), the job options and the user's printer
// configuration file; `content_type` is the document's type as the scheduler names it (pages
// CUPS laid out already print one up), or null. Runs the Ledgerline check and sends the usage
// report. False when the job is refused (a WARNING or ERROR line says why).
bool pdf_prepare_job(const JobArgs& args, const PrinterPpd& ppd, const char* content_type, PreparedPdfJob& prepared);

// Sends the job: the PJL header, the PDF read from `input_fd` unchanged, the PJL end of job
// (and the Ledgerline trailer). Returns 0 for a written job; 1, with an ERROR line saying why,
// when the input is not a PDF (nothing is written then) or could not be read, or the printer
// job could not be written. `error` (when given) receives the short reason of a failure.
int pdf_send_job(PreparedPdfJob& prepared, int input_fd, PdfDestination& out, std::string* error = nullptr);

}  // namespace norvik::pdf
