#include "system_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>

namespace norvik {

const char* system_settings_path() { return NORVIK_SYSTEM_CONFIG; }

const char* data_root() { return NORVIK_DATA_ROOT; }

namespace {

struct LoadedSettings {
  std::map<std::string, std::string> values;
  bool unreadable = false;  // the file is there, but this process may not read it
};

// Loads all key=value lines of the file; the key is the text before the first "=".
LoadedSettings load_settings() {
  LoadedSettings loaded;
  auto& values = loaded.values;
  // Opened once to tell a missing file (defaults) from one this process may not read.
  int fd = open(system_settings_path(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    loaded.unreadable = errno != ENOENT;
    return loaded;
  }
  close(fd);
  std::ifstream in(system_settings_path());
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    values.emplace(line.substr(0, eq), line.substr(eq + 1));
  }
  return loaded;
}

const LoadedSettings& settings() {
  static const LoadedSettings loaded = load_settings();
  return loaded;
}

}  // namespace

std::string system_setting(const std::string& key, const std::string& fallback) {
  const auto& values = settings().values;
  auto it = values.find(key);
  if (it == values.end() || it->second.empty()) return fallback;
  return it->second;
}

bool system_settings_unreadable() { return settings().unreadable; }

}  // namespace norvik
