// The PDF models' document callback: a PDF job goes through the PDF filter's core, which sends
// the PJL header, the PDF unchanged and the end of job to the device.
#pragma once

#include <pappl/pappl.h>

namespace norvik::app {

bool print_pdf(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t* device);

}  // namespace norvik::app
