// Line-by-line reading of a document, with block copies of the text between DSC comments.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output.h"

namespace norvik {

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

// The line without its line end: a line feed, a carriage return and a line feed, or a carriage
// return.
inline std::string_view line_text(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Buffered reader over a file descriptor or a memory text.
class LineReader {
 public:
  explicit LineReader(int fd);
  explicit LineReader(std::string_view text);

  // Reads the next line with its line end, or a piece of at most kMaxLine bytes of a longer
  // line. At the end of the input `line` becomes empty and the result is false.
  bool next(std::string& line);

  // True when the line last handed out is a whole line: it began at the start of a line and
  // ended with a line end (line feed, carriage return and line feed, or carriage return alone)
  // or at the end of the input. Pieces of longer lines are not whole, and no rule ever matches
  // them.
  bool whole() const { return whole_; }

  // True when everything handed out or copied so far ends with a line end (or nothing has been).
  bool at_line_start() const { return at_line_start_; }

  // Copies, in large blocks, everything up to the start of the next line that begins with "%%"
  // (or to the end of the input). The line itself is left for next(). With no output, the
  // text is passed over.
  void copy_to_next_comment(Output* out);
  void copy_to_next_comment(Output& out) { copy_to_next_comment(&out); }

  // Every block read from the descriptor from now on is also written to `tap` as it arrives,
  // so a copy of the whole input costs one write per block and nothing more.
  void set_tap(Output* tap) { tap_ = tap; }

  // Copies everything not yet read to `out` in large blocks.
  void copy_rest(Output& out);

  // The input offset of the next byte not yet handed out.
  uint64_t offset() const { return base_ + begin_; }

  // Copies everything from offset() up to the input offset `to` (a line start) to `out` and
  // goes on reading there; bytes not yet read from the descriptor are moved by the kernel
  // without passing through this process. False, with nothing copied, when `to` lies before
  // offset() or the bytes would bypass a tap; false with failed() when the input could not be
  // read or ends before `to` (what there was has been copied).
  bool copy_to(Output& out, uint64_t to);

  // True once reading the descriptor has failed (not at a normal end of the input).
  bool failed() const { return failed_; }

 private:
  bool fill();
  void take(Output* out, size_t length);

  int fd_ = -1;
  Output* tap_ = nullptr;
  // Its bytes are not zeroed when it is made (they are always read into before use), so a
  // small document touches only the pages it fills, not the whole 264 KB; a plain array also
  // costs nothing per byte when it goes.
  class Buffer {
   public:
    explicit Buffer(size_t size) : bytes_(new char[size]), size_(size) {}
    char* data() { return bytes_.get(); }
    const char* data() const { return bytes_.get(); }
    size_t size() const { return size_; }
    char operator[](size_t i) const { return bytes_[i]; }

   private:
    std::unique_ptr<char[]> bytes_;
    size_t size_;
  };
  Buffer buffer_;
  uint64_t base_ = 0;  // the input offset of buffer_[0]
  size_t begin_ = 0, end_ = 0;
  bool eof_ = false;
  bool failed_ = false;
  bool at_line_start_ = true;
  bool whole_ = false;
};

// Hands each line of `in` that begins with "%%" at a line start to fn(line, whole, offset),
// where `offset` is where the line begins in the input; the text between such lines is passed
// over in blocks, unread by fn.
template <typename Fn>
void for_each_comment_line(LineReader& in, Fn fn) {
  std::string line;
  for (;;) {
    in.copy_to_next_comment(nullptr);
    const uint64_t at = in.offset();
    if (!in.next(line)) return;
    fn(line, in.whole(), at);
  }
}

}  // namespace norvik
