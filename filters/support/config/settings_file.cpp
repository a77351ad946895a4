#include "settings_file.h"

#include "user_config.h"
#include "user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace norvik {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

struct LineBuffer {
  char* data = nullptr;
  size_t capacity = 0;
  ~LineBuffer() { free(data); }
};

// Writes `data` completely to `fd`.
bool write_all(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A line feed inside a value would start a new key on reading; keep each entry on one line.
std::string one_line(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string directory_of(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

std::optional<std::string> read_setting_from_file(const std::string& path, const std::string& user,
                                                  const std::string& key) {
  return UserConfig::read(path, user).get(key);
}

bool read_usage_consent(const std::string& user) {
  auto path = settings_file_path(user);
  if (!path) return false;
  std::string text;
  if (read_trusted_user_file(*path, user, text) != UserFileRead::Read) return false;

  // Only whole lines count: a last line without a line feed never matches.
  bool consent = false;
  std::string_view rest = text;
  for (size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
    std::string_view line = rest.substr(0, end);
    if (line == "Telemetry=True") consent = true;
    else if (line == "Telemetry=False") consent = false;
  }
  return consent;
}

bool write_printer_config(const std::string& path, const SettingEntries& entries) {
  std::string text;
  for (const auto& [key, value] : entries) {
    if (key.empty() || key.find_first_of("=\n\r") != std::string::npos) continue;
    text += key + "=" + one_line(value) + "\n";
  }

  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = fchmod(fd, 0640) == 0 && write_all(fd, text) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

bool update_settings_key(const std::string& settings_path, const std::string& key, const std::string& value) {
  FilePtr in(fopen(settings_path.c_str(), "r"));
  if (!in) return false;

  std::string temp = directory_of(settings_path) + "/Settings_tmp";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0640);
  if (fd < 0) return false;

  // A line belongs to the key when the text before its first "=" is the key.
  const std::string new_line = key + "=" + one_line(value) + "\n";
  std::string text;
  bool replaced = false;
  LineBuffer line;
  ssize_t length;
  while ((length = getline(&line.data, &line.capacity, in.get())) > 0) {
    std::string current(line.data, static_cast<size_t>(length));
    if (current.compare(0, key.size() + 1, key + "=") == 0) {
      text += new_line;
      replaced = true;
    } else {
      text += current;
    }
  }
  if (!replaced) {
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += new_line;
  }

  bool ok = fchmod(fd, 0640) == 0 && write_all(fd, text) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok && rename(temp.c_str(), settings_path.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

}  // namespace norvik
