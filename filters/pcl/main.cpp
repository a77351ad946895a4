// norfilter_pcl: the CUPS filter of the raster path.
//
//   norfilter_pcl printer job-id user title copies options [raster-file]  > printer job
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "cups_message.h"
#include "job_args.h"
#include "norfilter_pcl.h"
#include "secret_memory.h"
#include "standard_descriptors.h"

int main(int argc, char* argv[]) {
  norvik::ensure_standard_descriptors();
  norvik::keep_secrets_out_of_dumps();
  setbuf(stderr, nullptr);
  // A closed output pipe shows as a failed write, which the filter reports.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGTERM, SIG_IGN);

  // The count is checked before any argument is read.
  if (argc != 6 && argc != 7) {
    norvik::write_stderr_line("ERROR: rastertopcl job-id user title copies options [file]");
    return 1;
  }
  norvik::write_stderr_line("Starting norfilter_pcl");
  norvik::pcl::write_argument_lines(argc, argv);

  int input = STDIN_FILENO;
  if (argc == 7) {
    input = open(argv[6], O_RDONLY | O_CLOEXEC);
    if (input < 0) {
      norvik::cups_message(norvik::MessageLevel::Error, "Unable to open raster file - %s", strerror(errno));
      sleep(1);
      return 1;
    }
  }
  int status = norvik::pcl::run_norfilter_pcl(norvik::job_args_from_argv(argv), input, STDOUT_FILENO);
  if (input != STDIN_FILENO) close(input);
  return status;
}
