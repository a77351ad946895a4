// A per-user key=value file (printer configuration or Settings) read once into memory, so a
// job looks up its keys without opening the file again.
//
// Line format: the key is the text before the first "=" (leading "=" characters are skipped),
// the value everything after it up to the line feed, so a value may contain "="; no quoting,
// comments or trimming. The first line of a key counts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "user_files.h"

namespace norvik {

class UserConfig {
 public:
  UserConfig() = default;

  // Reads `path` under the ownership rule of user_files.h. A missing, untrusted or too large
  // file gives an empty record; `status` (when given) tells which.
  static UserConfig read(const std::string& path, const std::string& user, UserFileRead* status = nullptr);
  // Parses a file's text.
  static UserConfig parse(std::string_view text);

  // The value of `key` (exact, case-sensitive); absent when no line has it or its value is empty.
  std::optional<std::string> get(std::string_view key) const;
  bool has(std::string_view key) const { return get(key).has_value(); }
  bool empty() const { return values_.empty(); }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace norvik
