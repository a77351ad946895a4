// The same document through the private scheduler twice: to the printer application as a
// driverless queue (lpadmin -m everywhere) and to the model's PPD-based queue. The device
// streams agree for a table of option sets: the PJL job header and the PDF between the PJL lines;
// for the raster models the job header, the job's commands, each page's size and set-up and the
// trailer of the decoded PCL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "harness.h"
#include "pcl_decoder.h"
#include "printer_app_process.h"
#include "raster_pages.h"

namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

// One option set as the driverless queue names it (IPP attributes, or the choices of the PPD
// CUPS made from the printer's attributes, as a user picks them) and as the model's PPD names it.
struct OptionSet {
  const char* name;
  Options ipp;
  Options ppd;
};

// Letter pages: CUPS gives a driverless queue the PWG size of A4 (595.28 x 841.89 points) and a
// PPD queue the PPD's (595 x 842), so A4 pages are laid out a fraction of a point apart before
// any driver sees them; Letter is the same on both.
const std::vector<OptionSet> kOptionSets = {
    {"defaults", {{"media", "na_letter_8.5x11in"}}, {{"PageSize", "Letter"}}},
    {"two-sided, monochrome",
     {{"media", "na_letter_8.5x11in"}, {"sides", "two-sided-long-edge"}, {"print-color-mode", "monochrome"}},
     {{"PageSize", "Letter"}, {"Duplex", "DuplexNoTumble"}, {"ColorModel", "Gray"}}},
    {"short edge, tray 2, heavy paper",
     {{"media", "na_letter_8.5x11in"}, {"sides", "two-sided-short-edge"}, {"InputSlot", "Tray2"},
      {"MediaType", "StationeryHeavyweight"}},
     {{"PageSize", "Letter"}, {"Duplex", "DuplexTumble"}, {"InputSlot", "Tray2"}, {"MediaType", "Thick"}}},
    {"accounting code", {{"media", "na_letter_8.5x11in"}, {"job-account-id", "0042"}},
     {{"PageSize", "Letter"}, {"KmManagment", "MG0042"}}},
};

