/*
 * Finds one key's value in the raw option text: a whole-word "key=" search, then a copy up to the
 * next unescaped blank with escapes undone.
 */
#include "raw_option.h"

#include "safe_text.h"

namespace norvik::pcl {

std::string find_raw_option(std::string_view options, std::string_view key, size_t capacity) {
  // The key must be a whole word: "JobName=" is not found inside "XJobName=".
  size_t at = 0;
  for (;;) {
    at = options.find(key, at);
    if (at == std::string_view::npos) return "";
    const bool word_start = at == 0 || options[at - 1] == ' ' || options[at - 1] == '\t';
    const size_t after = at + key.size();
    if (word_start && after < options.size() && options[after] == '=') {
      at = after + 1;
      break;
    }
    // A match that is not a whole word moves the search on by one byte only, so a later real
    // "key=" is still found.
    at++;
  }
  std::string value;
  for (size_t i = at; i < options.size(); i++) {
    char c = options[i];
    if (c == ' ' || c == '\t') break;
    if (c == '\\') {
      // A backslash at the very end of the text ends the value without adding anything.
      if (++i >= options.size()) break;
      c = options[i];
    }
    value += c;
  }
  return capacity == 0 ? "" : utf8_prefix(value, capacity - 1);
}

}  // namespace norvik::pcl
