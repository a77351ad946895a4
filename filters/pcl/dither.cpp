#include "dither.h"

#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Polynomials over the integers mod 2^32 modulo x^31 - x^28 - 1, the generator's own rule
// (x[i+31] = x[i+28] + x[i]): the coefficients of x^t give x[k + t] from x[k] … x[k + 30].
using JumpPoly = std::array<uint32_t, 31>;

JumpPoly multiply(const JumpPoly& a, const JumpPoly& b) {
  uint32_t product[61] = {};
  for (int i = 0; i < 31; i++)
    for (int j = 0; j < 31; j++) product[i + j] += a[i] * b[j];
  for (int d = 60; d >= 31; d--) {  // x^d = x^(d-3) + x^(d-31)
    product[d - 3] += product[d];
    product[d - 31] += product[d];
  }
  JumpPoly out;
  std::copy(product, product + 31, out.begin());
  return out;
}

JumpPoly times_x(const JumpPoly& a) {
  JumpPoly out{};
  for (int i = 30; i > 0; i--) out[i] = a[i - 1];
  out[0] = a[30];   // x^31 = x^28 + 1
  out[28] += a[30];
  return out;
}

}  // namespace

void DitherRandom::catch_up() {
  // Stepping through the numbers costs about a third of a nanosecond each; a jump costs some
  // 30 polynomial products, the price of a few hundred thousand numbers.
  constexpr uint64_t kJumpFrom = 1 << 19;
  uint64_t count = pending_;
  pending_ = 0;
  if (count >= kJumpFrom) {
    jump(count);
    return;
  }
  while (count > 0) {
    if (pos_ == kEnd) refill();
    const size_t take = static_cast<size_t>(std::min<uint64_t>(count, kEnd - pos_));
    pos_ += take;
    count -= take;
  }
}

