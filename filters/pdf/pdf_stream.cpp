#include "pdf_stream.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "copy_method.h"

namespace norvik::pdf {

namespace {

constexpr size_t kTransfer = 1 << 20;  // bytes asked of one sendfile() or splice() call
constexpr size_t kFileTransfer = 1 << 30;  // bytes asked of one copy_file_range() call

// Errors that belong to the output side of a transfer.
bool is_write_error(int error) { return error == EPIPE || error == ENOSPC || error == EDQUOT || error == EFBIG; }

enum class Kernel { Copied, Unsupported, ReadFailed, WriteFailed };

// One kernel-side copy loop (copy_file_range, sendfile or splice) to the end of the input. "Unsupported" only
// when the very first call says these descriptors cannot be used that way, so that nothing
// has moved yet and the next method can start over.
template <typename Transfer>
Kernel kernel_copy(Transfer transfer, std::string* error) {
  bool first = true;
  for (;;) {
    ssize_t n = transfer();
    if (n > 0) {
      first = false;
      continue;
    }
    if (n == 0) return Kernel::Copied;
    if (errno == EINTR || errno == EAGAIN) continue;
    if (first && (errno == EINVAL || errno == ENOSYS || errno == EBADF || errno == ESPIPE || errno == EXDEV ||
                  errno == EOPNOTSUPP))
      return Kernel::Unsupported;
    if (error) *error = strerror(errno);
    return is_write_error(errno) ? Kernel::WriteFailed : Kernel::ReadFailed;
  }
}

StreamResult result_of(Kernel k) {
  return k == Kernel::WriteFailed ? StreamResult::WriteFailed : StreamResult::ReadFailed;
}

}  // namespace

bool looks_like_pdf(std::string_view head) {
  return head.substr(0, kPdfHeadSize).find("%PDF-") != std::string_view::npos;
}

StreamResult read_head(int fd, std::string& head, size_t size) {
  head.resize(size);
  size_t used = 0;
  while (used < size) {
    ssize_t n = ::read(fd, head.data() + used, size - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      head.resize(used);
      return StreamResult::ReadFailed;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  head.resize(used);
  return StreamResult::Done;
}

StreamResult write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return StreamResult::WriteFailed;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return StreamResult::Done;
}

StreamResult copy_stream(int in_fd, int out_fd, std::string* error) {
  if (!copy_through_buffer(in_fd, out_fd)) {
    // File to file at the same place within a page (a document file to a file device, with
    // nothing in front): the kernel copies within the file system, as cat does.
    Kernel k =
        kernel_copy([&] { return copy_file_range(in_fd, nullptr, out_fd, nullptr, kFileTransfer, 0); }, error);
    if (k == Kernel::Copied) return StreamResult::Done;
    if (k != Kernel::Unsupported) return result_of(k);

    // A document file (the file argument, or a spool file on standard input) goes out with
    // sendfile(), which reads from the file's current position.
    k = kernel_copy([&] { return sendfile(out_fd, in_fd, nullptr, kTransfer); }, error);
    if (k == Kernel::Copied) return StreamResult::Done;
    if (k != Kernel::Unsupported) return result_of(k);

    // A pipe on either side (the scheduler's usual set-up) moves pages without a copy.
    k = kernel_copy(
        [&] { return splice(in_fd, nullptr, out_fd, nullptr, kTransfer, SPLICE_F_MOVE | SPLICE_F_MORE); }, error);
    if (k == Kernel::Copied) return StreamResult::Done;
    if (k != Kernel::Unsupported) return result_of(k);
  }

  CopyBuffer block;
  uint64_t sent = 0;
  const BlockCopy copied =
      copy_blocks(in_fd, out_fd, block, UINT64_MAX, sent, [out_fd](const char* data, size_t length) {
        return write_all(out_fd, std::string_view(data, length)) == StreamResult::Done;
      });
  if (copied == BlockCopy::Done) return StreamResult::Done;
  if (error) *error = strerror(errno);
  return copied == BlockCopy::ReadFailed ? StreamResult::ReadFailed : StreamResult::WriteFailed;
}

}  // namespace norvik::pdf
