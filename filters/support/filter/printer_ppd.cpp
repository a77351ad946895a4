// The only file of the filters that uses libcups' PPD interface; CUPS marks it deprecated, but
// PPD-based queues are what these filters serve.
#include "printer_ppd.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <cstdlib>

namespace norvik {

PrinterPpd::~PrinterPpd() {
  if (ppd_) ppdClose(ppd_);
}

bool PrinterPpd::open_for_job(const std::string& printer) {
  const char* path = getenv("PPD");
  if (path && *path) return open_file(path);
  const char* name = cupsGetPPD(printer.c_str());
  if (!name) return false;
  // The PPD is read whole on opening, so its temporary copy can go at once.
  bool opened = open_file(name);
  unlink(name);
  return opened;
}

bool PrinterPpd::open_file(const std::string& path) {
  if (ppd_) ppdClose(ppd_);
  ppd_ = ppdOpenFile(path.c_str());
  return ppd_ != nullptr;
}

void PrinterPpd::mark(const OptionList& options) {
  if (!ppd_) return;
  ppdMarkDefaults(ppd_);
  cupsMarkOptions(ppd_, options.count(), options.data());
}

bool PrinterPpd::mark_option(const char* keyword, const char* choice) {
  if (!ppd_) return false;
  return ppdMarkOption(ppd_, keyword, choice) > 0;
}

std::optional<PpdChoice> PrinterPpd::choice_at(const char* keyword, int index) const {
  ppd_option_t* option = ppd_ ? ppdFindOption(ppd_, keyword) : nullptr;
  if (!option || index < 0 || index >= option->num_choices) return std::nullopt;
  const ppd_choice_t& choice = option->choices[index];
  return PpdChoice{choice.choice, choice.code ? choice.code : ""};
}

int PrinterPpd::choice_count(const char* keyword) const {
  ppd_option_t* option = ppd_ ? ppdFindOption(ppd_, keyword) : nullptr;
  return option ? option->num_choices : 0;
}

std::optional<std::string> PrinterPpd::default_choice(const char* keyword) const {
  ppd_option_t* option = ppd_ ? ppdFindOption(ppd_, keyword) : nullptr;
  if (!option || !option->defchoice[0]) return std::nullopt;
  return std::string(option->defchoice);
}

std::optional<std::string> PrinterPpd::marked_choice(const char* keyword) const {
  ppd_choice_t* choice = ppd_ ? ppdFindMarkedChoice(ppd_, keyword) : nullptr;
  if (!choice) return std::nullopt;
  return std::string(choice->choice);
}

std::optional<std::string> PrinterPpd::attribute(const char* name, const char* spec) const {
  ppd_attr_t* attr = ppd_ ? ppdFindAttr(ppd_, name, spec && *spec ? spec : nullptr) : nullptr;
  if (!attr || !attr->value) return std::nullopt;
  return std::string(attr->value);
}

std::string PrinterPpd::model_name() const { return ppd_ && ppd_->modelname ? ppd_->modelname : ""; }

std::vector<PpdConstraint> PrinterPpd::constraints() const {
  std::vector<PpdConstraint> list;
  if (!ppd_) return list;
  for (int i = 0; i < ppd_->num_consts; i++) {
    const ppd_const_t& c = ppd_->consts[i];
    list.push_back({c.option1, c.choice1, c.option2, c.choice2});
  }
  return list;
}

}  // namespace norvik
