// The only file of the filters that uses libcups' PPD interface; CUPS marks it deprecated, but
// PPD-based queues are what these filters serve.
#include "printer_ppd.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace norvik {

// The PPD is closed only when one was opened.
PrinterPpd::~PrinterPpd() {
  if (ppd_) ppdClose(ppd_);
}

bool PrinterPpd::open_for_job(const std::string& printer) {
  const char* path = getenv("PPD");
  if (path && *path) return open_file(path);
  // cupsGetPPD gives the path of a temporary copy of the queue's PPD, or null when it could not be
  // fetched.
  const char* name = cupsGetPPD(printer.c_str());
  if (!name) return false;
  // The PPD is read whole on opening, so its temporary copy can go at once.
  bool opened = open_file(name);
  // Removed whether or not it could be opened, so a failed open leaves no temporary file behind.
  unlink(name);
  return opened;
}

bool PrinterPpd::open_file(const std::string& path) {
  // Reopening first closes the previous PPD, whose marks are lost with it.
  if (ppd_) ppdClose(ppd_);
  ppd_ = ppdOpenFile(path.c_str());
  return ppd_ != nullptr;
}

void PrinterPpd::mark(const OptionList& options) {
  if (!ppd_) return;
  // Defaults first, so that the job options marked after them win.
  ppdMarkDefaults(ppd_);
  cupsMarkOptions(ppd_, options.count(), options.data());
}

bool PrinterPpd::mark_option(const char* keyword, const char* choice) {
  if (!ppd_) return false;
  // ppdMarkOption returns the number of conflicts, so any positive count is a conflict.
  return ppdMarkOption(ppd_, keyword, choice) > 0;
}

std::optional<PpdChoice> PrinterPpd::choice_at(const char* keyword, int index) const {
  ppd_option_t* option = ppd_ ? ppdFindOption(ppd_, keyword) : nullptr;
  // A missing option or an index outside 0 to num_choices − 1 gives nothing.
  if (!option || index < 0 || index >= option->num_choices) return std::nullopt;
  const ppd_choice_t& choice = option->choices[index];
  // A choice without code gets an empty code.
  return PpdChoice{choice.choice, choice.code ? choice.code : ""};
}

int PrinterPpd::choice_count(const char* keyword) const {
  ppd_option_t* option = ppd_ ? ppdFindOption(ppd_, keyword) : nullptr;
  return option ? option->num_choices : 0;
}

std::optional<std::string> PrinterPpd::default_choice(const char* keyword) const {
  ppd_option_t* option = ppd_ ? ppdFindOption(ppd_, keyword) : nullptr;
  // An empty *Default value counts as no default.
  if (!option || !option->defchoice[0]) return std::nullopt;
  return std::string(option->defchoice);
}

std::optional<std::string> PrinterPpd::marked_choice(const char* keyword) const {
  ppd_choice_t* choice = ppd_ ? ppdFindMarkedChoice(ppd_, keyword) : nullptr;
  if (!choice) return std::nullopt;
  return std::string(choice->choice);
}

std::optional<std::string> PrinterPpd::attribute(const char* name, const char* spec) const {
  // An empty specifier is passed as null, which matches the attribute whatever its specifier.
  ppd_attr_t* attr = ppd_ ? ppdFindAttr(ppd_, name, spec && *spec ? spec : nullptr) : nullptr;
  if (!attr || !attr->value) return std::nullopt;
  return std::string(attr->value);
}

std::vector<std::pair<std::string, std::string>> PrinterPpd::group_option_defaults() const {
  std::vector<std::pair<std::string, std::string>> defaults;
  if (!ppd_) return defaults;
  for (int g = 0; g < ppd_->num_groups; g++) {
    const ppd_group_t& group = ppd_->groups[g];
    // Options with an empty default are listed too, with an empty choice, unlike
    // top_level_defaults().
    for (int o = 0; o < group.num_options; o++) defaults.emplace_back(group.options[o].keyword, group.options[o].defchoice);
  }
  return defaults;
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

bool PrinterPpd::has_attribute_before(const char* name, const char* stop) const {
  if (!ppd_) return false;
  for (int i = 0; i < ppd_->num_attrs; i++) {
    const char* attr = ppd_->attrs[i]->name;
    // The stop name is checked first, so if `name` and `stop` are equal the answer is false.
    if (strcmp(attr, stop) == 0) return false;
    if (strcmp(attr, name) == 0) return true;
  }
  return false;
}

std::vector<std::pair<std::string, std::string>> PrinterPpd::top_level_defaults() const {
  std::vector<std::pair<std::string, std::string>> defaults;
  if (!ppd_) return defaults;
  for (int g = 0; g < ppd_->num_groups; g++) {
    const ppd_group_t& group = ppd_->groups[g];
    for (int o = 0; o < group.num_options; o++)
      if (group.options[o].defchoice[0]) defaults.emplace_back(group.options[o].keyword, group.options[o].defchoice);
  }
  return defaults;
}

std::optional<double> PrinterPpd::first_size_top_margin() const {
  if (!ppd_ || ppd_->num_sizes <= 0) return std::nullopt;
  // Page sizes count from the lower left: a length of 842 with an imageable top of 830 gives 12.
  return static_cast<double>(ppd_->sizes[0].length) - static_cast<double>(ppd_->sizes[0].top);
}

std::optional<PaperMargins> PrinterPpd::sheet_margins() const {
  if (!ppd_) return std::nullopt;
  // Only the attribute's presence is checked; custom_margins holds left, bottom, right and top in
  // that order.
  if (ppdFindAttr(ppd_, "HWMargins", nullptr))
    return PaperMargins{ppd_->custom_margins[0], ppd_->custom_margins[1], ppd_->custom_margins[2], ppd_->custom_margins[3]};
  if (ppd_->num_sizes <= 0) return std::nullopt;
  const ppd_size_t& size = ppd_->sizes[0];
  // Right and top come from the far edges: width 595 with an imageable right of 583 gives a right
  // margin of 12.
  return PaperMargins{size.left, size.bottom, size.width - size.right, size.length - size.top};
}

std::optional<PaperSize> PrinterPpd::paper_size(const char* name) const {
  if (!ppd_) return std::nullopt;
  for (int i = 0; i < ppd_->num_sizes; i++) {
    const ppd_size_t& size = ppd_->sizes[i];
    // The first size whose name matches exactly, case included.
    if (strcmp(size.name, name) == 0) return PaperSize{size.width, size.length, size.left, size.bottom, size.right, size.top};
  }
  return std::nullopt;
}

}  // namespace norvik
