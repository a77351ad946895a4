// libFuzzer target: a printer configuration file written by the panel's writer and read back by
// the filters' reader and by the panel's own parser, in a private directory, without running a
// filter. Input: the file's entries as Key=Value lines.
//
// Every entry of a usable key (not empty, valid UTF-8) whose value is a short valid UTF-8 text
// without NUL must come back as written, the first line of a key deciding, the same in the
// filters and in the panel; and a user box reaches the PostScript and PDF jobs as digits only.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "ConfigValues.h"
#include "fuzz_check.h"
#include "job_options.h"
#include "pdf_header.h"
#include "pdf_options.h"
#include "settings_file.h"
#include "user_config.h"

using namespace norvik;

namespace {

// A directory of the running account, not writable by others, as the trusted reader requires.
const std::string& private_directory() {
  static const std::string dir = [] {
    char name[] = "/tmp/norvik-config-fuzz-XXXXXX";
    if (!mkdtemp(name) || chmod(name, 0700) != 0) abort();
    return std::string(name);
  }();
  return dir;
}

bool valid_utf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = text[i];
    const size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 4;
    if (extra == 4 || extra > text.size() - i - 1) return false;
    for (size_t k = 1; k <= extra; k++)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

bool only_digits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SettingEntries entries;
  std::map<std::string, std::string> first;  // the value each key must read back as
  size_t start = 0;
  while (start < text.size() && entries.size() < 256) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const size_t eq = line.find('=');
    std::string key(line.substr(0, eq));
    std::string value(eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1));
    if (!key.empty()) {
      first.emplace(key, value);
      entries.emplace_back(std::move(key), std::move(value));
    }
    start = end + 1;
  }

  const std::string path = private_directory() + "/Fuzz.cfg";
  FUZZ_CHECK(write_printer_config(path, entries), "the writer failed in the user's own directory");
  const struct passwd* pw = getpwuid(geteuid());
  if (!pw) abort();
  UserFileRead status;
  const UserConfig filters = UserConfig::read(path, pw->pw_name, &status);
  FUZZ_CHECK(status == UserFileRead::Read, "the filters' reader refused what the panel wrote");
  std::string bytes;
  FUZZ_CHECK(read_trusted_user_file(path, pw->pw_name, bytes) == UserFileRead::Read, "file not readable");
  const ConfigValues panel = ConfigValues::parse(QByteArray::fromStdString(bytes));

  for (const auto& [key, value] : first) {
    if (key.size() > 64 || key[0] == '=' || !valid_utf8(key) || key.find('\0') != std::string::npos) continue;
    if (value.empty() || value.size() > 255 || !valid_utf8(value) || value.find('\0') != std::string::npos) continue;
    FUZZ_CHECK(filters.get(key) == value, "the filters read another value than was written");
    FUZZ_CHECK(panel.value(QString::fromStdString(key)).toStdString() == value,
               "the panel reads another value than was written");
  }

  // A user box goes to the device as a number, whatever the file says.
  if (auto box = ps::user_box(filters)) FUZZ_CHECK(only_digits(*box), "PostScript user box that is not digits");
  pdf::PdfJob job = pdf::pdf_job_new(JobArgs{"FuzzQueue", "3", pw->pw_name, "Fuzz", "1", ""}, "Norvik C400 MFP");
  pdf::pdf_read_user_config(job, filters);
  const std::string header = pdf::pdf_build_header(job, "");
  static const std::string kBox = "@PJL SET KUSERBOXID=\"";
  if (size_t at = header.find(kBox); at != std::string::npos) {
    const size_t from = at + kBox.size();
    FUZZ_CHECK(only_digits(std::string_view(header).substr(from, header.find('"', from) - from)),
               "PDF user box that is not digits");
  }
  return 0;
}
