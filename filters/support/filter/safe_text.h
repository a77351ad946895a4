// Clean-up of values that outside input puts into device commands, so that a value can never
// end the field it is written into or start a command of its own.
#pragma once

#include <string>
#include <string_view>

namespace norvik {

// For a value inside PJL double quotes or a "!R!" comment: double quotes and control
// characters (line breaks included) are removed. Bytes of 0x80 and above (UTF-8) stay.
std::string pjl_quoted_value(std::string_view text);

// For a value inside a "!R!" command: as for PJL quotes, and ";" (which ends the command) too.
std::string prescribe_value(std::string_view text);

// For the rest of a DSC comment line: control characters (line breaks included) are removed.
std::string single_line_text(std::string_view text);

// For a PJL value without quotes: control characters and double quotes are removed (a quote
// would open a string that runs on over the following commands).
std::string pjl_plain_value(std::string_view text);

// For the inside of a PostScript string "( … )": "\", "(" and ")" are escaped with a
// backslash and control characters removed.
std::string postscript_string_text(std::string_view text);

// The first `max` bytes of `text`, moved back to the start of a UTF-8 character when the cut
// would fall inside one.
std::string utf8_prefix(std::string_view text, size_t max);

// The job name of a PJL JOB command, the same on every path: the name (already cleaned for PJL
// quotes) cut to 77 bytes, or, with a date text, to 79 bytes less the date and two, followed by
// a space and the date. One byte more stays when the byte just past the limit continues a UTF-8
// character; the cut always falls on a character start.
std::string pjl_job_name(std::string_view name, std::string_view date);

// An adjustment value of the job options or the configuration file for a device command: the
// decimal number the text begins with, or 0 when it is no finite number (1e400 would be written
// as "inf", and turned into an integer it is undefined). Callers hold it to their own range.
double adjustment_number(const char* text);

// Copies of device commands and job arguments for standard error: the values of passwords,
// PINs, access codes, job manager (accounting) codes, tokens and login names are replaced by
// "****". A key is secret when its name contains (in any case) "pass", "pwd", "pin", "login",
// "accesscode", "holdkey", "token", "managercode" (KJOBMANAGERCODE), "managment" (KmManagment)
// or "managementcode" (ManagementCodeValue).
bool is_secret_key(std::string_view key);
// In PJL text: `@PJL SET KEY="value"` and `KEY=value` lines.
std::string mask_pjl_secrets(std::string_view pjl);
// In a CUPS option text: `key=value` words (quoted or escaped values included).
std::string mask_option_secrets(std::string_view options);

}  // namespace norvik
