// Messages to the CUPS scheduler on standard error, in the forms it understands.
#pragma once

#if defined(__GNUC__)
#define NORVIK_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define NORVIK_PRINTF(fmt, args)
#endif

namespace norvik {

// The message prefixes of the scheduler; it ignores any other (there is no "WARN").
enum class MessageLevel { Error, Warning, Info, Debug, Page };

// Writes one message line: the level's prefix ("ERROR: ", "WARNING: ", "INFO: ", "DEBUG: ",
// "PAGE: "), the formatted text and a line feed, in one write to standard error.
void cups_message(MessageLevel level, const char* format, ...) NORVIK_PRINTF(2, 3);

}  // namespace norvik
