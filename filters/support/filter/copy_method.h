// How the filters copy document bytes from one descriptor to another.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace norvik {

// Bytes read and written at a time when a copy goes through the filter's own buffer: large
// enough that the system calls cost little, small enough to stay in the processor's cache.
constexpr size_t kCopyBlock = 1 << 18;

// True when copying from `in_fd` to `out_fd`, from their current offsets, is faster through a
// buffer of the filter's own than with the kernel's copy (copy_file_range, sendfile). That is
// the case when the output is a regular file and the bytes land at another place within a page
// than where they are read from, as they do behind a header: the kernel then copies them through
// its pipe a part of a page at a time, up to a fifth slower than reads and writes of large
// blocks. Into a pipe, or at the same place within a page (as cat copies), the kernel's copy is
// the faster.
bool copy_through_buffer(int in_fd, int out_fd);

// How many bytes to read next in a copy through the filter's buffer, when the output file is
// at `out_at`: enough to reach the next multiple of kCopyBlock in the output, so that after the
// first block every write covers one whole, aligned kCopyBlock of the file. The file system
// then fills each stretch of its page cache in one go; writes that straddle two of them (the
// header shifts every block) cost about a sixth more. A negative `out_at` (not known) gives
// a whole block.
inline size_t block_to_boundary(off_t out_at) {
  return out_at < 0 ? kCopyBlock : kCopyBlock - static_cast<size_t>(out_at) % kCopyBlock;
}

// kCopyBlock bytes for a copy through the filter, with all their pages in place from the start:
// mapping them in one system call costs a fraction of the page fault each page would otherwise
// take on the first read into it (on a virtual machine, far more than the copy itself).
class CopyBuffer {
 public:
  CopyBuffer();
  ~CopyBuffer();
  CopyBuffer(const CopyBuffer&) = delete;
  CopyBuffer& operator=(const CopyBuffer&) = delete;

  char* data() const { return data_; }

 private:
  char* data_;
  bool mapped_;  // from mmap; otherwise from new[] (when the mapping was refused)
};

enum class BlockCopy { Done, ReadFailed, WriteFailed };

// The copy through the filter's buffer: reads `in_fd` from its current offset into `buffer`,
// each read sized by block_to_boundary() from where the output file `out_fd` stands, and hands
// each block to `write` (false: the write failed), up to `limit` bytes or the end of the input.
// `sent` counts the bytes handed on; on a failure errno tells why.
BlockCopy copy_blocks(int in_fd, int out_fd, CopyBuffer& buffer, uint64_t limit, uint64_t& sent,
                      const std::function<bool(const char* data, size_t length)>& write);

}  // namespace norvik
