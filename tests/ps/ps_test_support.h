// Shared fixtures of the PostScript filter tests: a printer configuration file for the running
// account under the test data root, and one call that runs the output pass on a memory text.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document_pass.h"
#include "job_config.h"
#include "job_options.h"
#include "page_index.h"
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
    // As the helper makes it: group lp, so that a filter running as lp can read the file.
    mkdir(dir.c_str(), 0700);
    struct group* lp = getgrnam("lp");
    EXPECT_TRUE(lp && chown(dir.c_str(), geteuid(), lp->gr_gid) == 0);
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
    setenv("AUTH_USERNAME", args.user.c_str(), 1);  // a job whose user the scheduler authenticated
    job.job.title = args.title;
    job.job.user = args.user;
    ppd.open_file(fixture("ppd/norvik-c400-ps.ppd"));
  }

  // Runs the pass over `document` and returns what it wrote; what the pass learned is in `found`.
  std::string run(const std::string& document) {
    UserConfig config = load_job_config(args, DebugRuns::Ignored);
    if (job.job.page_comments == 0) {  // as the pre-scan counts them for the program
      LineReader scan(document);
      job.job.page_comments = ps_prescan(scan).page_comments;
    }
    // The page index, as the program notes it while spooling.
    LineReader index_scan(document);
    const PageIndex pages = index_pages(index_scan);
    DocumentContext context{job, args, options, config, ppd, ledgerline, has_policy ? &policy : nullptr,
                            use_page_index ? &pages : nullptr};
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
  bool use_page_index = true;
};

const std::string kUel = "\033%-12345X";

// A feature block as CUPS writes it into the setup section.
inline std::string feature(const std::string& keyword_choice, const std::string& code) {
  return "[{\n%%BeginFeature: *" + keyword_choice + "\n" + code + "\n%%EndFeature\n} stopped cleartomark\n";
}

// A document as CUPS's pstops writes it for a queue with a PJL header; `prolog` replaces the
// prolog's body, `page_labels` the "%%Page:" labels (page n is labelled by its ordinal when
// none are given).
inline std::string cups_document(const std::string& setup, int pages = 3, const std::string& jcl = "timestamp=off\n",
                                 const std::string& prolog = "/x 1 def\n", const std::vector<std::string>& page_labels = {}) {
  std::string doc = kUel + "@PJL\n@PJL JOB NAME = \"Quarterly report\" DISPLAY = \"7 alice Quarterly report\"\n"
                           "@PJL SET USERNAME = \"alice\"\n" + jcl + "@PJL ENTER LANGUAGE=POSTSCRIPT\n"
                           "%!PS-Adobe-3.0\n%%Title: doc title\n%%Creator: app\n%%For: (alice)\n%%Pages: (atend)\n"
                           "%%EndComments\n%%BeginProlog\n" + prolog + "%%EndProlog\n%%BeginSetup\n" + setup +
                    "%%EndSetup\n";
  for (int p = 1; p <= pages; p++) {
    std::string label = p <= static_cast<int>(page_labels.size()) ? page_labels[p - 1] : std::to_string(p);
    doc += "%%Page: " + label + " " + std::to_string(p) + "\n(page) pop\nshowpage\n%%PageTrailer\n";
  }
  doc += "%%Trailer\n%%Pages: " + std::to_string(pages) + "\n%%EOF\n" + kUel + "@PJL EOJ\n" + kUel;
  return doc;
}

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
