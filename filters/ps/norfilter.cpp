#include "norfilter.h"

#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

#include "cups_message.h"
#include "document_pass.h"
#include "job_config.h"
#include "job_options.h"
#include "ledgerline.h"
#include "ledgerline_step.h"
#include "network_services.h"
#include "option_list.h"
#include "page_index.h"
#include "printer_ppd.h"
#include "settings_file.h"
#include "spool_file.h"
#include "usage_report.h"

namespace norvik::ps {

namespace {

// Copies the input into the spool file block by block as it is read, handing each DSC comment
// line to the pre-scan and the page index; the text between comment lines is passed over.
bool spool_and_prescan(int input_fd, SpoolFile& spool, PrescanResult& result, PageIndex& pages) {
  LineReader input(input_fd);
  Output copy(spool.fd());
  input.set_tap(&copy);
  Prescanner scanner;
  for_each_comment_line(input, [&](std::string_view line, bool whole, uint64_t at) {
    scanner.feed(line, whole);
    pages.feed(line, whole, at);
  });
  result = scanner.result();
  if (input.failed()) {
    cups_message(MessageLevel::Error, "Unable to read the document.");
    return false;
  }
  if (!copy.flush() || !spool.rewind()) {
    cups_message(MessageLevel::Error, "Unable to copy the document into a temporary file.");
    return false;
  }
  return true;
}

// An embedded document that never closes would hide every page after it: the document is
// scanned again with those "%%BeginDocument" lines taken as ordinary lines.
bool rescan_without_unclosed(SpoolFile& spool, const std::vector<uint64_t>& unclosed, PrescanResult& result,
                             PageIndex& pages) {
  cups_message(MessageLevel::Debug, "%zu embedded document(s) never end; their pages count as the document's.",
               unclosed.size());
  LineReader input(spool.fd());
  Prescanner scanner;
  scanner.ignore(&unclosed);
  pages = PageIndex();
  pages.ignore(&unclosed);
  for_each_comment_line(input, [&](std::string_view line, bool whole, uint64_t at) {
    scanner.feed(line, whole, at);
    pages.feed(line, whole, at);
  });
  result = scanner.result();
  if (input.failed() || !spool.rewind()) {
    cups_message(MessageLevel::Error, "Unable to read the document back from its temporary file.");
    return false;
  }
  return true;
}

// True when the spooled document can be PostScript: after any job-control lines (the universal
// exit sequence and "@PJL" lines) it begins with "%!", or, for a program without the header, it
// is text: no PDF header, no NUL or other control byte than blanks, form feed and Control-D in
// its first block. Empty input, a PDF or arbitrary bytes sent on would leave the printer with a
// job it cannot run.
bool spooled_postscript(const SpoolFile& spool) {
  char head[4096];
  const ssize_t n = pread(spool.fd(), head, sizeof head, 0);
  if (n <= 0) return false;
  std::string_view text(head, static_cast<size_t>(n));
  for (;;) {
    if (text.compare(0, 9, "\033%-12345X") == 0) {
      text.remove_prefix(9);
    } else if (text.compare(0, 4, "@PJL") == 0) {
      const size_t end = text.find_first_of("\r\n");
      if (end == std::string_view::npos) return false;
      text.remove_prefix(end + 1);
      if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    } else {
      break;
    }
  }
  if (text.compare(0, 2, "%!") == 0) return true;
  if (text.empty() || text.compare(0, 5, "%PDF-") == 0) return false;
  for (unsigned char c : text)
    if (c == 0 || (c < 0x20 && !strchr("\t\n\r\f\004", c)) || c == 0x7f) return false;
  return true;
}

}  // namespace

int run_norfilter(const JobArgs& args, int input_fd, int output_fd) {
  PrinterPpd ppd;
  if (!ppd.open_for_job(args.printer))
    cups_message(MessageLevel::Debug, "No PPD for printer \"%s\"; printer features stay as the document has them.",
                 args.printer.c_str());

  // The document is spooled so it can be read again for output, and pre-scanned on the way.
  SpoolFile spool;
  if (!spool.create()) {
    cups_message(MessageLevel::Error, "Unable to create a temporary file for the document.");
    return 1;
  }
  PrescanResult prescan;
  PageIndex pages;
  if (!spool_and_prescan(input_fd, spool, prescan, pages)) return 1;
  if (!spooled_postscript(spool)) {
    cups_message(MessageLevel::Error, "The document is not PostScript; nothing was sent to the printer.");
    return 1;
  }
  const std::vector<uint64_t> unclosed = pages.unclosed_documents();
  if (!unclosed.empty() && !rescan_without_unclosed(spool, unclosed, prescan, pages)) return 1;

  // The job's own options, and the effective ones that add the document's feature choices.
  const OptionList job_options(args.options);
  // The configuration file counts only for a local account that owns it; the account is looked
  // up only once the file is there, since asking the name services costs milliseconds a job.
  const UserConfig config = load_job_config(args, DebugRuns::Ignored);
  if (config.has("CustomBox") && !user_box(config))
    cups_message(MessageLevel::Warning, "The user box number is not a number; the job is not stored in a user box.");

  PsJob job = ps_collect_options(effective_options(job_options, prescan), args);
  ps_apply_user_config(job, args, config);
  job.job.page_count = prescan.page_count;
  job.job.first_page_label = prescan.first_page_label;
  job.job.page_comments = prescan.page_comments;
  job.number_up = 1;  // several pages per sheet are laid out before this filter, never by it

  // The Ledgerline check reads the job's own choices marked on the PPD.
  ppd.mark(job_options);

  // The Ledgerline print-management check: log in, check the job against the user's policy and
  // adjust it, or refuse it before anything is written to the printer. The spool file and the
  // PPD copy are already unlinked, so a refused job leaves nothing behind.
  LedgerlineSettings ledgerline = read_ledgerline_settings(config, args);
  std::optional<LedgerlinePolicy> policy_record;
  if (ledgerline.enabled) {
    std::optional<LedgerlineCheck> check =
        network::admit_ledgerline_job(ledgerline, ps_policy_facts(ppd), FilterKind::PostScript);
    if (!check) return 1;
    ps_apply_policy_decision(job, ppd, check->decision);
    policy_record = std::move(check->policy);
  }
  const LedgerlinePolicy* policy = policy_record ? &*policy_record : nullptr;

  // The usage report, when the user agreed to it; its failures never touch the job.
  if (job_usage_consent(args)) network::send_usage_report(ps_usage_report(args, job_options, ppd, config));

  const DocumentContext context{job, args, job_options, config, ppd, ledgerline, policy, &pages};
  LineReader document(spool.fd());
  Output out(output_fd);
  write_document(context, document, out);
  if (!out.flush()) {
    cups_message(MessageLevel::Error, "Unable to write the print job; it was not sent whole.");
    return 1;
  }
  if (document.failed()) {
    cups_message(MessageLevel::Error, "Unable to read the document back from its temporary file.");
    return 1;
  }
  return 0;
}

}  // namespace norvik::ps
