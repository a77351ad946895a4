#include "system_settings.h"

#include <fstream>
#include <map>

namespace norvik {

const char* system_settings_path() { return NORVIK_SYSTEM_CONFIG; }

const char* data_root() { return NORVIK_DATA_ROOT; }

// Loads all key=value lines of the file; the key is the text before the first "=".
static std::map<std::string, std::string> load_settings() {
  std::map<std::string, std::string> values;
  std::ifstream in(system_settings_path());
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    values.emplace(line.substr(0, eq), line.substr(eq + 1));
  }
  return values;
}

std::string system_setting(const std::string& key, const std::string& fallback) {
  static const std::map<std::string, std::string> values = load_settings();
  auto it = values.find(key);
  if (it == values.end() || it->second.empty()) return fallback;
  return it->second;
}

}  // namespace norvik
