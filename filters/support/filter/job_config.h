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

// Whose job is it: the user name of a job (argv[2]) is whatever the client claimed, unless the
// scheduler authenticated the client. CUPS tells its filters so: for a job whose creator
// authenticated (peer credentials on the local socket, a password, Kerberos) it sets
// AUTH_USERNAME to the authenticated name, which is also the name the job carries; for any
// other job AUTH_USERNAME is not set. The suite's queues use an operation policy that requires
// authentication for job creation (norvik.conf(5)); on a queue without it every job counts as
// unauthenticated.
//
// True when the per-user files of the job's user may be used: AUTH_USERNAME is the job's user,
// or the filter runs by hand in a debug run (see below), where it runs as the person who started
// it and the files' permissions decide.
bool job_user_authenticated(const JobArgs& args, DebugRuns debug);

// Path of the printer configuration file the job reads; nothing when the names cannot build one.
std::optional<std::string> job_config_path(const JobArgs& args, DebugRuns debug);

// The user name whose files the job reads (argv[2], or USER in a debug run).
std::string job_config_user(const JobArgs& args, DebugRuns debug);

// The job's printer configuration file, read once. Empty when the file is missing, not trusted
// (see user_files.h), the user is not an account of this machine or the job's user was not
// authenticated (job_user_authenticated); a file over the size limit
// counts as missing and is reported with a WARNING line.
UserConfig load_job_config(const JobArgs& args, DebugRuns debug);

// The usage-data consent of the job's user (read_usage_consent), false when the job's user was
// not authenticated: another user's consent must not send a report of this job in their name.
bool job_usage_consent(const JobArgs& args);

// One key of the job's printer configuration file (reads the file for this one lookup).
std::optional<std::string> read_printer_setting(const JobArgs& args, const std::string& key,
                                                DebugRuns debug = DebugRuns::Allowed);

}  // namespace norvik
