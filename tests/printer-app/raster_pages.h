// One hand-encoded page of client raster, as PWG raster and as Apple raster, for the tests of
// the application's raster reading.
#pragma once

#include <cstdint>
#include <string>

namespace apptest {

// A 300-dpi Letter page of 8-bit white-is-high grey: a black box (rows 600-899, columns
// 300-1199), a grey box and a stretch of single dots on white.
constexpr unsigned kPageWidth = 2550, kPageHeight = 3300;
uint8_t page_pixel(unsigned x, unsigned y);

// The page as a PWG raster stream (one page) and as an Apple raster stream.
std::string pwg_raster_page();
std::string apple_raster_page();

}  // namespace apptest
