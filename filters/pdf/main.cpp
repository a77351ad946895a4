// norfilter_pdf: the CUPS filter of the PDF direct-print path.
//
//   norfilter_pdf job-id user title copies options [file]  > printer job
//
// The program's own name slot (argv[0]) is the queue name, as the scheduler starts filters.
// Without the file argument the PDF is read from standard input.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "cups_message.h"
#include "job_args.h"
#include "norfilter_pdf.h"
#include "secret_memory.h"
#include "standard_descriptors.h"

int main(int argc, char* argv[]) {
  norvik::ensure_standard_descriptors();
  norvik::keep_secrets_out_of_dumps();
  setbuf(stderr, nullptr);
  // A closed output pipe shows as a failed write, which the filter reports.
  signal(SIGPIPE, SIG_IGN);

  if (argc != 6 && argc != 7) {
    norvik::write_stderr_line("norfilter_pdf job-id user title copies options [file]");
    return 1;
  }
  static char no_printer[] = "";
  if (!argv[0]) argv[0] = no_printer;

  int input = STDIN_FILENO;
  if (argc == 7) {
    input = open(argv[6], O_RDONLY | O_CLOEXEC);
    if (input < 0) {
      norvik::cups_message(norvik::MessageLevel::Error, "Unable to open the document \"%s\": %s", argv[6],
                           strerror(errno));
      return 1;
    }
  }
  int status = norvik::pdf::run_norfilter_pdf(norvik::job_args_from_argv(argv), input, STDOUT_FILENO);
  if (input != STDIN_FILENO) close(input);
  return status;
}