// The job name's date and time ("name 261214 113112") and the PDF's per-run ID change from
// one run to the next.
std::string without_run_marks(std::string text) {
  text = std::regex_replace(text, std::regex(R"re((JOB NAME=|EOJ NAME=)"([^"]*) \d{6} \d{6}")re"), "$1\"$2 <date>\"");
  text = std::regex_replace(text, std::regex(R"(/ID \[<[0-9a-f]+><[0-9a-f]+>\])"), "/ID [<id>]");
  return text;
}

// PJL header, then the PDF unchanged to its last %%EOF, then the end of job. The PPD queue's
// scheduler adds the PPD's own JCL end after the filter's.
void expect_same_pdf_stream(const std::string& app, const std::string& ppd) {
  const size_t app_pdf = app.find("%PDF-"), ppd_pdf = ppd.find("%PDF-");
  const size_t app_end = app.rfind("%%EOF"), ppd_end = ppd.rfind("%%EOF");
  ASSERT_NE(app_pdf, std::string::npos) << app;
  ASSERT_NE(ppd_pdf, std::string::npos) << ppd;
  ASSERT_NE(app_end, std::string::npos);
  ASSERT_NE(ppd_end, std::string::npos);
  EXPECT_EQ(without_run_marks(app.substr(0, app_pdf)), without_run_marks(ppd.substr(0, ppd_pdf)));
  EXPECT_EQ(without_run_marks(app.substr(app_pdf, app_end - app_pdf)),
            without_run_marks(ppd.substr(ppd_pdf, ppd_end - ppd_pdf)));
  // After the PDF: the filter's end of job. On the PPD queue pdftopdf has put the PPD's JCL end
  // behind the PDF first, which the filter copies with the document.
  const std::string app_trailer = app.substr(app_end + 6);
  ASSERT_GE(ppd.size(), app_trailer.size());
  EXPECT_EQ(ppd.substr(ppd.size() - app_trailer.size()), app_trailer);
}

class PrinterAppEquivalence : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    try {
      app_ = new apptest::PrinterApp();
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
    dir_ = new harness::TempDir("norvik-equivalence");
    auto r = harness::runProgram({"gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=pdfwrite",
                                  "-dDEVICEWIDTHPOINTS=612", "-dDEVICEHEIGHTPOINTS=792", "-dFIXEDMEDIA", "-dPDFFitPage",
                                  "-sOutputFile=" + dir_->file("letter.pdf"), harness::fixturePath("docs/sample-3page.ps")});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  static void TearDownTestSuite() {
    delete app_;
    delete dir_;
  }
  void SetUp() override { ASSERT_NE(app_, nullptr) << "the printer application did not start"; }

  // The driverless queue of the application's printer, added once.
  static std::string driverless_queue(const std::string& printer) {
    const std::string queue = "App_" + printer;
    auto r = harness::runProgram({"lpadmin", "-p", queue, "-v", app_->uri(printer), "-m", "everywhere", "-E"}, "",
                                 {{"CUPS_SERVER", harness::cupsServer()}}, 120);
    if (r.status != 0) ADD_FAILURE() << "lpadmin -m everywhere failed: " << r.out << r.err;
    return queue;
  }

  // Prints through the driverless queue and returns what the application's device received.
  static std::string print_driverless(const std::string& queue, const std::string& printer, const std::string& title,
                                      const Options& options) {
    auto job = harness::printFile(queue, dir_->file("letter.pdf"), options, title, 240);
    EXPECT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
    auto idle = app_->ipptool({"-t"}, app_->uri(printer), apptest::test_file("printer-idle.test"), 300);
    EXPECT_EQ(idle.status, 0) << idle.out << app_->log();
    const std::string file = app_->output_of(printer, title);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
      ADD_FAILURE() << "no output " << file << "\n" << app_->log();
      return "";
    }
    std::string out = harness::readFile(file);
    std::filesystem::remove(file, ec);
    return out;
  }

  static apptest::PrinterApp* app_;
  static harness::TempDir* dir_;
};

apptest::PrinterApp* PrinterAppEquivalence::app_ = nullptr;
harness::TempDir* PrinterAppEquivalence::dir_ = nullptr;

TEST_F(PrinterAppEquivalence, PdfModelSendsThePpdQueuesStream) {
  const std::string printer = "c400_pdf";
  const std::string queue = driverless_queue(printer);
  harness::addQueue("Ppd_c400_pdf", std::string(NORVIK_MODELS_DIR) + "/nvc4pdf.ppd", dir_->file("ppd-pdf.prn"));
  int n = 0;
  for (const OptionSet& set : kOptionSets) {
    SCOPED_TRACE(set.name);
    const std::string title = "pdfjob" + std::to_string(++n);
    const std::string app = print_driverless(queue, printer, title, set.ipp);
    auto ppd = harness::printFile("Ppd_c400_pdf", dir_->file("letter.pdf"), set.ppd, title, 240);
    ASSERT_TRUE(ppd.completed) << ppd.errorLogTail;

    expect_same_pdf_stream(app, ppd.output);
    const size_t app_pdf = app.find("%PDF-");
    if (std::string(set.name) == "accounting code") {
      EXPECT_NE(app.find("@PJL SET KJOBMANAGERCODE=0042\n"), std::string::npos) << app.substr(0, app_pdf);
    }
  }
}

// The share of ink of each square of kSquare x kSquare pixels of a decoded page, row by row:
// dots of a monochrome page, the darkness of the three colours of a colour page.
constexpr size_t kSquare = 32;
constexpr double kMostInkDifference = 0.1, kTotalInkDifference = 0.03;
using Coverage = std::vector<double>;
Coverage coverage_of(const pcltest::DecodedPage& page) {
  const size_t across = (page.width + kSquare - 1) / kSquare, down = (page.rows.size() + kSquare - 1) / kSquare;
  Coverage ink(across * down, 0.0);
  for (size_t y = 0; y < page.rows.size(); y++) {
    const auto& row = page.rows[y];
    for (size_t x = 0; x < page.width; x++) {
      double dark = 0;
      if (page.colour) {
        if (3 * x + 2 >= row.size()) break;
        dark = (765.0 - row[3 * x] - row[3 * x + 1] - row[3 * x + 2]) / 765.0;
      } else {
        if (x / 8 >= row.size()) break;
        dark = (row[x / 8] >> (7 - x % 8)) & 1;
      }
      ink[(y / kSquare) * across + x / kSquare] += dark;
    }
  }
  for (double& square : ink) square /= static_cast<double>(kSquare * kSquare);
  return ink;
}

// Pages decoded from both streams: the same job header, page sizes, set-up and page ends, and
// the same bitmaps up to what the scheduler changes. It renders a different raster for each queue
// (the PPD queue's at the PPD's 12-point margins in DeviceGray or RGB, the driverless queue's at
// margins in whole hundredths of a millimetre in sGray or sRGB, moved onto the full page by
// rastertopwg, which drops the fraction of a pixel), so edge pixels and dithered areas differ
// before any driver sees them: the test prints how many bits differ, and holds the share of ink
// in every small square of the page to the PPD queue's.
void expect_same_pages(const pcltest::DecodedJob& app, const pcltest::DecodedJob& ppd) {
  EXPECT_EQ(without_run_marks(app.pjl), without_run_marks(ppd.pjl));
  EXPECT_EQ(app.job_commands, ppd.job_commands);
  EXPECT_EQ(without_run_marks(app.trailer), without_run_marks(ppd.trailer));
  ASSERT_EQ(app.pages.size(), ppd.pages.size());
  for (size_t p = 0; p < app.pages.size(); p++) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const auto& a = app.pages[p];
    const auto& b = ppd.pages[p];
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.setup, b.setup);
    EXPECT_EQ(a.ending, b.ending);
    ASSERT_EQ(a.rows.size(), b.rows.size());
    size_t differing_rows = 0, differing_bits = 0, ink = 0, first = SIZE_MAX;
    for (size_t y = 0; y < a.rows.size(); y++) {
      for (uint8_t byte : b.rows[y]) ink += static_cast<size_t>(__builtin_popcount(byte));
      if (a.rows[y] == b.rows[y]) continue;
      differing_rows++;
      first = std::min(first, y);
      for (size_t i = 0; i < std::min(a.rows[y].size(), b.rows[y].size()); i++)
        differing_bits += static_cast<size_t>(__builtin_popcount(a.rows[y][i] ^ b.rows[y][i]));
    }
    if (differing_rows > 0)
      std::printf("page %zu: %zu rows differ (first %zu), %zu differing bits, %zu inked bits in the PPD queue's page\n",
                  p + 1, differing_rows, first, differing_bits, ink);
    // The same page up to those differences: the share of ink in each square of 32 x 32 pixels
    // (about 1.4 mm at 600 dpi) agrees, so no text, box or shade is missing, moved or changed
    // in tone.
    const Coverage ca = coverage_of(a), cb = coverage_of(b);
    ASSERT_EQ(ca.size(), cb.size());
    double worst = 0, total = 0, inked = 0;
    for (size_t i = 0; i < ca.size(); i++) {
      worst = std::max(worst, std::fabs(ca[i] - cb[i]));
      total += std::fabs(ca[i] - cb[i]);
      inked += cb[i];
    }
    std::printf("page %zu: ink per square differs by %.4f at most, %.5f on average (PPD page: %.5f)\n", p + 1, worst,
                total / static_cast<double>(cb.size()), inked / static_cast<double>(cb.size()));
    EXPECT_LE(worst, kMostInkDifference) << "page " << p + 1;
    EXPECT_LE(total, kTotalInkDifference * inked) << "page " << p + 1;
  }
}

