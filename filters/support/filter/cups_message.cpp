#include "cups_message.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace norvik {

namespace {

const char* prefix_of(MessageLevel level) {
  switch (level) {
    case MessageLevel::Error: return "ERROR: ";
    case MessageLevel::Warning: return "WARNING: ";
    case MessageLevel::Info: return "INFO: ";
    case MessageLevel::Debug: return "DEBUG: ";
    case MessageLevel::Page: return "PAGE: ";
  }
  return "DEBUG: ";
}

}  // namespace

void cups_message(MessageLevel level, const char* format, ...) {
  // One write per message, so lines of the filter and of the scheduler never interleave.
  char text[2048];
  const char* prefix = prefix_of(level);
  size_t used = strlen(prefix);
  memcpy(text, prefix, used);
  va_list ap;
  va_start(ap, format);
  int n = vsnprintf(text + used, sizeof text - used - 1, format, ap);
  va_end(ap);
  if (n < 0) return;
  used += static_cast<size_t>(n) < sizeof text - used - 1 ? static_cast<size_t>(n) : sizeof text - used - 2;
  text[used++] = '\n';
  ssize_t ignored = ::write(STDERR_FILENO, text, used);
  (void)ignored;
}

}  // namespace norvik
