// The printer application's drivers: one per printer model we ship (the C400 and the M300, each
// as a raster and as a PDF model), each described by its model's PPD.
#pragma once

#include <pappl/pappl.h>

#include <string>

#include "model_capabilities.h"

namespace norvik::app {

// A driver's model: its PPD and what the PPD offers.
struct Model {
  std::string ppd_path;
  ModelCapabilities caps;
};

// Reads the four models' PPDs from `model_dir`; false (after a message on standard error) when
// one of them cannot be read, so the application never starts with a driver it cannot run.
bool load_models(const std::string& model_dir);

// The driver list for papplMainloop (static storage).
pappl_pr_driver_t* driver_list(int* count);

// PAPPL's driver callback: fills the driver data and attributes of `driver_name`.
bool driver_callback(pappl_system_t* system, const char* driver_name, const char* device_uri, const char* device_id,
                     pappl_pr_driver_data_t* data, ipp_t** attrs, void* cbdata);

// The model of a printer's driver (from the driver data's extension).
const Model& printer_model(pappl_printer_t* printer);


}  // namespace norvik::app