TEST_F(PrinterAppEquivalence, RasterModelsSendThePpdQueuesPages) {
  for (const auto& [printer, ppd_file] : std::vector<std::pair<std::string, std::string>>{
           {"c400_raster", "nvc4ras.ppd"}, {"m300_raster", "nvm3ras.ppd"}}) {
    SCOPED_TRACE(printer);
    const std::string queue = driverless_queue(printer);
    const std::string ppd_queue = "Ppd_" + printer;
    harness::addQueue(ppd_queue, std::string(NORVIK_MODELS_DIR) + "/" + ppd_file, dir_->file(printer + ".prn"));
    int n = 0;
    for (const OptionSet& set : kOptionSets) {
      SCOPED_TRACE(set.name);
      const std::string title = printer + "job" + std::to_string(++n);
      const std::string app = print_driverless(queue, printer, title, set.ipp);
      auto ppd = harness::printFile(ppd_queue, dir_->file("letter.pdf"), set.ppd, title, 240);
      ASSERT_TRUE(ppd.completed) << ppd.errorLogTail;
      auto a = pcltest::decode_pcl_job(app);
      auto b = pcltest::decode_pcl_job(ppd.output);
      ASSERT_EQ(a.error, "");
      ASSERT_EQ(b.error, "");
      expect_same_pages(a, b);
      if (std::string(set.name) == "accounting code") {
        EXPECT_NE(a.pjl.find("@PJL SET KJOBMANAGERCODE=0042\r\n"), std::string::npos) << a.pjl;
      }
    }
  }
}

}  // namespace

