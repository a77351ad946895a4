// The raster filter as one call, used by the program's main, the tests and the fuzz target.
#pragma once

#include "job_args.h"

namespace norvik::pcl {

// Runs one job: reads CUPS raster from `input_fd`, the job options, the PPD ($PPD, else the
// scheduler's copy for the queue) and the user's printer configuration, and writes the PJL,
// !R! and PCL printer job to `output_fd`. Returns the exit status: 0 when at least one page
// was written whole (or the job was cancelled by SIGTERM and ended cleanly), 1 when there was
// no page, the raster could not be read or printed, or the output could not be written (an
// ERROR line says why; the job is still ended on the device side).
int run_norfilter_pcl(const JobArgs& args, int input_fd, int output_fd);

// Writes the debug lines of the arguments ("arg1 …" to "arg7 …") with login values, passwords
// and PIN codes of the option text masked.
void write_argument_lines(int argc, char* argv[]);

}  // namespace norvik::pcl
