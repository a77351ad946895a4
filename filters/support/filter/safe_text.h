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

// For the rest of a DSC comment line or a PJL value without quotes: control characters
// (line breaks included) are removed.
std::string single_line_text(std::string_view text);

// For the inside of a PostScript string "( … )": "\", "(" and ")" are escaped with a
// backslash and control characters removed.
std::string postscript_string_text(std::string_view text);

}  // namespace norvik
