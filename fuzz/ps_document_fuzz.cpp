// libFuzzer target: the pre-scan and the whole output pass of norfilter over arbitrary input.
// The first bytes choose the job's switches, so the setup rules, the accounting comments and
// the policy rewrites are all reached; the rest is the document.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document_pass.h"
#include "job_options.h"

using namespace norvik;
using namespace norvik::ps;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const uint8_t a = data[0], b = data[1], c = data[2];
  const std::string document(reinterpret_cast<const char*>(data + 3), size - 3);

  static PrinterPpd ppd;
  static bool opened = ppd.open_file(NORVIK_FUZZ_PPD);
  (void)opened;

  JobArgs args{"FuzzPrinter", "1", "no-such-user-fuzz", "Fuzz title", "1", ""};
  OptionList options;
  LineReader scan(document);
  PrescanResult prescan = ps_prescan(scan, options);

  PsJob job = ps_collect_options(options, args);
  job.job.page_count = prescan.page_count;
  job.duplex_mode = a % 3;
  job.colour = a & 4;
  job.job.access_code_flag = (a >> 3) & 1;
  job.job.accounting_flag = (a >> 4) & 1;
  job.cover_mode = (a >> 5) & 1;
  job.insert_mode = (a >> 6) & 1 ? 0 : -1;
  job.interleave = a >> 7;
  job.input_slot = b & 1 ? "Tray1" : "";
  job.watermark_text = b & 2 ? "Custom" : "";
  job.eco_forced = b & 4;
  job.eco_conflict = b & 8;
  job.duplex_conflict = b & 16;

  LedgerlineSettings ledgerline;
  ledgerline.enabled = c & 1;
  ledgerline.server = "ll.example";
  LedgerlinePolicy policy;
  policy.eco_print_restriction = c & 2;
  policy.full_color_print = c & 4;

  DocumentContext context{job, args, options, ppd, ledgerline, c & 8 ? &policy : nullptr};
  LineReader reader(document);
  Output out;
  write_document(context, reader, out);
  return 0;
}
