#include "output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

namespace norvik {

bool Output::write_fd(const char* data, size_t length) {
  while (!failed_ && length > 0) {
    ssize_t n = ::write(fd_, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      break;
    }
    data += n;
    length -= static_cast<size_t>(n);
  }
  return !failed_;
}

void Output::write(std::string_view text) {
  if (fd_ < 0) {
    buffer_.append(text.data(), text.size());
    return;
  }
  if (failed_) return;
  if (text.size() >= kFlushSize) {
    // Large blocks of page content skip the buffer.
    if (flush()) write_fd(text.data(), text.size());
    return;
  }
  buffer_.append(text.data(), text.size());
  if (buffer_.size() >= kFlushSize) flush();
}

void Output::format(const char* fmt, ...) {
  char small[1024];
  va_list ap;
  va_start(ap, fmt);
  int n = vsnprintf(small, sizeof small, fmt, ap);
  va_end(ap);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof small) {
    write(std::string_view(small, static_cast<size_t>(n)));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  va_start(ap, fmt);
  vsnprintf(big.data(), big.size(), fmt, ap);
  va_end(ap);
  big.pop_back();
  write(big);
}

bool Output::flush() {
  if (fd_ < 0) return true;
  if (!buffer_.empty()) write_fd(buffer_.data(), buffer_.size());
  buffer_.clear();
  return !failed_;
}

}  // namespace norvik
