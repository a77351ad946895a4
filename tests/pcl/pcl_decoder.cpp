/*
 * Decodes a PJL/PCL job stream back into its PJL header, job commands, pages with bitmap rows, and
 * trailer, using the two row decompressors defined first. decode_pcl_job walks the stream once
 * with a Cursor and hands each escape sequence to parse_escape. It routes the bytes either to the
 * job or to the page that an ESC&l sequence opened, until a form feed or ESC&a#G closes that page.
 * Alongside decoding, it builds in-memory CUPS raster streams, reads raster files through the CUPS
 * library, and runs a plain error-diffusion dither whose dots depend on the caller having reset
 * rand().
 */
#include "pcl_decoder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace pcltest {

// Each pair is (count − 1, byte), so {2, 5, 0, 9} gives 5 5 5 9; an odd length cannot be split
// into pairs and fails with out left empty.
bool decode_run_length(const uint8_t* data, size_t length, Row& out) {
  out.clear();
  if (length % 2) return false;
  for (size_t i = 0; i < length; i += 2) out.insert(out.end(), static_cast<size_t>(data[i]) + 1, data[i + 1]);
  return true;
}

// A non-negative control n copies the next n + 1 bytes; a negative one repeats the following byte
// 1 − n times, so −2, A gives A A A; −128 is skipped with nothing written; a control whose bytes
// run past length fails.
bool decode_packbits(const uint8_t* data, size_t length, Row& out) {
  out.clear();
  size_t i = 0;
  while (i < length) {
    int8_t control = static_cast<int8_t>(data[i++]);
    if (control >= 0) {
      size_t n = static_cast<size_t>(control) + 1;
      if (i + n > length) return false;
      out.insert(out.end(), data + i, data + i + n);
      i += n;
    } else if (control != -128) {
      if (i >= length) return false;
      out.insert(out.end(), static_cast<size_t>(1 - control), data[i++]);
    }
  }
  return true;
}

namespace {

// Holds a reference to the stream, so the string must outlive the cursor; at is the next byte to
// read.
struct Cursor {
  const std::string& s;
  size_t at = 0;
  bool done() const { return at >= s.size(); }
};

// One PCL escape sequence: ESC, then either a two-byte command (ESC E) or a parameterised
// one: group characters, then value/parameter pairs; a lower-case parameter continues the
// sequence, an upper-case one ends it. Returns the parts as (prefix, value, parameter).
struct EscPart {
  std::string prefix;  // e.g. "*b"
  std::string value;
  char parameter;
};

// Expects c.at on an ESC. The PJL universal exit sequence is matched whole as one part; a first
// byte 0x30–0x5F makes a two-byte command with empty value and parameter 0. Otherwise a byte
// 0x21–0x2F plus an optional group byte 0x60–0x7E form the prefix for every value/parameter pair,
// so ESC*b2m5W yields (*b, 2, M) and (*b, 5, W), lower-case parameters stored upper-cased. Running
// out of input or an unexpected byte returns false.
bool parse_escape(Cursor& c, std::string& raw, std::vector<EscPart>& parts) {
  size_t start = c.at;
  parts.clear();
  if (c.s.compare(c.at, 9, "\033%-12345X") == 0) {
    c.at += 9;
    raw = c.s.substr(start, 9);
    parts.push_back({"%", "-12345", 'X'});
    return true;
  }
  c.at++;  // ESC
  if (c.done()) return false;
  char first = c.s[c.at];
  if (first >= 0x30 && first <= 0x7e && !(first >= 0x60)) {
    if (first < 0x21 || first > 0x2f) {
      c.at++;
      raw = c.s.substr(start, c.at - start);
      parts.push_back({std::string(1, first), "", 0});
      return true;
    }
  }
  if (first < 0x21 || first > 0x2f) return false;
  c.at++;
  if (c.done()) return false;
  std::string prefix(1, first);
  char group = c.s[c.at];
  if (group >= 0x60 && group <= 0x7e) {
    prefix += group;
    c.at++;
  }
  for (;;) {
    std::string value;
    while (!c.done() && (isdigit(static_cast<unsigned char>(c.s[c.at])) || c.s[c.at] == '.' || c.s[c.at] == '-' || c.s[c.at] == '+'))
      value += c.s[c.at++];
    if (c.done()) return false;
    char p = c.s[c.at++];
    if (p >= 0x60 && p <= 0x7e) {
      parts.push_back({prefix, value, static_cast<char>(p - 0x20)});
      continue;
    }
    if (p < 0x40 || p > 0x5e) return false;
    parts.push_back({prefix, value, p});
    break;
  }
  raw = c.s.substr(start, c.at - start);
  return true;
}

}  // namespace

