// The PostScript filter as one call, used by the program's main, the tests and the fuzz target.
#pragma once

#include "job_args.h"

namespace norvik::ps {

// Runs one job: spools and pre-scans the document read from `input_fd`, fills the job record
// from the job options, the document's features and the user's configuration, opens the PPD
// ($PPD, else the scheduler's copy for the queue) and writes the printer job to `output_fd`.
// When the user's configuration enables the Ledgerline connection, the job is checked against
// the user's policy first (and may be changed or refused); when the user agreed to usage data,
// the usage report follows. Returns the exit status: 0 for a written job, 1 when the job was
// refused (a WARNING or ERROR line, nothing written) or could not be read or written whole (an
// ERROR line says why).
int run_norfilter(const JobArgs& args, int input_fd, int output_fd);

}  // namespace norvik::ps
