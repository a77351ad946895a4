// The filter's output writer: buffered writes to a file descriptor (the printer job on standard
// output, or the spool file), to a sink function (a printer application's device), or into
// memory when built without either, for the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "copy_method.h"
#include "cups_message.h"

namespace norvik {

class Output {
 public:
  Output() = default;
  explicit Output(int fd) : fd_(fd) {}
  // Writes go to `sink` in blocks; it returns false when a write failed.
  using Sink = std::function<bool(const char* data, size_t length)>;
  explicit Output(Sink sink) : sink_(std::move(sink)) {}
  ~Output() { flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // Appends `text`; a text of a buffer's size or more goes out directly after what is buffered.
  void write(std::string_view text);
  void write(const char* data, size_t length) { write(std::string_view(data, length)); }
  void format(const char* format, ...) NORVIK_PRINTF(2, 3);

  // Sends everything from `in_fd`'s current offset to its end, after what is buffered; the
  // kernel copies the bytes without passing them through this process when that is the faster
  // (copy_method.h). False when reading `in_fd` failed (a failed write shows in failed()).
  bool send_rest_of(int in_fd);

  // Sends the next `length` bytes of `in_fd` from its current offset, as send_rest_of() does.
  // False when reading failed or the input ended before `length` bytes.
  bool send_from(int in_fd, uint64_t length);

  // Writes out what is buffered; false once any write has failed (disk full, closed pipe).
  bool flush();
  // True once a write has failed; everything written after that is dropped.
  bool failed() const { return failed_; }

  // Everything written so far (memory mode).
  const std::string& text() const { return buffer_; }

 private:
  // Sends up to `limit` bytes of `in_fd` from its current offset, fewer when the input ends
  // first; nothing when reading failed. Once a write has failed it stops and reports `limit`.
  std::optional<uint64_t> send_up_to(int in_fd, uint64_t limit);
  bool write_fd(const char* data, size_t length);
  bool has_destination() const { return fd_ >= 0 || sink_ != nullptr; }

  static constexpr size_t kFlushSize = 1 << 15;
  int fd_ = -1;
  Sink sink_;
  bool failed_ = false;
  std::string buffer_;
  std::unique_ptr<CopyBuffer> block_;  // for copies that go through this process
};

}  // namespace norvik
