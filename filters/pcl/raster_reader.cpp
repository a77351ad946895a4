/*
 * Reads a CUPS raster stream through a 64 KiB buffer, from a file descriptor or from a given
 * source: the sync word once, then each page header followed by its rows. next_page sets the byte
 * order from the sync word, swaps the header's numbers when needed, ends its strings and refuses
 * headers whose enums or sizes are out of range. read_row then yields exactly cupsHeight rows,
 * either raw or decoded from the row encoding of version 1 and 2 streams. Calls must come in the
 * order next_page, every row of the page, then next_page again; asking for extra rows or moving on
 * early fails, with the reason kept in error_.
 */
#include "raster_reader.h"

#include <algorithm>

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace norvik::pcl {

namespace {

constexpr size_t kBufferSize = 1 << 16;
constexpr uint32_t kSyncV1 = 0x52615374;  // "RaSt"
constexpr uint32_t kSyncV2 = 0x52615332;  // "RaS2"
// Only this version carries rows without the row encoding; next_page sets encoded_ from the sync
// word.
constexpr uint32_t kSyncV3 = 0x52615333;  // "RaS3"

// The GCC and Clang builtin that reverses the four bytes of a word.
uint32_t swap32(uint32_t v) { return __builtin_bswap32(v); }

// Colour spaces whose "clear to end of row" fill is white as 0xff.
bool white_is_ff(unsigned space) {
  // These spaces store white as the high value, so a clear-to-end fills with 0xff; every other
  // space fills with 0x00.
  switch (space) {
    case CUPS_CSPACE_W:
    case CUPS_CSPACE_RGB:
    case CUPS_CSPACE_RGBA:
    case CUPS_CSPACE_SW:
    case CUPS_CSPACE_SRGB:
    case CUPS_CSPACE_RGBW:
    case CUPS_CSPACE_ADOBERGB:
      return true;
    default:
      return false;
  }
}

// The header's enumerated fields with their largest value. Those this filter reads must be
// in range or the page is refused; the others are cleared when out of range, so that no
// copy of the header ever holds a value its type cannot.
struct EnumField {
  // Byte offset of the 32-bit field in cups_page_header2_t.
  size_t offset;
  uint32_t max;
  // When set, the filter reads this field, so a value out of range refuses the page instead of
  // being cleared.
  bool used;
  const char* name;
};
constexpr EnumField kEnumFields[] = {
    {offsetof(cups_page_header2_t, AdvanceMedia), CUPS_ADVANCE_PAGE, false, "AdvanceMedia"},
    {offsetof(cups_page_header2_t, Collate), CUPS_TRUE, false, "Collate"},
    {offsetof(cups_page_header2_t, CutMedia), CUPS_CUT_PAGE, false, "CutMedia"},
    {offsetof(cups_page_header2_t, Duplex), CUPS_TRUE, false, "Duplex"},
    {offsetof(cups_page_header2_t, InsertSheet), CUPS_TRUE, false, "InsertSheet"},
    {offsetof(cups_page_header2_t, Jog), CUPS_JOG_SET, false, "Jog"},
    {offsetof(cups_page_header2_t, LeadingEdge), CUPS_EDGE_LEFT, false, "LeadingEdge"},
    {offsetof(cups_page_header2_t, ManualFeed), CUPS_TRUE, false, "ManualFeed"},
    {offsetof(cups_page_header2_t, MirrorPrint), CUPS_TRUE, false, "MirrorPrint"},
    {offsetof(cups_page_header2_t, NegativePrint), CUPS_TRUE, false, "NegativePrint"},
    {offsetof(cups_page_header2_t, Orientation), CUPS_ORIENT_270, true, "orientation"},
    {offsetof(cups_page_header2_t, OutputFaceUp), CUPS_TRUE, false, "OutputFaceUp"},
    {offsetof(cups_page_header2_t, Separations), CUPS_TRUE, false, "Separations"},
    {offsetof(cups_page_header2_t, TraySwitch), CUPS_TRUE, false, "TraySwitch"},
    {offsetof(cups_page_header2_t, Tumble), CUPS_TRUE, false, "Tumble"},
    {offsetof(cups_page_header2_t, cupsColorOrder), CUPS_ORDER_PLANAR, true, "colour order"},
    {offsetof(cups_page_header2_t, cupsColorSpace), CUPS_CSPACE_DEVICEF, true, "colour space"},
};

// Checks and clears the enumerated fields (see kEnumFields); empty when the page can be read.
std::string check_enum_fields(cups_page_header2_t& header) {
  auto* bytes = reinterpret_cast<unsigned char*>(&header);
  for (const auto& f : kEnumFields) {
    uint32_t value;
    // The field is read and written as a raw 32-bit word, so an out-of-range value is never held
    // in the enum type.
    memcpy(&value, bytes + f.offset, sizeof value);
    if (value <= f.max) continue;
    if (f.used) return std::string("the ") + f.name + " " + std::to_string(value) + " is out of range";
    // An unused field out of range, for example a Jog above CUPS_JOG_SET, is cleared to 0.
    value = 0;
    memcpy(bytes + f.offset, &value, sizeof value);
  }
  return "";
}

}  // namespace

std::string check_raster_sizes(const cups_page_header2_t& h) {
  // Zero or a value above the limits refuses the page; the writer sizes its buffers from these
  // fields.
  if (h.cupsWidth == 0 || h.cupsWidth > kMaxRasterWidth) return "the row width " + std::to_string(h.cupsWidth) + " is out of range";
  if (h.cupsHeight == 0 || h.cupsHeight > kMaxRasterHeight) return "the page height " + std::to_string(h.cupsHeight) + " is out of range";
  if (h.cupsBitsPerPixel == 0 || h.cupsBitsPerPixel > 240 || h.cupsBitsPerColor == 0 || h.cupsBitsPerColor > 16)
    return "the pixel depth is out of range";
  for (unsigned axis = 0; axis < 2; axis++)
    if (h.HWResolution[axis] == 0 || h.HWResolution[axis] > kMaxResolution)
      return "the resolution " + std::to_string(h.HWResolution[axis]) + " is out of range";
  // Computed in 64 bits so width × depth cannot wrap: 2481 pixels at 1 bit give (2481 + 7) / 8 =
  // 311 bytes, and any other cupsBytesPerLine is refused.
  const uint64_t expected = (static_cast<uint64_t>(h.cupsWidth) * h.cupsBitsPerPixel + 7) / 8;
  if (h.cupsBytesPerLine != expected)
    return "the bytes per row (" + std::to_string(h.cupsBytesPerLine) + ") do not match the width and depth";
  return "";
}

RasterReader::RasterReader(int fd, std::function<bool()> interrupted)
    : source_([fd, interrupted = std::move(interrupted)](uint8_t* buffer, size_t length) {
        for (;;) {
          const ssize_t n = ::read(fd, buffer, length);
          // A read interrupted by a signal is retried unless the callback says to stop; then -1 is
          // returned and fill treats it as the end.
          if (n < 0 && errno == EINTR && !(interrupted && interrupted())) continue;
          return n;
        }
      }),
      buffer_(kBufferSize) {}

RasterReader::RasterReader(Source source) : source_(std::move(source)), buffer_(kBufferSize) {}

bool RasterReader::fill() {
  // fill is called only once pos_ has reached end_, so nothing unread is dropped.
  pos_ = end_ = 0;
  const ssize_t n = source_(buffer_.data(), buffer_.size());
  if (n <= 0) {
    at_eof_ = true;
    return false;
  }
  // Caps a source that reports more bytes than the buffer holds.
  end_ = std::min(static_cast<size_t>(n), buffer_.size());
  return true;
}

bool RasterReader::read_bytes(void* data, size_t length, size_t* got) {
  auto* out = static_cast<uint8_t*>(data);
  size_t done = 0;
  while (done < length) {
    // Once the end is reached, no further reads are tried; a short read returns false, with got
    // counting what arrived.
    if (pos_ == end_ && (at_eof_ || !fill())) break;
    size_t n = std::min(length - done, end_ - pos_);
    memcpy(out + done, buffer_.data() + pos_, n);
    pos_ += n;
    done += n;
  }
  if (got) *got = done;
  return done == length;
}

ReadStatus RasterReader::next_page(cups_page_header2_t& header) {
  if (!started_) {
    started_ = true;
    uint32_t sync = 0;
    size_t got = 0;
    // An empty stream is a clean end with no pages; one to three bytes are an error.
    if (!read_bytes(&sync, sizeof sync, &got)) {
      if (got == 0) return ReadStatus::End;
      error_ = "the raster stream is cut short";
      return ReadStatus::Error;
    }
    if (sync == kSyncV1 || sync == kSyncV2 || sync == kSyncV3) {
      swapped_ = false;
    } else if (swap32(sync) == kSyncV1 || swap32(sync) == kSyncV2 || swap32(sync) == kSyncV3) {
      swapped_ = true;
      sync = swap32(sync);
    } else {
      error_ = "the input is not a CUPS raster stream";
      return ReadStatus::Error;
    }
    // Versions 1 and 2 use the row encoding; version 3 rows are raw.
    encoded_ = sync != kSyncV3;
  }
  // Unread rows are not skipped: moving to the next page mid-page is an error.
  if (rows_left_ > 0) {
    error_ = "a page ended before its last row";
    return ReadStatus::Error;
  }

  size_t got = 0;
  if (!read_bytes(&header_, sizeof header_, &got)) {
    // The stream ending exactly at a header boundary is the normal end of the job.
    if (got == 0) return ReadStatus::End;
    error_ = "a page header is cut short";
    return ReadStatus::Error;
  }
  if (swapped_) {
    // The numbers lie between the four media strings and the user-defined strings.
    auto* words = reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(&header_) + offsetof(cups_page_header2_t, AdvanceDistance));
    // The number of 32-bit words from AdvanceDistance up to cupsString; the byte strings on either
    // side need no swap.
    const size_t count = (offsetof(cups_page_header2_t, cupsString) - offsetof(cups_page_header2_t, AdvanceDistance)) / 4;
    for (size_t i = 0; i < count; i++) words[i] = swap32(words[i]);
  }
  // Texts are used as C strings; a header without terminators must not run past them.
  for (char* text : {header_.MediaClass, header_.MediaColor, header_.MediaType, header_.OutputType,
                     header_.cupsMarkerType, header_.cupsRenderingIntent, header_.cupsPageSizeName})
    text[63] = '\0';
  // Enums are checked first, so the size checks and later code see only in-range or cleared
  // values.
  std::string problem = check_enum_fields(header_);
  if (problem.empty()) problem = check_raster_sizes(header_);
  if (!problem.empty()) {
    error_ = "impossible page header: " + problem;
    return ReadStatus::Error;
  }
  // Copies beyond what the device counts are capped; no copies at all means one.
  header_.NumCopies = std::clamp<unsigned>(header_.NumCopies, 1, kMaxCopies);
  // rows_left_ counts down as rows are read, and next_page refuses to move on before it reaches 0.
  rows_left_ = header_.cupsHeight;
  repeat_left_ = 0;
  // Sized to this page's row length for decode_row's repeats.
  if (encoded_) last_row_.assign(header_.cupsBytesPerLine, 0);
  // The caller gets a copy, while header_ stays for read_row.
  header = header_;
  return ReadStatus::Ok;
}

