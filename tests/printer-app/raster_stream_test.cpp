// The application's own cupsRasterOpenIO, cupsRasterReadHeader2, cupsRasterReadPixels and
// cupsRasterClose (printer-app/raster_stream.cpp, linked into this test as into the program)
// against libcups's, on the same bytes: the same headers and pixels whatever the size of the
// reads asked for and of the pieces the stream hands over, Apple raster passed on to libcups,
// and what is no raster refused by both.
#include <cups/raster.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "raster_pages.h"

namespace {

// A stream in memory that hands over at most `piece` bytes a read, as a connection does.
struct MemoryStream {
  const std::string* data;
  size_t at = 0, piece;
  static ssize_t read(void* context, unsigned char* buffer, size_t length) {
    auto* s = static_cast<MemoryStream*>(context);
    const size_t n = std::min({length, s->piece, s->data->size() - s->at});
    memcpy(buffer, s->data->data() + s->at, n);
    s->at += n;
    return static_cast<ssize_t>(n);
  }
};

// The four functions of one implementation.
struct RasterApi {
  cups_raster_t* (*open)(cups_raster_iocb_t, void*, cups_mode_t);
  unsigned (*header)(cups_raster_t*, cups_page_header2_t*);
  unsigned (*pixels)(cups_raster_t*, unsigned char*, unsigned);
  void (*close)(cups_raster_t*);
};

const RasterApi kOurs = {cupsRasterOpenIO, cupsRasterReadHeader2, cupsRasterReadPixels, cupsRasterClose};

RasterApi libcups() {
  RasterApi api{};
  api.open = reinterpret_cast<decltype(api.open)>(dlsym(RTLD_NEXT, "cupsRasterOpenIO"));
  api.header = reinterpret_cast<decltype(api.header)>(dlsym(RTLD_NEXT, "cupsRasterReadHeader2"));
  api.pixels = reinterpret_cast<decltype(api.pixels)>(dlsym(RTLD_NEXT, "cupsRasterReadPixels"));
  api.close = reinterpret_cast<decltype(api.close)>(dlsym(RTLD_NEXT, "cupsRasterClose"));
  return api;
}

struct Pages {
  bool opened = false;
  std::vector<cups_page_header2_t> headers;
  std::string pixels;  // every page's rows, one after another
};

// Reads every page of `data`, `chunk` bytes a call (0: a row a call).
Pages read_all(const RasterApi& api, const std::string& data, size_t piece, unsigned chunk) {
  Pages out;
  MemoryStream stream{&data, 0, piece};
  cups_raster_t* raster = api.open(&MemoryStream::read, &stream, CUPS_RASTER_READ);
  if (!raster) return out;
  out.opened = true;
  cups_page_header2_t header;
  while (api.header(raster, &header)) {
    out.headers.push_back(header);
    const size_t page = static_cast<size_t>(header.cupsBytesPerLine) * header.cupsHeight;
    const unsigned step = chunk ? chunk : header.cupsBytesPerLine;
    std::vector<unsigned char> buffer(step);
    for (size_t done = 0; done < page;) {
      const unsigned n = static_cast<unsigned>(std::min<size_t>(step, page - done));
      if (api.pixels(raster, buffer.data(), n) != n) break;
      out.pixels.append(reinterpret_cast<const char*>(buffer.data()), n);
      done += n;
    }
  }
  api.close(raster);
  return out;
}

TEST(RasterStream, ReadsAsLibcupsDoesInReadsOfAnySize) {
  const RasterApi theirs = libcups();
  ASSERT_TRUE(theirs.open && theirs.header && theirs.pixels && theirs.close);
  ASSERT_NE(reinterpret_cast<void*>(theirs.open), reinterpret_cast<void*>(kOurs.open));
  const std::string pwg = apptest::pwg_raster_page();
  // Two pages: the second header follows the first page's rows.
  const std::string two_pages = pwg + pwg.substr(4);
  const std::string urf = apptest::apple_raster_page();
  struct Case {
    const char* name;
    const std::string* data;
    size_t pages;
  };
  const Case cases[] = {{"PWG raster", &pwg, 1}, {"PWG raster, two pages", &two_pages, 2}, {"Apple raster", &urf, 1}};
  const unsigned width = apptest::kPageWidth;
  for (const Case& c : cases) {
    for (size_t piece : {size_t{1} << 20, size_t{4096}, size_t{3}}) {
      for (unsigned chunk : {0u, 7u, 3 * width, width + 5}) {
        SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece) + ", reads of " +
                     std::to_string(chunk));
        const Pages ours = read_all(kOurs, *c.data, piece, chunk);
        const Pages reference = read_all(theirs, *c.data, piece, chunk);
        ASSERT_TRUE(ours.opened);
        ASSERT_EQ(ours.headers.size(), c.pages);
        ASSERT_EQ(reference.headers.size(), c.pages);
        for (size_t p = 0; p < c.pages; p++) {
          const cups_page_header2_t &a = ours.headers[p], &b = reference.headers[p];
          EXPECT_EQ(a.cupsWidth, b.cupsWidth);
          EXPECT_EQ(a.cupsHeight, b.cupsHeight);
          EXPECT_EQ(a.cupsBitsPerPixel, b.cupsBitsPerPixel);
          EXPECT_EQ(a.cupsBytesPerLine, b.cupsBytesPerLine);
          EXPECT_EQ(a.cupsColorSpace, b.cupsColorSpace);
          EXPECT_EQ(a.HWResolution[0], b.HWResolution[0]);
          EXPECT_EQ(a.PageSize[1], b.PageSize[1]);
        }
        ASSERT_EQ(ours.pixels.size(), reference.pixels.size());
        EXPECT_TRUE(ours.pixels == reference.pixels);
      }
    }
  }
  // The page itself, read back: the black box where it was drawn.
  const Pages ours = read_all(kOurs, pwg, 4096, 0);
  ASSERT_EQ(ours.pixels.size(), static_cast<size_t>(width) * apptest::kPageHeight);
  for (unsigned y : {0u, 599u, 600u, 750u, 2005u, 3299u})
    for (unsigned x : {0u, 299u, 300u, 1199u, 1200u, 501u, 1500u})
      EXPECT_EQ(static_cast<uint8_t>(ours.pixels[static_cast<size_t>(y) * width + x]), apptest::page_pixel(x, y))
          << x << ", " << y;
}

TEST(RasterStream, NoRasterAndCutStreamsFailAsWithLibcups) {
  const RasterApi theirs = libcups();
  const std::string pwg = apptest::pwg_raster_page();
  struct Case {
    const char* name;
    std::string data;
  };
  const Case cases[] = {
      {"empty", ""},
      {"three bytes", "RaS"},
      {"a PDF", "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n"},
      {"cut in the header", pwg.substr(0, 900)},
      {"cut in the rows", pwg.substr(0, pwg.size() / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pages ours = read_all(kOurs, c.data, 4096, 0);
    const Pages reference = read_all(theirs, c.data, 4096, 0);
    EXPECT_EQ(ours.opened, reference.opened);
    EXPECT_EQ(ours.headers.size(), reference.headers.size());
    // A cut page gives the rows up to the cut, and no more.
    EXPECT_LT(ours.pixels.size(), static_cast<size_t>(apptest::kPageWidth) * apptest::kPageHeight);
    EXPECT_TRUE(ours.pixels == reference.pixels) << ours.pixels.size() << " against " << reference.pixels.size();
  }
}

}  // namespace
