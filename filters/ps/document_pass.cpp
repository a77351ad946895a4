#include "document_pass.h"

#include "colour_adjustment.h"
#include "document_state.h"
#include "page_stream.h"
#include "line_reader.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace norvik::ps {

bool DocumentState::take_feature_body(std::string* block) {
  bool first = true;
  while (!at_end) {
    if (whole && (contains(line, "%%EndFeature") || line_matches(line, "%%EndSetup") ||
                  (!first && line_matches(line, "%%BeginFeature"))))
      return contains(line, "%%EndFeature");
    if (block && block->size() < kBlockMax) block->append(line, 0, kBlockMax - block->size());
    read();
    first = false;
  }
  return false;
}

bool apply_rule(DocumentState& doc, Rule* rules, size_t count, bool substring) {
  if (!doc.whole) return false;
  for (size_t i = 0; i < count; i++) {
    Rule& rule = rules[i];
    if (rule.armed && (substring ? contains(doc.line, rule.text) : line_matches(doc.line, rule.text)) &&
        (!rule.accepts || rule.accepts(doc))) {
      rule.handle(doc);
      if (rule.once) rule.armed = false;
      return true;
    }
  }
  return false;
}

std::string job_or_default_choice(const DocumentState& doc, const char* keyword, const char* fallback) {
  if (const char* value = doc.ctx.options.get(keyword)) return value;
  return doc.ctx.ppd.default_choice(keyword).value_or(fallback);
}

int first_number(const std::string& line) {
  long long value = 0;
  for (size_t i = line.find_first_of("0123456789"); i < line.size() && isdigit(static_cast<unsigned char>(line[i])); i++)
    value = std::min<long long>(value * 10 + (line[i] - '0'), INT_MAX);
  return static_cast<int>(value);
}

void copy_until(DocumentState& doc, std::string_view keyword) {
  while (!doc.at_end && !doc.starts_with(keyword)) {
    doc.copy();
    if (doc.whole) doc.in.copy_to_next_comment(doc.out);
    doc.read();
  }
}

int document_pages(const DocumentState& doc) {
  return doc.job().job.page_comments > 0 ? doc.job().job.page_comments : doc.found.page_count;
}

namespace {

// Stage 7: the pages and the trailer. With the Ledgerline connection on, each "%%PageTrailer"
// line is preceded by the page's accounting comments and the trailer's "%%Pages:" by the job's.
// Only lines that begin with "%%" are looked at; the page content between them is copied in
// blocks.
void copy_pages_and_trailer(DocumentState& doc) {
  if (!doc.ctx.ledgerline.enabled) {
    // No rule looks at the pages: the rest of the document goes out in large blocks.
    doc.copy();
    doc.in.copy_rest(doc.out);
    doc.line.clear();
    doc.at_end = true;
    return;
  }
  while (!doc.at_end) {
    if (doc.starts_with("%%PageTrailer")) write_page_accounting(doc);
    else if (doc.starts_with("%%Pages:")) write_job_accounting(doc);
    doc.copy();
    if (doc.whole) doc.in.copy_to_next_comment(doc.out);
    doc.read();
  }
}

}  // namespace

PassFindings write_document(const DocumentContext& context, LineReader& document, Output& out) {
  DocumentState doc{context, document, out};
  doc.gamma_block = prepare_gamma_block(context.job);
  write_job_start(doc);
  doc.read();
  copy_header_comments(doc);
  copy_before_prolog(doc);
  copy_prolog(doc);
  apply_one_page_rule(doc);
  copy_setup_section(doc);
  if (page_stream_wanted(doc)) copy_page_stream(doc);
  else copy_pages_and_trailer(doc);
  return doc.found;
}

}  // namespace norvik::ps