DecodedJob decode_pcl_job(const std::string& s) {
  DecodedJob job;
  const std::string enter = "@PJL ENTER LANGUAGE=PCL\r\n\033E";
  // Everything up to and including the ESC E reset after the language switch is the PJL header;
  // without that marker the whole input is kept as trailer.
  size_t pcl = s.find(enter);
  if (pcl == std::string::npos) {
    // A job without pages: only the header's first lines (if any) and the trailer.
    job.trailer = s;
    job.error = "no PCL part";
    return job;
  }
  job.pjl = s.substr(0, pcl + enter.size());
  Cursor c{s, pcl + enter.size()};

  DecodedPage* page = nullptr;
  bool in_raster = false;
  std::vector<EscPart> parts;
  Row pending_plane;
  std::string raw;

  // Records the byte offset where decoding stopped and returns a copy of the partial job, so each
  // caller can simply return fail(...).
  auto fail = [&](const std::string& why) {
    job.error = why + " at byte " + std::to_string(c.at);
    return job;
  };
  // Unpadded row size: one bit per pixel for mono, three bytes per pixel for colour; width 203
  // gives 26 or 609 bytes.
  auto row_length = [&]() -> size_t { return page->colour ? page->width * 3 : (page->width + 7) / 8; };
  // Rows never sent (blank rows at the end) are blank; every row gets the longest row's size
  // (two planes for 2-bit pages).
  auto finish_page = [&]() {
    while (page->rows.size() < page->height) page->rows.push_back(Row(row_length(), 0));
    // Padding every row to the longest one gives blank rows of a two-plane page the same doubled
    // size as the rows that were sent.
    size_t longest = 0;
    for (auto& r : page->rows) longest = std::max(longest, r.size());
    for (auto& r : page->rows) r.resize(longest, 0);
  };

  while (!c.done()) {
    char ch = s[c.at];
    // Outside a page the universal exit always starts the trailer; a !R! command or ESC E does so
    // only once a page has been decoded, since before that they belong to the job.
    if (page == nullptr && (s.compare(c.at, 9, "\033%-12345X") == 0 || (!job.pages.empty() && (s.compare(c.at, 3, "!R!") == 0 || s.compare(c.at, 2, "\033E") == 0)))) {
      job.trailer = s.substr(c.at);
      break;
    }
    if (s.compare(c.at, 3, "!R!") == 0) {
      // A device command up to "EXIT;" in either case.
      size_t end = c.at;
      for (;;) {
        // std::min picks whichever spelling comes first; e is npos only when neither is found.
        size_t upper = s.find("EXIT;", end), lower = s.find("exit;", end);
        size_t e = std::min(upper, lower);
        if (e == std::string::npos) return fail("unterminated !R! command");
        end = e + 5;
        break;
      }
      std::string cmd = s.substr(c.at, end - c.at);
      c.at = end;
      if (page) {
        page->commands.push_back(cmd);
        if (!in_raster) page->setup += cmd;
      } else {
        job.job_commands += cmd;
      }
      continue;
    }
    if (ch == '\f') {
      if (!page) return fail("form feed outside a page");
      c.at++;
      page->ending = "\f";
      finish_page();
      page = nullptr;
      in_raster = false;
      continue;
    }
    if (ch != '\033') return fail(std::string("stray byte ") + std::to_string(static_cast<unsigned char>(ch)));
    if (!parse_escape(c, raw, parts)) return fail("bad escape sequence");
    // Only an ESC&l sequence opens a page; since the pointer is taken only when no page is open,
    // emplace_back never invalidates a pointer still in use.
    if (!page) {
      if (parts[0].prefix != "&l") {
        job.job_commands += raw;
        continue;
      }
      job.pages.emplace_back();
      page = &job.pages.back();
    }
    const std::string prefix = parts[0].prefix;
    // ESC&a#G with no other parts ends the page like a form feed; its value is not checked.
    if (prefix == "&a" && parts.size() == 1 && parts[0].parameter == 'G') {
      page->commands.push_back(raw);
      page->ending = raw;
      finish_page();
      page = nullptr;
      in_raster = false;
      continue;
    }
    if (prefix == "*b" && (parts[0].parameter == 'W' || parts[0].parameter == 'V')) {
      // The value is the count of data bytes following the sequence; the last announced ESC*b#M
      // selects the method, 0 when none was sent.
      size_t n = static_cast<size_t>(atol(parts[0].value.c_str()));
      if (c.at + n > s.size()) return fail("raster data cut short");
      const uint8_t* data = reinterpret_cast<const uint8_t*>(s.data() + c.at);
      c.at += n;
      page->commands.push_back(raw);
      int method = page->methods.empty() ? 0 : page->methods.back();
      Row row;
      bool ok = method == 0 ? (row.assign(data, data + n), true)
                : method == 1 ? decode_run_length(data, n, row) : method == 2 ? decode_packbits(data, n, row) : false;
      if (!ok) return fail("bad compressed row");
      if (row.size() > row_length()) return fail("row longer than the page width");
      // Shorter decoded rows are zero-padded, so every stored plane has row_length() bytes.
      row.resize(row_length(), 0);
      // A V row is held and put before the next W row, storing the low plane then the high plane
      // as one row of twice the length.
      if (parts[0].parameter == 'V') {
        pending_plane = row;
        continue;
      }
      if (!pending_plane.empty()) {
        Row both = pending_plane;
        both.insert(both.end(), row.begin(), row.end());
        row = both;
        pending_plane.clear();
      }
      page->rows.push_back(row);
      // ESC*r#T must come first: with height still 0, any row fails here.
      if (page->rows.size() > page->height) return fail("more rows than the page height");
      continue;
    }
    if ((prefix == "*v" || prefix == "*o") && parts[0].parameter == 'W') {
      size_t n = static_cast<size_t>(atol(parts[0].value.c_str()));
      if (c.at + n > s.size()) return fail("configuration data cut short");
      // Configuration data stays inside raw, so setup and commands record it, unlike raster data.
      raw += s.substr(c.at, n);
      c.at += n;
      if (prefix == "*v") page->colour = true;
    }
    page->commands.push_back(raw);
    // in_raster is set only in the loop below, so the start-raster sequence itself is still added
    // to setup.
    if (!in_raster) page->setup += raw;
    for (const auto& p : parts) {
      if (p.prefix == "*r" && p.parameter == 'S') page->width = static_cast<unsigned>(atol(p.value.c_str()));
      if (p.prefix == "*r" && p.parameter == 'T') page->height = static_cast<unsigned>(atol(p.value.c_str()));
      if (p.prefix == "*r" && p.parameter == 'A') in_raster = true;
      if (p.prefix == "*b" && p.parameter == 'M') page->methods.push_back(atoi(p.value.c_str()));
      if (p.prefix == "*b" && p.parameter == 'Y') {
        // Each skipped row is stored as a blank row of the current width.
        for (long i = 0; i < atol(p.value.c_str()); i++) page->rows.push_back(Row(row_length(), 0));
        if (page->rows.size() > page->height) return fail("skipped past the page height");
      }
    }
  }
  // A stream that ends with a page still open is reported, but the decoded parts are kept.
  if (page) job.error = "the stream ends inside a page";
  return job;
}

