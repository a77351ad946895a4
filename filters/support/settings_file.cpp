/*
 * Reads and writes per-user key=value files. Every read opens the file through
 * open_trusted_user_file and scans it line by line with getline. Every write builds the whole new
 * text in memory, writes it to a temporary file, syncs it and renames it over the target.
 * read_printer_setting joins job_config_path and job_config_user, so a debug run takes both the
 * path and the owning user from the environment.
 */
#include "settings_file.h"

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

// Used with FilePtr so the file is closed on every return path of the readers.
struct FileCloser {
  void operator()(FILE* f) const { fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// getline allocates and grows this buffer itself; the destructor frees it once for the whole loop,
// including when the loop returns early.
struct LineBuffer {
  char* data = nullptr;
  size_t capacity = 0;
  ~LineBuffer() { free(data); }
};

bool is_debug_run(const JobArgs& args) {
  return args.printer.empty() || args.printer.find("./norfilter_pcl") != std::string::npos;
}

// "/etc/cups/ppd/Office.ppd" gives "Office".
std::string printer_from_ppd_path(const char* ppd) {
  std::string name = ppd ? ppd : "";
  auto slash = name.rfind('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  // Cut at the first dot after the last slash, so "/x/Office.A4.ppd" gives "Office". A null PPD
  // gives an empty name.
  auto dot = name.find('.');
  if (dot != std::string::npos) name = name.substr(0, dot);
  return name;
}

// Writes `data` completely to `fd`.
bool write_all(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    // A short write advances `done`, and the loop continues from the first byte not yet written.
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

std::string job_config_user(const JobArgs& args) {
  if (is_debug_run(args)) {
    const char* user = getenv("USER");
    return user ? user : "";
  }
  return args.user;
}

std::optional<std::string> job_config_path(const JobArgs& args) {
  if (is_debug_run(args)) {
    const char* ppd = getenv("PPD");
    fprintf(stderr, "PPD: %s\n", ppd ? ppd : "(null)");
    return printer_config_path(job_config_user(args), printer_from_ppd_path(ppd));
  }
  return printer_config_path(args.user, args.printer);
}

std::optional<std::string> read_setting_from_file(const std::string& path, const std::string& user,
                                                  const std::string& key) {
  FilePtr file(open_trusted_user_file(path, user));
  if (!file) return std::nullopt;

  LineBuffer line;
  ssize_t length;
  while ((length = getline(&line.data, &line.capacity, file.get())) > 0) {
    // Leading "=" signs are skipped, so the line "==Mode=1" is read as key "Mode" with value "1".
    const char* start = line.data;
    while (*start == '=') start++;
    const char* eq = strchr(start, '=');
    if (!eq) continue;
    // The lengths must be equal, so the key "Mode" does not match the line "ModeX=1".
    if (static_cast<size_t>(eq - start) != key.size() || strncmp(start, key.data(), key.size()) != 0) continue;
    // The length comes from getline's count, not strlen, so the value runs to the end of the line.
    std::string value(eq + 1, static_cast<size_t>(line.data + length - (eq + 1)));
    if (!value.empty() && value.back() == '\n') value.pop_back();
    // The first matching line decides even when its value is empty; later lines with the same key
    // are not consulted.
    if (value.empty()) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

std::optional<std::string> read_printer_setting(const JobArgs& args, const std::string& key) {
  auto path = job_config_path(args);
  if (!path) return std::nullopt;
  return read_setting_from_file(*path, job_config_user(args), key);
}

bool read_usage_consent(const std::string& user) {
  auto path = settings_file_path(user);
  if (!path) return false;
  FilePtr file(open_trusted_user_file(*path, user));
  if (!file) return false;

  bool consent = false;
  LineBuffer line;
  while (getline(&line.data, &line.capacity, file.get()) > 0) {
    if (strcmp(line.data, "Telemetry=True\n") == 0) consent = true;
    else if (strcmp(line.data, "Telemetry=False\n") == 0) consent = false;
  }
  return consent;
}

bool write_printer_config(const std::string& path, const SettingEntries& entries) {
  std::string text;
  for (const auto& [key, value] : entries) {
    // Such keys could not be read back as written, so they are left out rather than corrupting the
    // file.
    if (key.empty() || key.find_first_of("=\n\r") != std::string::npos) continue;
    text += key + "=" + one_line(value) + "\n";
  }

  std::string temp = path + ".XXXXXX";
  // mkstemp creates the file with mode 0600. Keeping it in the same directory makes the rename
  // replace the old file in one step.
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  // fsync comes before the rename, so the new name never points at unwritten data.
  bool ok = fchmod(fd, 0640) == 0 && write_all(fd, text) && fsync(fd) == 0;
  // close runs even after an earlier failure, so the descriptor is always released.
  ok = close(fd) == 0 && ok;
  if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

bool update_settings_key(const std::string& settings_path, const std::string& key, const std::string& value) {
  FilePtr in(fopen(settings_path.c_str(), "r"));
  if (!in) return false;

  std::string temp = directory_of(settings_path) + "/Settings_tmp";
  // The fixed name means O_TRUNC discards any leftover from an earlier run. O_NOFOLLOW makes the
  // open fail when the name is a symbolic link.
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
    // Every matching line is replaced, so two "Telemetry=" lines both become the new line.
    if (current.compare(0, key.size() + 1, key + "=") == 0) {
      text += new_line;
      replaced = true;
    } else {
      text += current;
    }
  }
  if (!replaced) {
    // Without this, the appended entry would join a final line that has no line feed.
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
