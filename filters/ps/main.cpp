// norfilter: the CUPS filter of the PostScript path.
//
//   norfilter printer job-id user title copies options  < document  > printer job
//   norfilter --version
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "cups_message.h"
#include "job_args.h"
#include "norfilter.h"
#include "secret_memory.h"
#include "standard_descriptors.h"

int main(int argc, char* argv[]) {
  norvik::ensure_standard_descriptors();
  norvik::keep_secrets_out_of_dumps();
  setbuf(stderr, nullptr);
  // A closed output pipe shows as a failed write, which the filter reports.
  signal(SIGPIPE, SIG_IGN);

  if (argc == 2 && strcmp(argv[1], "--version") == 0) {
    fputs("Norfilter 5\n", stdout);
    return 0;
  }
  if (argc != 6) {
    norvik::stderr_printf("Usage: %s job-id user title copies options", argc > 0 && argv[0] ? argv[0] : "norfilter");
    return 1;
  }
  return norvik::ps::run_norfilter(norvik::job_args_from_argv(argv), STDIN_FILENO, STDOUT_FILENO);
}
