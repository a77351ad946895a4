#include "page_stream.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "cups_message.h"
#include "dsc_nesting.h"
#include "page_index.h"

namespace norvik::ps {

namespace {

constexpr int kFront = 1 | 2, kBack = 4 | 8, kBlankFront = 16, kBlankBoth = 32;

// An extra sheet keeps the VM state and the page device it returns to in userdict, never on
// the operand stack: the document's pages that print on the sheet may clear the stack or leave
// values on it. A value a page left that is newer than the sheet's VM state stops the restore;
// then the values left since the sheet opened are dropped and the restore is made again.
const std::string kOpenSheet =
    "userdict /NorvikSheetSave save put\nuserdict /NorvikSheetDevice currentpagedevice put\n"
    "count userdict /NorvikSheetDepth 3 -1 roll put\n";
const std::string kSheetDevice = "userdict /NorvikSheetDevice get setpagedevice\n";
const std::string kCloseSheet =
    kSheetDevice +
    "userdict /NorvikSheetSave get {restore} stopped {$error /newerror false put\n"
    "count userdict /NorvikSheetDepth get sub 1 sub dup 0 gt {{exch pop} repeat} {pop} ifelse restore} if\n";

// What the job asks for, worked out once for this document.
struct SheetPlan {
  int pages = 0;         // the document's pages
  bool two_sided = false;
  std::string w;         // the page-end word with its line feed
  std::string gamma;     // the monochrome transfer block with its line feed ("\n" when none)

  bool blank_front = false;
  int front_pages = 0;   // pages printed on the front cover
  bool front_outside_blank = false;
  bool front_inside_blank = false;
  bool blank_back = false;
  bool back_printed = false;
  int back_pages = 0;    // pages printed on the back cover (0: it stays blank)
  bool back_inside_blank = false;

  int insert_mode = -1;
  std::vector<int> inserts;
  int interleave = 0;
};

// Covers: bits 1 and 2 print the first pages on the front cover's outside and inside, bits 4
// and 8 the last pages on the back cover's outside and inside; 16 is a blank front cover, 32
// blank front and back covers. With the covers' radio state 2 (front and back covers), the
// side without page bits is a blank cover. Pages are given to the front cover first; a back
// cover left without pages is printed blank.
SheetPlan make_plan(const DocumentState& doc) {
  const PsJob& job = doc.job();
  SheetPlan plan;
  plan.pages = document_pages(doc);
  plan.two_sided = job.duplex_mode == 1 || job.duplex_mode == 2;
  plan.w = std::string(doc.page_end()) + "\n";
  plan.gamma = doc.gamma_block + "\n";

  const int mode = doc.found.cover_mode;
  const int front = mode & kFront, back = mode & kBack;
  plan.blank_front = (mode & (kBlankFront | kBlankBoth)) || (job.cover_radio_state == 2 && !front && back);
  if (!plan.blank_front && front) {
    plan.front_pages = std::min(front == kFront ? 2 : 1, plan.pages);
    plan.front_outside_blank = front == 2;
    plan.front_inside_blank = front == 1 && plan.two_sided;
  }
  plan.blank_back = (mode & kBlankBoth) || (job.cover_radio_state == 2 && !back && front);
  if (!plan.blank_back && back) {
    plan.back_printed = true;
    plan.back_pages = std::min(back == kBack ? 2 : 1, plan.pages - plan.front_pages);
    plan.back_inside_blank = back == 4;
  }

  if (job.insert_mode >= 0 && job.insert_mode <= 3) {
    plan.insert_mode = job.insert_mode;
    plan.inserts = insert_page_list(job.insert_pages);
  }
  if (mode == 0 && plan.insert_mode < 0) plan.interleave = job.interleave;
  if (plan.interleave == 2 && !doc.pages_repeatable) {
    cups_message(MessageLevel::Warning, "The pages of this document cannot be printed twice; the backing sheets stay blank.");
    plan.interleave = 1;
  }
  return plan;
}

// The stream's position and the sheet that is open on the document's pages.
class PageStream {
 public:
  explicit PageStream(DocumentState& doc) : doc_(doc), plan_(make_plan(doc)) {}

