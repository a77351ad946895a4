/*
 * Writes the PCL and !R! commands that open and close each raster page. build_page_setup sets the
 * copy count on the first page, then the orientation and the paper. The paper is a device size
 * from a table, matched within two points, or else a custom size in inches. It then gives the
 * raster size and position, the colour configuration for multi-plane pages and the compression
 * method. build_page_end ends the raster and either ejects the page or, on the front of a duplex
 * sheet, writes a different command. Both use page parity together with job.duplex, so pages are
 * numbered from 1 in print order.
 */
#include "page_setup.h"

#include <cstdio>

namespace norvik::pcl {

namespace {

// Length and width are matched against the page header's PageSize[1] and PageSize[0]; the two
// strings are used as they stand for each orientation.
struct PaperSize {
  unsigned length, width;  // points
  const char* portrait;
  const char* landscape;
};

// The device's paper sizes: the !R! size number, then the cursor to the origin and the
// picture frame in decipoints.
constexpr PaperSize kPaperTable[] = {
    {421, 297, "!R!spsz14;stm0;exit;\033*p0x0Y\033*c0t2616x3979Y", "!R!spsz14;stm0;exit;\033*p0x0Y\033*c0t3907x2736Y"},
    {468, 261, "!R!spsz17;stm0;exit;\033*p0x0Y\033*c0t2335x4404Y", "!R!spsz17;stm0;exit;\033*p0x0Y\033*c0t4404x2335Y"},
    {516, 364, "!R!spsz15;stm0;exit;\033*p0x0Y\033*c0t3353x4885Y", "!R!spsz15;stm0;exit;\033*p0x0Y\033*c0t4896x3353Y"},
    {540, 279, "!R!spsz1;stm0;exit;\033*p0x0Y\033*c0t2429x5160Y", "!R!spsz1;stm0;exit;\033*p0x0Y\033*c0t5117x2554Y"},
    {595, 421, "!R!spsz13;stm0;exit;\033*p0x0Y\033*c0t3835x5736Y", "!R!spsz13;stm0;exit;\033*p0x0Y\033*c0t5664x3955Y"},
    {612, 396, "!R!spsz50;stm0;exit;\033*p0x0Y\033*c0t3676x5832Y", "!R!spsz50;stm0;exit;\033*p0x0Y\033*c0t5852x3674Y"},
    {624, 312, "!R!spsz3;stm0;exit;\033*p0x0Y\033*c0t2782x6000Y", "!R!spsz3;stm0;exit;\033*p0x0Y\033*c0t5952x2878Y"},
    {639, 279, "!R!spsz16;stm0;exit;\033*p0x0Y\033*c0t2510.40x6110.40Y", "!R!spsz16;stm0;exit;\033*p0x0Y\033*c0t6110.40x2510.40Y"},
    {649, 459, "!R!spsz4;stm0;exit;\033*p0x0Y\033*c0t4250x6252Y", "!R!spsz4;stm0;exit;\033*p0x0Y\033*c0t6211x4356Y"},
    {684, 297, "!R!spsz2;stm0;exit;\033*p0x0Y\033*c0t2614x6605Y", "!R!spsz2;stm0;exit;\033*p0x0Y\033*c0t6557x2734Y"},
    {708, 499, "!R!spsz18;stm0;exit;\033*p0x0Y\033*c0t4651.20x6844.80Y", "!R!spsz18;stm0;exit;\033*p0x0Y\033*c0t6847.20x4746.40Y"},
    {729, 516, "!R!spsz9;stm0;exit;\033*p0x0Y\033*c0t4892x7040Y", "!R!spsz9;stm0;exit;\033*p0x0Y\033*c0t7030x4930Y"},
    {756, 522, "!R!spsz5;stm0;exit;\033*p0x0Y\033*c0t4865x7325Y", "!R!spsz5;stm0;exit;\033*p0x0Y\033*c0t7277x4980Y"},
    {774, 558, "!R!spsz40;stm0;exit;\033*p0x0Y\033*c0t0x0Y", "!R!spsz40;stm0;exit;\033*p0x0Y\033*c0t0x0Y"},
    {792, 612, "!R!spsz6;stm0;exit;\033*p0x0Y\033*c0t5765x7680Y", "!R!spsz6;stm0;exit;\033*p0x0Y\033*c0t7632x5880Y"},
    {842, 595, "!R!spsz8;stm0;exit;\033*p0x0Y\033*c0t5616x8182Y", "!R!spsz8;stm0;exit;\033*p0x0Y\033*c0t8138x5717Y"},
    {919, 649, "!R!spsz30;stm0;exit;\033*p0x0Y\033*c0t6216.00x8906.40Y", "!R!spsz30;stm0;exit;\033*p0x0Y\033*c0t8907.60x6214.80Y"},
    {935, 595, "!R!spsz51;stm0;exit;\033*p0x0Y\033*c0t5668x9072Y", "!R!spsz51;stm0;exit;\033*p0x0Y\033*c0t9072x5668Y"},
    {936, 612, "!R!spsz33;stm0;exit;\033*p0x0Y\033*c0t5836x9076Y", "!R!spsz33;stm0;exit;\033*p0x0Y\033*c0t9076x5836Y"},
    {972, 612, "!R!spsz42;stm0;exit;\033*p0x0Y\033*c0t5836x9076Y", "!R!spsz42;stm0;exit;\033*p0x0Y\033*c0t9076x5836Y"},
    {1008, 612, "!R!spsz7;stm0;exit;\033*p0x0Y\033*c0t5765x9840Y", "!R!spsz7;stm0;exit;\033*p0x0Y\033*c0t9792x5880Y"},
    {1032, 728, "!R!spsz11;stm0;exit;\033*p0x0Y\033*c0t7026x10079Y", "!R!spsz11;stm0;exit;\033*p0x0Y\033*c0t10039x7051Y"},
    {1116, 774, "!R!spsz39;stm0;exit;\033*p0x0Y\033*c0t0x0Y", "!R!spsz39;stm0;exit;\033*p0x0Y\033*c0t10080x7498Y"},
    {1191, 842, "!R!spsz10;stm0;exit;\033*p0x0Y\033*c0t8098x11669Y", "!R!spsz10;stm0;exit;\033*p0x0Y\033*c0t11621x8186Y"},
    {1224, 792, "!R!spsz12;stm0;exit;\033*p0x0Y\033*c0t7560x12000Y", "!R!spsz12;stm0;exit;\033*p0x0Y\033*c0t11952x7678Y"},
};

// Device RGB, direct by pixel, 8 bits for each primary; then the colour treatment.
constexpr char kColourConfiguration[] = "\033*v6W\x00\x03\x00\x08\x08\x08\033*o3W\x06\x04\x00";

// Formats two numbers into a 128-byte buffer; snprintf cuts longer text rather than overrunning
// the buffer.
std::string printf_text(const char* format, double a, double b) {
  char text[128];
  snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

std::optional<std::string> paper_command(unsigned length, unsigned width, bool landscape) {
  // Sizes are matched as CUPS matches PPD sizes: within a point or two, since points are
  // rounded differently by each program (A5 is 420 or 421 points wide).
  constexpr unsigned kTolerance = 2;
  const PaperSize* best = nullptr;
  // Starts above the largest in-tolerance distance (2 + 2 = 4), so any size within tolerance on
  // both axes can win; on a tie the earlier table entry stays.
  unsigned best_distance = 2 * kTolerance + 1;
  for (const auto& size : kPaperTable) {
    const unsigned dl = size.length > length ? size.length - length : length - size.length;
    const unsigned dw = size.width > width ? size.width - width : width - size.width;
    // Example: a header 595 long and 420 wide against the 595×421 entry gives dl 0 and dw 1, a
    // distance of 1, which is accepted.
    if (dl <= kTolerance && dw <= kTolerance && dl + dw < best_distance) {
      best = &size;
      best_distance = dl + dw;
    }
  }
  // When no size is within two points on both axes, the caller sends a custom size instead.
  if (!best) return std::nullopt;
  return std::string(landscape ? best->landscape : best->portrait);
}

std::string custom_size_command(const cups_page_header2_t& h, const std::optional<PaperMargins>& margins) {
  // The sheet's size: the raster covers the printable area only, so the printer's margins are
  // added to it; without a PPD the page header's own size counts.
  double width = static_cast<double>(h.cupsWidth) / h.HWResolution[0];
  // Sizes are in inches: 4800 pixels at 600 dpi gives 8.0.
  double height = static_cast<double>(h.cupsHeight) / h.HWResolution[1];
  if (margins) {
    // Margins are in points: 18 left and 18 right add 0.5 inch, which makes 8.5.
    width += (margins->left + margins->right) / 72.0;
    height += (margins->bottom + margins->top) / 72.0;
  } else if (h.PageSize[0] > 0 && h.PageSize[1] > 0) {
    width = h.PageSize[0] / 72.0;
    height = h.PageSize[1] / 72.0;
  }
  // Any orientation other than 0 swaps the two values.
  const bool portrait = h.Orientation == 0;
  return printf_text("!R! SCSZ %4.2f, %4.2f, I;EXIT;!R!PSRC100;SPSZ19;STM0;EXIT;", portrait ? width : height,
                     portrait ? height : width);
}

std::string build_page_setup(const PclJob& job, const cups_page_header2_t& h, const PageLayout& layout, int page) {
  std::string out;
  char text[128];
  if (page == 1) {
    // The copy count goes only on the first page. Collated jobs ask for one copy here, since the
    // header's PJL QTY carries the count.
    snprintf(text, sizeof text, "\033&l%uX", job.collate ? 1u : h.NumCopies);
    out += text;
  }
  out += "\033&l6D\033&k12H";

  if (!job.rotate) {
    snprintf(text, sizeof text, "\033&l%uO", h.Orientation);
    out += text;
  } else {
    // With job.rotate each orientation is turned by two: 0 becomes 2, 1 becomes 3, 2 becomes 0 and
    // 3 becomes 1. Values of 4 and above write no orientation.
    static const char* const kTurned[] = {"\033&l2O", "\033&l3O", "\033&l0O", "\033&l1O"};
    if (h.Orientation < 4) out += kTurned[h.Orientation];
  }

  // The paper is chosen on the front side of each sheet only.
  if (!job.duplex || page % 2 == 1) {
    // Length is PageSize[1] and width PageSize[0]; any orientation but 0 picks the landscape
    // string.
    if (auto paper = paper_command(h.PageSize[1], h.PageSize[0], h.Orientation != 0)) out += *paper;
    else out += custom_size_command(h, job.margins);
  }

  // The raster resolution is the horizontal one, and the width and height are the raster's pixel
  // counts.
  snprintf(text, sizeof text, "\033&l0E\033&a0L\033*t%uR\033*r%uS\033*r%uT\033&a0H", h.HWResolution[0], h.cupsWidth,
           h.cupsHeight);
  out += text;
  if (job.has_top_margin) {
    // The top margin in decipoints is rounded to a whole number by %.0f.
    snprintf(text, sizeof text, "\033&a%.0fV", job.top_margin_decipoints);
    out += text;
  } else {
    out += "\033&a0V";
  }

  if (layout.planes > 1) {
    out += "\033*l0R";
    // Appended with an explicit length because the constant holds zero bytes, where a plain string
    // append would stop.
    out.append(kColourConfiguration, sizeof kColourConfiguration - 1);
    out += "\033*t3J";
  }
  out += "\033*r1A";
  // Method 0 writes no compression command.
  if (layout.method != 0) {
    snprintf(text, sizeof text, "\033*b%dM", layout.method);
    out += text;
  }
  return out;
}

std::string build_page_end(const PclJob& job, int page) {
  std::string out = "\033*rC";
  // The front of a duplex sheet ends with this command instead of a form feed.
  out += job.duplex && page % 2 == 1 ? "\033&a0G" : "\f";
  return out;
}

}  // namespace norvik::pcl
