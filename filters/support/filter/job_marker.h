// The watermark marker file /tmp/<job-id>_<title>: its presence tells a filter that this job's
// watermark has already been dealt with.
#pragma once

#include "job_args.h"

namespace norvik {

// True when the marker of this job exists; a regular file is removed as well. A title or job id
// containing "/" builds no path (false), a link is never followed or removed, and TMPDIR plays
// no part in the path.
bool take_job_marker(const JobArgs& args);

}  // namespace norvik
