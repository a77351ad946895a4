// The printer application against CUPS's own IPP test files, and its answers to bad input: a
// document format it does not list, a broken PDF, a damaged or cut raster.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "harness.h"
#include "printer_app_process.h"

namespace {

using apptest::PrinterApp;

// The documents of CUPS's test files (PDF, PostScript, JPEG, PWG raster samples), made once.
class PrinterAppConformance : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    docs_ = new harness::TempDir("norvik-ipptool-docs");
    auto r = harness::runProgram({"python3", apptest::test_file("make_ipptool_documents.py"), docs_->path(),
                                  harness::fixturePath("docs/sample-3page.ps")},
                                 "", {}, 300);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    try {
      app_ = new PrinterApp();
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
  }
  static void TearDownTestSuite() {
    delete app_;
    delete docs_;
  }

  void SetUp() override { ASSERT_NE(app_, nullptr) << "the printer application did not start"; }

  static std::string doc(const std::string& name) { return docs_->file(name); }

  static harness::TempDir* docs_;
  static PrinterApp* app_;
};

harness::TempDir* PrinterAppConformance::docs_ = nullptr;
PrinterApp* PrinterAppConformance::app_ = nullptr;

// The names of the failed tests of an ipptool -t report, each with its unmet expectations.
std::map<std::string, std::set<std::string>> failures(const std::string& report) {
  std::map<std::string, std::set<std::string>> out;
  std::istringstream lines(report);
  std::string line, current;
  const std::regex result(R"(^    (.*\S)\s+\[(PASS|FAIL|SKIP)\]$)");
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, m, result)) {
      current = m[2] == "FAIL" ? m[1].str() : "";
      if (!current.empty()) out[current];
    } else if (!current.empty() && line.find("EXPECTED:") != std::string::npos) {
      out[current].insert(line.substr(line.find("EXPECTED:")));
    }
  }
  return out;
}

// Each driver with its own kind of document for the tests that print $filename: a PDF for the
// PDF models, a JPEG for the raster models (which refuse PDF).
TEST_F(PrinterAppConformance, CupsIppTestFilesPassOnEveryDriver) {
  for (const std::string& driver : apptest::kDrivers) {
    SCOPED_TRACE(driver);
    const std::string printer = apptest::printer_name(driver);
    const std::string document = apptest::is_pdf_driver(driver) ? doc("document-a4.pdf") : doc("color.jpg");
    for (const char* suite : {"ipp-1.1.test", "ipp-2.0.test"}) {
      SCOPED_TRACE(suite);
      auto r = app_->ipptool({"-t", "-f", document}, app_->uri(printer), doc(suite));
      EXPECT_EQ(r.status, 0) << r.out << r.err;
      EXPECT_NE(r.out.find("[PASS]"), std::string::npos) << r.out;
      EXPECT_TRUE(failures(r.out).empty()) << r.out;
    }

    // IPP Everywhere: every test passes but one expectation PAPPL cannot meet: it implements no
    // "overrides" (per-page attributes), so the printer does not claim overrides-supported. The
    // run goes on past that failure (-I) so every later test is checked.
    auto r = app_->ipptool({"-I", "-t", "-f", document}, app_->uri(printer), doc("ipp-everywhere.test"));
    auto failed = failures(r.out);
    const std::string required = "PWG 5100.14 section 5.1/5.2 - Required Operations and Attributes";
    ASSERT_EQ(failed.size(), 1u) << r.out;
    ASSERT_EQ(failed.begin()->first, required) << r.out;
    EXPECT_EQ(failed.begin()->second, (std::set<std::string>{"EXPECTED: overrides-supported"})) << r.out;
    // The PWG raster samples of the model's resolutions and types were printed.
    for (const char* sample : {"Print onepage-a4 @ 600dpi, sgray-8 ", "Print document-a4 @ 300dpi, sgray-8 "})
      EXPECT_NE(r.out.find(sample), std::string::npos) << r.out;
    EXPECT_GE(std::count(r.out.begin(), r.out.end(), '\n'), 100) << r.out;
  }
  EXPECT_TRUE(app_->running()) << app_->log();
}

