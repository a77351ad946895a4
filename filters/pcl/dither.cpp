#include "dither.h"

#include <cmath>
#include <cstring>

namespace norvik::pcl {

ToneCurve build_dither_curve(double power, double scale) {
  ToneCurve curve{};
  const float full = static_cast<float>(32767.0 * scale);
  for (int i = 0; i < 256; i++) {
    const float t = static_cast<float>(255 - i) / 255.0f;
    const float u = static_cast<float>(1.0 - std::pow(static_cast<double>(t), 0.58823529));
    curve[i] = static_cast<int32_t>(std::pow(static_cast<double>(u), power) * full + 0.5);
  }
  return curve;
}

DitherRandom::DitherRandom() {
  // glibc's TYPE_3 generator seeded with 1: a linear congruential fill of r[0..30], r[31..33]
  // copies of r[0..2], then r[i] = r[i-31] + r[i-3]; the first 310 results are thrown away.
  int32_t word = 1;
  uint32_t r[34];
  r[0] = 1;
  for (int i = 1; i < 31; i++) {
    const int32_t hi = word / 127773;
    const int32_t lo = word % 127773;
    word = 16807 * lo - 2836 * hi;
    if (word < 0) word += 2147483647;
    r[i] = static_cast<uint32_t>(word);
  }
  for (int i = 31; i < 34; i++) r[i] = r[i - 31];
  // The block holds r[3..33] as its history; results begin with r[34].
  std::copy(r + 3, r + 34, values_);
  generate();
  skip(310);
}

void DitherRandom::generate() {
  // Three values at a time, the last three carried in registers: each depends on the one three
  // places back, so the three chains run side by side without waiting on memory.
  static_assert((kEnd - kLag) % 3 == 0, "whole steps of three");
  uint32_t a = values_[kLag - 3], b = values_[kLag - 2], c = values_[kLag - 1];
  for (size_t i = kLag; i < kEnd; i += 3) {
    a += values_[i - kLag];
    b += values_[i - kLag + 1];
    c += values_[i - kLag + 2];
    values_[i] = a;
    values_[i + 1] = b;
    values_[i + 2] = c;
  }
  pos_ = kLag;
}

void DitherRandom::refill() {
  // The last 31 values are the history of the next block.
  std::copy(values_ + kEnd - kLag, values_ + kEnd, values_);
  generate();
}

namespace {

// x mod d for the divisors 1, 3, …, 17 of the dither without a division (Lemire's method,
// exact for every 32-bit x).
struct FastModulo {
  uint64_t magic[18];
  FastModulo() {
    for (uint32_t d = 1; d < 18; d++) magic[d] = UINT64_MAX / d + 1;
  }
  uint32_t operator()(uint32_t x, uint32_t d) const {
    const uint64_t low = magic[d] * x;
    return static_cast<uint32_t>((static_cast<__uint128_t>(low) * d) >> 64);
  }
};
const FastModulo fast_modulo;

// One pixel: the level with its carried error, the dot decision and the share of the error
// each neighbour gets. `cur` and `nxt` point at the pixel's cell; `d` is the scan direction.
inline bool diffuse(int32_t level, int32_t* cur, int32_t* nxt, ptrdiff_t d, DitherRandom& random) {
  int32_t v = (level + cur[0]) / 128;
  if (v < 0) v = 0;
  if (v > 255) v = 255;
  const int32_t w = (v <= 127 ? v : 255 - v) / 15;
  int32_t c = 8 - w;
  const uint32_t spread = static_cast<uint32_t>(2 * w + 1);
  const bool dot = v > 127;
  if (dot) v -= 255;
  c += static_cast<int32_t>(fast_modulo(static_cast<uint32_t>(random.next()), spread));
  const int32_t a = c * v;
  const int32_t b = (16 - c) * v;
  cur[0] = 0;
  cur[d] += 4 * a;
  cur[2 * d] += 2 * a;
  nxt[-2 * d] += b;
  nxt[-d] += 2 * b;
  nxt[0] += 4 * b;
  nxt[d] += 2 * a;
  nxt[2 * d] += b;
  return dot;
}

}  // namespace

void dither_row(const uint8_t* line, unsigned width, unsigned row_number, const ToneCurve& curve, DitherRows& rows,
                DitherRandom& random, uint8_t* packed) {
  const bool forward = row_number % 2 == 0;
  int32_t* cur = forward ? rows.a.data() : rows.b.data();
  int32_t* nxt = forward ? rows.b.data() : rows.a.data();
  const size_t packed_bytes = (static_cast<size_t>(width) + 7) / 8;
  memset(packed, 0, packed_bytes);
  // A pixel whose level with its carried error divides to 0 or less, or to 255 or more, is
  // clamped to white or solid with no error left: it only clears its cell and draws its
  // number. Runs of such pixels are handled in one step.
  auto level_at = [&](unsigned x) { return curve[line[x]] + cur[x + 2]; };
  auto settle = [&](unsigned x, int32_t level) {
    cur[x + 2] = 0;
    if (level >= 255 * 128) packed[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
  };
  auto settled = [](int32_t level) { return level < 128 || level >= 255 * 128; };
  if (forward) {
    for (unsigned x = 0; x < width;) {
      int32_t level = level_at(x);
      if (settled(level)) {
        unsigned run = x;
        do {
          settle(run, level);
          if (++run == width) break;
          level = level_at(run);
        } while (settled(level));
        random.skip(run - x);
        x = run;
        continue;
      }
      if (diffuse(curve[line[x]], cur + x + 2, nxt + x + 2, 1, random)) packed[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
      x++;
    }
  } else {
    for (unsigned x = width; x > 0;) {
      int32_t level = level_at(x - 1);
      if (settled(level)) {
        unsigned run = x;
        do {
          settle(--run, level);
          if (run == 0) break;
          level = level_at(run - 1);
        } while (settled(level));
        random.skip(x - run);
        x = run;
        continue;
      }
      x--;
      if (diffuse(curve[line[x]], cur + x + 2, nxt + x + 2, -1, random)) packed[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
    }
  }
  // The guard cells are never read as pixels; clearing them keeps their sums from growing
  // without bound over a long page.
  for (int32_t* row : {cur, nxt}) {
    row[0] = row[1] = 0;
    row[width + 2] = row[width + 3] = 0;
  }
}

}  // namespace norvik::pcl