namespace {

// finishings through the driverless queue (lp -o finishings=N) against the PPD queue's finisher
// choices: the same device stream, with the model's exact staple or punch commands. CUPS 2.4 makes
// a driverless queue's finisher options only from the values that name a finisher in full, and
// drops a plain staple (4) or punch (5) it has no option for; the application offers both kinds,
// and the queue takes none (3), staple-top-left (20) and punch-dual-left (74).
struct Finishing {
  const char* name;
  const char* finishings;
  Options raster_ppd, pdf_ppd;  // the PPD queue's choices on the raster and the PDF models
  const char* raster_command;   // the raster job's finisher command ("" for none)
  const char* pdf_lines;        // the PDF job's finisher lines ("" for none)
};

const std::vector<Finishing> kFinishings = {
    {"none", "3", {}, {}, "", ""},
    {"staple", "20", {{"Stpl", "Front"}}, {{"Stpl", "Front"}}, "!R!STPL1;EXIT;",
     "@PJL SET FINISH=STAPLE\n@PJL SET STAPLEOPTION=ONEOPPOSED\n"},
    {"punch", "74", {{"Pnch", "2Hole"}}, {{"Pnch", "2HolePDF"}}, "!R!PNCH2;EXIT;",
     "@PJL SET FINISH=KPUNCH\n@PJL SET KPUNCHOPTION=SUB1\n@PJL SET KPUNCHPOSITION=FRONT\n"},
};

}  // namespace

TEST_F(PrinterAppEquivalence, FinishingsThroughTheDriverlessQueue) {
  for (const auto& [printer, ppd_file] : std::vector<std::pair<std::string, std::string>>{
           {"c400_raster", "nvc4ras.ppd"}, {"m300_raster", "nvm3ras.ppd"}, {"c400_pdf", "nvc4pdf.ppd"}}) {
    SCOPED_TRACE(printer);
    const bool pdf = printer.find("_pdf") != std::string::npos;
    const std::string queue = driverless_queue(printer);
    const std::string ppd_queue = "Fin_" + printer;
    harness::addQueue(ppd_queue, std::string(NORVIK_MODELS_DIR) + "/" + ppd_file, dir_->file(ppd_queue + ".prn"));
    for (const Finishing& f : kFinishings) {
      SCOPED_TRACE(f.name);
      const std::string title = printer + "-finishings-" + f.finishings;
      const std::string app = print_driverless(queue, printer, title,
                                               {{"media", "na_letter_8.5x11in"}, {"finishings", f.finishings}});
      Options ppd_options = {{"PageSize", "Letter"}};
      for (const auto& option : pdf ? f.pdf_ppd : f.raster_ppd) ppd_options.push_back(option);
      auto ppd = harness::printFile(ppd_queue, dir_->file("letter.pdf"), ppd_options, title, 240);
      ASSERT_TRUE(ppd.completed) << ppd.errorLogTail;
      if (pdf) {
        expect_same_pdf_stream(app, ppd.output);
        const std::string header = app.substr(0, app.find("%PDF-"));
        if (*f.pdf_lines) EXPECT_NE(header.find(f.pdf_lines), std::string::npos) << header;
        else EXPECT_EQ(header.find("@PJL SET FINISH="), std::string::npos) << header;
      } else {
        auto a = pcltest::decode_pcl_job(app);
        auto b = pcltest::decode_pcl_job(ppd.output);
        ASSERT_EQ(a.error, "");
        ASSERT_EQ(b.error, "");
        expect_same_pages(a, b);
        if (*f.raster_command) {
          EXPECT_NE(app.find(f.raster_command), std::string::npos) << a.job_commands;
        } else {
          EXPECT_EQ(app.find("!R!STPL"), std::string::npos) << a.job_commands;
          EXPECT_EQ(app.find("!R!PNCH"), std::string::npos) << a.job_commands;
        }
      }
    }
  }
}

