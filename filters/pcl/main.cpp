// norfilter_pcl: the CUPS filter of the raster path.
//
//   norfilter_pcl printer job-id user title copies options [raster-file]  > printer job
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "job_args.h"
#include "norfilter_pcl.h"
#include "standard_descriptors.h"

int main(int argc, char* argv[]) {
  norvik::ensure_standard_descriptors();
  setbuf(stderr, nullptr);
  // A closed output pipe shows as a failed write, which the filter reports.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGTERM, SIG_IGN);

  // The count is checked before any argument is read.
  if (argc != 6 && argc != 7) {
    fputs("ERROR: rastertopcl job-id user title copies options [file]\n", stderr);
    return 1;
  }
  fputs("Starting norfilter_pcl\n", stderr);
  norvik::pcl::write_argument_lines(argc, argv);

  int input = STDIN_FILENO;
  if (argc == 7) {
    input = open(argv[6], O_RDONLY | O_CLOEXEC);
    if (input < 0) {
      fprintf(stderr, "ERROR: Unable to open raster file - %s\n", strerror(errno));
      sleep(1);
      return 1;
    }
  }
  int status = norvik::pcl::run_norfilter_pcl(norvik::job_args_from_argv(argv), input, STDOUT_FILENO);
  if (input != STDIN_FILENO) close(input);
  return status;
}
