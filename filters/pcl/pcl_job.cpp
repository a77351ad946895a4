/*
 * Turns a page's raster header into the PageLayout the writer follows, or into a reason the page
 * is refused, and sets the job-wide flags that come from the option list. page_layout resets the
 * layout before any check, so a refused page leaves only defaults behind. set_option_flags reads
 * job.options alone, so the PPD defaults must already be merged into that list for them to count.
 */
#include "pcl_job.h"

#include <strings.h>

#include <cstring>

namespace norvik::pcl {

std::string page_layout(const cups_page_header2_t& h, PageLayout& layout) {
  layout = PageLayout();
  const unsigned space = h.cupsColorSpace;
  const unsigned bits = h.cupsBitsPerColor;
  // Planar and banded orders are refused before any other check.
  if (h.cupsColorOrder != CUPS_ORDER_CHUNKED) return "only pixel-interleaved raster is supported";

  const bool grey_black = space == CUPS_CSPACE_K;
  const bool grey_white = space == CUPS_CSPACE_W || space == CUPS_CSPACE_SW;
  if (grey_black || grey_white) {
    // A grey pixel wider than its one colour is refused, for example 8 bits per colour stored in
    // 16 bits per pixel.
    if (h.cupsBitsPerPixel != bits) return "grey raster with extra channels is not supported";
    // W and sW store white as the high value, so the writer inverts them to ink; K needs no
    // inversion.
    layout.invert = grey_white;
    if (bits == 1) layout.kind = RowKind::Mono1;
    else if (bits == 2) layout.kind = RowKind::Mono2;
    else if (bits == 8) layout.kind = RowKind::Mono8;
    else return "grey raster of " + std::to_string(bits) + " bits per pixel is not supported";
    return "";
  }

  unsigned channels = 0;
  switch (space) {
    case CUPS_CSPACE_RGB:
    case CUPS_CSPACE_SRGB:
    case CUPS_CSPACE_ADOBERGB:
    case CUPS_CSPACE_CMY:
      channels = 3;
      break;
    case CUPS_CSPACE_CMYK:
      channels = 4;
      break;
    default:
      return "raster colour space " + std::to_string(space) + " is not supported";
  }
  // Colour needs exactly 8 bits per colour and one byte per channel: 24 bits per pixel for the
  // three-channel spaces, 32 for CMYK.
  if (bits != 8 || h.cupsBitsPerPixel != 8 * channels)
    return "colour raster of " + std::to_string(bits) + " bits per colour is not supported";
  layout.kind = RowKind::Colour;
  layout.colour_space = space;
  // There are three planes whatever the input space, because to_rgb in the writer emits three
  // bytes a pixel.
  layout.planes = 3;
  return "";
}

void set_option_flags(PclJob& job) {
  const OptionList& o = job.options;
  auto is = [&](const char* name, const char* value) {
    const char* v = o.get(name);
    return v && strcmp(v, value) == 0;
  };
  // CUPS's own reading of a boolean option ("Rotate", "Rotate=On", "true", "yes").
  const char* rotate = o.get("Rotate");
  // A value that is present but empty counts as on, like the bare option name; any other text,
  // such as "off", is off.
  job.rotate = rotate && (!strcasecmp(rotate, "on") || !strcasecmp(rotate, "true") || !strcasecmp(rotate, "yes") || !*rotate);
  job.collate = is("Coll", "True") || is("Coll", "true");
  job.booklet = is("KCBooklet", "Left") || is("KCBooklet", "Right");
  job.finishing = false;
  // Presence alone sets finishing, whatever the option's value, "None" included.
  for (const char* name : {"Stpl", "Pnch", "FldA", "FldB", "FldC", "FldD", "Scnt"})
    if (o.has(name)) job.finishing = true;
}

}  // namespace norvik::pcl
