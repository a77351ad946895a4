// norfilter: the CUPS filter of the PostScript path.
//
//   norfilter printer job-id user title copies options  < document  > printer job
//   norfilter --version
//
// Spools the document, pre-scans it, fills the job record and writes the printer job.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "cups_message.h"
#include "document_pass.h"
#include "job_args.h"
#include "job_options.h"
#include "ledgerline.h"
#include "option_list.h"
#include "printer_ppd.h"
#include "spool_file.h"

using namespace norvik;
using namespace norvik::ps;

// Copies standard input into the spool file line by line, feeding each line to the pre-scan,
// and rewinds the spool file for the output pass.
static bool spool_and_prescan(SpoolFile& spool, OptionList& options, PrescanResult& result) {
  LineReader input(STDIN_FILENO);
  Output copy(spool.fd());
  Prescanner scanner(options);
  std::string line;
  while (input.next(line)) {
    copy.write(line);
    scanner.feed(line);
  }
  result = scanner.result();
  return copy.flush() && spool.rewind();
}

int main(int argc, char* argv[]) {
  setbuf(stderr, nullptr);
  signal(SIGPIPE, SIG_IGN);

  if (argc == 2 && strcmp(argv[1], "--version") == 0) {
    fputs("Norfilter 5\n", stdout);
    return 0;
  }
  if (argc != 6) {
    fprintf(stderr, "Usage: %s job-id user title copies options\n", argc > 0 ? argv[0] : "norfilter");
    return 1;
  }

  JobArgs args = job_args_from_argv(argv);
  PrinterPpd ppd(args.printer);
  if (!ppd.file()) cups_message("DEBUG", "No PPD for printer \"%s\"; printer features stay as the document has them.", args.printer.c_str());

  OptionList options(args.options);
  // The document is spooled so it can be read again for output, and pre-scanned on the way.
  SpoolFile spool;
  if (!spool.create()) {
    cups_message("ERROR", "Unable to create a temporary file for the document.");
    return 1;
  }
  PrescanResult prescan;
  if (!spool_and_prescan(spool, options, prescan)) {
    cups_message("ERROR", "Unable to copy the document into a temporary file.");
    return 1;
  }

  PsJob job = ps_collect_options(options, args);
  ps_apply_user_config(job, args);
  job.job.page_count = prescan.page_count;
  job.job.first_page_label = prescan.first_page_label;
  job.number_up = 1;  // several pages per sheet are laid out before this filter, never by it

  // The Ledgerline check reads the job's own choices marked on the PPD.
  options.parse(args.options);
  ppd.mark(options);

  // The Ledgerline print-management check (login, policy, refusal or adjustment of the job)
  // and the usage report plug in here: they run before anything is written to the printer.
  LedgerlineSettings ledgerline;
  const LedgerlinePolicy* policy = nullptr;

  DocumentContext context{job, args, options, ppd, ledgerline, policy};
  LineReader document(spool.fd());
  Output out(STDOUT_FILENO);
  write_document(context, document, out);
  out.flush();
  return 0;
}
