// The record that the stages of the output pass share: where the pass stands in the document,
// the current line, and what the stages learned for the later ones.
#pragma once

#include <string>

#include "document_pass.h"

namespace norvik::ps {

// Feature blocks collected by the setup rules are cut at this size.
constexpr size_t kBlockMax = 65535;

struct DocumentState {
  DocumentState(const DocumentContext& context, LineReader& input, Output& output)
      : ctx(context), in(input), out(output) {
    found.job_name = context.job.job.title;
    found.page_count = context.job.job.page_count;
    found.cover_mode = context.job.cover_mode;
  }

  const DocumentContext& ctx;
  LineReader& in;
  Output& out;

  std::string line;     // the current line; empty at the end of the input
  bool whole = false;   // the current line is a whole line (rules never match pieces)
  bool at_end = false;  // the input is exhausted

  PassFindings found;
  std::string gamma_block;  // the monochrome transfer block, empty when none is prepared
  bool creator_seen = false;
  // The pages can be run a second time. Ghostscript's ps2write output (CUPS's PostScript for PDF
  // jobs here) defines numbered objects on its pages that a second run fails on, which would end
  // the job; its pages are not repeated.
  bool pages_repeatable = true;
  bool hook_placed = false;      // a watermark hook was placed in this prolog

  // The word that ends a page in the texts this filter adds: ESPshowpage when the prolog
  // defines it (CUPS may then have made showpage itself do nothing), else showpage.
  const char* page_end() const { return found.esp_showpage_defined ? "ESPshowpage" : "showpage"; }
  bool timestamp = false;        // the input's JCL switched the job-name timestamp on
  bool postscript_seen = false;  // the "%!PS-Adobe" line has been handled

  const PsJob& job() const { return ctx.job; }

  // Reads the next line into `line`.
  void read() {
    at_end = !in.next(line);
    whole = in.whole();
  }
  // Copies the current line to the output.
  void copy() { out.write(line); }
  void copy_and_read() {
    copy();
    read();
  }
  // True when the current line is a whole line that begins with `keyword`.
  bool starts_with(std::string_view keyword) const { return whole && line.compare(0, keyword.size(), keyword) == 0; }

  // Reads the lines of a feature block up to (not including) its "%%EndFeature" line,
  // appending them to `block` when given (cut at kBlockMax). The current line is the first one
  // taken. A block without "%%EndFeature" ends before the next "%%BeginFeature" or
  // "%%EndSetup", which stay for the stage. True when the block ended at "%%EndFeature".
  bool take_feature_body(std::string* block);
};

// A rule of a stage: it handles a whole line that begins with (or, for the setup stage,
// contains) `text`, while it is armed and its `accepts` test (when it has one) agrees; a
// once-only rule is disarmed after it has handled a line. Every handler reads on past the line
// it was given, or writes what it left in its place.
struct Rule {
  const char* text;
  bool armed;
  bool once;
  void (*handle)(DocumentState&);
  bool (*accepts)(const DocumentState&) = nullptr;
};

// Lets the first armed rule for the current line handle it (disarming a once-only rule), and
// says whether one did. `substring` selects contains-tests instead of beginnings.
bool apply_rule(DocumentState& doc, Rule* rules, size_t count, bool substring);

// Header stage: the job name, user and title rules and the PJL job commands (pjl_header.cpp).
void write_job_start(DocumentState& doc);
void copy_header_comments(DocumentState& doc);

// Stage 2 and the prolog stage with the watermark hooks and the monochrome page end
// (prolog_rules.cpp).
void copy_before_prolog(DocumentState& doc);
void copy_prolog(DocumentState& doc);

// Setup stage with its ordered rules (setup_rules.cpp).
void copy_setup_section(DocumentState& doc);

// The sheet-medium rules of the setup stage and the one-page cover rule (sheet_rules.cpp).
void capture_cover_setup(DocumentState& doc);
void capture_backing_setup(DocumentState& doc);
void capture_insert_setup(DocumentState& doc);
void apply_one_page_rule(DocumentState& doc);

// Copies lines until a whole line that begins with `keyword` (not copied); the text between
// DSC comments goes out in blocks.
void copy_until(DocumentState& doc, std::string_view keyword);

// The value of the first run of decimal digits in `line`, at most INT_MAX.
int first_number(const std::string& line);

// The page count the page stream works with: the "%%Page:" comments of the document, or the
// count the document states when it has none.
int document_pages(const DocumentState& doc);

// Accounting comments for the print-management server (accounting_comments.cpp).
void write_page_accounting(DocumentState& doc);
void write_job_accounting(DocumentState& doc);

// Value of a PPD option for the job: the job option, else the PPD's default choice, else
// `fallback`.
std::string job_or_default_choice(const DocumentState& doc, const char* keyword, const char* fallback);

}  // namespace norvik::ps
