// The job header (PJL and !R! commands before the first page) and the job trailer.
#pragma once

#include <cups/raster.h>

#include <optional>
#include <string>
#include <string_view>

#include "pcl_job.h"

namespace norvik::pcl {

// The job name for the JOB and EOJ commands, from `name` (already cleaned for PJL quotes):
// with `date` (the "%y%m%d %H%M%S" local time) the name is cut to leave room for a blank and
// the date within 79 bytes, without it cut to 78 bytes; cuts fall on a UTF-8 character
// boundary.
std::string cut_job_name(std::string_view name, const std::string& date);

// The job name's source: the raw JobName option unless empty or "off", else CustomJobName of
// the configuration, else the title.
std::string job_name_source(const PclJob& job);

// The KJOBMANAGERCODE value: the raw KmManagment option without a leading "MG" or "Custom.",
// else the configuration's KmManagment. Nothing when absent, empty or "Default" (accounting off).
std::optional<std::string> job_manager_code(const PclJob& job);

// The hold commands of a private or user-box job: a KCCollate1 job option naming PrivatePrint
// with its AccessCodeValue; else the user's job storage from the configuration file: private
// print (PrivatePrint, or KCCollate1 Custom1) with its AccessCode, or a user box (CustomBox, a
// number, with CustomBoxPassword). Empty for any other job.
std::string job_storage_commands(const PclJob& job);

// The PJL and !R! header written before the first page, in the device's order; sets
// job.job_name and job.duplex. `first` is the first page header, `planes` its plane count,
// `date` the local time text. `colour_note` receives the colour adjustment line for standard
// error.
std::string build_job_header(PclJob& job, const cups_page_header2_t& first, int planes, const std::string& date,
                             std::string* colour_note);

// The commands of the print-management comments and the finishing block, each on its own.
std::string ledgerline_comments(const PclJob& job);
std::string finishing_commands(const PclJob& job, unsigned copies);

// The job trailer: job end of the finisher, universal exits around EOJ and the ready message.
std::string build_job_trailer(const PclJob& job);

// The local time as the job name's date: "%y%m%d %H%M%S".
std::string job_date_text();

}  // namespace norvik::pcl
