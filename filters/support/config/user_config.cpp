/*
 * Reads a per-user key=value file once and keeps its entries in a map for later lookups. read
 * applies the ownership check from read_trusted_user_file, reports its result through `status`
 * when one is given, and passes only fully read text to parse.
 */
#include "user_config.h"

namespace norvik {

UserConfig UserConfig::read(const std::string& path, const std::string& user, UserFileRead* status) {
  std::string text;
  UserFileRead result = read_trusted_user_file(path, user, text);
  if (status) *status = result;
  // A missing, untrusted or too large file gives an empty record, so get answers nothing for every
  // key.
  return result == UserFileRead::Read ? parse(text) : UserConfig();
}

UserConfig UserConfig::parse(std::string_view text) {
  UserConfig config;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    // Leading "=" characters are skipped, so "==a=b" gives key "a" and value "b"; a line of only
    // "=" is dropped.
    size_t start = line.find_first_not_of('=');
    if (start == std::string_view::npos) continue;
    line.remove_prefix(start);
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    // emplace keeps the first line of a key.
    config.values_.emplace(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
  }
  return config;
}

std::optional<std::string> UserConfig::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.empty()) return std::nullopt;
  return it->second;
}

}  // namespace norvik
