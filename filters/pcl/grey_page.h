// 8-bit grey pages dithered away from the row loop. The error diffusion of a dense page is one
// long chain per row and rows cannot overlap, but pages can: every page starts with zero error
// rows and at a known point of the generator (the numbers drawn by the pages before it), so a
// whole page can be dithered on another thread while the next one is read, and the bytes are
// those of dithering the pages one after the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dither.h"

namespace norvik::pcl {

// The rows of a page, read straight into place: a block of `width`-byte rows that is kept and
// reused from page to page (left uninitialised: every row is written before it is read).
struct PageRows {
  std::unique_ptr<uint8_t[]> data;
  size_t capacity = 0;  // bytes
  size_t count = 0;     // rows held
  // Makes room for `rows` rows of `width` bytes and empties the block.
  void start(size_t width, size_t rows);
  uint8_t* row(size_t width, size_t y) const { return data.get() + width * y; }
};

// One page as read, with everything its dither needs.
struct GreyPage {
  std::string setup;  // the page's set-up commands
  PageRows rows;      // the rows as read
  unsigned width = 0;
  int method = 0;  // compression of the rows
  ToneCurve curve{};
  DitherRandom random;  // at the page's first number
  std::string end;      // the page's end commands
  std::string output;   // a buffer for the page's commands (its capacity reused from page to page)
};

// Whether a page of this size is held whole for dithering elsewhere: larger pages are dithered
// row by row as they arrive, so that memory stays bounded whatever the header says.
bool grey_page_fits(unsigned width, unsigned height);

// Appends the page's commands: set-up, the dithered rows (blank rows skipped by cursor moves)
// and its end.
void render_grey_page(const GreyPage& page, std::string& out);

// A page dithered away from the row loop: its commands, and its row buffer handed back for the
// next page (a page is tens of megabytes; reusing the buffers spares faulting them in again).
struct DitheredPage {
  std::string commands;
  PageRows rows;
};

}  // namespace norvik::pcl
