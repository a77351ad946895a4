#include "line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace norvik {

namespace {

constexpr size_t kReadSize = 1 << 18;

// The first "%%" in [begin, end) that starts a line; `line_start` says whether `begin` itself
// starts one. Only a "%%" wholly inside the range counts.
const char* find_comment_line(const char* begin, const char* end, bool line_start) {
  const char* p = begin;
  while (p + 1 < end) {
    p = static_cast<const char*>(memchr(p, '%', static_cast<size_t>(end - p - 1)));
    if (!p) return nullptr;
    if (p[1] == '%' && (p == begin ? line_start : p[-1] == '\n')) return p;
    p++;
  }
  return nullptr;
}

}  // namespace

LineReader::LineReader(int fd) : fd_(fd), buffer_(kReadSize + kMaxLine) {}

LineReader::LineReader(std::string_view text) : buffer_(text.begin(), text.end()), end_(text.size()), eof_(true) {}

// Moves the unread rest to the front and reads more; false when nothing more can come.
bool LineReader::fill() {
  if (eof_) return false;
  if (begin_ > 0) {
    memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    base_ += begin_;
    end_ -= begin_;
    begin_ = 0;
  }
  while (end_ < buffer_.size()) {
    ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed_ = true;
    if (n <= 0) {
      eof_ = true;
      break;
    }
    if (tap_) tap_->write(buffer_.data() + end_, static_cast<size_t>(n));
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
    if (nl || available >= kMaxLine || (eof_ && available > 0)) {
      size_t length = nl ? static_cast<size_t>(static_cast<const char*>(nl) - start) + 1 : limit;
      line.assign(start, length);
      begin_ += length;
      const bool at_end = eof_ && begin_ == end_;
      // A carriage return inside the line (other than before its line feed) means the document
      // ends its lines with carriage returns alone: such a "line" holds several, and no rule
      // may treat it as one.
      size_t body = length - (nl ? 1 : 0);
      if (nl && body > 0 && start[body - 1] == '\r') body--;
      whole_ = at_line_start_ && (nl || at_end) && !memchr(start, '\r', body);
      at_line_start_ = nl != nullptr;
      return true;
    }
    if (!fill()) {
      line.clear();
      whole_ = false;
      return false;
    }
  }
}

void LineReader::take(Output* out, size_t length) {
  if (length == 0) return;
  if (out) out->write(buffer_.data() + begin_, length);
  at_line_start_ = buffer_[begin_ + length - 1] == '\n';
  begin_ += length;
}

void LineReader::copy_to_next_comment(Output* out) {
  for (;;) {
    const char* begin = buffer_.data() + begin_;
    const char* end = buffer_.data() + end_;
    if (const char* hit = find_comment_line(begin, end, at_line_start_)) {
      take(out, static_cast<size_t>(hit - begin));
      return;
    }
    if (eof_) {
      take(out, end_ - begin_);
      return;
    }
    // Keep the last byte: it may be the line feed in front of a "%%" still to come, or the first "%".
    if (end_ - begin_ > 1) take(out, end_ - begin_ - 1);
    if (!fill()) return;
  }
}

void LineReader::copy_rest(Output& out) {
  take(&out, end_ - begin_);
  if (fd_ < 0 || eof_) return;
  eof_ = true;
  if (!out.send_rest_of(fd_)) failed_ = true;
}

bool LineReader::copy_to(Output& out, uint64_t to) {
  const uint64_t buffered_end = base_ + end_;
  if (to < offset()) return false;
  if (to <= buffered_end) {
    take(&out, static_cast<size_t>(to - offset()));
    return true;
  }
  if (fd_ < 0 || eof_ || tap_) return false;
  take(&out, end_ - begin_);
  if (!out.send_from(fd_, to - buffered_end)) {
    failed_ = true;
    eof_ = true;
    return false;
  }
  base_ = to;
  begin_ = end_ = 0;
  at_line_start_ = true;
  return true;
}

}  // namespace norvik
