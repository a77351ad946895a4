// Monochrome dithering of 8-bit grey rows: the tone curve, the pseudo-random generator and the
// randomised error diffusion, with the first pixel in the most significant bit of the result.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace norvik::pcl {

// The tone curve: an 8-bit input value (255 = full dot) to a level in 1/128 of an output step
// (0 … 32767): curve[i] = (1 - ((255 - i) / 255)^0.58823529)^power × 32767 × scale + 0.5.
using ToneCurve = std::array<int32_t, 256>;
ToneCurve build_dither_curve(double power, double scale);

// The sequence of the C library's rand() when it was never seeded (the additive feedback
// generator of glibc, r[i] = r[i-31] + r[i-3], state of seed 1), without its lock and made a
// block at a time: the dither draws one number a pixel, white pixels included.
class DitherRandom {
 public:
  DitherRandom();
  int next() {
    if (pending_ > 0) catch_up();
    if (pos_ == kEnd) refill();
    return static_cast<int>(values_[pos_++] >> 1);
  }
  // Draws the next `count` numbers into `out`.
  void draw(uint32_t* out, size_t count) {
    if (pending_ > 0) catch_up();
    while (count > 0) {
      if (pos_ == kEnd) refill();
      const size_t take = std::min(count, kEnd - pos_);
      for (size_t i = 0; i < take; i++) out[i] = values_[pos_ + i] >> 1;
      pos_ += take;
      out += take;
      count -= take;
    }
  }
  // Drops the next `count` numbers. Nothing is made until a number is wanted again, and a long
  // stretch (the rows of a white page) is jumped over instead of made.
  void skip(uint64_t count) { pending_ += count; }

 private:
  static constexpr size_t kLag = 31;
  static constexpr size_t kEnd = kLag + 3 * 2048;
  void generate();
  void refill();
  void catch_up();
  void jump(uint64_t count);

  uint32_t values_[kEnd];
  size_t pos_ = kEnd;
  uint64_t pending_ = 0;  // numbers dropped but not yet stepped over
};

// What each input byte does in a row that carries no error in, under one tone curve: whether
// it settles (its level alone divides to 0 or less, or to 255 or more, so it passes no error
// on) and whether it is a dot. With an ordered curve the bytes that do not settle are one span
// and the dots one end of the byte range, and a whole row can be sorted sixteen bytes at a time.
struct ByteClasses {
  explicit ByteClasses(const ToneCurve& curve);
  ToneCurve curve;
  bool settled[256], solid[256];
  bool spans = false;        // the two sets are spans, as below
  int open_from = 0, open_to = -1;    // the bytes that do not settle: [open_from, open_to]
  int solid_from = 0, solid_to = -1;  // the dots: [solid_from, solid_to]
};

// The error rows of one page: two rows of width + 4 cells (two guard cells at each end), zero
// at page start.
struct DitherRows {
  explicit DitherRows(unsigned width) : a(width + 4, 0), b(width + 4, 0), numbers(width) {}
  std::vector<int32_t> a, b;
  std::vector<uint32_t> numbers;  // the generator's numbers for the row, in scan order
  // True while the row of errors the next row reads is all zero: at page start and after a row
  // that passed no error on.
  bool clean = true;
  std::unique_ptr<ByteClasses> classes;  // of the last curve used on the page
};

// Error-diffuses one row of `width` 8-bit values and packs the result, eight pixels a byte,
// into `packed` ((width + 7) / 8 bytes; unused low bits of the last byte are 0). Even rows run
// left to right, odd rows right to left; each pixel takes one number from `random`.
void dither_row(const uint8_t* line, unsigned width, unsigned row_number, const ToneCurve& curve, DitherRows& rows,
                DitherRandom& random, uint8_t* packed);

}  // namespace norvik::pcl