void DitherRandom::jump(uint64_t count) {
  // The window x[k] … x[k + 30] is the 31 numbers before pos_; the new window is
  // x[k + count] … x[k + count + 30], each a sum of the old window weighted by x^t mod the rule.
  const uint32_t* window = values_ + pos_ - kLag;
  JumpPoly power{}, base{};
  power[0] = 1;
  base[1] = 1;
  for (uint64_t n = count; n > 0; n >>= 1) {
    if (n & 1) power = multiply(power, base);
    if (n > 1) base = multiply(base, base);
  }
  uint32_t next[kLag];
  for (size_t t = 0; t < kLag; t++) {
    uint32_t sum = 0;
    for (size_t i = 0; i < kLag; i++) sum += power[i] * window[i];
    next[t] = sum;
    power = times_x(power);
  }
  std::copy(next, next + kLag, values_);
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

// The dither's number c for a pixel, 8 - w + (r mod (2w + 1)), for each w of 0 … 8 (a byte
// each, in a row of 16), worked out ahead of the pixels so that finding c is one load. r mod s
// for every odd s up to 17 is (r mod 765765) mod s, and that number is split into 1024 × hi +
// lo, whose remainders come from two small tables.
constexpr uint32_t kCommonMultiple = 765765;  // 9 × 5 × 7 × 11 × 13 × 17
struct NumberTables {
  alignas(16) uint8_t hi[kCommonMultiple / 1024 + 1][16];
  alignas(16) uint8_t lo[1024][16];
  uint64_t magic = UINT64_MAX / kCommonMultiple + 1;
  NumberTables() {
    for (uint32_t h = 0; h < sizeof hi / sizeof hi[0]; h++)
      for (uint32_t w = 0; w < 16; w++) hi[h][w] = w <= 8 ? static_cast<uint8_t>((h * 1024) % (2 * w + 1)) : 0;
    for (uint32_t l = 0; l < 1024; l++)
      for (uint32_t w = 0; w < 16; w++) lo[l][w] = w <= 8 ? static_cast<uint8_t>(l % (2 * w + 1)) : 0;
  }
};
const NumberTables number_tables;

// What a pixel's level decides, looked up from the level's sum shifted down (t >> 7) so that
// one load replaces the clamp to 0 … 255 and the spread class: the error the pixel passes on
// (the clamped level, less 255 for a dot; 0 for a clamped level) and its spread class (the
// error's distance to 0 divided by 15). The sum is bounded: the tone curve gives 0 … 32767, and
// the errors a pixel receives from the row above (shares 1 + 2 + 4 + 2 + 1 of 16 × 127 at most)
// and from the two pixels before it (shares 4 + 2) add at most ±16 × 127 × 16 = ±32512, so
// t >> 7 stays within -254 … 509; the table spans -512 … 1023.
constexpr int kLevelLow = -512, kLevelHigh = 1023;
static_assert((0 - 16 * 127 * 16) >> 7 >= kLevelLow, "lowest sum in the table");
static_assert((32767 + 16 * 127 * 16) >> 7 <= kLevelHigh, "highest sum in the table");
struct LevelTable {
  int32_t error[kLevelHigh - kLevelLow + 1];
  uint8_t spread[kLevelHigh - kLevelLow + 1];
  LevelTable() {
    for (int s = kLevelLow; s <= kLevelHigh; s++) {
      const int v = s < 0 ? 0 : s > 255 ? 255 : s;
      error[s - kLevelLow] = v > 127 ? v - 255 : v;
      spread[s - kLevelLow] = static_cast<uint8_t>((v <= 127 ? v : 255 - v) / 15);
    }
  }
};
const LevelTable level_table;

struct CTable {
  uint8_t c[16];
};

inline void c_table(uint32_t r, CTable& out) {
  const uint32_t rl = static_cast<uint32_t>((static_cast<__uint128_t>(number_tables.magic * r) * kCommonMultiple) >> 64);
  const uint8_t* h = number_tables.hi[rl >> 10];
  const uint8_t* l = number_tables.lo[rl & 1023];
  for (int w = 0; w < 16; w++) {
    uint8_t m = static_cast<uint8_t>(h[w] + l[w]);
    const uint8_t s = static_cast<uint8_t>(2 * w + 1);
    m = static_cast<uint8_t>(m >= s ? m - s : m);
    out.c[w] = static_cast<uint8_t>(8 - w + m);
  }
}

// One row in scan direction D (+1 left to right, -1 right to left). The error a pixel passes
// along its own row (4A to the next pixel, 2A to the one after) stays in two registers, and the
// shares for the next row collect in a window of five cells that is written out one cell per
// pixel, so no pixel waits for a store of the one before. A pixel whose level divides to 0 or
// less, or to 255 or more, is clamped with no error left: its shares are all zero, as the
// general rule gives. `numbers` holds the generator's numbers for the row, one a pixel in scan
// order.
template <int D>
void diffuse_row(const uint8_t* line, unsigned width, const ToneCurve& curve, const int32_t* cur, int32_t* nxt,
                 const uint32_t* numbers, uint8_t* packed) {
  constexpr unsigned kAhead = 64, kRing = 128;
  CTable ring[kRing];
  for (unsigned i = 0; i < kAhead && i < width; i++) c_table(numbers[i], ring[i]);
  ptrdiff_t a1 = 0, a2 = 0;                         // the error shares a of the last two pixels
  int32_t w0 = 0, w1 = 0, w2 = 0, w3 = 0, w4 = 0;  // next row, cells x-2D … x+2D
  // The dots of the byte being filled; the byte is stored after every pixel, so a row that
  // starts or ends inside a byte needs no special case. Nothing below branches on the pixel:
  // on grey pages the dot decision is as good as random and a branch on it would mispredict.
  unsigned bits = 0;
  const int32_t* const error_of = level_table.error - kLevelLow;
  const uint8_t* const spread_of = level_table.spread - kLevelLow;
  for (unsigned i = 0; i < width; i++) {
    if (i + kAhead < width) c_table(numbers[i + kAhead], ring[(i + kAhead) % kRing]);
    const unsigned x = D > 0 ? i : width - 1 - i;
    // The pixel's level with what the row above and the pixel before last pass to it is summed
    // before the last pixel's share arrives, so that share costs one add on the chain from pixel
    // to pixel. The sum is pointer-sized, so that the table offset folds into the loads' addresses.
    const ptrdiff_t base = static_cast<ptrdiff_t>(curve[line[x]] + cur[x + 2]) + 2 * a2;
    const ptrdiff_t s = (base + 4 * a1) >> 7;
    const int32_t dot = s > 127;
    const ptrdiff_t v = error_of[s];
    const ptrdiff_t c = ring[i % kRing].c[spread_of[s]];
    bits |= static_cast<unsigned>(dot) << (7 - (x & 7));
    packed[x >> 3] = static_cast<uint8_t>(bits);
    bits = (x & 7) == (D > 0 ? 7u : 0u) ? 0 : bits;
    const ptrdiff_t a = c * v;
    const int32_t b = static_cast<int32_t>((16 - c) * v);
    a2 = a1;
    a1 = a;
    nxt[static_cast<ptrdiff_t>(x) + 2 - 2 * D] += w0 + b;
    w0 = w1 + 2 * b;
    w1 = w2 + 4 * b;
    w2 = w3 + 2 * static_cast<int32_t>(a);
    w3 = w4 + b;
    w4 = 0;
  }
  // The cells after the last pixel (guard cells among them).
  const ptrdiff_t last = D > 0 ? static_cast<ptrdiff_t>(width) - 1 : 0;
  nxt[last + 2 - D] += w0;
  nxt[last + 2] += w1;
  nxt[last + 2 + D] += w2;
  nxt[last + 2 + 2 * D] += w3;
}

// The bits of a byte in reverse order: the movemask of sixteen pixels has the first pixel in
// its lowest bit, the packed row in its highest.
struct BitReverse {
  uint8_t of[256];
  BitReverse() {
    for (int i = 0; i < 256; i++) {
      int r = 0;
      for (int b = 0; b < 8; b++) r |= ((i >> b) & 1) << (7 - b);
      of[i] = static_cast<uint8_t>(r);
    }
  }
};
const BitReverse bit_reverse;

// A row that carries no error in, when every byte of it settles: packs its dots and returns
// true. Returns false as soon as a byte does not settle (`packed` is then left part-filled).
bool pack_settled_row(const uint8_t* line, unsigned width, const ByteClasses& classes, uint8_t* packed) {
  unsigned x = 0;
#ifdef __SSE2__
  if (classes.spans) {
    // b lies in [lo, hi] when max(b, lo) = b and min(b, hi) = b (unsigned bytes).
    const auto within = [](__m128i b, __m128i lo, __m128i hi) {
      return _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(b, lo), b), _mm_cmpeq_epi8(_mm_min_epu8(b, hi), b));
    };
    const bool any_open = classes.open_from <= classes.open_to;
    const bool any_solid = classes.solid_from <= classes.solid_to;
    const __m128i open_lo = _mm_set1_epi8(static_cast<char>(classes.open_from));
    const __m128i open_hi = _mm_set1_epi8(static_cast<char>(classes.open_to));
    const __m128i solid_lo = _mm_set1_epi8(static_cast<char>(classes.solid_from));
    const __m128i solid_hi = _mm_set1_epi8(static_cast<char>(classes.solid_to));
    for (; x + 16 <= width; x += 16) {
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
      if (any_open && _mm_movemask_epi8(within(b, open_lo, open_hi)) != 0) return false;
      const unsigned dots = any_solid ? static_cast<unsigned>(_mm_movemask_epi8(within(b, solid_lo, solid_hi))) : 0;
      packed[x >> 3] = bit_reverse.of[dots & 0xFF];
      packed[(x >> 3) + 1] = bit_reverse.of[dots >> 8];
    }
  }
