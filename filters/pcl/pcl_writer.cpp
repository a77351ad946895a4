#include "pcl_writer.h"

#include <cstdio>
#include <cstring>

#include "cups_message.h"
#include "job_header.h"
#include "page_setup.h"
#include "row_encoding.h"

namespace norvik::pcl {

namespace {

constexpr size_t kChunkSize = 1 << 16;

// Converts one row of 8-bit colour pixels to RGB (3 bytes a pixel).
void to_rgb(const uint8_t* in, unsigned width, unsigned space, uint8_t* out) {
  switch (space) {
    case CUPS_CSPACE_CMY:
      for (size_t i = 0; i < static_cast<size_t>(width) * 3; i++) out[i] = static_cast<uint8_t>(255 - in[i]);
      break;
    case CUPS_CSPACE_CMYK:
      for (unsigned x = 0; x < width; x++, in += 4, out += 3) {
        const unsigned k = in[3];
        for (int c = 0; c < 3; c++) {
          const unsigned ink = in[c] + k;
          out[c] = static_cast<uint8_t>(ink >= 255 ? 0 : 255 - ink);
        }
      }
      break;
    default:  // RGB, sRGB, Adobe RGB
      memcpy(out, in, static_cast<size_t>(width) * 3);
      break;
  }
}

}  // namespace

PclWriter::PclWriter(PclJob& job, Output& out) : job_(job), out_(out), curve_(build_dither_curve(1, 1)) {}

void PclWriter::start_job(const cups_page_header2_t& first, const PageLayout& layout, const std::string& date) {
  std::string note;
  cups_message(MessageLevel::Page, "%d %u", 1, first.NumCopies);
  out_.write(build_job_header(job_, first, layout.planes, date, &note));
  write_stderr_lines(note);
  job_started_ = true;
}

void PclWriter::start_page(const cups_page_header2_t& header, const PageLayout& layout) {
  header_ = header;
  layout_ = layout;
  row_number_ = 0;
  blank_rows_ = 0;
  out_.write(build_page_setup(job_, header, layout, job_.page));

  const size_t line = header.cupsBytesPerLine;
  const size_t packed = (static_cast<size_t>(header.cupsWidth) + 7) / 8;
  scratch_.assign(2 * std::max(line, static_cast<size_t>(header.cupsWidth) * 3) + 16, 0);
  switch (layout.kind) {
    case RowKind::Mono1:
    case RowKind::Mono2:
      work_.assign(line, 0);
      if (layout.kind == RowKind::Mono2) planes_.assign(2 * packed, 0);
      break;
    case RowKind::Mono8:
      work_.assign(packed, 0);
      error_rows_ = std::make_unique<DitherRows>(header.cupsWidth);
      for (int i = 0; i < 256; i++) page_curve_[i] = curve_[layout.invert ? 255 - i : i];
      break;
    case RowKind::Colour:
      work_.assign(static_cast<size_t>(header.cupsWidth) * 3, 0);
      break;
  }
  chunk_.reserve(kChunkSize + scratch_.size() + 32);
  page_open_ = true;
}

void PclWriter::flush_chunk() {
  out_.write(chunk_);
  chunk_.clear();
}

// A monochrome bit row: blank rows are only counted; the count moves the cursor down before
// the next row that is sent.
void PclWriter::send_mono_row(const uint8_t* row, size_t length) {
  if (is_blank(row, length)) {
    blank_rows_++;
    return;
  }
  if (blank_rows_ > 0) {
    char skip[32];
    int n = snprintf(skip, sizeof skip, "\033*b%dY", blank_rows_);
    chunk_.append(skip, static_cast<size_t>(n));
    blank_rows_ = 0;
  }
  if (layout_.kind == RowKind::Mono2) {
    const size_t plane = (static_cast<size_t>(header_.cupsWidth) + 7) / 8;
    split_planes(row, header_.cupsWidth, planes_.data(), planes_.data() + plane);
    append_raster_row(chunk_, planes_.data(), plane, 'V', layout_.method, scratch_.data());
    append_raster_row(chunk_, planes_.data() + plane, plane, 'W', layout_.method, scratch_.data());
  } else {
    append_raster_row(chunk_, row, (static_cast<size_t>(header_.cupsWidth) + 7) / 8, 'W', layout_.method, scratch_.data());
  }
}

void PclWriter::write_row(const uint8_t* row) {
  const size_t line = header_.cupsBytesPerLine;
  switch (layout_.kind) {
    case RowKind::Mono1:
    case RowKind::Mono2:
      if (layout_.invert) {
        for (size_t i = 0; i < line; i++) work_[i] = static_cast<uint8_t>(~row[i]);
        row = work_.data();
      }
      // The whole row counts for the blank test, both planes of a 2-bit row included.
      send_mono_row(row, line);
      break;
    case RowKind::Mono8:
      dither_row(row, header_.cupsWidth, row_number_, page_curve_, *error_rows_, random_, work_.data());
      send_mono_row(work_.data(), work_.size());
      break;
    case RowKind::Colour:
      to_rgb(row, header_.cupsWidth, layout_.colour_space, work_.data());
      append_raster_row(chunk_, work_.data(), work_.size(), 'W', layout_.method, scratch_.data());
      break;
  }
  row_number_++;
  if (chunk_.size() >= kChunkSize) flush_chunk();
}

void PclWriter::end_page() {
  flush_chunk();
  out_.write(build_page_end(job_, job_.page));
  out_.flush();
  page_open_ = false;
  error_rows_.reset();
  std::vector<uint8_t>().swap(work_);
  std::vector<uint8_t>().swap(planes_);
  std::vector<uint8_t>().swap(scratch_);
}

void PclWriter::reset_printer() { out_.write("\033E"); }

void PclWriter::end_job() {
  out_.write(build_job_trailer(job_));
  out_.flush();
}

}  // namespace norvik::pcl
