#include "grey_page.h"

#include "row_encoding.h"

namespace norvik::pcl {

namespace {
// An A3 sheet at 600 dpi (7016 × 9921) fits; a 1200-dpi A3 page is dithered as it arrives.
constexpr uint64_t kMaxHeldPage = 72ull << 20;
}  // namespace

bool grey_page_fits(unsigned width, unsigned height) {
  return width > 0 && static_cast<uint64_t>(width) * height <= kMaxHeldPage;
}

void PageRows::start(size_t width, size_t rows) {
  const size_t need = width * rows;
  if (need > capacity) {
    data.reset();  // the old block goes before the new one is made
    data.reset(new uint8_t[need]);
    capacity = need;
  }
  count = 0;
}

void render_grey_page(const GreyPage& page, std::string& out) {
  out += page.setup;
  const unsigned width = page.width;
  const size_t packed_bytes = (static_cast<size_t>(width) + 7) / 8;
  const size_t height = page.rows.count;
  DitherRows errors(width);
  DitherRandom random = page.random;
  std::vector<uint8_t> packed(packed_bytes), scratch(2 * packed_bytes + 16);
  int blank_rows = 0;
  for (size_t y = 0; y < height; y++) {
    dither_row(page.rows.row(width, y), width, static_cast<unsigned>(y), page.curve, errors, random,
               packed.data());
    append_mono_row(out, packed.data(), packed_bytes, page.method, blank_rows, scratch.data());
  }
  out += page.end;
}

}  // namespace norvik::pcl
