#include "norfilter_pdf.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "cups_message.h"
#include "secret_memory.h"
#include "job_config.h"
#include "job_marker.h"
#include "ledgerline.h"
#include "network_services.h"
#include "pdf_header.h"
#include "pdf_ledgerline.h"
#include "pdf_options.h"
#include "pdf_send.h"
#include "pdf_stream.h"
#include "printer_ppd.h"
#include "settings_file.h"
#include "usage_report.h"

namespace norvik::pdf {

namespace {

// The printer's PPD: $PPD, else the scheduler's copy for the queue. A run by hand (no queue
// name, or "./norfilter_pcl" in its place) has no queue to ask for.
bool open_job_ppd(PrinterPpd& ppd, const JobArgs& args) {
  const char* path = getenv("PPD");
  if (path && *path) return ppd.open_file(path);
  if (args.printer.empty() || args.printer.find("./norfilter_pcl") != std::string::npos) return false;
  return ppd.open_for_job(args.printer);
}

constexpr const char* kWriteFailure = "Unable to write the print job; it was not sent whole.";

void report_write_failure() { cups_message(MessageLevel::Error, "%s", kWriteFailure); }

}  // namespace

bool pdf_prepare_job(const JobArgs& args, const PrinterPpd& ppd, const char* content_type, PreparedPdfJob& prepared) {
  // The record: the PPD's own defaults, then the job options, then the user's configuration.
  PdfJob& job = prepared.job;
  job = pdf_job_new(args, ppd.model_name());
  pdf_apply_ppd_defaults(job, ppd.group_option_defaults());
  pdf_parse_options(job, args.options);
  const UserConfig config = load_job_config(args, DebugRuns::Allowed);
  pdf_read_user_config(job, config);
  if (pages_laid_out_by_cups(content_type)) job.number_up = 1;

  // The Ledgerline print-management check, before anything is written: log in, take the
  // policy's credentials into the record, check the record against the policy and change its
  // colour or duplex, or refuse the job.
  LedgerlineSettings& ledgerline = prepared.ledgerline;
  ledgerline = read_ledgerline_settings(config, args);
  if (ledgerline.enabled) {
    std::optional<LedgerlineCheck> check =
        network::admit_ledgerline_job(ledgerline, pdf_policy_facts(job), FilterKind::Pdf);
    if (!check) return false;
    pdf_take_ledgerline_policy(job, ledgerline, *check->policy);
    pdf_apply_policy_decision(job, check->decision);
  }

  // The usage report, after the check so it reports what is printed; its failures never touch
  // the job.
  if (job_usage_consent(args)) network::send_usage_report(pdf_usage_report(job));
  return true;
}

int pdf_send_job(PreparedPdfJob& prepared, int input_fd, PdfDestination& out, std::string* error) {
  PdfJob& job = prepared.job;
  auto fail = [error](const char* reason) {
    if (error) *error = reason;
    return 1;
  };

  // Only a PDF goes out: a printer in PDF mode fed anything else prints garbage or hangs.
  std::string head;
  if (read_head(input_fd, head) != StreamResult::Done) {
    cups_message(MessageLevel::Error, "Unable to read the document.");
    return fail("Unable to read the document.");
  }
  if (!looks_like_pdf(head)) {
    cups_message(MessageLevel::Error, "The document is not a PDF file; nothing was sent to the printer.");
    cups_message(MessageLevel::Debug, "No \"%%PDF-\" in the first %zu bytes of the document.", kPdfHeadSize);
    return fail("The document is not a PDF file; nothing was sent to the printer.");
  }

  std::string header = pdf_build_header(job, pdf_job_date(time(nullptr)));
  // The record's passwords are in the header now; they are not needed again.
  wipe_secret(job.login_password);
  wipe_secret(job.box_password);
  wipe_secret(job.ledgerline_password);
  if (out.write(header) != StreamResult::Done || out.write(head) != StreamResult::Done) {
    report_write_failure();
    return fail(kWriteFailure);
  }
  const std::string log_copy = pdf_header_log_copy(header);
  write_stderr_lines(log_copy);
  wipe_secret(header);

  std::string cause;
  switch (out.copy_from(input_fd, &cause)) {
    case StreamResult::Done:
      break;
    case StreamResult::ReadFailed:
      cups_message(MessageLevel::Error, "Unable to read the document; the print job was not sent whole.");
      cups_message(MessageLevel::Debug, "Reading the document failed: %s", cause.c_str());
      return fail("Unable to read the document; the print job was not sent whole.");
    case StreamResult::WriteFailed:
      report_write_failure();
      cups_message(MessageLevel::Debug, "Writing the print job failed: %s", cause.c_str());
      return fail(kWriteFailure);
  }
  if (out.write(pdf_job_end(job, prepared.ledgerline)) != StreamResult::Done) {
    report_write_failure();
    return fail(kWriteFailure);
  }
  return 0;
}

int run_norfilter_pdf(const JobArgs& args, int input_fd, int output_fd) {
  PrinterPpd ppd;
  if (!open_job_ppd(ppd, args))
    cups_message(MessageLevel::Debug, "No PPD for printer \"%s\"; its defaults are not applied.", args.printer.c_str());
  PreparedPdfJob prepared;
  if (!pdf_prepare_job(args, ppd, getenv("CONTENT_TYPE"), prepared)) return 1;
  FdDestination out(output_fd);
  if (pdf_send_job(prepared, input_fd, out) != 0) return 1;
  take_job_marker(args);
  return 0;
}

}  // namespace norvik::pdf
