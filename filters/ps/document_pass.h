// The output pass: the printer job written from the spooled document, one stage per DSC
// section of the document.
#pragma once

#include "job_args.h"
#include "ledgerline.h"
#include "line_reader.h"
#include "option_list.h"
#include "printer_ppd.h"
#include "ps_job.h"
#include "user_config.h"

namespace norvik::ps {

class PageIndex;

// Everything the stages read besides the document itself; none of it changes during the pass.
struct DocumentContext {
  const PsJob& job;
  const JobArgs& args;
  const OptionList& options;          // the job options of argv[5]
  const UserConfig& config;           // the user's printer configuration; empty when the file is
                                      // missing or untrusted, or the user is not a local account
  const PrinterPpd& ppd;
  const LedgerlineSettings& ledgerline;
  const LedgerlinePolicy* policy;     // null when there is no Ledgerline policy
  const PageIndex* pages = nullptr;   // where pages begin in the document; null: read them all
};

// What the pass learned on the way, for the callers that look at it (tests, later stages).
struct PassFindings {
  std::string job_name;       // the job name written in the job commands
  int page_count = 0;         // the pre-scan's count, or a "/Pages" line of the header
  std::string media_setup;    // captured for cover and insert sheets
  std::string input_slot_code;

  // The set-up texts of the extra sheets, captured from the document's sheet-medium blocks.
  std::string front_cover_setup, back_cover_setup, insert_setup, backing_setup;
  int cover_mode = 0;               // the job's cover mode after the one-page rule
  bool watermark_defined = false;   // the watermark definitions were written
  bool prolog_hook_placed = false;  // a watermark hook went into a page-end procedure of the prolog
  bool esp_showpage_defined = false;  // the prolog defines ESPshowpage (the CUPS page-end convention)
};

// Writes the printer job for the document read from `document`.
PassFindings write_document(const DocumentContext& context, LineReader& document, Output& out);

}  // namespace norvik::ps
