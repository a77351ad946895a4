#include "raster_pages.h"

#include <cups/raster.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace apptest {

uint8_t page_pixel(unsigned x, unsigned y) {
  if (y >= 600 && y < 900 && x >= 300 && x < 1200) return 0;
  if (y >= 1500 && y < 1800 && x >= 1000 && x < 2000) return 128;
  if (y >= 2000 && y < 2010 && x >= 500 && x < 564) return x % 2 ? 0 : 255;
  return 255;
}

namespace {

// The page's rows in the row encoding PWG and Apple raster share: a repeat count for identical
// rows, runs of one pixel, literal stretches (257 - n pixels), and 128 for white to the row's end.
std::string encoded_page_rows() {
  std::string out;
  std::vector<uint8_t> row(kPageWidth), next(kPageWidth);
  for (unsigned y = 0; y < kPageHeight;) {
    for (unsigned x = 0; x < kPageWidth; x++) row[x] = page_pixel(x, y);
    unsigned same = 1;
    for (; y + same < kPageHeight && same < 256; same++) {
      for (unsigned x = 0; x < kPageWidth; x++) next[x] = page_pixel(x, y + same);
      if (next != row) break;
    }
    out += static_cast<char>(same - 1);
    for (unsigned x = 0; x < kPageWidth;) {
      unsigned white_to_end = x;
      while (white_to_end < kPageWidth && row[white_to_end] == 255) white_to_end++;
      if (white_to_end == kPageWidth && x > 0) {
        out += static_cast<char>(128);
        break;
      }
      unsigned run = 1;
      while (x + run < kPageWidth && run < 128 && row[x + run] == row[x]) run++;
      if (run > 1) {
        out += static_cast<char>(run - 1);
        out += static_cast<char>(row[x]);
        x += run;
        continue;
      }
      unsigned literal = 1;  // up to the next pair of equal pixels
      while (x + literal < kPageWidth && literal < 128 &&
             (x + literal + 1 >= kPageWidth || row[x + literal] != row[x + literal + 1]))
        literal++;
      out += static_cast<char>(257 - literal);
      out.append(reinterpret_cast<const char*>(&row[x]), literal);
      x += literal;
    }
    y += same;
  }
  return out;
}

void put_be32(std::string& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; i++) out[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
}

}  // namespace

std::string pwg_raster_page() {
  cups_page_header2_t h{};
  strcpy(h.MediaClass, "PwgRaster");
  h.HWResolution[0] = h.HWResolution[1] = 300;
  h.PageSize[0] = 612;
  h.PageSize[1] = 792;
  h.NumCopies = 1;
  h.cupsWidth = kPageWidth;
  h.cupsHeight = kPageHeight;
  h.cupsBitsPerColor = h.cupsBitsPerPixel = 8;
  h.cupsBytesPerLine = kPageWidth;
  h.cupsColorSpace = CUPS_CSPACE_SW;
  h.cupsNumColors = 1;
  h.cupsInteger[0] = 1;  // TotalPageCount
  std::string header(reinterpret_cast<const char*>(&h), sizeof h);
  // PWG raster's numbers are big-endian: those between the media strings and cupsString.
  for (size_t at = offsetof(cups_page_header2_t, AdvanceDistance); at < offsetof(cups_page_header2_t, cupsString); at += 4) {
    uint32_t value;
    memcpy(&value, header.data() + at, 4);
    put_be32(header, at, value);
  }
  return "RaS2" + header + encoded_page_rows();
}

std::string apple_raster_page() {
  std::string out("UNIRAST\0", 8);
  out.append(4, '\0');
  put_be32(out, 8, 1);  // pages
  std::string header(32, '\0');
  header[0] = 8;  // bits per pixel
  header[1] = 0;  // sGray
  header[2] = 1;  // one-sided
  header[3] = 4;  // normal quality
  put_be32(header, 12, kPageWidth);
  put_be32(header, 16, kPageHeight);
  put_be32(header, 20, 300);
  return out + header + encoded_page_rows();
}

}  // namespace apptest
