#include "row_encoding.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace norvik::pcl {

int effective_compression(unsigned header_method) { return header_method <= 2 ? static_cast<int>(header_method) : 0; }

size_t compress_run_length(const uint8_t* row, size_t length, uint8_t* out) {
  size_t written = 0;
  size_t i = 0;
  while (i < length) {
    const uint8_t byte = row[i];
    size_t run = 1;
    while (i + run < length && run < 256 && row[i + run] == byte) run++;
    out[written++] = static_cast<uint8_t>(run - 1);
    out[written++] = byte;
    i += run;
  }
  return written;
}

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

uint64_t load_word(const uint8_t* p) {
  uint64_t word;
  memcpy(&word, p, 8);
  return word;
}

// The index (0 … 7) of the first zero byte of x, in memory order, or 8 when it has none. A
// borrow can mark a byte above a zero byte, never one below, so the lowest mark is exact.
unsigned first_zero_byte(uint64_t x) {
  const uint64_t marks = (x - kOnes) & ~x & kHighs;
  return marks ? static_cast<unsigned>(__builtin_ctzll(marks)) / 8 : 8;
}

// How many bytes from row[from] (from < limit) equal `byte`, up to limit: eight at a time, as
// the blank stretches of a text row are long.
size_t same_bytes(const uint8_t* row, size_t from, size_t limit, uint8_t byte) {
  const uint64_t pattern = kOnes * byte;
  size_t j = from;
  for (; j + 8 <= limit; j += 8) {
    const uint64_t differ = load_word(row + j) ^ pattern;
    if (differ) return j - from + static_cast<unsigned>(__builtin_ctzll(differ)) / 8;
  }
  while (j < limit && row[j] == byte) j++;
  return j - from;
}

}  // namespace

size_t compress_packbits(const uint8_t* row, size_t length, uint8_t* out) {
  size_t written = 0;
  size_t i = 0;
  while (i < length) {
    if (i + 1 == length) {
      // A lone last byte.
      out[written++] = 0;
      out[written++] = row[i++];
    } else if (row[i] == row[i + 1]) {
      // A run of 2 to 127 equal bytes.
      const size_t run = 2 + same_bytes(row, i + 2, std::min(length, i + 127), row[i]);
      out[written++] = static_cast<uint8_t>(1 - static_cast<int>(run));
      out[written++] = row[i];
      i += run;
    } else {
      // A literal that grows while the next byte is not the row's last and differs from the
      // byte after it, up to 127 bytes: it ends at the first j (from i + 1) with j + 1 == length,
      // row[j] == row[j + 1] or 127 bytes taken. Eight neighbours are compared at a time.
      const size_t start = i;
      const size_t stop = std::min(length - 1, start + 127);  // j never reaches this
      size_t j = start + 1;
      while (j + 9 <= length && j + 8 <= stop) {
        const unsigned equal = first_zero_byte(load_word(row + j) ^ load_word(row + j + 1));
        if (equal < 8) {
          j += equal;
          break;
        }
        j += 8;
      }
      while (j < stop && row[j] != row[j + 1]) j++;
      const size_t count = j - start;
      out[written++] = static_cast<uint8_t>(count - 1);
      memcpy(out + written, row + start, count);
      written += count;
      i = j;
    }
  }
  return written;
}

void append_raster_row(std::string& out, const uint8_t* row, size_t length, char terminator, int method,
                       uint8_t* scratch) {
  const uint8_t* data = row;
  size_t count = length;
  if (method == 1) {
    count = compress_run_length(row, length, scratch);
    data = scratch;
  } else if (method == 2) {
    count = compress_packbits(row, length, scratch);
    data = scratch;
  }
  // "ESC * b <count> <terminator>", formatted by hand: it is written for every row.
  char command[32];
  char* end = command + sizeof command;
  char* p = end;
  *--p = terminator;
  size_t n = count;
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  *--p = 'b';
  *--p = '*';
  *--p = '\033';
  out.append(p, static_cast<size_t>(end - p));
  out.append(reinterpret_cast<const char*>(data), count);
}

void split_planes(const uint8_t* row, unsigned width, uint8_t* low_plane, uint8_t* high_plane) {
  const size_t input_bytes = (static_cast<size_t>(width) * 2 + 7) / 8;
  size_t in = 0;
  size_t out = 0;
  while (in < input_bytes) {
    // Two input bytes (eight pixels) make one byte of each plane; a last single byte fills
    // the top four bits.
    unsigned pixels = static_cast<unsigned>(row[in]) << 8;
    if (in + 1 < input_bytes) pixels |= row[in + 1];
    uint8_t low = 0;
    uint8_t high = 0;
    for (int p = 0; p < 8; p++) {
      unsigned value = (pixels >> (14 - 2 * p)) & 3u;
      low = static_cast<uint8_t>(low | ((value & 1u) << (7 - p)));
      high = static_cast<uint8_t>(high | ((value >> 1) << (7 - p)));
    }
    low_plane[out] = low;
    high_plane[out] = high;
    out++;
    in += 2;
  }
}

bool is_blank(const uint8_t* row, size_t length) {
  // Word at a time: blank rows are most rows of a text page.
  size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    uint64_t word;
    memcpy(&word, row + i, 8);
    if (word) return false;
  }
  for (; i < length; i++)
    if (row[i]) return false;
  return true;
}

}  // namespace norvik::pcl

namespace norvik::pcl {

void append_row_skip(std::string& out, int& blank_rows) {
  if (blank_rows <= 0) return;
  char skip[32];
  const int n = snprintf(skip, sizeof skip, "\033*b%dY", blank_rows);
  out.append(skip, static_cast<size_t>(n));
  blank_rows = 0;
}

void append_mono_row(std::string& out, const uint8_t* row, size_t length, int method, int& blank_rows,
                     uint8_t* scratch) {
  if (is_blank(row, length)) {
    blank_rows++;
    return;
  }
  append_row_skip(out, blank_rows);
  append_raster_row(out, row, length, 'W', method, scratch);
}

}  // namespace norvik::pcl
