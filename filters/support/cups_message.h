// Messages to the CUPS scheduler on standard error, in the forms it understands.
#pragma once

#if defined(__GNUC__)
#define NORVIK_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define NORVIK_PRINTF(fmt, args)
#endif

namespace norvik {

// Writes one message line: the prefix ("ERROR", "WARNING", "INFO", "DEBUG", "PAGE"),
// a colon, a space, the formatted text and a line feed. Standard error is unbuffered.
void cups_message(const char* prefix, const char* format, ...) NORVIK_PRINTF(2, 3);

}  // namespace norvik