TEST_F(PrinterAppConformance, UnlistedFormatIsRefusedByTheRequest) {
  harness::writeFile(docs_->file("note.txt"), "A plain text note.\n");
  struct Case {
    std::string driver, file, format;
  };
  const std::vector<Case> cases = {
      {"norvik_c400_pdf", docs_->file("note.txt"), "text/plain"},
      {"norvik_m300_raster", docs_->file("note.txt"), "text/plain"},
      // The raster models take no PDF, and no model takes PostScript.
      {"norvik_c400_raster", doc("document-a4.pdf"), "application/pdf"},
      {"norvik_m300_pdf", doc("document-a4.ps"), "application/postscript"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver + " " + c.format);
    auto r = app_->ipptool({"-t", "-f", c.file, "-d", "format=" + c.format}, app_->uri(apptest::printer_name(c.driver)),
                           apptest::test_file("unsupported-format.test"));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(failures(r.out).empty()) << r.out;
  }
  EXPECT_TRUE(app_->running()) << app_->log();
}

// Every file below `dir` whose bytes contain `text`.
// Where an access code stands in `text` as a number of its own (no digit either side), with some
// text around it; empty when it does not. A code inside a longer number (a port such as 51907, an
// xref offset, a byte count) is no leak.
std::string code_in(const std::string& text, const std::string& code) {
  const auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  for (size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + 1)) {
    if ((at > 0 && digit(at - 1)) || (at + code.size() < text.size() && digit(at + code.size()))) continue;
    const size_t from = at > 200 ? at - 200 : 0;
    return text.substr(from, at - from + code.size() + 200);
  }
  return "";
}

std::vector<std::string> files_containing(const std::string& dir, const std::string& code) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec))
    if (entry.is_regular_file() && !code_in(harness::readFile(entry.path().string()), code).empty())
      found.push_back(entry.path().string());
  return found;
}

