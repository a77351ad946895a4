// Monochrome dithering of 8-bit grey rows: the tone curve, the pseudo-random generator and the
// randomised error diffusion, with the first pixel in the most significant bit of the result.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace norvik::pcl {

// The tone curve: an 8-bit input value (255 = full dot) to a level in 1/128 of an output step
// (0 … 32767): curve[i] = (1 - ((255 - i) / 255)^0.58823529)^power × 32767 × scale + 0.5.
using ToneCurve = std::array<int32_t, 256>;
ToneCurve build_dither_curve(double power, double scale);

// The sequence of the C library's rand() when it was never seeded (the additive feedback
// generator of glibc, state of seed 1), without its lock: the dither draws one number a pixel.
class DitherRandom {
 public:
  DitherRandom();
  int next() {
    int32_t value = static_cast<int32_t>(static_cast<uint32_t>(state_[front_]) + static_cast<uint32_t>(state_[rear_]));
    state_[front_] = value;
    front_ = front_ == 30 ? 0 : front_ + 1;
    rear_ = rear_ == 30 ? 0 : rear_ + 1;
    return static_cast<int>(static_cast<uint32_t>(value) >> 1);
  }

 private:
  int32_t state_[31];
  int front_ = 3;
  int rear_ = 0;
};

// The error rows of one page: two rows of width + 4 cells (two guard cells at each end), zero
// at page start.
struct DitherRows {
  explicit DitherRows(unsigned width) : a(width + 4, 0), b(width + 4, 0) {}
  std::vector<int32_t> a, b;
};

// Error-diffuses one row of `width` 8-bit values and packs the result, eight pixels a byte,
// into `packed` ((width + 7) / 8 bytes; unused low bits of the last byte are 0). Even rows run
// left to right, odd rows right to left; each pixel takes one number from `random`.
void dither_row(const uint8_t* line, unsigned width, unsigned row_number, const ToneCurve& curve, DitherRows& rows,
                DitherRandom& random, uint8_t* packed);

}  // namespace norvik::pcl
