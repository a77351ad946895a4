// Page set-up and page end: copies, orientation, the paper selection (a table of the device's
// paper sizes, or a custom size), raster geometry, the colour configuration and the start and
// end of raster graphics.
#pragma once

#include <cups/raster.h>

#include <optional>
#include <string>

#include "pcl_job.h"
#include "printer_ppd.h"

namespace norvik::pcl {

// The paper-size command of the device for a page of `length` × `width` points, portrait or
// landscape; nothing when the size is not one of the device's own.
std::optional<std::string> paper_command(unsigned length, unsigned width, bool landscape);

// The custom-size command: the sheet's width and height in inches, swapped for pages that are
// not in portrait. The sheet is the raster (each axis over its own resolution) plus the
// printer's `margins`; without them, the page header's size in points.
std::string custom_size_command(const cups_page_header2_t& header, const std::optional<PaperMargins>& margins);

// Everything written before the first row of page number `page` (1 for the first page).
std::string build_page_setup(const PclJob& job, const cups_page_header2_t& header, const PageLayout& layout, int page);

// Everything written after the last row of page number `page`: end of raster graphics, then
// turning the sheet over (a front side of a two-sided job) or a form feed.
std::string build_page_end(const PclJob& job, int page);

}  // namespace norvik::pcl
