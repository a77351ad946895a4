// What both drivers hand the filter cores: the job's arguments, with the option text mapped
// from the job's IPP attributes.
#pragma once

#include <pappl/pappl.h>

#include "drivers.h"
#include "job_args.h"

namespace norvik::app {

JobArgs core_job_args(pappl_job_t* job, const pappl_pr_options_t* options, const Model& model);

}  // namespace norvik::app
