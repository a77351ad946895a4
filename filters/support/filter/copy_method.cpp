/*
 * Either leaves a copy to the kernel or runs it through the filter's own buffer.
 * copy_through_buffer compares where input and output stand within a page, CopyBuffer holds one
 * prefaulted kCopyBlock, and copy_blocks reads into that buffer in pieces that bring the output to
 * kCopyBlock boundaries, handing each piece to the caller's write.
 */
#include "copy_method.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace norvik {

bool copy_through_buffer(int in_fd, int out_fd) {
  struct stat out;
  if (fstat(out_fd, &out) != 0 || !S_ISREG(out.st_mode)) return false;
  const off_t in_at = lseek(in_fd, 0, SEEK_CUR);
  const off_t out_at = lseek(out_fd, 0, SEEK_CUR);
  if (in_at < 0 || out_at < 0) return false;  // a pipe or socket on the input side
  const long page = sysconf(_SC_PAGESIZE);
  // With 4096-byte pages, input at 0 and output at 512 behind a header give 0 against 512, so the
  // buffer is used.
  return page > 0 && in_at % page != out_at % page;
}

CopyBuffer::CopyBuffer() {
  void* pages = mmap(nullptr, kCopyBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  mapped_ = pages != MAP_FAILED;
  data_ = mapped_ ? static_cast<char*>(pages) : new char[kCopyBlock];
}

CopyBuffer::~CopyBuffer() {
  if (mapped_)
    munmap(data_, kCopyBlock);
  else
    delete[] data_;
}

BlockCopy copy_blocks(int in_fd, int out_fd, CopyBuffer& buffer, uint64_t limit, uint64_t& sent,
                      const std::function<bool(const char* data, size_t length)>& write) {
  off_t out_at = lseek(out_fd, 0, SEEK_CUR);  // -1 for a pipe: whole blocks
  while (sent < limit) {
    // With the output at 512 the first read asks for 262144 - 512 = 261632 bytes; a short read
    // still advances out_at, so the next ask ends at the same boundary.
    const size_t block = block_to_boundary(out_at);
    const size_t ask = limit - sent < block ? static_cast<size_t>(limit - sent) : block;
    ssize_t n = ::read(in_fd, buffer.data(), ask);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return BlockCopy::ReadFailed;
    if (n == 0) break;
    if (!write(buffer.data(), static_cast<size_t>(n))) return BlockCopy::WriteFailed;
    sent += static_cast<uint64_t>(n);
    if (out_at >= 0) out_at += n;
  }
  return BlockCopy::Done;
}

}  // namespace norvik
