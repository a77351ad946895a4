/*
 * LineReader keeps the unread bytes in [begin_, end_) of its buffer: next() cuts a line or a piece
 * of at most kMaxLine bytes from them, and fill() moves them to the front and reads more. Output
 * appends to a string and, with a file descriptor, writes it out once it reaches kFlushSize;
 * without one it only collects the text.
 */
#include "line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace norvik::ps {

namespace {
constexpr size_t kReadSize = 1 << 16;
}

// next() calls fill() only while fewer than kMaxLine bytes are unread, so after the move at least
// kReadSize bytes are free for the read.
LineReader::LineReader(int fd) : fd_(fd), buffer_(kReadSize + kMaxLine) {}

// The text is the whole input: eof_ is set at once, so fill() never reads from the descriptor.
LineReader::LineReader(std::string_view text) : buffer_(text.begin(), text.end()), end_(text.size()), eof_(true) {}

// Moves the unread rest to the front and reads more; false when nothing more can come.
bool LineReader::fill() {
  if (eof_) return false;
  if (begin_ > 0) {
    memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  while (end_ < buffer_.size()) {
    // One read per call is enough, since next() searches for a line feed again after every fill().
    ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (n < 0 && errno == EINTR) continue;
    // A read error and the end of the file both end the input; fill() still returns true, so
    // next() hands out the bytes left as a last line.
    if (n <= 0) {
      eof_ = true;
      break;
    }
    end_ += static_cast<size_t>(n);
    break;
  }
  return true;
}

bool LineReader::next(std::string& line) {
  for (;;) {
    size_t available = end_ - begin_;
    const char* start = buffer_.data() + begin_;
    size_t limit = available < kMaxLine ? available : kMaxLine;
    const void* nl = limit > 0 ? memchr(start, '\n', limit) : nullptr;
    // A 10000-byte line without a line feed comes out as a piece of 8191 bytes, then the remaining
    // 1809 once a line feed or the end of the input is found.
    if (nl || available >= kMaxLine || (eof_ && available > 0)) {
      size_t length = nl ? static_cast<size_t>(static_cast<const char*>(nl) - start) + 1 : limit;
      line.assign(start, length);
      begin_ += length;
      return true;
    }
    if (!fill()) {
      line.clear();
      return false;
    }
  }
}

void LineReader::copy_rest(Output& out) {
  do {
    out.write(std::string_view(buffer_.data() + begin_, end_ - begin_));
    begin_ = end_;
  } while (fill() && end_ > begin_);
}

void Output::format(const char* fmt, ...) {
  char small[1024];
  va_list ap;
  va_start(ap, fmt);
  int n = vsnprintf(small, sizeof small, fmt, ap);
  va_end(ap);
  if (n < 0) return;
  // vsnprintf returns the length without the NUL, so only a length below 1024 fitted into `small`
  // whole.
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
  // In memory mode the buffer is kept as the text.
  if (fd_ < 0) return true;
  size_t done = 0;
  while (!failed_ && done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Once a write has failed, later flushes drop what is buffered and keep returning false.
    if (n <= 0) failed_ = true;
    else done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return !failed_;
}

}  // namespace norvik::ps
