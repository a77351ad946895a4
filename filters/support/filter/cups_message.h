// Messages to the CUPS scheduler on standard error, in the forms it understands.
#pragma once

#if defined(__GNUC__)
#define NORVIK_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define NORVIK_PRINTF(fmt, args)
#endif

#include <string>
#include <string_view>

namespace norvik {

// Standard error is a command channel: the scheduler obeys lines that begin with "PPD:",
// "ATTR:", "STATE:" and the like. Every text a filter writes there goes through this one
// function: control characters (line feeds and carriage returns included) are removed, so
// nothing taken from a job can end the line and start a command of its own. The text is
// written with one line feed after it, in one write.
void write_stderr_line(std::string_view text);

// The same for a text of several lines (a copy of a device header): each line on its own,
// through write_stderr_line.
void write_stderr_lines(std::string_view text);

// Formats a plain line (no message prefix) and writes it through write_stderr_line.
void stderr_printf(const char* format, ...) NORVIK_PRINTF(1, 2);

// The message prefixes of the scheduler; it ignores any other (there is no "WARN").
enum class MessageLevel { Error, Warning, Info, Debug, Page };

// Writes one message line: the level's prefix ("ERROR: ", "WARNING: ", "INFO: ", "DEBUG: ",
// "PAGE: ") and the formatted text, through write_stderr_line.
void cups_message(MessageLevel level, const char* format, ...) NORVIK_PRINTF(2, 3);

}  // namespace norvik
