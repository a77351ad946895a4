// Accounting comments that the Ledgerline print-management server reads from the job: one
// block before each page trailer and one before the trailer's page count.
#include "document_state.h"
#include "safe_text.h"

namespace norvik::ps {

// Paper name comes from the job's PageSize option, else the PPD default, else an empty text. It is
// cut to 255 bytes before prescribe_value prepares it.
void write_page_accounting(DocumentState& doc) {
  std::string paper = job_or_default_choice(doc, "PageSize", "").substr(0, 255);
  doc.out.format("%%%%!R! CMNT PaperSize=%s; EXIT;\n", prescribe_value(paper).c_str());
  // The first Page field is 0 for a colour job and 1 for a monochrome one; the second is the
  // copies argument.
  doc.out.format("%%%%!R! CMNT Page=%d,%s; EXIT;\n", doc.job().colour ? 0 : 1,
                 prescribe_value(doc.ctx.args.copies).c_str());
}

void write_job_accounting(DocumentState& doc) {
  const PsJob& job = doc.job();
  const LedgerlineSettings& ledgerline = doc.ctx.ledgerline;
  // The whole page count goes to one side: a colour job of 12 pages writes Color=12, Mono=0.
  if (job.colour) doc.out.format("%%%%!R! CMNT Color=%d, Mono=0;  EXIT;\n", doc.found.page_count);
  else doc.out.format("%%%%!R! CMNT Color=0, Mono=%d;  EXIT;\n", doc.found.page_count);
  doc.out.format("%%%%!R! CMNT Knpm=%s:%s; EXIT;\n", prescribe_value(ledgerline.server).c_str(),
                 prescribe_value(ledgerline.port).c_str());
  // Duplex modes 1 (tumble) and 2 (no tumble) both report DUPLEX; any other mode reports SIMPLEX.
  doc.out.write(job.duplex_mode == 1 || job.duplex_mode == 2 ? "%%!R! CMNT Duplex=DUPLEX; EXIT;\n"
                                                              : "%%!R! CMNT Duplex=SIMPLEX; EXIT;\n");
  doc.out.write(job.colour ? "%%!R! CMNT Colormode=FULL_COLOR; EXIT;\n" : "%%!R! CMNT Colormode=BLACK_AND_WHITE; EXIT;\n");
  doc.out.write("%!R! CMNT Binding=LEFT_RIGHT; EXIT;\n");
  // An option that is absent and has no PPD default falls back to "None" and reports OFF; any
  // other choice name reports ON.
  const bool staple = job_or_default_choice(doc, "Stpl", "None") != "None";
  const bool punch = job_or_default_choice(doc, "Pnch", "None") != "None";
  const bool booklet = job_or_default_choice(doc, "KCBooklet", "None") != "None";
  doc.out.write(staple ? "%!R! CMNT Staple=ON; EXIT;\n" : "%!R! CMNT Staple=OFF; EXIT;\n");
  doc.out.write(punch ? "%!R! CMNT Punch=ON; EXIT;\n" : "%!R! CMNT Punch=OFF; EXIT;\n");
  doc.out.write(booklet ? "%!R! CMNT Booklet=ON; EXIT;\n" : "%!R! CMNT Booklet=OFF; EXIT;\n");
}

}  // namespace norvik::ps
