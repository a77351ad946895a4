#include "document_pass.h"

#include "document_state.h"
#include "line_reader.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace norvik::ps {

void DocumentState::take_feature_body(std::string* block) {
  while (!at_end && !contains(line, "%%EndFeature")) {
    if (block && block->size() < kBlockMax) block->append(line, 0, kBlockMax - block->size());
    read();
  }
}

std::string job_or_default_choice(const DocumentState& doc, const char* keyword, const char* fallback) {
  if (const char* value = doc.ctx.options.get(keyword)) return value;
  if (doc.ctx.ppd.file())
    if (ppd_option_t* option = ppdFindOption(doc.ctx.ppd.file(), keyword))
      if (option->defchoice[0]) return option->defchoice;
  return fallback;
}

namespace {

// The value of the first run of decimal digits in `line`, at most INT_MAX.
int first_number(const std::string& line) {
  long long value = 0;
  for (size_t i = line.find_first_of("0123456789"); i < line.size() && isdigit(static_cast<unsigned char>(line[i])); i++)
    value = std::min<long long>(value * 10 + (line[i] - '0'), INT_MAX);
  return static_cast<int>(value);
}

// Stage 2: the comments and code between the header and the prolog. A "/Pages " line gives
// the page count; the stage ends at "%%BeginProlog" (or the end of the input), not yet copied.
// The watermark definitions go in front of the prolog once watermarks are drawn here.
void copy_before_prolog(DocumentState& doc) {
  bool pages_seen = false;
  while (!doc.at_end && !line_matches(doc.line, "%%BeginProlog")) {
    if (!pages_seen && line_matches(doc.line, "/Pages ")) {
      pages_seen = true;
      doc.job().job.page_count = first_number(doc.line);
    }
    doc.copy_and_read();
  }
}

// Stage 3: the prolog, up to and including "%%EndProlog", then whatever stands between the
// prolog and "%%BeginSetup" (not yet copied). The monochrome base dictionary and the watermark
// hooks are placed at the section's edges once they are drawn by this filter.
void copy_prolog(DocumentState& doc) {
  if (doc.at_end) return;
  doc.copy_and_read();  // "%%BeginProlog"
  while (!doc.at_end && !line_matches(doc.line, "%%EndProlog")) doc.copy_and_read();
  while (!doc.at_end && !line_matches(doc.line, "%%BeginSetup")) doc.copy_and_read();
}

// Stage 7: the pages and the trailer. With the Ledgerline connection on, each "%%PageTrailer"
// is preceded by the page's accounting comments and the trailer's "%%Pages:" by the job's.
void copy_pages_and_trailer(DocumentState& doc) {
  const bool accounting = doc.ctx.ledgerline.enabled;
  if (!accounting) {
    // No rule looks at the pages: the rest of the document goes out in large blocks.
    doc.copy();
    doc.in.copy_rest(doc.out);
    doc.line.clear();
    doc.at_end = true;
    return;
  }
  while (!doc.at_end) {
    if (accounting && contains(doc.line, "%%PageTrailer")) write_page_accounting(doc);
    doc.copy_and_read();
    if (accounting && !doc.at_end && contains(doc.line, "%%Pages:")) write_job_accounting(doc);
  }
}

}  // namespace

void write_document(DocumentContext& context, LineReader& document, Output& out) {
  DocumentState doc{context, document, out};
  write_job_start(doc);
  doc.read();
  copy_header_comments(doc);
  copy_before_prolog(doc);
  copy_prolog(doc);
  copy_setup_section(doc);
  // Covers, inserted sheets and interleaved sheets rewrite the page stream here when the job
  // asks for them; until then the pages are copied as they are.
  copy_pages_and_trailer(doc);
}

}  // namespace norvik::ps
