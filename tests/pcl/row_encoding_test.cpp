// The row encoders, the plane split, the dither and the raster reader, as tables of exact bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "dither.h"
#include "pcl_decoder.h"
#include "pcl_job.h"
#include "raster_reader.h"
#include "row_encoding.h"

namespace norvik::pcl {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes repeat(size_t n, uint8_t b) { return Bytes(n, b); }

TEST(Compression, RunLengthCases) {
  struct Case {
    const char* name;
    Bytes row, expected;
  } cases[] = {
      {"300 identical bytes", repeat(300, 0xAA), {255, 0xAA, 43, 0xAA}},
      {"exactly 256", repeat(256, 7), {255, 7}},
      {"257", repeat(257, 7), {255, 7, 0, 7}},
      {"alternating", {1, 2, 1}, {0, 1, 0, 2, 0, 1}},
      {"runs", {5, 5, 5, 9}, {2, 5, 0, 9}},
      {"empty", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes out(2 * c.row.size() + 2);
    out.resize(compress_run_length(c.row.data(), c.row.size(), out.data()));
    EXPECT_EQ(out, c.expected);
    pcltest::Row back;
    ASSERT_TRUE(pcltest::decode_run_length(out.data(), out.size(), back));
    EXPECT_EQ(back, c.row);
  }
}

TEST(Compression, PackBitsCases) {
  const uint8_t A = 'A', B = 'B', C = 'C';
  struct Case {
    const char* name;
    Bytes row, expected;
  } cases[] = {
      {"200 identical bytes: runs of 127 and 73", repeat(200, 0x55), {static_cast<uint8_t>(-126), 0x55, static_cast<uint8_t>(-72), 0x55}},
      {"A B C: the last byte stands alone", {A, B, C}, {1, A, B, 0, C}},
      {"A B", {A, B}, {0, A, 0, B}},
      {"one byte", {A}, {0, A}},
      {"run then literal", {A, A, A, B, C}, {static_cast<uint8_t>(-2), A, 0, B, 0, C}},
      {"literal then run", {A, B, C, C}, {1, A, B, static_cast<uint8_t>(-1), C}},
      {"run of two at the end", {A, B, B}, {0, A, static_cast<uint8_t>(-1), B}},
      {"128 identical", repeat(128, 1), {static_cast<uint8_t>(-126), 1, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes out(2 * c.row.size() + 2);
    out.resize(compress_packbits(c.row.data(), c.row.size(), out.data()));
    EXPECT_EQ(out, c.expected);
    pcltest::Row back;
    ASSERT_TRUE(pcltest::decode_packbits(out.data(), out.size(), back));
    EXPECT_EQ(back, c.row);
  }
}

// The encoder compares eight bytes at a time; its output must be that of the plain byte loop
// (mode 2 as the printers decode it) for runs and literals of every length around the word size
// and the 127-byte limit, at every offset, ending anywhere in the row.
Bytes plain_packbits(const Bytes& row) {
  Bytes out;
  size_t i = 0;
  while (i < row.size()) {
    if (i + 1 == row.size()) {
      out.push_back(0);
      out.push_back(row[i++]);
    } else if (row[i] == row[i + 1]) {
      size_t run = 2;
      while (i + run < row.size() && run < 127 && row[i + run] == row[i]) run++;
      out.push_back(static_cast<uint8_t>(1 - static_cast<int>(run)));
      out.push_back(row[i]);
      i += run;
    } else {
      size_t start = i, count = 1;
      i++;
      while (i + 1 < row.size() && row[i] != row[i + 1] && count < 127) count++, i++;
      out.push_back(static_cast<uint8_t>(count - 1));
      out.insert(out.end(), row.begin() + static_cast<ptrdiff_t>(start), row.begin() + static_cast<ptrdiff_t>(i));
    }
  }
  return out;
}

TEST(Compression, PackBitsEqualsThePlainLoopOnRowsOfEveryShape) {
  std::minstd_rand random(11);
  for (int trial = 0; trial < 20000; trial++) {
    // Stretches of equal bytes (mostly 0, as blank paper) and of changing bytes, of lengths
    // drawn around 1, 8 and 127.
    Bytes row;
    const size_t length = 1 + random() % 400;
    while (row.size() < length) {
      const unsigned kind = random() % 3;
      const size_t stretch = kind == 0 ? 1 + random() % 10 : kind == 1 ? 120 + random() % 16 : 1 + random() % 40;
      const bool same = random() % 2;
      const uint8_t byte = random() % 4 ? 0 : static_cast<uint8_t>(random());
      for (size_t k = 0; k < stretch && row.size() < length; k++)
        row.push_back(same ? byte : static_cast<uint8_t>(random() % 3 ? random() : 0));
    }
    Bytes out(2 * row.size() + 2);
    out.resize(compress_packbits(row.data(), row.size(), out.data()));
    ASSERT_EQ(out, plain_packbits(row)) << "trial " << trial << ", length " << row.size();
  }
}

TEST(Compression, LongLiteralsAndWorstCaseFitTwiceTheRow) {
  // 300 bytes that never repeat: literals of 127, 127, then the rest, the last byte alone.
  Bytes row(300);
  for (size_t i = 0; i < row.size(); i++) row[i] = static_cast<uint8_t>(i * 7 + (i / 256));
  for (size_t i = 1; i < row.size(); i++) ASSERT_NE(row[i], row[i - 1]);
  Bytes out(600);
  out.resize(compress_packbits(row.data(), row.size(), out.data()));
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[0], 126);
  EXPECT_EQ(out[128], 126);
  EXPECT_EQ(out[256], 300 - 254 - 1 - 1);
  EXPECT_EQ(out[out.size() - 2], 0);  // the last byte as its own literal
  pcltest::Row back;
  ASSERT_TRUE(pcltest::decode_packbits(out.data(), out.size(), back));
  EXPECT_EQ(back, Bytes(row.begin(), row.end()));

  // Alternating bytes are the worst case of run-length: two bytes for each.
  Bytes alternating(1000);
  for (size_t i = 0; i < alternating.size(); i++) alternating[i] = i % 2 ? 0xFF : 0;
  Bytes rle(2000);
  EXPECT_EQ(compress_run_length(alternating.data(), alternating.size(), rle.data()), 2000u);
}

TEST(Compression, TransferCommandCountsTheBytesSent) {
  const Bytes row = {1, 1, 1, 1, 2};
  Bytes scratch(16);
  struct Case {
    int method;
    char terminator;
    std::string expected;
  } cases[] = {
      {0, 'W', std::string("\033*b5W\x01\x01\x01\x01\x02", 10)},
      {1, 'W', std::string("\033*b4W\x03\x01\x00\x02", 9)},
      {2, 'V', std::string("\033*b4V\xfd\x01\x00\x02", 9)},
  };
  for (const auto& c : cases) {
    std::string out;
    append_raster_row(out, row.data(), row.size(), c.terminator, c.method, scratch.data());
    EXPECT_EQ(out, c.expected) << c.method;
  }
  // Counts of several digits, and none.
  for (size_t length : {0u, 10u, 123u, 4960u}) {
    const Bytes long_row(length, 7);
    std::string out;
    append_raster_row(out, long_row.data(), length, 'W', 0, nullptr);
    EXPECT_EQ(out, "\033*b" + std::to_string(length) + "W" + std::string(length, '\7')) << length;
  }
}

TEST(Compression, OnlyMethodsThatAreEncodedAreAnnounced) {
  struct Case {
    unsigned header;
    int used;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {9, 0}, {0xFFFFFFFF, 0}};
  for (const auto& c : cases) EXPECT_EQ(effective_compression(c.header), c.used) << c.header;
}

TEST(PlaneSplit, TwoBitPixelsGoToLowAndHighPlanes) {
  struct Case {
    const char* name;
    unsigned width;
    Bytes row, low, high;
  } cases[] = {
      // Pixels 0 1 2 3 | 3 2 1 0: low bits 0101 1010, high bits 0011 1100.
      {"eight pixels", 8, {0b00011011, 0b11100100}, {0b01011010}, {0b00111100}},
      // A lone last input byte fills the top four bits.
      {"twelve pixels", 12, {0xFF, 0x00, 0b01010101}, {0xF0, 0xF0}, {0xF0, 0x00}},
      {"three pixels", 3, {0b10100100}, {0b00100000}, {0b11000000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes low(c.low.size(), 0xEE), high(c.high.size(), 0xEE);
    split_planes(c.row.data(), c.width, low.data(), high.data());
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
  }
}

TEST(BlankRows, EveryByteCounts) {
  for (size_t length : {1u, 7u, 8u, 9u, 100u}) {
    Bytes row(length, 0);
    EXPECT_TRUE(is_blank(row.data(), length));
    for (size_t at = 0; at < length; at++) {
      row[at] = 1;
      EXPECT_FALSE(is_blank(row.data(), length)) << length << " " << at;
      row[at] = 0;
    }
  }
}

TEST(Dither, GeneratorIsTheUnseededCLibraryRand) {
  srand(1);  // the state of a program that never seeded it
  DitherRandom random;
  for (int i = 0; i < 100000; i++) ASSERT_EQ(random.next(), rand()) << i;
  // Numbers dropped, in stretches stepped over and in stretches jumped (a white page's worth),
  // some run together before the next draw: the sequence goes on where rand()'s does.
  const std::vector<std::vector<uint64_t>> drops = {{1},        {30, 1},   {6144}, {6175, 6176},
                                                    {524287},   {524288},  {1, 524288, 7},
                                                    {34799360}, {4960, 4960, 4960}, {2500000, 2500000}};
  uint32_t drawn[40];
  for (const auto& stretch : drops) {
    for (uint64_t count : stretch) {
      random.skip(count);
      for (uint64_t i = 0; i < count; i++) rand();
    }
    random.draw(drawn, 40);
    for (int i = 0; i < 40; i++) ASSERT_EQ(static_cast<int>(drawn[i]), rand()) << stretch[0] << " then " << i;
    ASSERT_EQ(random.next(), rand()) << stretch[0];
  }
}

TEST(Dither, ToneCurveEndsAndShape) {
  ToneCurve curve = build_dither_curve(1, 1);
  EXPECT_EQ(curve[0], 0);
  EXPECT_EQ(curve[255], 32767);
  for (int i = 1; i < 256; i++) EXPECT_GT(curve[i], curve[i - 1]) << i;
  // (1 - (127/255)^0.588) × 32767 + 0.5, truncated.
  EXPECT_EQ(curve[128], static_cast<int32_t>((1.0 - std::pow(static_cast<double>(127.0f / 255.0f), 0.58823529)) * 32767 + 0.5) );
}

TEST(Dither, MatchesThePlainReferenceOverManyRows) {
  const unsigned width = 203, height = 720;
  srand(1);
  std::minstd_rand noise(7);  // the reference draws from rand(), so the rows take another generator
  pcltest::ReferenceDither reference(width);
  DitherRandom random;
  DitherRows rows(width);
  const ToneCurve curve = build_dither_curve(1, 1);
  Bytes line(width), packed((width + 7) / 8);
  for (unsigned y = 0; y < height; y++) {
    // Gradients, white and solid stretches beside grey, and whole white or solid rows, some
    // right after grey rows that leave them error (the dither's shortcuts for pixels and rows
    // without error must not change a single dot).
    // After the first 60 rows: noise, then white rows and black text on white (rows with no
    // error carried in, once the noise's errors have died out; one grey row among them), then levels either side of the dot threshold,
    // which carry the largest errors the rows pass on (the per-pixel lookups must cover every sum).
    for (unsigned x = 0; x < width; x++)
      line[x] = static_cast<uint8_t>(y >= 420   ? (noise() % 2 ? 40 + noise() % 8 : 215 + noise() % 8)
                                     : y >= 375 ? (y == 395 && x > 150 ? 128 : noise() % 5 == 0 ? 255 : 0)
                                     : y >= 360 ? 0
                                     : y >= 60 ? noise() % 256
                                     : y % 5 == 4 ? 0
                                     : y % 7 == 6 ? 255
                                     : y % 3 == 0 ? ((x / 20) % 3 == 0 ? 0 : (x / 20) % 3 == 1 ? 255 : 90)
                                                  : (x * 255 / width + y * 13) % 256);
    dither_row(line.data(), width, y, curve, rows, random, packed.data());
    ASSERT_EQ(packed, reference.row(line.data(), y)) << "row " << y;
  }
}

// The dots depend on each pixel's level only: the same levels reached through a curve read
// backwards (white-is-high grey) or in shuffled order, which no shortcut can sort by byte
// ranges, give the same rows, over grey, black text on white and white rows.
TEST(Dither, SameDotsWhateverTheOrderOfTheCurve) {
  const unsigned width = 250, height = 300;
  const ToneCurve curve = build_dither_curve(1, 1);
  std::vector<uint8_t> reversed(256), shuffled(256);
  for (int i = 0; i < 256; i++) reversed[i] = static_cast<uint8_t>(255 - i);
  std::iota(shuffled.begin(), shuffled.end(), 0);
  std::shuffle(shuffled.begin(), shuffled.end(), std::minstd_rand(3));
  for (const auto& order : {reversed, shuffled}) {
    ToneCurve reordered{};
    std::vector<uint8_t> byte_of(256);  // the byte that reaches level curve[v] through `reordered`
    for (int i = 0; i < 256; i++) {
      reordered[i] = curve[order[i]];
      byte_of[order[i]] = static_cast<uint8_t>(i);
    }
    DitherRandom random_a, random_b;
    DitherRows rows_a(width), rows_b(width);
    std::minstd_rand noise(11);
    Bytes line(width), mapped(width), packed_a((width + 7) / 8), packed_b((width + 7) / 8);
    for (unsigned y = 0; y < height; y++) {
      for (unsigned x = 0; x < width; x++) {
        line[x] = static_cast<uint8_t>(y % 50 < 10 ? noise() % 256 : y % 50 < 30 ? (noise() % 4 == 0 ? 255 : 0) : 0);
        mapped[x] = byte_of[line[x]];
      }
      dither_row(line.data(), width, y, curve, rows_a, random_a, packed_a.data());
      dither_row(mapped.data(), width, y, reordered, rows_b, random_b, packed_b.data());
      ASSERT_EQ(packed_a, packed_b) << "row " << y;
    }
  }
}

TEST(Dither, SolidAndEmptyAndMiddleGrey) {
  const unsigned width = 64;
  DitherRandom random;
  DitherRows rows(width);
  const ToneCurve curve = build_dither_curve(1, 1);
  Bytes packed(8);
  Bytes black(width, 255), white(width, 0), grey(width, 128);
  dither_row(black.data(), width, 0, curve, rows, random, packed.data());
  EXPECT_EQ(packed, Bytes(8, 0xFF));
  dither_row(white.data(), width, 1, curve, rows, random, packed.data());
  EXPECT_EQ(packed, Bytes(8, 0));
  // A mid grey over many rows comes out at roughly the curve's share of dots.
  int dots = 0;
  for (unsigned y = 2; y < 202; y++) {
    dither_row(grey.data(), width, y, curve, rows, random, packed.data());
    for (uint8_t b : packed) dots += __builtin_popcount(b);
  }
  double share = dots / (200.0 * width);
  EXPECT_NEAR(share, curve[128] / 32767.0, 0.05);
}

// The raster reader on streams built in memory.
std::string stream_of(const cups_page_header2_t& h, size_t rows_bytes) {
  pcltest::RasterStream s;
  s.data.append(reinterpret_cast<const char*>(&h), sizeof h);
  s.data.append(rows_bytes, '\x0f');
  return s.data;
}

ReadStatus read_all(const std::string& data, std::string* error, int* pages = nullptr) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  FILE* tmp = tmpfile();
  fwrite(data.data(), 1, data.size(), tmp);
  fflush(tmp);
  rewind(tmp);
  close(fds[0]);
  close(fds[1]);
  RasterReader reader(fileno(tmp));
  cups_page_header2_t h;
  ReadStatus status;
  int count = 0;
  while ((status = reader.next_page(h)) == ReadStatus::Ok) {
    count++;
    Bytes row(h.cupsBytesPerLine);
    for (unsigned y = 0; y < h.cupsHeight; y++)
      if ((status = reader.read_row(row.data())) != ReadStatus::Ok) break;
    if (status != ReadStatus::Ok) break;
  }
  *error = reader.error();
  fclose(tmp);
  if (pages) *pages = count;
  return status;
}

TEST(RasterReader, RefusesDamagedStreams) {
  auto good = pcltest::RasterStream::header(16, 4, CUPS_CSPACE_K, 1);
  auto zero_width = good;
  zero_width.cupsWidth = 0;
  zero_width.cupsBytesPerLine = 0;
  auto huge = good;
  huge.cupsWidth = 4000000000u;
  huge.cupsBytesPerLine = 500000000u;
  auto mismatch = good;
  mismatch.cupsBytesPerLine = 3;
  auto tall = good;
  tall.cupsHeight = 0xFFFFFFFFu;
  // Enumerated fields written as raw numbers no enumerator has.
  auto turned = good;
  const uint32_t bad_value = 917504;
  memcpy(reinterpret_cast<char*>(&turned) + offsetof(cups_page_header2_t, Orientation), &bad_value, 4);
  auto bad_space = good;
  memcpy(reinterpret_cast<char*>(&bad_space) + offsetof(cups_page_header2_t, cupsColorSpace), &bad_value, 4);
  auto bad_flag = good;  // an unused field out of range is cleared, the page is read
  memcpy(reinterpret_cast<char*>(&bad_flag) + offsetof(cups_page_header2_t, Jog), &bad_value, 4);
  struct Case {
    const char* name;
    std::string data;
    ReadStatus status;
    const char* error_part;
  } cases[] = {
      {"empty input", "", ReadStatus::End, ""},
      {"good page", stream_of(good, 8), ReadStatus::End, ""},
      {"garbage", std::string(3000, 'x'), ReadStatus::Error, "not a CUPS raster"},
      {"cut sync word", "3Sa", ReadStatus::Error, "cut short"},
      {"cut header", stream_of(good, 8) + std::string(reinterpret_cast<const char*>(&good), 100), ReadStatus::Error, "header is cut short"},
      {"cut rows", stream_of(good, 5), ReadStatus::Error, "ends inside a page"},
      {"zero width", stream_of(zero_width, 0), ReadStatus::Error, "width 0"},
      {"huge width", stream_of(huge, 0), ReadStatus::Error, "out of range"},
      {"bytes per line mismatch", stream_of(mismatch, 12), ReadStatus::Error, "do not match"},
      {"huge height", stream_of(tall, 8), ReadStatus::Error, "height"},
      {"orientation out of range", stream_of(turned, 8), ReadStatus::Error, "orientation 917504"},
      {"colour space out of range", stream_of(bad_space, 8), ReadStatus::Error, "colour space"},
      {"unused field out of range", stream_of(bad_flag, 8), ReadStatus::End, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(read_all(c.data, &error), c.status);
    EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
  }
}

// Rows used where the reader holds them: whole rows come from its buffer, rows that straddle a
// refill are copied, and either way every row of every page is the one written, in order; a
// stream cut inside a page still ends in an error.
TEST(RasterReader, RowsInPlaceAcrossBufferRefills) {
  FILE* tmp = tmpfile();
  cups_raster_t* w = cupsRasterOpen(fileno(tmp), CUPS_RASTER_WRITE);
  auto h = pcltest::RasterStream::header(1001, 150, CUPS_CSPACE_K, 8, 1);  // 150 KB a page
  std::vector<Bytes> rows;
  for (int page = 0; page < 2; page++) {
    ASSERT_TRUE(cupsRasterWriteHeader2(w, &h));
    for (unsigned y = 0; y < h.cupsHeight; y++) {
      Bytes row(h.cupsBytesPerLine);
      for (size_t i = 0; i < row.size(); i++) row[i] = static_cast<uint8_t>(i * 7 + y * 13 + page);
      rows.push_back(row);
      ASSERT_EQ(cupsRasterWritePixels(w, row.data(), h.cupsBytesPerLine), h.cupsBytesPerLine);
    }
  }
  cupsRasterClose(w);
  fflush(tmp);
  const long whole = ftell(tmp);
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut" : "whole");
    if (cut) {
      ASSERT_EQ(ftruncate(fileno(tmp), whole - 5000), 0);
    }
    ASSERT_EQ(lseek(fileno(tmp), 0, SEEK_SET), 0);
    RasterReader reader(fileno(tmp));
    cups_page_header2_t got;
    Bytes spare(h.cupsBytesPerLine);
    size_t index = 0, in_place = 0;
    ReadStatus status = ReadStatus::Ok;
    for (int page = 0; page < 2 && status == ReadStatus::Ok; page++) {
      ASSERT_EQ(reader.next_page(got), ReadStatus::Ok);
      for (unsigned y = 0; y < got.cupsHeight; y++, index++) {
        const uint8_t* line = nullptr;
        status = reader.read_row(spare.data(), &line);
        if (status != ReadStatus::Ok) break;
        in_place += line != spare.data();
        ASSERT_EQ(Bytes(line, line + got.cupsBytesPerLine), rows[index]) << "row " << index;
      }
    }
    if (cut) {
      EXPECT_EQ(status, ReadStatus::Error);
      EXPECT_LT(index, rows.size());
    } else {
      EXPECT_EQ(index, rows.size());
      EXPECT_EQ(reader.next_page(got), ReadStatus::End);
      EXPECT_GT(in_place, rows.size() / 2);
      EXPECT_LT(in_place, rows.size());  // some rows straddled a refill and were copied
    }
  }
  fclose(tmp);
}

TEST(RasterReader, DecodesTheCupsRowEncodingLikeCupsWritesIt) {
  // Written by CUPS's own writer in its encoded form, read back by ours.
  FILE* tmp = tmpfile();
  cups_raster_t* w = cupsRasterOpen(fileno(tmp), CUPS_RASTER_WRITE_COMPRESSED);
  auto h = pcltest::RasterStream::header(37, 9, CUPS_CSPACE_RGB, 8, 3);
  ASSERT_TRUE(cupsRasterWriteHeader2(w, &h));
  std::vector<Bytes> rows;
  for (unsigned y = 0; y < h.cupsHeight; y++) {
    Bytes row(h.cupsBytesPerLine);
    for (size_t i = 0; i < row.size(); i++) row[i] = static_cast<uint8_t>(y < 3 ? 200 : (i / 5 + y) % 7 * 30);
    rows.push_back(row);
    ASSERT_EQ(cupsRasterWritePixels(w, row.data(), h.cupsBytesPerLine), h.cupsBytesPerLine);
  }
  cupsRasterClose(w);
  fflush(tmp);
  rewind(tmp);
  RasterReader reader(fileno(tmp));
  cups_page_header2_t got;
  ASSERT_EQ(reader.next_page(got), ReadStatus::Ok);
  EXPECT_EQ(got.cupsWidth, 37u);
  for (unsigned y = 0; y < h.cupsHeight; y++) {
    Bytes row(got.cupsBytesPerLine);
    ASSERT_EQ(reader.read_row(row.data()), ReadStatus::Ok);
    EXPECT_EQ(row, rows[y]) << y;
  }
  EXPECT_EQ(reader.next_page(got), ReadStatus::End);
  fclose(tmp);
}

TEST(PageLayout, ConvertsWhatConvertsPlainlyAndRefusesTheRest) {
  struct Case {
    unsigned space, bits, channels;
    bool ok;
    RowKind kind;
    int planes;
    bool invert;
  } cases[] = {
      {CUPS_CSPACE_K, 1, 1, true, RowKind::Mono1, 1, false},
      {CUPS_CSPACE_K, 2, 1, true, RowKind::Mono2, 1, false},
      {CUPS_CSPACE_K, 8, 1, true, RowKind::Mono8, 1, false},
      {CUPS_CSPACE_W, 8, 1, true, RowKind::Mono8, 1, true},
      {CUPS_CSPACE_SW, 1, 1, true, RowKind::Mono1, 1, true},
      {CUPS_CSPACE_RGB, 8, 3, true, RowKind::Colour, 3, false},
      {CUPS_CSPACE_SRGB, 8, 3, true, RowKind::Colour, 3, false},
      {CUPS_CSPACE_ADOBERGB, 8, 3, true, RowKind::Colour, 3, false},
      {CUPS_CSPACE_CMY, 8, 3, true, RowKind::Colour, 3, false},
      {CUPS_CSPACE_CMYK, 8, 4, true, RowKind::Colour, 3, false},
      {CUPS_CSPACE_K, 4, 1, false, RowKind::Mono1, 1, false},
      {CUPS_CSPACE_K, 16, 1, false, RowKind::Mono1, 1, false},
      {CUPS_CSPACE_RGB, 16, 3, false, RowKind::Mono1, 1, false},
      {CUPS_CSPACE_RGB, 1, 3, false, RowKind::Mono1, 1, false},
      {CUPS_CSPACE_CIELab, 8, 3, false, RowKind::Mono1, 1, false},
      {CUPS_CSPACE_RGBA, 8, 4, false, RowKind::Mono1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.space) + "/" + std::to_string(c.bits));
    auto h = pcltest::RasterStream::header(10, 10, c.space, c.bits, c.channels);
    PageLayout layout;
    std::string problem = page_layout(h, layout);
    EXPECT_EQ(problem.empty(), c.ok) << problem;
    if (!c.ok) continue;
    EXPECT_EQ(layout.kind, c.kind);
    EXPECT_EQ(layout.planes, c.planes);
    EXPECT_EQ(layout.invert, c.invert);
  }
  auto banded = pcltest::RasterStream::header(10, 10, CUPS_CSPACE_RGB, 8, 3);
  banded.cupsColorOrder = CUPS_ORDER_BANDED;
  PageLayout layout;
  EXPECT_FALSE(page_layout(banded, layout).empty());
}

}  // namespace
}  // namespace norvik::pcl
