// Shared fixtures of the PostScript filter tests: a printer configuration file for the running
// account under the test data root, and one call that runs the output pass on a memory text.
#pragma once

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "document_pass.h"
#include "job_config.h"
#include "system_settings.h"

namespace norvik::ps::testing {

inline std::string current_user() {
  struct passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_name : "";
}

inline std::string fixture(const std::string& relative) { return std::string(NORVIK_FIXTURES) + "/" + relative; }

// Writes <data root>/<user>/<printer>.cfg (owner-only writable, as the panel writes it) and
// removes it again at the end of the test.
class ConfigFile {
 public:
  ConfigFile(const std::string& printer, const std::string& text) {
    std::string dir = std::string(data_root()) + "/" + current_user();
    EXPECT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
    chmod(dir.c_str(), 02750);
    path_ = dir + "/" + printer + ".cfg";
    std::ofstream(path_, std::ios::trunc) << text;
    chmod(path_.c_str(), 0640);
  }
  ~ConfigFile() { unlink(path_.c_str()); }

 private:
  std::string path_;
};

// Everything the output pass reads, with defaults for a one-sided monochrome job of the
// running user on printer `printer` with the colour PostScript test PPD.
struct PassInput {
  explicit PassInput(const std::string& printer = "UnitPrinter")
      : args{printer, "7", current_user(), "Quarterly report", "2", ""} {
    job.job.title = args.title;
    job.job.user = args.user;
    ppd.open_file(fixture("ppd/norvik-c400-ps.ppd"));
  }

  // Runs the pass over `document` and returns what it wrote; what the pass learned is in `found`.
  std::string run(const std::string& document) {
    UserConfig config = load_job_config(args, DebugRuns::Ignored);
    DocumentContext context{job, args, options, config, ppd, ledgerline, has_policy ? &policy : nullptr};
    LineReader reader(document);
    Output out;
    found = write_document(context, reader, out);
    return out.text();
  }

  PsJob job;
  JobArgs args;
  OptionList options;
  PrinterPpd ppd;
  PassFindings found;
  LedgerlineSettings ledgerline;
  LedgerlinePolicy policy;
  bool has_policy = false;
};

// The text between the first occurrence of `from` and the following `to` (both included).
inline std::string section(const std::string& text, const std::string& from, const std::string& to) {
  size_t a = text.find(from);
  if (a == std::string::npos) return "";
  size_t b = text.find(to, a);
  return text.substr(a, b == std::string::npos ? std::string::npos : b + to.size() - a);
}

inline size_t count_of(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) n++;
  return n;
}

}  // namespace norvik::ps::testing
