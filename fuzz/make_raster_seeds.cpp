// Writes the raster fuzz target's hand-shaped seeds: one small page (24 x 6 pixels, a
// gradient) per colour space and depth the raster filter meets, each behind the target's
// option byte, written with libcups's own raster writer so the headers are what CUPS's
// filters produce.
//
//   make_raster_seeds OUTPUT_DIRECTORY
#include <cups/raster.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Seed {
  const char* name;
  cups_cspace_t space;
  unsigned bits_per_colour;
  unsigned channels;
  unsigned char options;  // the target's first byte
};

bool write_seed(const std::string& path, const Seed& seed) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  if (write(fd, &seed.options, 1) != 1) return false;
  cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_WRITE);
  cups_page_header2_t h{};
  snprintf(h.MediaClass, sizeof h.MediaClass, "PwgRaster");
  snprintf(h.cupsPageSizeName, sizeof h.cupsPageSizeName, "iso_a4_210x297mm");
  h.HWResolution[0] = h.HWResolution[1] = 600;
  h.PageSize[0] = 595;
  h.PageSize[1] = 842;
  h.NumCopies = 1;
  h.cupsWidth = 24;
  h.cupsHeight = 6;
  h.cupsColorOrder = CUPS_ORDER_CHUNKED;
  h.cupsColorSpace = seed.space;
  h.cupsBitsPerColor = seed.bits_per_colour;
  h.cupsBitsPerPixel = seed.bits_per_colour * seed.channels;
  h.cupsBytesPerLine = (h.cupsWidth * h.cupsBitsPerPixel + 7) / 8;
  bool ok = raster && cupsRasterWriteHeader2(raster, &h);
  std::vector<unsigned char> row(h.cupsBytesPerLine);
  for (unsigned y = 0; ok && y < h.cupsHeight; y++) {
    for (size_t x = 0; x < row.size(); x++) row[x] = static_cast<unsigned char>(x * 255 / row.size() + y * 17);
    ok = cupsRasterWritePixels(raster, row.data(), h.cupsBytesPerLine) == h.cupsBytesPerLine;
  }
  if (raster) cupsRasterClose(raster);
  return close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  // Option bytes: duplex and finishing on some, colour adjustment on the colour pages.
  static const Seed kSeeds[] = {
      {"k-1bit", CUPS_CSPACE_K, 1, 1, 0x00},      {"k-2bit", CUPS_CSPACE_K, 2, 1, 0x12},
      {"k-8bit", CUPS_CSPACE_K, 8, 1, 0x01},      {"w-8bit", CUPS_CSPACE_W, 8, 1, 0x04},
      {"sw-8bit", CUPS_CSPACE_SW, 8, 1, 0x40},    {"w-2bit", CUPS_CSPACE_W, 2, 1, 0x08},
      {"cmy-8bit", CUPS_CSPACE_CMY, 8, 3, 0x20},  {"srgb-8bit", CUPS_CSPACE_SRGB, 8, 3, 0x22},
      {"adobergb-8bit", CUPS_CSPACE_ADOBERGB, 8, 3, 0x21}, {"rgb-8bit", CUPS_CSPACE_RGB, 8, 3, 0x80},
      {"cmyk-8bit", CUPS_CSPACE_CMYK, 8, 4, 0x23}, {"rgb-16bit", CUPS_CSPACE_RGB, 16, 3, 0x00},
      {"k-16bit", CUPS_CSPACE_K, 16, 1, 0x00},
  };
  for (const Seed& seed : kSeeds) {
    const std::string path = std::string(argv[1]) + "/" + seed.name + ".ras";
    if (!write_seed(path, seed)) {
      fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
      return 1;
    }
  }
  return 0;
}
