// Private print from an IPP client's job-password: the checked access code of a job, kept in
// this process only until the job's driver takes it (job_password.cpp).
#pragma once

#include <pappl/pappl.h>

#include <string>

namespace norvik::app {

// The access code the job was created with, taken out of the store (so a second call gives
// ""); "" when the job has none.
std::string take_job_password(pappl_job_t* job);

// PAPPL's event callback: a job that ends or is cancelled leaves its code behind.
void drop_job_password(pappl_system_t* system, pappl_printer_t* printer, pappl_job_t* job, pappl_event_t event,
                       void* data);

}  // namespace norvik::app
