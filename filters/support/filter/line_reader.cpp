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
    if (p[1] == '%' && (p == begin ? line_start : p[-1] == '\n' || p[-1] == '\r')) return p;
    p++;
  }
  return nullptr;
}

}  // namespace

LineReader::LineReader(int fd) : fd_(fd), buffer_(kReadSize + kMaxLine) {}

LineReader::LineReader(std::string_view text) : buffer_(text.size()), end_(text.size()), eof_(true) {
  if (!text.empty()) memcpy(buffer_.data(), text.data(), text.size());
}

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
    const size_t available = end_ - begin_;
    const char* start = buffer_.data() + begin_;
    const size_t limit = available < kMaxLine ? available : kMaxLine;
    // A line ends with a line feed, a carriage return and a line feed, or a carriage return
    // alone: all three are DSC line ends.
    const char* lf = limit > 0 ? static_cast<const char*>(memchr(start, '\n', limit)) : nullptr;
    const char* cr = limit > 0 ? static_cast<const char*>(memchr(start, '\r', lf ? static_cast<size_t>(lf - start) : limit))
                               : nullptr;
    const char* eol = cr ? cr : lf;
    size_t length = 0;
    if (eol) {
      length = static_cast<size_t>(eol - start) + 1;
      if (*eol == '\r' && length == available && !eof_) {
        fill();  // a line feed may follow the carriage return
        continue;
      }
      if (*eol == '\r' && length < available && eol[1] == '\n') length++;
    } else if (available >= kMaxLine || (eof_ && available > 0)) {
      length = limit;
    } else {
      if (!fill()) {
        line.clear();
        whole_ = false;
        return false;
      }
      continue;
    }
    line.assign(start, length);
    begin_ += length;
    const bool at_end = eof_ && begin_ == end_;
    whole_ = at_line_start_ && (eol || at_end);
    at_line_start_ = eol != nullptr;
    return true;
  }
}

void LineReader::take(Output* out, size_t length) {
  if (length == 0) return;
  if (out) out->write(buffer_.data() + begin_, length);
  const char last = buffer_[begin_ + length - 1];
  at_line_start_ = last == '\n' || last == '\r';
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
