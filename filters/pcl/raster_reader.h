// The CUPS raster stream as this filter reads it: the sync word, then per page a 1796-byte page
// header and its rows, unencoded (version 3) or in the CUPS row encoding (versions 1 and 2),
// in either byte order. Reads through a fixed buffer; memory is one row of the page.
#pragma once

#include <cups/raster.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace norvik::pcl {

enum class ReadStatus { Ok, End, Error };

class RasterReader {
 public:
  // Reads from `fd`. `interrupted` is asked when a read is interrupted by a signal; when it
  // says yes the reader stops as at the end of the input.
  explicit RasterReader(int fd, std::function<bool()> interrupted = {});
  // Reads through `source`, which returns as read(2) does: the bytes it put into the buffer
  // (at most the length given), 0 at the end, a negative number on an error.
  using Source = std::function<ssize_t(uint8_t* buffer, size_t length)>;
  explicit RasterReader(Source source);

  // The next page header. End when the input ends cleanly before a page; Error (with
  // error() set) for a bad sync word, a cut header or sizes no row buffer should be made for.
  ReadStatus next_page(cups_page_header2_t& header);

  // The next row of the current page, bytes_per_line bytes into `row`. Error when the input
  // ends or breaks inside the page.
  ReadStatus read_row(uint8_t* row);
  // The same, without a copy where it can be had: `line` points into the read buffer when the
  // row lies there whole and unencoded, else at `row`, filled as by read_row(). The bytes stay
  // valid until the next read.
  ReadStatus read_row(uint8_t* row, const uint8_t** line);

  const std::string& error() const { return error_; }

 private:
  bool fill();
  bool read_bytes(void* data, size_t length, size_t* got = nullptr);
  bool decode_row(uint8_t* row);

  Source source_;
  std::vector<uint8_t> buffer_;
  size_t pos_ = 0, end_ = 0;
  bool at_eof_ = false;
  bool started_ = false;
  bool swapped_ = false;
  bool encoded_ = false;
  cups_page_header2_t header_{};
  unsigned rows_left_ = 0;
  unsigned repeat_left_ = 0;      // rows still to repeat from last_row_
  std::vector<uint8_t> last_row_;  // the last decoded row (encoded streams)
  std::string error_;
};

// Largest page accepted, in pixels per row and rows: beyond any sheet this family prints at
// its highest resolution, so a header asking for more is damaged, not a large page.
constexpr unsigned kMaxRasterWidth = 40000;
constexpr unsigned kMaxRasterHeight = 60000;

// Resolutions accepted on each axis, in dots per inch (0 would divide every size by zero).
constexpr unsigned kMaxResolution = 9600;

// Copies the device counts (the PCL copies command and the PJL quantity go to 999); a header
// asking for more gets this many.
constexpr unsigned kMaxCopies = 999;

// Checks a page header's sizes: rows of 1 to kMaxRasterWidth pixels, 1 to kMaxRasterHeight
// rows, a resolution of 1 to kMaxResolution on each axis, a bytes-per-line that matches width
// and depth. Empty when sound, else why not.
std::string check_raster_sizes(const cups_page_header2_t& header);

}  // namespace norvik::pcl