#endif
  for (; x < width; x++) {
    if (!classes.settled[line[x]]) return false;
    if (classes.solid[line[x]]) packed[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
  }
  return true;
}

}  // namespace

ByteClasses::ByteClasses(const ToneCurve& tone) : curve(tone) {
  for (int i = 0; i < 256; i++) {
    solid[i] = curve[i] >= 255 * 128;
    settled[i] = curve[i] < 128 || solid[i];
  }
  // The span of a set of bytes, [from, to] (empty when from > to), and whether the set is
  // that span exactly.
  const auto span_of = [](const bool* in, int& from, int& to) {
    from = 256;
    to = -1;
    for (int i = 0; i < 256; i++)
      if (in[i]) {
        from = std::min(from, i);
        to = i;
      }
    for (int i = from; i <= to; i++)
      if (!in[i]) return false;
    return true;
  };
  bool open[256];
  for (int i = 0; i < 256; i++) open[i] = !settled[i];
  const bool open_span = span_of(open, open_from, open_to);
  const bool solid_span = span_of(solid, solid_from, solid_to);
  spans = open_span && solid_span;
}

void dither_row(const uint8_t* line, unsigned width, unsigned row_number, const ToneCurve& curve, DitherRows& rows,
                DitherRandom& random, uint8_t* packed) {
  const bool forward = row_number % 2 == 0;
  int32_t* cur = forward ? rows.a.data() : rows.b.data();
  int32_t* nxt = forward ? rows.b.data() : rows.a.data();
  memset(packed, 0, (static_cast<size_t>(width) + 7) / 8);
  // A row whose every pixel is settled (its level with the carried error divides to 0 or less,
  // or to 255 or more) passes no error on, whatever its numbers: only its solid pixels are
  // drawn, and its numbers are drawn and dropped. Text pages are mostly such rows.
  // With no error carried in (the rows of a white page and of black text) each byte decides
  // alone, and the row is sorted by its bytes.
  bool settled = false;
  if (rows.clean) {
    if (!rows.classes || rows.classes->curve != curve) rows.classes = std::make_unique<ByteClasses>(curve);
    settled = pack_settled_row(line, width, *rows.classes, packed);
    if (!settled) memset(packed, 0, (static_cast<size_t>(width) + 7) / 8);
  } else {
    settled = true;
    for (unsigned x = 0; x < width && settled; x++) {
      const int32_t level = curve[line[x]] + cur[x + 2];
      settled = level < 128 || level >= 255 * 128;
    }
    if (settled)
      for (unsigned x = 0; x < width; x++)
        if (curve[line[x]] + cur[x + 2] >= 255 * 128) packed[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
  }
  if (settled) {
    random.skip(width);
  } else {
    random.draw(rows.numbers.data(), width);
    if (forward) diffuse_row<1>(line, width, curve, cur, nxt, rows.numbers.data(), packed);
    else diffuse_row<-1>(line, width, curve, cur, nxt, rows.numbers.data(), packed);
  }
  // The next row reads the errors this row passed on: none, when it settled.
  rows.clean = settled;
  // Every pixel has taken its cell of the current row; the guard cells are never read as
  // pixels, and clearing them keeps their sums from growing without bound over a long page.
  memset(cur, 0, (static_cast<size_t>(width) + 4) * sizeof(int32_t));
  nxt[0] = nxt[1] = 0;
  nxt[width + 2] = nxt[width + 3] = 0;
}

}  // namespace norvik::pcl
