// PAPPL's raster callbacks for every model: start job, start page, write line, end page and end
// job drive the raster filter's core, which writes the PJL, !R! and PCL job to the device.
#pragma once

#include <pappl/pappl.h>

namespace norvik::app {

bool raster_start_job(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t* device);
bool raster_start_page(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t* device, unsigned page);
bool raster_write_line(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t* device, unsigned y,
                       const unsigned char* line);
bool raster_end_page(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t* device, unsigned page);
bool raster_end_job(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t* device);

// The raw-data callback of the raster models: the PCL models take no document as it is (raw
// PCL or PJL from a client would reach the device unchecked), so the job is refused.
bool refuse_raw_document(pappl_job_t* job, pappl_pr_options_t* options, pappl_device_t* device);

}  // namespace norvik::app