// Starts with the sync word of an unencoded version-3 stream, so headers and rows can be appended
// directly.
RasterStream::RasterStream() : data("3SaR") {}

cups_page_header2_t RasterStream::header(unsigned width, unsigned height, unsigned space, unsigned bits,
                                         unsigned channels, unsigned dpi) {
  cups_page_header2_t h;
  memset(&h, 0, sizeof h);
  h.HWResolution[0] = h.HWResolution[1] = dpi;
  h.NumCopies = 1;
  h.PageSize[0] = 595;
  h.PageSize[1] = 842;
  h.cupsWidth = width;
  h.cupsHeight = height;
  h.cupsBitsPerColor = bits;
  h.cupsBitsPerPixel = bits * channels;
  // Rounds bits up to whole bytes: 37 pixels × 8 bits × 3 channels = 888 bits = 111 bytes; 16
  // one-bit pixels = 2 bytes.
  h.cupsBytesPerLine = (width * bits * channels + 7) / 8;
  h.cupsColorOrder = CUPS_ORDER_CHUNKED;
  h.cupsColorSpace = static_cast<cups_cspace_t>(space);
  return h;
}

// Appends the header struct, then the row bytes as given; nothing checks them against the header's
// height or bytes per line.
void RasterStream::page(const cups_page_header2_t& h, const std::vector<Row>& rows) {
  data.append(reinterpret_cast<const char*>(&h), sizeof h);
  for (const auto& r : rows) data.append(reinterpret_cast<const char*>(r.data()), r.size());
}

