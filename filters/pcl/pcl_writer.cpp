/*
 * Turns page rows into PCL raster commands and writes them to the output in page order. Rows build
 * up in chunk_, which is flushed once it reaches kChunkSize and again at page end. 1- and 2-bit
 * grey rows skip blank rows by counting them, 8-bit grey is dithered through a tone curve with one
 * random generator shared by all pages, and colour becomes RGB. An 8-bit grey page may instead be
 * copied whole into held_ and dithered on a second thread at end_page; the next such page is then
 * worked here, its output held until finish_held_page writes the earlier one.
 */
#include "pcl_writer.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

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
      // CMY is inverted byte by byte: cyan 255 gives red 0.
      for (size_t i = 0; i < static_cast<size_t>(width) * 3; i++) out[i] = static_cast<uint8_t>(255 - in[i]);
      break;
    case CUPS_CSPACE_CMYK:
      for (unsigned x = 0; x < width; x++, in += 4, out += 3) {
        const unsigned k = in[3];
        for (int c = 0; c < 3; c++) {
          // Black is added to each colour ink and the sum clipped: C 100 with K 200 sums to 300
          // and gives 0; C 20 with K 30 gives 255 - 50 = 205.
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

PclWriter::PclWriter(PclJob& job, Output& out)
    : job_(job), out_(out), curve_(build_dither_curve(1, 1)), two_threads_(std::thread::hardware_concurrency() > 1) {}

PclWriter::~PclWriter() {
  // A page still being dithered is waited for, so the second thread ends before the writer's
  // members go away.
  if (dithered_.valid()) dithered_.wait();
}

void PclWriter::start_job(const cups_page_header2_t& first, const PageLayout& layout, const std::string& date) {
  std::string note;
  // The page message for page 1 goes out with the first header's copy count before any output is
  // written.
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
  std::string setup = build_page_setup(job_, header, layout, job_.page);
  // Only an 8-bit grey page that passes grey_page_fits may be held; any other page first writes a
  // held page, which keeps the pages in order.
  if (layout.kind == RowKind::Mono8 && two_threads_ && grey_page_fits(header.cupsWidth, header.cupsHeight)) {
    // With no page on the second thread, this page is kept whole together with its set-up, width,
    // compression, inverted curve and a copy of the generator, reusing the row and command buffers
    // of the last page dithered there.
    if (!dithered_.valid()) {
      held_ = std::make_unique<GreyPage>();
      held_->setup = std::move(setup);
      held_->width = header.cupsWidth;
      held_->method = layout.method;
      for (int i = 0; i < 256; i++) held_->curve[i] = curve_[layout.invert ? 255 - i : i];
      // The copy starts where this thread's generator stands; end_page then skips the numbers the
      // page uses, so the next page continues the same sequence.
      held_->random = random_;
      held_->rows = std::move(spare_.rows);
      held_->rows.start(header.cupsWidth, header.cupsHeight);
      held_->output = std::move(spare_.commands);
      held_->output.clear();
      page_open_ = true;
      return;
    }
    // A page is already on the second thread, so this one is dithered here, but its commands stay
    // in chunk_ until that page is written.
    hold_output_ = true;
  } else {
    finish_held_page();
  }
  chunk_.assign(setup);  // keeps the buffer's capacity from page to page

  const size_t line = header.cupsBytesPerLine;
  const size_t packed = (static_cast<size_t>(header.cupsWidth) + 7) / 8;
  // The buffer holds a compressed row of up to twice the larger of the raw row and its RGB form,
  // plus 16 bytes; for example, RGB 1000 pixels wide gives 2 × 3000 + 16 = 6016.
  scratch_.assign(2 * std::max(line, static_cast<size_t>(header.cupsWidth) * 3) + 16, 0);
  switch (layout.kind) {
    case RowKind::Mono1:
    case RowKind::Mono2:
      work_.assign(line, 0);
      // A 2-bit row is split into two packed planes, low then high, each (width + 7) / 8 bytes.
      if (layout.kind == RowKind::Mono2) planes_.assign(2 * packed, 0);
      break;
    case RowKind::Mono8:
      work_.assign(packed, 0);
      // The dither's error rows start fresh on each page.
      error_rows_ = std::make_unique<DitherRows>(header.cupsWidth);
      for (int i = 0; i < 256; i++) page_curve_[i] = curve_[layout.invert ? 255 - i : i];
      break;
    case RowKind::Colour:
      work_.assign(static_cast<size_t>(header.cupsWidth) * 3, 0);
      break;
  }
  // A flush comes once the chunk reaches kChunkSize, so it never holds more than that plus one
  // compressed row and a few command bytes.
  chunk_.reserve(kChunkSize + scratch_.size() + 32);
  page_open_ = true;
}

void PclWriter::flush_chunk() {
  out_.write(chunk_);
  chunk_.clear();
}

void PclWriter::finish_held_page() {
  if (!dithered_.valid()) return;
  // get() waits for the second thread; the returned buffers stay in spare_ for the next held page.
  spare_ = dithered_.get();
  out_.write(spare_.commands);
  out_.flush();
}

// A monochrome bit row: blank rows are only counted; the count moves the cursor down before
// the next row that is sent.
void PclWriter::send_mono_row(const uint8_t* row, size_t length) {
  if (is_blank(row, length)) {
    blank_rows_++;
    return;
  }
  append_row_skip(chunk_, blank_rows_);
  const size_t plane = (static_cast<size_t>(header_.cupsWidth) + 7) / 8;
  if (layout_.kind == RowKind::Mono2) {
    // 'V' sends the low plane within the row and 'W' sends the high plane, ending the row.
    split_planes(row, header_.cupsWidth, planes_.data(), planes_.data() + plane);
    append_raster_row(chunk_, planes_.data(), plane, 'V', layout_.method, scratch_.data());
    append_raster_row(chunk_, planes_.data() + plane, plane, 'W', layout_.method, scratch_.data());
  } else {
    append_raster_row(chunk_, row, plane, 'W', layout_.method, scratch_.data());
  }
}

uint8_t* PclWriter::row_slot() {
  // Returns null outside a held page or once all its rows are in, so the caller reads into its own
  // buffer.
  if (!held_ || held_->rows.count >= header_.cupsHeight) return nullptr;
  return held_->rows.row(held_->width, held_->rows.count);
}

void PclWriter::write_row(const uint8_t* row) {
  if (held_) {
    // Rows beyond the header's height are dropped.
    if (held_->rows.count >= header_.cupsHeight) return;
    uint8_t* slot = held_->rows.row(held_->width, held_->rows.count);
    // A row already read into its slot through row_slot is not copied again.
    if (row != slot) memcpy(slot, row, held_->width);
    held_->rows.count++;
    return;
  }
  const size_t line = header_.cupsBytesPerLine;
  switch (layout_.kind) {
    case RowKind::Mono1:
    case RowKind::Mono2:
      if (layout_.invert) {
        // Inverting here turns white-as-ones into no ink before the blank test.
        for (size_t i = 0; i < line; i++) work_[i] = static_cast<uint8_t>(~row[i]);
        row = work_.data();
      }
      // The whole row counts for the blank test, both planes of a 2-bit row included.
      send_mono_row(row, line);
      break;
    case RowKind::Mono8:
      // The row number, the shared error rows and the generator carry the dither from row to row;
      // blank rows are counted through blank_rows_.
      dither_row(row, header_.cupsWidth, row_number_, page_curve_, *error_rows_, random_, work_.data());
      append_mono_row(chunk_, work_.data(), work_.size(), layout_.method, blank_rows_, scratch_.data());
      break;
    case RowKind::Colour:
      to_rgb(row, header_.cupsWidth, layout_.colour_space, work_.data());
      append_raster_row(chunk_, work_.data(), work_.size(), 'W', layout_.method, scratch_.data());
      break;
  }
  row_number_++;
  // While a held page is pending, this page's commands stay in chunk_ however large it grows.
  if (!hold_output_ && chunk_.size() >= kChunkSize) flush_chunk();
}

void PclWriter::end_page() {
  page_open_ = false;
  if (held_) {
    // The generator moves past the held page's numbers (one a pixel of each row read), and the
    // page goes to the second thread; SIGTERM stays with this thread, whose reads it interrupts.
    held_->end = build_page_end(job_, job_.page);
    // For example, 100 rows of 2480 pixels move the generator on by 248000, as if the page had
    // been dithered here.
    random_.skip(held_->rows.count * held_->width);
    sigset_t term, previous;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    // A new thread inherits its creator's signal mask, so blocking SIGTERM only around the launch
    // keeps that signal away from the second thread.
    pthread_sigmask(SIG_BLOCK, &term, &previous);
    dithered_ = std::async(std::launch::async, [page = std::move(held_)] {
      render_grey_page(*page, page->output);
      return DitheredPage{std::move(page->output), std::move(page->rows)};
    });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return;
  }
  chunk_ += build_page_end(job_, job_.page);
  if (hold_output_) {
    // The held page goes out before this page's chunk, keeping page order.
    finish_held_page();
    hold_output_ = false;
  }
  flush_chunk();
  out_.flush();
  error_rows_.reset();
  // Swapping with empty vectors frees their memory between pages.
  std::vector<uint8_t>().swap(work_);
  std::vector<uint8_t>().swap(planes_);
  std::vector<uint8_t>().swap(scratch_);
}

void PclWriter::reset_printer() {
  finish_held_page();
  // A page on the second thread is written first, so the reset follows it.
  out_.write("\033E");
}

void PclWriter::end_job() {
  finish_held_page();
  // Releases the buffers kept for reuse.
  spare_ = DitheredPage();
  out_.write(build_job_trailer(job_));
  out_.flush();
}

}  // namespace norvik::pcl
