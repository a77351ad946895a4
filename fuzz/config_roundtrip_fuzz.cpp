// libFuzzer target: a printer configuration file as the panel's writer makes it, read back by the
// filters' reader and by the panel's own parser, in memory, without running a filter. Input: the
// file's entries as Key=Value lines.
//
// Every entry of a usable key (short, without control characters) whose value is a short text
// without control characters must come back as written, the first line of a key deciding, in
// the filters and, for UTF-8 texts, the same in the panel; and a user box reaches the PostScript
// and PDF jobs as digits only.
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

// Text that Qt's UTF-8 decoder takes as it is (the panel reads the file through it).
bool qt_utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size())).toUtf8().toStdString() == text;
}

// Line breaks and other control characters are kept out of the file by the writer (they would
// start a new line), so only texts without them come back as written.
bool plain_text(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return false;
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

  const std::string text_written = printer_config_text(entries);
  const UserConfig filters = UserConfig::parse(text_written);
  const ConfigValues panel = ConfigValues::parse(QByteArray::fromStdString(text_written));

  for (const auto& [key, value] : first) {
    if (key.size() > 64 || key[0] == '=' || !plain_text(key)) continue;
    if (value.empty() || value.size() > 255 || !plain_text(value)) continue;
    FUZZ_CHECK(filters.get(key) == value, "the filters read another value than was written");
    if (qt_utf8(key) && qt_utf8(value))
      FUZZ_CHECK(panel.value(QString::fromStdString(key)).toStdString() == value,
                 "the panel reads another value than was written");
  }

  // A user box goes to the device as a number, whatever the file says.
  if (auto box = ps::user_box(filters)) FUZZ_CHECK(only_digits(*box), "PostScript user box that is not digits");
  pdf::PdfJob job = pdf::pdf_job_new(JobArgs{"FuzzQueue", "3", "fuzzuser", "Fuzz", "1", ""}, "Norvik C400 MFP");
  pdf::pdf_read_user_config(job, filters);
  const std::string header = pdf::pdf_build_header(job, "");
  static const std::string kBox = "\n@PJL SET KUSERBOXID=\"";
  if (size_t at = header.find(kBox); at != std::string::npos) {
    const size_t from = at + kBox.size();
    FUZZ_CHECK(only_digits(std::string_view(header).substr(from, header.find('"', from) - from)),
               "PDF user box that is not digits");
  }
  return 0;
}