std::vector<RasterPage> read_raster_with_cups(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) throw std::runtime_error("cannot open " + path);
  cups_raster_t* r = cupsRasterOpen(fd, CUPS_RASTER_READ);
  if (!r) throw std::runtime_error("not a raster stream: " + path);
  std::vector<RasterPage> pages;
  cups_page_header2_t h;
  // Every row must read back exactly cupsBytesPerLine bytes; a short read throws.
  while (cupsRasterReadHeader2(r, &h)) {
    RasterPage page{h, {}};
    for (unsigned y = 0; y < h.cupsHeight; y++) {
      Row row(h.cupsBytesPerLine);
      if (cupsRasterReadPixels(r, row.data(), h.cupsBytesPerLine) != h.cupsBytesPerLine)
        throw std::runtime_error("short raster " + path);
      page.rows.push_back(std::move(row));
    }
    pages.push_back(std::move(page));
  }
  // The raster handle is closed before the descriptor it reads from.
  cupsRasterClose(r);
  close(fd);
  return pages;
}

// Error rows have width + 4 cells, so two margin cells on each side take the spread to x ± 2
// without bounds checks.
ReferenceDither::ReferenceDither(unsigned width) : width_(width), a_(width + 4), b_(width + 4) {
  for (int i = 0; i < 256; i++) {
    float t = static_cast<float>(255 - i) / 255.0f;
    float u = static_cast<float>(1.0 - pow(t, 0.58823529));
    // curve_[0] is 0 and curve_[255] is 32767, with 1 − ((255 − i)/255)^exponent scaled and
    // rounded in between.
    curve_[i] = static_cast<int>(static_cast<double>(u) * 32767.0 + 0.5);
  }
}

// Rows alternate direction: even rows run left to right with a_ as current and b_ as next, odd
// rows right to left with the roles swapped, while d flips every offset.
Row ReferenceDither::row(const uint8_t* line, unsigned y) {
  std::vector<uint8_t> pixels(line, line + width_);
  const bool forward = y % 2 == 0;
  std::vector<int>& cur = forward ? a_ : b_;
  std::vector<int>& next = forward ? b_ : a_;
  const int d = forward ? 1 : -1;
  for (unsigned i = 0; i < width_; i++) {
    const int x = forward ? static_cast<int>(i) : static_cast<int>(width_ - 1 - i);
    const int cell = x + 2;
    // Curve level plus carried error, divided by 128 back to roughly 0–255.
    int v = (curve_[pixels[x]] + cur[cell]) / 128;
    v = v < 0 ? 0 : v > 255 ? 255 : v;
    // w grows with distance from either end, so c = 8 − w + rand() % (2w + 1) stays within 0–16;
    // at v = 100, w = 6 and c lies in 2–14.
    int w = (v <= 127 ? v : 255 - v) / 15;
    int c = 8 - w;
    int spread = 2 * w + 1;
    // v ≤ 127 leaves no dot and passes on +v; otherwise the pixel gets a dot and passes on v −
    // 255.
    if (v <= 127) {
      pixels[x] = 0;
    } else {
      pixels[x] = 1;
      v -= 255;
    }
    c += rand() % spread;
    // Weights sum to 8A + 8B = 128v, matching the division by 128, so the whole error is passed
    // on; for v = 100 and c = 8, A = B = 800, total 12800.
    int A = c * v, B = (16 - c) * v;
    // Clearing the consumed cell keeps it at zero for when this buffer becomes the next row's
    // target.
    cur[cell] = 0;
    cur[cell + d] += 4 * A;
    cur[cell + 2 * d] += 2 * A;
    next[cell - 2 * d] += B;
    next[cell - d] += 2 * B;
    next[cell] += 4 * B;
    next[cell + d] += 2 * A;
    next[cell + 2 * d] += B;
  }
  Row packed((width_ + 7) / 8, 0);
  for (unsigned x = 0; x < width_; x++)
    if (pixels[x]) packed[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
  return packed;
}

}  // namespace pcltest