// job-password (PWG 5100.11) is private print with the client's access code: the device gets the
// model's private-print hold lines with the code, for Print-Job and for Create-Job with
// Send-Document, for a PDF, a JPEG (rendered by PAPPL) and a PWG raster (read inside the
// request). The code is taken once: the next job without one is not held. It shows in no job
// attribute (Get-Job-Attributes, Get-Jobs with all attributes), in neither log (at log level
// debug, where PAPPL logs every request attribute), in no file of the state or spool directory
// and on no page of the web interface.
TEST_F(PrinterAppConformance, JobPasswordHoldsTheJobUnderItsCode) {
  const std::string pwg = doc("pwg-raster-samples-300dpi/sgray-8/onepage-a4-sgray-8-300dpi.pwg");
  struct Case {
    std::string driver, file, format, code, eol;
  };
  const std::vector<Case> cases = {
      {"norvik_c400_raster", doc("color.jpg"), "image/jpeg", "8351", "\r\n"},
      {"norvik_m300_raster", pwg, "image/pwg-raster", "0427", "\r\n"},
      {"norvik_m300_pdf", doc("onepage-a4.pdf"), "application/pdf", "5190", "\n"},
  };
  harness::writeFile(docs_->file("plain-print.test"),
                     "{\n\tNAME \"Print-Job without job-password\"\n\tOPERATION Print-Job\n"
                     "\tGROUP operation-attributes-tag\n\tATTR charset attributes-charset utf-8\n"
                     "\tATTR naturalLanguage attributes-natural-language en\n\tATTR uri printer-uri $uri\n"
                     "\tATTR name requesting-user-name $user\n\tATTR name job-name $title\n"
                     "\tATTR mimeMediaType document-format $format\n\tFILE $filename\n\tSTATUS successful-ok\n}\n");
  harness::writeFile(docs_->file("all-jobs.test"),
                     "{\n\tNAME \"Get-Jobs, all attributes\"\n\tOPERATION Get-Jobs\n"
                     "\tGROUP operation-attributes-tag\n\tATTR charset attributes-charset utf-8\n"
                     "\tATTR naturalLanguage attributes-natural-language en\n\tATTR uri printer-uri $uri\n"
                     "\tATTR keyword which-jobs all\n\tATTR keyword requested-attributes all\n"
                     "\tSTATUS successful-ok\n}\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver + " " + c.format);
    const std::string printer = apptest::printer_name(c.driver);
    const PrinterApp::LogMark log_start = app_->log_mark();  // the earlier tests' log is not this case's
    const std::string title = printer + "-private", title2 = printer + "-private2", plain = printer + "-plain";
    auto r = app_->ipptool({"-t", "-f", c.file, "-d", "code=" + c.code, "-d", "format=" + c.format, "-d",
                            "title=" + title, "-d", "title2=" + title2},
                           app_->uri(printer), apptest::test_file("job-password.test"));
    EXPECT_EQ(r.status, 0) << r.out << r.err << app_->log();
    EXPECT_TRUE(failures(r.out).empty()) << r.out;
    r = app_->ipptool({"-f", c.file, "-d", "format=" + c.format, "-d", "title=" + plain}, app_->uri(printer),
                      docs_->file("plain-print.test"));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    r = app_->ipptool({"-t"}, app_->uri(printer), apptest::test_file("printer-idle.test"), 300);
    EXPECT_EQ(r.status, 0) << r.out;

    const std::string hold = "@PJL SET HOLD=ON" + c.eol + "@PJL SET HOLDTYPE=PRIVATE" + c.eol +
                             "@PJL SET HOLDKEY=\"" + c.code + "\"" + c.eol;
    for (const std::string& job : {title, title2}) {
      const std::string out = harness::readFile(app_->output_of(printer, job));
      EXPECT_NE(out.find(hold), std::string::npos) << job << "\n" << out.substr(0, out.find("@PJL ENTER"));
      EXPECT_EQ(out.find("HOLDKEY", out.find(hold) + hold.size()), std::string::npos) << job;  // once
    }
    const std::string out = harness::readFile(app_->output_of(printer, plain));
    EXPECT_EQ(out.find("HOLDKEY"), std::string::npos) << out.substr(0, out.find("@PJL ENTER"));
    EXPECT_EQ(out.find("HOLDTYPE=PRIVATE"), std::string::npos);

    r = app_->ipptool({"-t", "-v"}, app_->uri(printer), docs_->file("all-jobs.test"));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(title2), std::string::npos) << r.out;  // the jobs are listed
    EXPECT_EQ(code_in(r.out, c.code), "");
    EXPECT_EQ(r.out.find("job-password"), std::string::npos) << r.out;
    for (const std::string& page : {"/" + printer, "/" + printer + "/jobs", std::string("/jobs")}) {
      auto web = harness::runProgram({"curl", "-sS", "http://localhost:" + std::to_string(app_->port()) + page});
      EXPECT_EQ(web.status, 0) << page << web.err;
      EXPECT_EQ(code_in(web.out, c.code), "") << page;
    }
    EXPECT_EQ(code_in(app_->whole_log(log_start), c.code), "");
    EXPECT_EQ(files_containing(app_->state_dir(), c.code), std::vector<std::string>{});
    EXPECT_EQ(files_containing(app_->spool_dir(), c.code), std::vector<std::string>{});
  }
  EXPECT_TRUE(app_->running()) << app_->log();
}

// A job-password that is no access code of the models (four digits, sent as it is) is refused
// by Validate-Job, Print-Job and Create-Job with client-error-attributes-or-values-not-supported,
// and no job is made: nothing is printed unheld.
TEST_F(PrinterAppConformance, BadJobPasswordIsRefused) {
  struct Case {
    std::string code, encryption;
  };
  const std::vector<Case> cases = {
      {"12a4", "none"}, {"12345", "none"}, {"123", "none"}, {"", "none"}, {"12 4", "none"},
      {"1234", "sha-256"},  // a hash of a code is no code the device can take
  };
  for (const std::string& driver : {std::string("norvik_c400_raster"), std::string("norvik_c400_pdf")}) {
    const std::string printer = apptest::printer_name(driver);
    const std::string file = apptest::is_pdf_driver(driver) ? doc("onepage-a4.pdf") : doc("color.jpg");
    const std::string format = apptest::is_pdf_driver(driver) ? "application/pdf" : "image/jpeg";
    auto idle = app_->ipptool({"-t"}, app_->uri(printer), apptest::test_file("printer-idle.test"), 300);
    EXPECT_EQ(idle.status, 0) << idle.out;
    const size_t printed = std::distance(std::filesystem::directory_iterator(app_->output_dir(printer)),
                                         std::filesystem::directory_iterator());
    for (const Case& c : cases) {
      SCOPED_TRACE(printer + " code \"" + c.code + "\" " + c.encryption);
      auto r = app_->ipptool({"-t", "-f", file, "-d", "code=" + c.code, "-d", "format=" + format, "-d",
                              "encryption=" + c.encryption},
                             app_->uri(printer), apptest::test_file("bad-job-password.test"));
      EXPECT_EQ(r.status, 0) << r.out << r.err;
      EXPECT_TRUE(failures(r.out).empty()) << r.out;
    }
    idle = app_->ipptool({"-t"}, app_->uri(printer), apptest::test_file("printer-idle.test"), 300);
    EXPECT_EQ(idle.status, 0) << idle.out;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app_->output_dir(printer)),
                            std::filesystem::directory_iterator()),
              static_cast<std::ptrdiff_t>(printed));
  }
  EXPECT_TRUE(app_->running()) << app_->log();
}

