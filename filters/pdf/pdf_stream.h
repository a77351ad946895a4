// Moving the PDF document: the look at its beginning, and the unchanged copy of its bytes from
// the input to the printer job in large blocks (never line by line, never whole in memory).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace norvik::pdf {

// How far into the document "%PDF-" is looked for.
constexpr size_t kPdfHeadSize = 1024;

// True when "%PDF-" starts within `head` (the first kPdfHeadSize bytes of the document).
bool looks_like_pdf(std::string_view head);

enum class StreamResult { Done, ReadFailed, WriteFailed };

// Reads up to `size` bytes from `fd` into `head`, stopping early only at the end of the input.
StreamResult read_head(int fd, std::string& head, size_t size = kPdfHeadSize);

// Writes all of `data` to `fd`.
StreamResult write_all(int fd, std::string_view data);

// Copies everything still to be read from `in_fd` to `out_fd` unchanged: with the kernel's copy
// (copy_file_range, sendfile, splice) where that is the faster, otherwise with reads and writes
// of kCopyBlock bytes (copy_method.h). `error` (when given) receives the system's text for a failure.
StreamResult copy_stream(int in_fd, int out_fd, std::string* error = nullptr);

}  // namespace norvik::pdf
