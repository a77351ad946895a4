// The CUPS option list of a job, owned for the run and freed on every exit path.
#pragma once

#include <cups/cups.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norvik {

class OptionList {
 public:
  OptionList() = default;
  // Parses an option text with CUPS's own parser, which honours the quoting and backslash
  // escapes the scheduler writes ("JobName=My\ Report" is one value).
  explicit OptionList(const std::string& text) { count_ = cupsParseOptions(text.c_str(), 0, &options_); }
  ~OptionList() { cupsFreeOptions(count_, options_); }
  OptionList(const OptionList& other) {
    for (int i = 0; i < other.count_; i++) add(other.options_[i].name, other.options_[i].value);
  }
  OptionList& operator=(const OptionList&) = delete;

  // Adds `name` or replaces its value.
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

}  // namespace norvik
