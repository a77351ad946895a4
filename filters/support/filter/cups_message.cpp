/*
 * write_stderr_line is the single way out to standard error: it drops control bytes and writes the
 * line and its line feed in one call. write_stderr_lines feeds it one line at a time, and
 * stderr_printf and cups_message format into a 2048-byte buffer first, cups_message behind the
 * level's prefix.
 */
#include "cups_message.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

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
  // Only a value outside the listed levels gets here.
  return "DEBUG: ";
}

}  // namespace

void write_stderr_line(std::string_view text) {
  // One write per line, so lines of the filter and of the scheduler never interleave.
  std::string line;
  line.reserve(text.size() + 1);
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes 0x80 and above pass, so UTF-8 text stays whole; tabs go like the other control bytes.
    if (u >= 0x20 && u != 0x7f) line += c;
  }
  line += '\n';
  ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
  (void)ignored;
}

void write_stderr_lines(std::string_view text) {
  while (!text.empty()) {
    size_t end = text.find('\n');
    write_stderr_line(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

namespace {

// The formatted text, cut to 2047 bytes.
std::string format_text(const char* format, va_list ap) {
  char text[2048];
  int n = vsnprintf(text, sizeof text, format, ap);
  if (n < 0) return std::string();
  // A 3000-byte result makes vsnprintf return 3000 while the buffer holds 2047 bytes and the NUL,
  // so the text is cut to 2047.
  return std::string(text, static_cast<size_t>(n) < sizeof text ? static_cast<size_t>(n) : sizeof text - 1);
}

}  // namespace

void stderr_printf(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = format_text(format, ap);
  va_end(ap);
  write_stderr_line(text);
}

void cups_message(MessageLevel level, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = prefix_of(level) + format_text(format, ap);
  va_end(ap);
  write_stderr_line(text);
}

}  // namespace norvik
