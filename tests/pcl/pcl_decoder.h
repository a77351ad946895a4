// A decoder for the printer jobs of the raster filter: splits the PJL header, the job's !R!
// commands, the pages and the trailer, and decodes every page's raster rows back into bitmaps,
// independently of the filter's own code.
#pragma once

#include <cups/raster.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pcltest {

using Row = std::vector<uint8_t>;

struct DecodedPage {
  unsigned width = 0;               // from ESC*r#S
  unsigned height = 0;              // from ESC*r#T
  bool colour = false;              // the direct-by-pixel colour configuration was sent
  std::vector<int> methods;         // compression methods announced (ESC*b#M)
  std::string setup;                // the commands before ESC*r1A, raw, without raster data
  std::vector<std::string> commands;  // every command of the page, data left out
  std::vector<Row> rows;            // height rows: (width+7)/8 bytes (mono; 2-bit rows hold the
                                    // low plane then the high plane) or 3×width (colour)
  std::string ending;               // "\f" or "\033&a0G"
};

struct DecodedJob {
  std::string pjl;                  // from the start up to and including ESC E
  std::string job_commands;         // between ESC E and the first page's set-up
  std::vector<DecodedPage> pages;
  std::string trailer;              // after the last page end
  std::string error;                // empty when the stream decoded cleanly
};

DecodedJob decode_pcl_job(const std::string& stream);

// Decompression as the printer does it, for the tests of the encoders.
bool decode_run_length(const uint8_t* data, size_t length, Row& out);
bool decode_packbits(const uint8_t* data, size_t length, Row& out);

// A CUPS raster stream (version 3, unencoded) built in memory for the tests.
class RasterStream {
 public:
  RasterStream();
  // A page header for width × height pixels, with the given colour space and depth.
  static cups_page_header2_t header(unsigned width, unsigned height, unsigned space, unsigned bits_per_color,
                                    unsigned channels = 1, unsigned dpi = 600);
  void page(const cups_page_header2_t& h, const std::vector<Row>& rows);
  std::string data;
};

// Reads a raster file with CUPS's own reader: every page's header and rows.
struct RasterPage {
  cups_page_header2_t header;
  std::vector<Row> rows;
};
std::vector<RasterPage> read_raster_with_cups(const std::string& path);

// The dither as described for the device, written out plainly: one byte a pixel, the C
// library's rand() (reset to its unseeded state by the caller with srand(1)), packed rows.
class ReferenceDither {
 public:
  explicit ReferenceDither(unsigned width);
  Row row(const uint8_t* line, unsigned row_number);

 private:
  unsigned width_;
  int curve_[256];
  std::vector<int> a_, b_;
};

}  // namespace pcltest
