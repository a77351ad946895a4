// What both drivers hand the filter cores: the job's arguments, with the option text mapped
// from the job's IPP attributes.
#pragma once

#include <pappl/pappl.h>

#include "drivers.h"
#include "job_args.h"

namespace norvik::app {

// The job's private-print access code (job-password) is taken from the job's store once: into
// the option text for the raster core, or into `access_code` when given (the PDF core takes
// private print from its job record, not from the option text).
JobArgs core_job_args(pappl_job_t* job, const pappl_pr_options_t* options, const Model& model,
                      std::string* access_code = nullptr);

}  // namespace norvik::app