// job-password given to the driverless queue (lp -o job-password=CODE): the scheduler's queue
// offers it (CUPS reads job-password-supported into the queue's PPD) and the job reaches the
// application's device held under the code.
TEST_F(PrinterAppEquivalence, JobPasswordThroughTheDriverlessQueue) {
  const std::string printer = "c400_raster";
  const std::string queue = driverless_queue(printer);
  const std::string title = "lp-job-password";
  auto job = harness::printWithLp(queue, dir_->file("letter.pdf"), {{"job-password", "6482"}}, title, 240);
  EXPECT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
  auto idle = app_->ipptool({"-t"}, app_->uri(printer), apptest::test_file("printer-idle.test"), 300);
  EXPECT_EQ(idle.status, 0) << idle.out;
  const std::string out = harness::readFile(app_->output_of(printer, title));
  EXPECT_NE(out.find("@PJL SET HOLD=ON\r\n@PJL SET HOLDTYPE=PRIVATE\r\n@PJL SET HOLDKEY=\"6482\"\r\n"), std::string::npos)
      << out.substr(0, 2000);
}

// The raster a client sends straight to the application is read by the raster filter's reader
// when it is PWG raster and by libcups's when it is Apple raster: the same page in both, with
// every kind of run, gives the same device page, with the black box whole.
TEST_F(PrinterAppEquivalence, PwgAndAppleRasterOfOnePagePrintTheSame) {
  const std::string printer = "c400_raster";
  harness::writeFile(dir_->file("page.pwg"), apptest::pwg_raster_page());
  harness::writeFile(dir_->file("page.urf"), apptest::apple_raster_page());
  harness::writeFile(dir_->file("raster-print.test"),
                     "{\n\tOPERATION Print-Job\n\tGROUP operation-attributes-tag\n"
                     "\tATTR charset attributes-charset utf-8\n\tATTR naturalLanguage attributes-natural-language en\n"
                     "\tATTR uri printer-uri $uri\n\tATTR name requesting-user-name $user\n"
                     "\tATTR name job-name $title\n\tATTR mimeMediaType document-format $format\n"
                     "\tGROUP job-attributes-tag\n\tATTR keyword print-color-mode monochrome\n"
                     "\tFILE $filename\n\tSTATUS successful-ok\n}\n");
  std::vector<pcltest::DecodedJob> jobs;
  for (const auto& [file, format] : std::vector<std::pair<std::string, std::string>>{
           {"page.pwg", "image/pwg-raster"}, {"page.urf", "image/urf"}}) {
    SCOPED_TRACE(format);
    auto r = app_->ipptool({"-t", "-f", dir_->file(file), "-d", "format=" + format, "-d", "title=" + file},
                           app_->uri(printer), dir_->file("raster-print.test"));
    ASSERT_EQ(r.status, 0) << r.out << app_->log();
    auto idle = app_->ipptool({"-t"}, app_->uri(printer), apptest::test_file("printer-idle.test"), 300);
    ASSERT_EQ(idle.status, 0) << idle.out;
    jobs.push_back(pcltest::decode_pcl_job(harness::readFile(app_->output_of(printer, file))));
    ASSERT_EQ(jobs.back().error, "");
    ASSERT_EQ(jobs.back().pages.size(), 1u);
  }
  const auto& pwg = jobs[0].pages[0];
  const auto& urf = jobs[1].pages[0];
  EXPECT_EQ(pwg.setup, urf.setup);
  ASSERT_EQ(pwg.rows.size(), urf.rows.size());
  size_t differing = 0, box_rows = 0;
  for (size_t y = 0; y < pwg.rows.size(); y++) {
    differing += pwg.rows[y] != urf.rows[y];
    // 900 black pixels in a row, wherever the margin puts them: at least 111 whole bytes of dots.
    const auto& row = pwg.rows[y];
    size_t full = 0, longest = 0;
    for (uint8_t byte : row) longest = std::max(longest, full = byte == 0xff ? full + 1 : 0);
    box_rows += longest >= 111;
  }
  EXPECT_EQ(differing, 0u);
  size_t ink = 0;
  for (const auto& row : pwg.rows) for (uint8_t byte : row) ink += static_cast<size_t>(__builtin_popcount(byte));
  EXPECT_EQ(box_rows, 300u) << pwg.width << " x " << pwg.height << ", " << ink << " dots";
}
