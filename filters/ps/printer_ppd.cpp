/*
 * Wraps one CUPS PPD handle: the constructor fetches the queue's PPD, opens it and deletes the
 * temporary copy, `open_file` swaps in another file, `mark` sets choices, and the lookups answer
 * nothing while no PPD is open.
 */
#include "printer_ppd.h"

#include <cups/cups.h>
#include <unistd.h>

namespace norvik::ps {

PrinterPpd::PrinterPpd(const std::string& printer) {
  const char* name = cupsGetPPD(printer.c_str());
  if (!name) return;
  // The PPD is read whole on opening, so its temporary copy can go at once.
  ppd_ = ppdOpenFile(name);
  unlink(name);
}

PrinterPpd::~PrinterPpd() {
  if (ppd_) ppdClose(ppd_);
}

bool PrinterPpd::open_file(const std::string& path) {
  // The old handle is closed first; if opening fails, the record is left with no PPD.
  if (ppd_) ppdClose(ppd_);
  ppd_ = ppdOpenFile(path.c_str());
  return ppd_ != nullptr;
}

void PrinterPpd::mark(const OptionList& options) {
  if (!ppd_) return;
  // Defaults come first so that the job's options override them.
  ppdMarkDefaults(ppd_);
  cupsMarkOptions(ppd_, options.count(), options.data());
}

const ppd_choice_t* PrinterPpd::choice_at(const char* keyword, int index) const {
  if (!ppd_) return nullptr;
  ppd_option_t* option = ppdFindOption(ppd_, keyword);
  // An index outside 0 to num_choices-1 gives nullptr.
  if (!option || index < 0 || index >= option->num_choices) return nullptr;
  return &option->choices[index];
}

int PrinterPpd::choice_count(const char* keyword) const {
  if (!ppd_) return 0;
  ppd_option_t* option = ppdFindOption(ppd_, keyword);
  return option ? option->num_choices : 0;
}

}  // namespace norvik::ps
