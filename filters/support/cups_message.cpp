/*
 * Formats the text into 2048 bytes, cutting any rest, and writes "prefix: text" to standard error
 * in one fprintf.
 */
#include "cups_message.h"

#include <cstdarg>
#include <cstdio>

namespace norvik {

void cups_message(const char* prefix, const char* format, ...) {
  char text[2048];
  va_list ap;
  va_start(ap, format);
  vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  fprintf(stderr, "%s: %s\n", prefix, text);
}

}  // namespace norvik
