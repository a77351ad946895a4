// The CUPS option list of a job, owned for the run and freed on every exit path.
#pragma once

#include <cups/cups.h>

#include <string>

namespace norvik::ps {

class OptionList {
 public:
  OptionList() = default;
  explicit OptionList(const std::string& text) { parse(text); }
  ~OptionList() { cupsFreeOptions(count_, options_); }
  OptionList(const OptionList&) = delete;
  OptionList& operator=(const OptionList&) = delete;

  // Replaces the list by the options of `text`.
  void parse(const std::string& text) {
    cupsFreeOptions(count_, options_);
    count_ = 0;
    options_ = nullptr;
    count_ = cupsParseOptions(text.c_str(), count_, &options_);
  }
  void add(const std::string& name, const std::string& value) {
    count_ = cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
  }
  // The value of `name`, or nullptr.
  const char* get(const char* name) const { return cupsGetOption(name, count_, options_); }
  bool has(const char* name) const { return get(name) != nullptr; }

  int count() const { return count_; }
  cups_option_t* data() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

}  // namespace norvik::ps