// A PWG raster file with one header field changed (big-endian, at its offset in the header).
std::string with_header_field(std::string raster, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; i++) raster[4 + offset + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
  return raster;
}

TEST_F(PrinterAppConformance, BrokenDocumentsEndTheirJobWithAMessage) {
  const std::string sample = harness::readFile(doc("pwg-raster-samples-300dpi/sgray-8/onepage-a4-sgray-8-300dpi.pwg"));
  harness::writeFile(docs_->file("not-a.pdf"), "%!PS-Adobe-3.0\nshowpage\n");
  harness::writeFile(docs_->file("cut.pwg"), sample.substr(0, 4 + 1796 + 20000));
  harness::writeFile(docs_->file("bad-depth.pwg"), with_header_field(sample, 384, 3));  // cupsBitsPerColor 3
  struct Case {
    std::string driver, broken, format, message, good, good_format;
    int timeout;
  };
  const std::vector<Case> cases = {
      {"norvik_c400_pdf", docs_->file("not-a.pdf"), "application/pdf",
       "/^The document is not a PDF file; nothing was sent to the printer\\.$/", doc("onepage-a4.pdf"),
       "application/pdf", 60},
      {"norvik_m300_raster", docs_->file("bad-depth.pwg"), "image/pwg-raster", "/^The document has no printable page\\.$/",
       doc("color.jpg"), "image/jpeg", 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver + " " + c.broken);
    auto r = app_->ipptool({"-t", "-T", std::to_string(c.timeout), "-d", "broken=" + c.broken, "-d",
                            "broken_format=" + c.format, "-d", "message=" + c.message, "-d", "good=" + c.good, "-d",
                            "good_format=" + c.good_format},
                           app_->uri(apptest::printer_name(c.driver)), apptest::test_file("broken-document.test"),
                           c.timeout * 3);
    EXPECT_EQ(r.status, 0) << r.out << r.err << app_->log();
    EXPECT_TRUE(failures(r.out).empty()) << r.out;
    EXPECT_TRUE(app_->running()) << app_->log();
  }

  // A raster cut inside its first page. PAPPL 1.3 reads a raster from the request as it comes:
  // it waits for the missing rows until its client time-out (60 s), then ends the page and the
  // job, and closes the connection without an answer to the Print-Job. The job still ends with
  // the message, and the printer prints the next job.
  const std::string printer = apptest::printer_name("norvik_c400_raster");
  harness::writeFile(docs_->file("cut-print.test"),
                     "{\n\tNAME \"Print-Job with a cut raster\"\n\tOPERATION Print-Job\n"
                     "\tGROUP operation-attributes-tag\n\tATTR charset attributes-charset utf-8\n"
                     "\tATTR naturalLanguage attributes-natural-language en\n\tATTR uri printer-uri $uri\n"
                     "\tATTR name requesting-user-name $user\n"
                     "\tATTR mimeMediaType document-format image/pwg-raster\n\tFILE $filename\n}\n");
  app_->ipptool({"-T", "90", "-f", docs_->file("cut.pwg")}, app_->uri(printer), docs_->file("cut-print.test"), 200);
  auto r = app_->ipptool({"-t", "-d", "message=/^Page 1 of the document is damaged or cut short; the job was stopped\\.$/",
                          "-d", "good=" + doc("color.jpg"), "-d", "good_format=image/jpeg"},
                         app_->uri(printer), apptest::test_file("last-job.test"), 200);
  EXPECT_EQ(r.status, 0) << r.out << r.err << app_->log();
  EXPECT_TRUE(failures(r.out).empty()) << r.out;
  EXPECT_TRUE(app_->running()) << app_->log();
}

}  // namespace
