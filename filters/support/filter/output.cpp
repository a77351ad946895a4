#include "output.h"

#include <sys/sendfile.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "copy_method.h"

namespace norvik {

bool Output::write_fd(const char* data, size_t length) {
  if (sink_) {
    if (!failed_ && length > 0 && !sink_(data, length)) failed_ = true;
    return !failed_;
  }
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
  if (!has_destination()) {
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

std::optional<uint64_t> Output::send_up_to(int in_fd, uint64_t limit) {
  if (has_destination() && !flush()) return limit;  // nothing more can be written; failed() tells
  uint64_t sent = 0;
  if (fd_ >= 0 && !copy_through_buffer(in_fd, fd_)) {
    while (sent < limit) {
      const size_t ask = limit - sent < (1u << 30) ? static_cast<size_t>(limit - sent) : (1u << 30);
      ssize_t n = sendfile(fd_, in_fd, nullptr, ask);
      if (n > 0) {
        sent += static_cast<uint64_t>(n);
        continue;
      }
      if (n == 0) return sent;
      // Not supported for this pair of files, or a failure on either side: the buffered copy
      // below goes on from the same place and tells a read failure from a write failure.
      if (errno != EINTR) break;
    }
  }
  if (sent == limit) return sent;
  // Small blocks join the buffer (nothing is buffered now, so the file's offset is where the
  // next byte lands); a failed write stops the copy, and failed() tells.
  if (!block_) block_ = std::make_unique<CopyBuffer>();
  const BlockCopy copied = copy_blocks(in_fd, fd_, *block_, limit, sent, [this](const char* data, size_t length) {
    write(data, length);
    return !failed_;
  });
  if (copied == BlockCopy::ReadFailed) return std::nullopt;
  return copied == BlockCopy::WriteFailed ? limit : sent;
}

bool Output::send_rest_of(int in_fd) { return send_up_to(in_fd, UINT64_MAX).has_value(); }

bool Output::send_from(int in_fd, uint64_t length) {
  const std::optional<uint64_t> sent = send_up_to(in_fd, length);
  return sent && *sent == length;
}

bool Output::flush() {
  if (!has_destination()) return true;
  if (!buffer_.empty()) write_fd(buffer_.data(), buffer_.size());
  buffer_.clear();
  return !failed_;
}

}  // namespace norvik