  void run();

 private:
  void before_page(int page);
  void at_trailer();
  void open_front_cover();
  void write_back_cover(bool with_pages);
  void open_insert(int page);
  void close_sheet();
  void parity();
  bool on_cover(int page) const {
    return page <= plan_.front_pages || (plan_.back_printed && page > plan_.pages - plan_.back_pages);
  }
  bool listed(int page) const { return std::binary_search(plan_.inserts.begin(), plan_.inserts.end(), page); }
  void flush_page_copy();
  bool nothing_left() const;
  bool skip_pages(uint64_t line_start);

  DocumentState& doc_;
  const SheetPlan plan_;
  Output& out() { return doc_.out; }

  int page_ = 0;              // "%%Page:" comments passed
  int pages_since_sheet_ = 0; // pages on the document's medium since the last extra sheet
  bool finished_ = false;     // the trailer (or the end of the document) has been handled
  bool back_written_ = false;
  bool ends_mid_line_ = false;  // the document's last line has no line end
  size_t next_insert_ = 0;
  std::string close_text_;    // closes the open sheet; empty when none is open
  int close_before_ = 0;      // the page before which the open sheet closes
  bool collecting_ = false;   // interleave mode 2: the page is kept to print it again
  std::string page_copy_;
  // The page index's ordinal of a page minus this stream's, known once a page the index
  // noted has been met (the index counts from the start of the document).
  std::optional<int> index_delta_;
};

void PageStream::parity() {
  if (plan_.two_sided && pages_since_sheet_ % 2 == 1) out().write(plan_.w);
}

void PageStream::close_sheet() {
  if (close_text_.empty()) return;
  out().write(close_text_);
  close_text_.clear();
  pages_since_sheet_ = 0;
}

// Opens the front cover before the first page: a blank cover sheet, or the cover medium for
// the pages that print on it (closed again by close_sheet).
void PageStream::open_front_cover() {
  const std::string& setup = doc_.found.front_cover_setup;
  const std::string& media = doc_.found.media_setup;
  if (plan_.blank_front) {
    out().write("\n" + kOpenSheet + setup + plan_.w + (plan_.two_sided ? plan_.w : "") + kCloseSheet + plan_.gamma +
                media + "\n");
    return;
  }
  if (plan_.front_pages == 0) return;
  out().write("\n" + kOpenSheet + setup + (plan_.front_outside_blank ? plan_.w : "") + "\n" + plan_.gamma);
  close_text_ = std::string(plan_.front_inside_blank ? "\n" + plan_.w.substr(0, plan_.w.size() - 1) : "") +
                "\n" + kSheetDevice + plan_.gamma + media + "\n";
  close_before_ = 1 + plan_.front_pages;
}

// The back cover: its medium before the last pages, or a blank back cover at the end.
void PageStream::write_back_cover(bool with_pages) {
  back_written_ = true;
  parity();
  std::string text = doc_.found.back_cover_setup;
  if (with_pages) {
    if (plan_.back_inside_blank) text += plan_.w;
  } else {
    text += plan_.w;
    if (plan_.blank_back && plan_.two_sided) text += plan_.w;
  }
  out().write(text + plan_.gamma);
}

// An inserted sheet before `page`, in the insert mode of the job: 0 blank, 1 the page on the
// sheet's front, 2 on its back, 3 the page and the next one on both sides.
void PageStream::open_insert(int page) {
  const std::string& setup = doc_.found.insert_setup;
  const std::string& w = plan_.w;
  const std::string open = kOpenSheet + setup + "\n";
  parity();
  switch (plan_.insert_mode) {
    case 0:
      out().write(open + w + (plan_.two_sided ? w : "") + kCloseSheet);
      pages_since_sheet_ = 0;
      return;
    case 1:
      out().write(open);
      close_text_ = plan_.two_sided ? "\n" + w + kCloseSheet : "\n" + kCloseSheet;
      close_before_ = page + 1;
      return;
    case 2:
      out().write(open + w);
      close_text_ = "\n" + kCloseSheet;
      close_before_ = page + 1;
      return;
    default: {
      out().write(open);
      const bool second = page + 1 <= plan_.pages && !on_cover(page + 1) && !listed(page + 1);
      close_text_ = second ? "\n" + kCloseSheet : "\n" + w + kCloseSheet;
      close_before_ = second ? page + 2 : page + 1;
      return;
    }
  }
}

// Interleave mode 2: the page just copied goes out again on its backing sheet (without its
// "%%Page:" comment, so the document's page count stays right).
void PageStream::flush_page_copy() {
  if (!collecting_) return;
  collecting_ = false;
  size_t body = page_copy_.find_first_of("\r\n");
  if (body != std::string::npos && page_copy_.compare(body, 2, "\r\n") == 0) body++;
  body = body == std::string::npos ? page_copy_.size() : body + 1;
  out().write(kOpenSheet + doc_.found.backing_setup + "\n");
  out().write(std::string_view(page_copy_).substr(body));
  out().write("\n" + kCloseSheet);
  page_copy_.clear();
}

// Everything that goes in front of the `page`th "%%Page:" comment.
void PageStream::before_page(int page) {
  if (page == 1) open_front_cover();
  if (!close_text_.empty() && page >= close_before_) close_sheet();
  if (plan_.back_printed && !back_written_ && plan_.back_pages > 0 && page == plan_.pages - plan_.back_pages + 1 &&
      close_text_.empty())
    write_back_cover(true);

  while (next_insert_ < plan_.inserts.size() && plan_.inserts[next_insert_] < page) next_insert_++;
  if (next_insert_ < plan_.inserts.size() && plan_.inserts[next_insert_] == page) {
    next_insert_++;
    if (page <= plan_.pages && !on_cover(page) && close_text_.empty()) open_insert(page);
  }

  if (plan_.interleave == 1 && page > 1)
    out().write(kOpenSheet + doc_.found.backing_setup + "\n" + plan_.w + kCloseSheet);
  if (plan_.interleave == 2) {
    flush_page_copy();
    collecting_ = true;
  }
  if (close_text_.empty() && !(plan_.back_printed && back_written_)) pages_since_sheet_++;
}

// Before the trailer: the open sheet is closed, a back cover that got no pages is printed
// blank, and the last page gets its backing sheet. A document without pages gets nothing.
void PageStream::at_trailer() {
  finished_ = true;
  if (page_ == 0) return;
  const bool back_left = (plan_.back_printed || plan_.blank_back) && !back_written_;
  if (ends_mid_line_ && (!close_text_.empty() || back_left || plan_.interleave == 1 || collecting_)) out().write("\n");
  close_sheet();
  if ((plan_.back_printed || plan_.blank_back) && !back_written_) write_back_cover(false);
  if (plan_.interleave == 1)
    out().write(kOpenSheet + doc_.found.backing_setup + "\n" + plan_.w + kCloseSheet);
  flush_page_copy();
}

// True when no sheet is open or still to come: the rest of the document can go out unread.
bool PageStream::nothing_left() const {
  const bool inserts_left = next_insert_ < plan_.inserts.size() && plan_.inserts[next_insert_] <= plan_.pages;
  const bool back_left = (plan_.back_printed || plan_.blank_back) && !back_written_;
  return page_ > 0 && close_text_.empty() && !inserts_left && !back_left && plan_.interleave == 0;
}

// Called on a "%%Page:" comment (beginning at `line_start`) once it is written: when no sheet
// is open and nothing goes between the pages up to the next page that gets something (or the
// trailer), the pages in between go out as one block, up to the last page the index noted
// before that page, and the stream goes on reading there. The pages skipped count as if they
// had been read. False when there is nothing to skip or the index cannot tell.
bool PageStream::skip_pages(uint64_t line_start) {
  const PageIndex* index = doc_.ctx.pages;
  if (!index || collecting_ || plan_.interleave != 0 || doc_.ctx.ledgerline.enabled || !close_text_.empty())
    return false;
  if (!index_delta_) {
    std::optional<int> ordinal = index->ordinal_at(line_start);
    if (!ordinal) return false;
    index_delta_ = *ordinal - page_;
  }
  const int delta = *index_delta_;

  // The next page that gets something before it (inserts already passed were skipped by
  // before_page()).
  int event = INT_MAX;
  if (next_insert_ < plan_.inserts.size() && plan_.inserts[next_insert_] <= plan_.pages)
    event = plan_.inserts[next_insert_];
  const int back_first = plan_.pages - plan_.back_pages + 1;
  if (plan_.back_printed && !back_written_ && plan_.back_pages > 0 && back_first > page_)
    event = std::min(event, back_first);

  const PageIndex::Entry* target = nullptr;
  int pages_before = 0;
  if (event != INT_MAX) {
    target = index->last_within(page_ + 2 + delta, event + delta);
    if (target) pages_before = target->ordinal - delta - 1;
  } else if (!nothing_left() && index->trailer()) {
    // Only the trailer's sheets are left (a back cover without pages).
    target = &*index->trailer();
    pages_before = target->ordinal - delta;
  }
  if (!target || pages_before < page_ || !doc_.in.copy_to(doc_.out, target->offset)) return false;

  if (!(plan_.back_printed && back_written_)) pages_since_sheet_ += pages_before - page_;
  page_ = pages_before;
  return true;
}

void PageStream::run() {
  const std::vector<uint64_t>* unclosed = doc_.ctx.pages ? doc_.ctx.pages->ignored() : nullptr;
  DscNesting nesting;
  nesting.ignore(unclosed);
  const bool accounting = doc_.ctx.ledgerline.enabled;
  while (!doc_.at_end) {
    bool page_comment = false;
    const uint64_t line_start = doc_.in.offset() - doc_.line.size();
    if (doc_.whole && doc_.starts_with("%%") && nesting.feed(doc_.line, line_start) && !finished_) {
      if (doc_.starts_with("%%Page:")) {
        page_comment = true;
        before_page(++page_);
      } else if (doc_.starts_with("%%Trailer") || doc_.starts_with("%%EOF")) {
        at_trailer();
      } else if (accounting && doc_.starts_with("%%PageTrailer")) {
        write_page_accounting(doc_);
      }
    }
    if (accounting && doc_.whole && doc_.starts_with("%%Pages:")) write_job_accounting(doc_);
    if (collecting_) {
      // Interleave mode 2 keeps the page's text: it is read line by line.
      doc_.copy();
      page_copy_ += doc_.line;
      doc_.read();
      continue;
    }
    if (!accounting && nothing_left()) {
      // The remaining pages and the trailer go out in large blocks, as without sheets.
      doc_.copy();
      doc_.in.copy_rest(doc_.out);
      doc_.line.clear();
      doc_.at_end = true;
      finished_ = true;
      break;
    }
    doc_.copy();
    if (page_comment && skip_pages(line_start)) {
      // The stream goes on at a page comment or the trailer of the document itself.
      nesting = DscNesting();
      nesting.ignore(unclosed);
    } else if (doc_.whole) {
      doc_.in.copy_to_next_comment(doc_.out);
    }
    doc_.read();
  }
  if (!finished_) {
    // The document ended without a trailer, perhaps in the middle of its last line: what the
    // trailer gets begins on a line of its own.
    ends_mid_line_ = !doc_.in.at_line_start();
    at_trailer();
  }
}

}  // namespace

std::vector<int> insert_page_list(const std::string& text) {
  std::vector<int> pages;
  size_t at = 0;
  for (int item = 0; item < 10 && at <= text.size(); item++) {
    size_t comma = text.find(',', at);
    const int page = atoi(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at).c_str());
    if (page >= 1) pages.push_back(page);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  return pages;
}

bool page_stream_wanted(const DocumentState& doc) {
  const PsJob& job = doc.job();
  return doc.found.cover_mode > 0 || job.insert_mode >= 0 || job.interleave > 0;
}

void copy_page_stream(DocumentState& doc) { PageStream(doc).run(); }

}  // namespace norvik::ps
