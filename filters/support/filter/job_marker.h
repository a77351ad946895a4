// The watermark marker file /tmp/<job-id>_<title>: its presence tells a filter that this job's
// watermark has already been dealt with.
#pragma once

#include "job_args.h"

namespace norvik {

// True when the marker of this job exists as a regular file owned by the filter's own account;
// it is then removed. Anything else counts as no marker and stays: a file of another account
// (any user can create files in /tmp), a link (never followed), a FIFO or a directory. A title or
// job id containing "/" builds no path (false), and TMPDIR plays no part in the path.
bool take_job_marker(const JobArgs& args);

}  // namespace norvik
