// The printer's own reports: its supplies (toner, levels unknown: the application does not read
// them from the device) and Identify-Printer (a message on the device's display).
#pragma once

#include <pappl/pappl.h>

#include <string>

namespace norvik::app {

bool update_status(pappl_printer_t* printer);
void identify(pappl_printer_t* printer, pappl_identify_actions_t actions, const char* message);

// The PJL that shows `message` on the display: printable ASCII only, no double quotes, at most
// 40 characters (the display's width); "Norvik" when nothing is left.
std::string identify_pjl(const char* message);

}  // namespace norvik::app
