// The record that the stages of the output pass share: where the pass stands in the document,
// the current line, and what the header stage learned for the later stages.
#pragma once

#include <string>

#include "document_pass.h"

namespace norvik::ps {

// Feature blocks collected by the setup rules are cut at this size.
constexpr size_t kBlockMax = 65535;

struct DocumentState {
  DocumentState(DocumentContext& context, LineReader& input, Output& output) : ctx(context), in(input), out(output) {}

  DocumentContext& ctx;
  LineReader& in;
  Output& out;

  std::string line;     // the current line; empty at the end of the input
  bool at_end = false;  // the input is exhausted

  std::string gamma_block;  // the monochrome transfer block, empty when none is prepared
  bool creator_seen = false;

  PsJob& job() { return ctx.job; }

  // Reads the next line into `line`.
  void read() { at_end = !in.next(line); }
  // Copies the current line to the output.
  void copy() { out.write(line); }
  void copy_and_read() {
    copy();
    read();
  }
  // Reads lines up to (not including) the next line that contains "%%EndFeature", appending
  // them to `block` when given (cut at kBlockMax). The current line is the first one taken.
  void take_feature_body(std::string* block);
};

// Header stage: the job name, user and title rules and the PJL job commands (pjl_header.cpp).
void write_job_start(DocumentState& doc);
void copy_header_comments(DocumentState& doc);

// Setup stage with its ordered rules (setup_rules.cpp).
void copy_setup_section(DocumentState& doc);

// Accounting comments for the print-management server (accounting_comments.cpp).
void write_page_accounting(DocumentState& doc);
void write_job_accounting(DocumentState& doc);

// Value of a PPD option for the job: the job option, else the PPD's default choice, else
// `fallback`.
std::string job_or_default_choice(const DocumentState& doc, const char* keyword, const char* fallback);

}  // namespace norvik::ps
