// libFuzzer target: the PDF filter's PJL header, built in memory from the three texts a job
// brings (the PPD's default choices, the job's option text, the user's printer configuration
// file) and the title and copies arguments. Input: one byte of switches, then the texts
// separated by NUL bytes: PPD defaults (Keyword=Choice lines), options, configuration, title.
//
// Whatever the texts, the header must stay a PJL header the device reads as the design of the
// job: one escape byte (the job start), every line a "@PJL" line of at most 255 bytes, within
// the header budget, ending with the language switch; and a cut never splits a UTF-8
// character of input that was valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "pdf_header.h"
#include "pdf_options.h"
#include "user_config.h"

using namespace norvik;

namespace {

std::vector<std::string_view> split(std::string_view text, char separator, size_t parts) {
  std::vector<std::string_view> out;
  while (out.size() + 1 < parts) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    out.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  out.push_back(text);
  out.resize(parts);
  return out;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t bits = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<std::string_view> parts = split(rest, '\0', 4);

  std::vector<std::pair<std::string, std::string>> defaults;
  for (std::string_view line : split(parts[0], '\n', 64)) {
    const size_t eq = line.find('=');
    if (eq != std::string_view::npos) defaults.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  const std::string copies = bits & 1 ? "3" : bits & 2 ? "0" : "1";
  const JobArgs args{"FuzzQueue", "11", "fuzzuser", std::string(parts[3]), copies, std::string(parts[1])};

  pdf::PdfJob job = pdf::pdf_job_new(args, "Norvik C400 MFP");
  pdf::pdf_apply_ppd_defaults(job, defaults);
  pdf::pdf_parse_options(job, args.options);
  pdf::pdf_read_user_config(job, UserConfig::parse(parts[2]));
  const std::string date = bits & 4 ? "261214 023400" : "";
  const std::string header = pdf::pdf_build_header(job, date);

  static const std::string kStart = "\033%-12345X@PJL\n";
  FUZZ_CHECK(header.size() < pdf::kHeaderBudget, "header over its budget");
  FUZZ_CHECK(header.compare(0, kStart.size(), kStart) == 0, "header does not start with the job start");
  FUZZ_CHECK(header.find('\033', 1) == std::string::npos, "escape byte after the job start");
  static const std::string kEnd = "@PJL ENTER LANGUAGE=PDF\n";
  FUZZ_CHECK(header.size() >= kEnd.size() && header.compare(header.size() - kEnd.size(), kEnd.size(), kEnd) == 0,
             "header does not end with the language switch");

  // The device login lines carry decrypted stored values: any bytes a garbled stored text
  // decrypts to, so only the other lines are held to the input's UTF-8.
  const bool utf8_input = valid_utf8(rest);
  size_t start = kStart.size() - 5;  // the "@PJL\n" of the job start is the first line
  while (start < header.size()) {
    const size_t end = header.find('\n', start);
    FUZZ_CHECK(end != std::string::npos, "header line without a line feed");
    const std::string_view line(header.data() + start, end - start);
    FUZZ_CHECK(line.compare(0, 4, "@PJL") == 0, "header line that is not PJL");
    FUZZ_CHECK(line.size() + 1 <= pdf::kHeaderLineMax, "header line longer than 255 bytes");
    for (unsigned char c : line) FUZZ_CHECK(c >= 0x20 && c != 0x7F, "control character in a header line");
    const size_t quote = line.find('"');
    if (quote != std::string_view::npos)
      FUZZ_CHECK(line.back() == '"' && line.find('"', quote + 1) == line.size() - 1,
                 "quoted value that ends early or holds a quote");
    if (utf8_input && line.rfind("@PJL SET KLOGIN", 0) != 0)
      FUZZ_CHECK(valid_utf8(line), "a cut split a UTF-8 character");
    start = end + 1;
  }

  // The debug copy masks the secrets and holds no escape byte.
  FUZZ_CHECK(pdf::pdf_header_log_copy(header).find('\033') == std::string::npos, "escape byte in the debug copy");
  return 0;
}