ReadStatus RasterReader::read_row(uint8_t* row, const uint8_t** line) {
  const size_t length = header_.cupsBytesPerLine;
  // A raw row lying wholly inside the buffer is handed out in place without a copy; the pointer
  // holds only until the next read.
  if (!encoded_ && rows_left_ > 0 && end_ - pos_ >= length) {
    *line = buffer_.data() + pos_;
    pos_ += length;
    rows_left_--;
    return ReadStatus::Ok;
  }
  *line = row;
  // Otherwise the row is read into the caller's buffer, for example when it spans two buffer
  // fills.
  return read_row(row);
}

ReadStatus RasterReader::read_row(uint8_t* row) {
  if (rows_left_ == 0) {
    error_ = "more rows asked than the page has";
    return ReadStatus::Error;
  }
  bool ok = encoded_ ? decode_row(row) : read_bytes(row, header_.cupsBytesPerLine);
  if (!ok) {
    // A more specific message already set by decode_row is kept.
    if (error_.empty()) error_ = "the raster stream ends inside a page";
    // rows_left_ goes to 0, so the page counts as over.
    rows_left_ = 0;
    return ReadStatus::Error;
  }
  rows_left_--;
  return ReadStatus::Ok;
}

// The CUPS row encoding: a repeat count for the row (count + 1 identical rows), then runs of
// whole pixels (bytes of one pixel, or one byte for depths below 8 bits): a byte n of 0 … 127
// repeats the next pixel n + 1 times, 129 … 255 copies 257 - n pixels, 128 clears the rest of
// the row to white.
bool RasterReader::decode_row(uint8_t* row) {
  const size_t length = header_.cupsBytesPerLine;
  // A repeated row consumes no stream bytes.
  if (repeat_left_ > 0) {
    repeat_left_--;
    memcpy(row, last_row_.data(), length);
    return true;
  }
  uint8_t count = 0;
  if (!read_bytes(&count, 1)) return false;
  // A count of 0 means this row once; a count of 3 means this row plus three repeats.
  repeat_left_ = count;

  // A chunked pixel holds all its channels, for example 32 bits in 4 bytes; otherwise the unit is
  // one colour. Depths below 8 bits round up to 1 byte.
  const size_t bpp = header_.cupsColorOrder == CUPS_ORDER_CHUNKED ? (header_.cupsBitsPerPixel + 7) / 8
                                                                   : (header_.cupsBitsPerColor + 7) / 8;
  if (bpp == 0 || length % bpp != 0) {
    error_ = "the row size is not a whole number of pixels";
    return false;
  }
  size_t filled = 0;
  while (filled < length) {
    uint8_t code = 0;
    if (!read_bytes(&code, 1)) return false;
    if (code == 128) {
      // For example, with 300 of 1000 bytes filled, the last 700 become 0xff for RGB and 0x00 for
      // K or CMYK.
      memset(row + filled, white_is_ff(header_.cupsColorSpace) ? 0xff : 0x00, length - filled);
      filled = length;
    } else if (code & 128) {
      // For example, code 255 copies 2 pixels and code 129 copies 128.
      const size_t bytes = (257 - static_cast<size_t>(code)) * bpp;
      // A run that would overflow the row is refused, not clipped.
      if (bytes > length - filled) {
        error_ = "a row of the raster stream runs past its end";
        return false;
      }
      if (!read_bytes(row + filled, bytes)) return false;
      filled += bytes;
    } else {
      // For example, code 0 writes one pixel and code 127 writes 128.
      size_t bytes = (static_cast<size_t>(code) + 1) * bpp;
      if (bytes > length - filled) {
        error_ = "a row of the raster stream runs past its end";
        return false;
      }
      // bpp is at most (240 + 7) / 8 = 30 bytes, so one pixel fits in 32 bytes.
      uint8_t pixel[32];
      if (!read_bytes(pixel, bpp)) return false;
      if (bpp == 1) {
        memset(row + filled, pixel[0], bytes);
      } else {
        for (size_t i = 0; i < bytes; i += bpp) memcpy(row + filled + i, pixel, bpp);
      }
      filled += bytes;
    }
  }
  // Kept for this row's repeat count.
  memcpy(last_row_.data(), row, length);
  return true;
}

}  // namespace norvik::pcl
