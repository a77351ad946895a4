// The PDF filter as one call, used by the program's main and the tests.
#pragma once

#include "job_args.h"

namespace norvik::pdf {

// Runs one job: fills the job record from the PPD's defaults ($PPD, else the
// scheduler's copy for the queue), the job options and the user's printer configuration file,
// then writes to `output_fd` the PJL header, the PDF read from `input_fd` unchanged, the PJL
// end of job (and the Ledgerline trailer), and removes the job's marker file. Returns the exit
// status: 0 for a written job; 1, with an ERROR line saying why, when the input is not a PDF
// (nothing is written then) or could not be read, or the printer job could not be written.
int run_norfilter_pdf(const JobArgs& args, int input_fd, int output_fd);

}  // namespace norvik::pdf
