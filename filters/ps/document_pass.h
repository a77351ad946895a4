// The output pass: the printer job written from the spooled document, one stage per DSC
// section of the document.
#pragma once

#include "job_args.h"
#include "ledgerline.h"
#include "line_reader.h"
#include "option_list.h"
#include "printer_ppd.h"
#include "ps_job.h"

namespace norvik::ps {

// Everything the stages read besides the document itself.
struct DocumentContext {
  PsJob& job;
  const JobArgs& args;
  const OptionList& options;          // the job options of argv[5]
  const PrinterPpd& ppd;
  const LedgerlineSettings& ledgerline;
  const LedgerlinePolicy* policy;     // null when there is no Ledgerline policy
};

// Writes the printer job for the document read from `document`.
void write_document(DocumentContext& context, LineReader& document, Output& out);

}  // namespace norvik::ps
