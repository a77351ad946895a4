// The sheet media of covers, inserted sheets and transparency backing sheets. CUPS writes their
// code into the setup section like any other feature, where it would apply to the whole job;
// these setup rules take it out and keep it as set-up texts for the page stream, or empty the
// block when the job does not use that kind of sheet.
#include "colour_adjustment.h"
#include "document_state.h"

namespace norvik::ps {

namespace {

constexpr const char* kSheetPageDevice =
    "\n<</ManualFeed false /MediaType (None) /DeferredMediaSelection true >> setpagedevice\n";

// The code of a sheet medium taken out of the document.
struct SheetCode {
  std::string code;      // the code line (with the next line when the dictionary continues there)
  bool reduced = false;  // no usable code: the set-up is the page-device line alone
};

// On the "%%BeginFeature:" line of a sheet medium: copies it and takes the medium's code out
// of the document. A code line without "<<" continues on the next line when that one holds the
// dictionary; otherwise the code is not used. A line that is not code (the block's
// "%%EndFeature", a missing code line) is never taken, so the block stays whole.
SheetCode take_sheet_code(DocumentState& doc) {
  SheetCode sheet;
  doc.copy_and_read();
  if (doc.at_end || !doc.whole || doc.starts_with("%%")) {
    sheet.reduced = true;
    return sheet;
  }
  sheet.code = doc.line;
  doc.read();
  if (sheet.code.size() > 2 && sheet.code.find("<<") == std::string::npos) {
    if (!doc.at_end && doc.whole && !doc.starts_with("%%") && doc.line.find("<<") != std::string::npos) {
      sheet.code += doc.line;
      doc.read();
    } else {
      sheet.reduced = true;
    }
  }
  return sheet;
}

// The set-up text of a sheet: the page-device line, the comment line `name` when given, and the
// code. (The comment keeps its two percent signs when there is no code to follow it.)
std::string sheet_setup(const SheetCode& sheet, const char* name) {
  std::string text = kSheetPageDevice;
  if (sheet.reduced) return name ? text + "%%" + name + "\n" : text;
  if (name) text += std::string("%") + name + "\n";
  return text + sheet.code + "\n";
}

std::string cut(std::string text) {
  if (text.size() > kJobTextMax) text.resize(kJobTextMax);
  return text;
}

// Inserted and backing sheets carry the monochrome transfer block after their medium, since a
// page-device change resets the transfer function.
std::string wrapped_with_gamma(const DocumentState& doc, const std::string& setup) {
  return cut("\nmark{\n" + setup + "\n}stopped cleartomark\n" + doc.gamma_block + "\n");
}

}  // namespace

void capture_cover_setup(DocumentState& doc) {
  const SheetCode sheet = take_sheet_code(doc);
  if ((doc.found.cover_mode & (1 | 2 | 4 | 8 | 16 | 32)) == 0) return;
  doc.found.front_cover_setup = cut("\nmark{\n" + sheet_setup(sheet, "front cover") + "\n}stopped cleartomark\n");
  doc.found.back_cover_setup = cut("\nmark{\n" + sheet_setup(sheet, "back cover") + "\n}stopped cleartomark\n");
}

void capture_backing_setup(DocumentState& doc) {
  doc.found.backing_setup = wrapped_with_gamma(doc, sheet_setup(take_sheet_code(doc), nullptr));
}

void capture_insert_setup(DocumentState& doc) {
  doc.found.insert_setup = wrapped_with_gamma(doc, sheet_setup(take_sheet_code(doc), nullptr));
}

// A one-page document cannot fill front and back covers: with both, only the front cover is
// printed on; with both front (or both back) sides asked for, only the outside is.
void apply_one_page_rule(DocumentState& doc) {
  if (document_pages(doc) != 1) return;
  int& mode = doc.found.cover_mode;
  const bool front = mode & (1 | 2), back = mode & (4 | 8);
  if (front && back) mode &= ~(8 | 4);
  else if ((mode & 3) == 3) mode &= ~2;
  else if ((mode & 12) == 12) mode &= ~4;
}

}  // namespace norvik::ps
