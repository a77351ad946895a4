#include "settings_file.h"

#include "user_config.h"
#include "user_files.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace norvik {

namespace {

// A descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Writes `data` completely to `fd`.
bool write_all(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads the whole file behind `fd`.
bool read_all(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<size_t>(n));
  }
}

// A line feed inside a value would start a new key on reading; keep each entry on one line.
std::string one_line(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

std::string random_hex(size_t bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  unsigned char b[32] = {};
  if (bytes > sizeof b) bytes = sizeof b;
  size_t got = 0;
  while (got < bytes) {
    ssize_t n = getrandom(b + got, bytes - got, 0);
    if (n > 0) got += static_cast<size_t>(n);
    else if (errno != EINTR) abort();  // the kernel's random source is always there on Linux >= 3.17
  }
  for (size_t i = 0; i < bytes; i++) {
    hex += digits[b[i] >> 4];
    hex += digits[b[i] & 15];
  }
  return hex;
}

// The writer's own directory of `path`: the panel writes only into a directory of the running
// account that nobody else may change, opened without following a link; every file operation
// is then made relative to it.
int open_own_directory(const std::string& path) { return open_trusted_directory(path_directory(path), geteuid()); }

// Writes `text` to `temp` in `dir` (created, never through a link, mode 0640) and renames it
// over `name`. Nothing is left behind on failure.
bool replace_file_at(int dir, const std::string& temp, const std::string& name, const std::string& text, bool exclusive) {
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
  int fd = openat(dir, temp.c_str(), flags, 0640);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && fchmod(fd, 0640) == 0 &&
            ftruncate(fd, 0) == 0 && write_all(fd, text) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok && renameat(dir, temp.c_str(), dir, name.c_str()) == 0) return true;
  unlinkat(dir, temp.c_str(), 0);
  return false;
}

// The text of our own file `name` in `dir`; false when it is missing, not a regular file of
// ours, or unreadable.
bool read_own_file(int dir, const std::string& name, std::string& text) {
  struct stat st;
  Fd fd(open_trusted_file(dir, name, geteuid(), &st));
  return fd.ok() && read_all(fd.get(), text);
}

bool is_client_id(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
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

std::string new_usage_client_id() { return random_hex(16); }

std::optional<std::string> read_usage_client_id(const std::string& user) {
  auto path = settings_file_path(user);
  if (!path) return std::nullopt;
  auto id = UserConfig::read(*path, user).get(kUsageClientIdKey);
  if (!id || !is_client_id(*id)) return std::nullopt;
  return id;
}

bool write_usage_consent(const std::string& settings_path, bool consent) {
  const std::string value = consent ? "True" : "False";
  std::string text;
  {
    Fd dir(open_own_directory(settings_path));
    if (!dir.ok()) return false;
    struct stat st;
    if (fstatat(dir.get(), path_name(settings_path).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
      return write_printer_config(settings_path, {{"Telemetry", value}, {kUsageClientIdKey, new_usage_client_id()}});
  }
  if (!update_settings_key(settings_path, "Telemetry", value)) return false;
  Fd dir(open_own_directory(settings_path));
  if (!dir.ok() || !read_own_file(dir.get(), path_name(settings_path), text)) return false;
  if (is_client_id(UserConfig::parse(text).get(kUsageClientIdKey).value_or(""))) return true;
  return update_settings_key(settings_path, kUsageClientIdKey, new_usage_client_id());
}

std::string printer_config_text(const SettingEntries& entries) {
  std::string text;
  for (const auto& [key, value] : entries) {
    if (key.empty() || key.find_first_of("=\n\r") != std::string::npos) continue;
    text += key + "=" + one_line(value) + "\n";
  }
  return text;
}

bool write_printer_config(const std::string& path, const SettingEntries& entries) {
  const std::string text = printer_config_text(entries);
  Fd dir(open_own_directory(path));
  if (!dir.ok()) return false;
  const std::string name = path_name(path);
  for (int attempt = 0; attempt < 10; attempt++) {
    const std::string temp = name + "." + random_hex(3);
    if (replace_file_at(dir.get(), temp, name, text, true)) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

bool write_profile_file(const std::string& path, const std::vector<std::string>& header,
                        const SettingEntries& entries) {
  std::string text;
  for (const std::string& line : header) {
    if (line.find_first_of("\n\r") != std::string::npos) return false;
    text += line + "\n";
  }
  text += printer_config_text(entries);
  Fd dir(open_own_directory(path));
  if (!dir.ok()) return false;
  const std::string name = path_name(path);
  for (int attempt = 0; attempt < 10; attempt++) {
    if (replace_file_at(dir.get(), name + "." + random_hex(3), name, text, true)) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

bool write_new_user_file(const std::string& path, const std::string& text) {
  Fd dir(open_own_directory(path));
  if (!dir.ok()) return false;
  const std::string name = path_name(path);
  for (int attempt = 0; attempt < 10; attempt++) {
    const std::string temp = name + "." + random_hex(3);
    Fd fd(openat(dir.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0640));
    if (!fd.ok()) {
      if (errno == EEXIST) continue;
      return false;
    }
    bool ok = fchmod(fd.get(), 0640) == 0 && write_all(fd.get(), text) && fsync(fd.get()) == 0;
    // A hard link fails when the name exists (unlike rename, which would replace it); the
    // temporary name then goes, leaving the new name as the only one.
    ok = ok && linkat(dir.get(), temp.c_str(), dir.get(), name.c_str(), 0) == 0;
    const int saved = errno;
    unlinkat(dir.get(), temp.c_str(), 0);
    errno = saved;
    return ok;
  }
  return false;
}

bool update_settings_keys(const std::string& settings_path, const SettingEntries& entries) {
  Fd dir(open_own_directory(settings_path));
  if (!dir.ok()) return false;
  std::string old_text;
  struct stat st;
  const bool exists = fstatat(dir.get(), path_name(settings_path).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (exists && !read_own_file(dir.get(), path_name(settings_path), old_text)) return false;

  // A line belongs to a key when the text before its first "=" is the key. The first line of a
  // key takes the new value; further lines of that key go.
  std::vector<bool> written(entries.size(), false);
  std::string text;
  std::string_view rest = old_text;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view current = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
    rest.remove_prefix(current.size());
    bool matched = false;
    for (size_t i = 0; i < entries.size() && !matched; i++) {
      const std::string& key = entries[i].first;
      if (current.compare(0, key.size() + 1, key + "=") != 0) continue;
      matched = true;
      if (!written[i]) text += key + "=" + one_line(entries[i].second) + "\n";
      written[i] = true;
    }
    if (!matched) text += current;
  }
  for (size_t i = 0; i < entries.size(); i++) {
    if (written[i]) continue;
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += entries[i].first + "=" + one_line(entries[i].second) + "\n";
  }
  return replace_file_at(dir.get(), "Settings_tmp", path_name(settings_path), text, false);
}

bool update_settings_key(const std::string& settings_path, const std::string& key, const std::string& value) {
  Fd dir(open_own_directory(settings_path));
  if (!dir.ok()) return false;
  std::string old_text;
  if (!read_own_file(dir.get(), path_name(settings_path), old_text)) return false;  // never creates the file
  return update_settings_keys(settings_path, {{key, value}});
}

}  // namespace norvik
