// Line-by-line reading of the spooled document, and the output writer of the filter.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "cups_message.h"

namespace norvik::ps {

// Longest line handed out at once; a longer line arrives as several pieces.
constexpr size_t kMaxLine = 8191;

// True when `line` begins with `keyword`, comparing only as far as the shorter of the two
// reaches: a line that is itself a beginning of the keyword matches too, in particular the empty
// line that the reader hands out at the end of the input. Every section loop therefore also
// ends at the end of the input.
inline bool line_matches(std::string_view line, std::string_view keyword) {
  size_t n = line.size() < keyword.size() ? line.size() : keyword.size();
  return line.compare(0, n, keyword.substr(0, n)) == 0;
}

inline bool contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

// Buffered reader over a file descriptor or a memory text.
class LineReader {
 public:
  explicit LineReader(int fd);
  explicit LineReader(std::string_view text);

  // Reads the next line with its line feed, or a piece of at most kMaxLine bytes of a longer
  // line. At the end of the input `line` becomes empty and the result is false.
  bool next(std::string& line);

  // Copies everything not yet read to `out` in large blocks.
  void copy_rest(class Output& out);

 private:
  bool fill();

  int fd_ = -1;
  std::vector<char> buffer_;
  size_t begin_ = 0, end_ = 0;
  bool eof_ = false;
};

// Buffered writer: to a file descriptor, or into memory when built without one.
class Output {
 public:
  Output() = default;
  explicit Output(int fd) : fd_(fd) {}
  ~Output() { flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void write(std::string_view text) {
    buffer_.append(text.data(), text.size());
    if (fd_ >= 0 && buffer_.size() >= kFlushSize) flush();
  }
  void format(const char* format, ...) NORVIK_PRINTF(2, 3);
  // Writes out what is buffered; false once a write has failed.
  bool flush();

  // Everything written so far (memory mode).
  const std::string& text() const { return buffer_; }

 private:
  static constexpr size_t kFlushSize = 1 << 16;
  int fd_ = -1;
  bool failed_ = false;
  std::string buffer_;
};

}  // namespace norvik::ps
