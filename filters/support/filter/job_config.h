// The printer configuration file of a job: where it is, and the record read from it once.
#pragma once

#include <optional>
#include <string>

#include "job_args.h"
#include "user_config.h"

namespace norvik {

// Debug runs of the raster and PDF filters (no printer argument, or one that contains
// "./norfilter_pcl") take the user from USER and the printer from the PPD variable: the file
// name after the last "/" up to the first "." (and write "PPD: <value>" to standard error).
// The PostScript filter always uses its arguments.
enum class DebugRuns { Ignored, Allowed };

// Path of the printer configuration file the job reads; nothing when the names cannot build one.
std::optional<std::string> job_config_path(const JobArgs& args, DebugRuns debug);

// The user name whose files the job reads (argv[2], or USER in a debug run).
std::string job_config_user(const JobArgs& args, DebugRuns debug);

// The job's printer configuration file, read once. Empty when the file is missing, not trusted
// (see user_files.h) or the user is not an account of this machine; a file over the size limit
// counts as missing and is reported with a WARNING line.
UserConfig load_job_config(const JobArgs& args, DebugRuns debug);

// One key of the job's printer configuration file (reads the file for this one lookup).
std::optional<std::string> read_printer_setting(const JobArgs& args, const std::string& key,
                                                DebugRuns debug = DebugRuns::Allowed);

}  // namespace norvik
