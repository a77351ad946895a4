// Printing through the private scheduler with system filters only: in a copy
// of the PostScript PPD fixture the Norvik filter is replaced by gziptoany,
// which passes its input through unchanged, so the queue's file receives
// exactly what norfilter_F is given. (The *cupsFilter line has to stay: pstops
// emits PageSize code only for PPDs that name a filter.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <regex>

#include "harness.h"

namespace {

const std::string kJclBegin = "\x1b%-12345X@PJL\n";
// CUPS rewrites *JCLEnd when emitting it: after the UEL and "@PJL" it resets
// the panel message before the PPD's "@PJL EOJ" and final UEL.
const std::string kJclTrailerStart = "%%EOF\n\x1b%-12345X@PJL\n";
const std::string kJclEnd = "@PJL EOJ\n\x1b%-12345X";

// PPD fixture with its cupsFilter line replaced.
std::string ppdWithFilter(const harness::TempDir& dir, const std::string& name, const std::string& filterLine) {
  std::string ppd = harness::readFile(harness::fixturePath("ppd/norvik-c400-ps.ppd"));
  std::regex line(R"(\*cupsFilter:[^\n]*\n)");
  if (!std::regex_search(ppd, line)) throw std::runtime_error("fixture PPD has no *cupsFilter line");
  ppd = std::regex_replace(ppd, line, filterLine + "\n");
  std::string path = dir.file(name);
  harness::writeFile(path, ppd, 0644);
  return path;
}

// Positions of the %%Page comments, which must all be there and in order.
void expectPagesInOrder(const std::string& output, int pages) {
  size_t pos = 0;
  for (int i = 1; i <= pages; ++i) {
    std::string comment = "%%Page: " + std::to_string(i) + " " + std::to_string(i) + "\n";
    size_t at = output.find(comment, pos);
    ASSERT_NE(at, std::string::npos) << "missing " << comment;
    pos = at + comment.size();
  }
  EXPECT_EQ(output.find("%%Page: " + std::to_string(pages + 1) + " "), std::string::npos);
}

// Shared queue for the print tests, set up by the first test that needs it.
// Set-up errors are rethrown in every test's SetUp(), so each test fails on
// its own (a failure in SetUpTestSuite would only mark them skipped).
class PrivateScheduler : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::string setupError;
    static bool done = false;
    if (!done) {
      done = true;
      try {
        harness::cupsServer();
        dir_ = std::make_unique<harness::TempDir>("harness-print");
        output_ = dir_->file("ps-queue.out");
        harness::addQueue(
            "harness_ps",
            ppdWithFilter(*dir_, "ps-passthrough.ppd", "*cupsFilter: \"application/vnd.cups-postscript 0 gziptoany\""),
            output_);
      } catch (const std::exception& e) {
        setupError = e.what();
      }
    }
    ASSERT_TRUE(setupError.empty()) << setupError;
  }
  // Lives until the program exits: the queue keeps writing into it across
  // test suites.
  static std::unique_ptr<harness::TempDir> dir_;
  static std::string output_;
};
std::unique_ptr<harness::TempDir> PrivateScheduler::dir_;
std::string PrivateScheduler::output_;

struct JobCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> setupSnippets;  // must appear between %%BeginSetup and %%EndSetup
  std::vector<std::string> jclSnippets;    // must appear before %!PS-Adobe
};

void PrintTo(const JobCase& c, std::ostream* os) { *os << c.name; }

class PrintedFeatures : public PrivateScheduler, public ::testing::WithParamInterface<JobCase> {};

TEST_P(PrintedFeatures, PstopsWritesJclAndFeatures) {
  const JobCase& c = GetParam();
  const std::string title = std::string("selftest ") + c.name;
  harness::PrintedJob job =
      harness::printFile("harness_ps", harness::fixturePath("docs/sample-3page.ps"), c.options, title);
  ASSERT_TRUE(job.completed) << job.errorLogTail;
  ASSERT_GT(job.jobId, 0);
  const std::string& out = job.output;

  ASSERT_EQ(out.rfind(kJclBegin, 0), 0u) << "output does not start with the PJL header:\n" << out.substr(0, 300);
  size_t psStart = out.find("@PJL ENTER LANGUAGE=POSTSCRIPT\n%!PS-Adobe-3.0\n");
  ASSERT_NE(psStart, std::string::npos) << out.substr(0, 600);
  const std::string jcl = out.substr(0, psStart);
  EXPECT_NE(jcl.find("@PJL JOB NAME = \"" + title + "\""), std::string::npos) << jcl;
  for (const auto& s : c.jclSnippets) EXPECT_NE(jcl.find(s), std::string::npos) << "JCL lacks " << s << "\n" << jcl;

  size_t setupBegin = out.find("%%BeginSetup\n");
  size_t setupEnd = out.find("%%EndSetup\n");
  ASSERT_NE(setupBegin, std::string::npos);
  ASSERT_NE(setupEnd, std::string::npos);
  ASSERT_LT(setupBegin, setupEnd);
  const std::string setup = out.substr(setupBegin, setupEnd - setupBegin);
  for (const auto& s : c.setupSnippets) EXPECT_NE(setup.find(s), std::string::npos) << "document setup lacks " << s;

  expectPagesInOrder(out, 3);
  size_t trailer = out.rfind(kJclTrailerStart);
  ASSERT_NE(trailer, std::string::npos) << "no JCL after %%EOF";
  const std::string tail = out.substr(trailer);
  ASSERT_GE(tail.size(), kJclTrailerStart.size() + kJclEnd.size());
  EXPECT_EQ(tail.substr(tail.size() - kJclEnd.size()), kJclEnd) << tail;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedFeatures,
    ::testing::Values(
        JobCase{"defaults",
                {},
                {"%%BeginFeature: *Duplex None\n<</Duplex false /Tumble false>> setpagedevice\n%%EndFeature",
                 "%%BeginFeature: *PageSize A4\n", "%%BeginFeature: *ColorModel CMYK\n"},
                {"timestamp=off\n"}},
        JobCase{"duplexTumble",
                {{"Duplex", "DuplexTumble"}},
                {"%%BeginFeature: *Duplex DuplexTumble\n<</Duplex true /Tumble true>> setpagedevice\n%%EndFeature"},
                {}},
        JobCase{"letterGrayTray2",
                {{"PageSize", "Letter"}, {"ColorModel", "Gray"}, {"InputSlot", "Tray2"}, {"Option8", "True"}},
                {"%%BeginFeature: *PageSize Letter\n<</PageSize [612 792] /ImagingBBox null>> setpagedevice",
                 "%%BeginFeature: *ColorModel Gray\n",
                 "%%BeginFeature: *InputSlot Tray2\n<</ManualFeed false /MediaPosition 2>> setpagedevice"},
                {}},
        JobCase{"jobStorageAndEco",
                {{"KCCollate1", "Custom1"}, {"Option18", "HardDisk"}, {"Ecop", "Level3"}},
                {"%%BeginFeature: *KCCollate1 Custom1\n", "pop pop pop\n",
                 "%%BeginFeature: *Ecop Level3\n<</EconoMode true>> setpagedevice"},
                {}},
        JobCase{"accountingAndWatermark",
                {{"KmManagment", "Custom.4711"}, {"Wren", "True"}, {"Wtxt", "Draft"}},
                {"%%BeginFeature: *CustomKmManagment True\n4711\n", "/WMTEXT (Draft) def"},
                {}},
        JobCase{"jclOptions",
                {{"JCLTimestamp", "On"}, {"JCLRdyMsg", "On"}},
                {},
                {"timestamp=on\n", "@PJL RDYMSG DISPLAY=\"Printing\"\n"}}),
    [](const ::testing::TestParamInfo<JobCase>& info) { return std::string(info.param.name); });

TEST_F(PrivateScheduler, EachJobReplacesThePreviousOutput) {
  const std::string doc = harness::fixturePath("docs/sample-3page.ps");
  harness::PrintedJob first = harness::printFile("harness_ps", doc, {}, "first-job-title");
  ASSERT_TRUE(first.completed) << first.errorLogTail;
  harness::PrintedJob second = harness::printFile("harness_ps", doc, {}, "second-job-title");
  ASSERT_TRUE(second.completed) << second.errorLogTail;
  EXPECT_GT(second.jobId, first.jobId);
  EXPECT_NE(first.output.find("first-job-title"), std::string::npos);
  EXPECT_NE(second.output.find("second-job-title"), std::string::npos);
  EXPECT_EQ(second.output.find("first-job-title"), std::string::npos);
  EXPECT_EQ(second.output, harness::readFile(output_));
}

TEST_F(PrivateScheduler, PrintsPlainTextThroughSystemFilters) {
  harness::PrintedJob job = harness::printFile("harness_ps", harness::fixturePath("docs/sample.txt"), {});
  ASSERT_TRUE(job.completed) << job.errorLogTail;
  EXPECT_EQ(job.output.rfind(kJclBegin, 0), 0u);
  EXPECT_NE(job.output.find("%!PS-Adobe-3.0"), std::string::npos);
  EXPECT_NE(job.output.find("%%Page: 1 1"), std::string::npos);
}

// A filter that fails must show up as a failed job with the scheduler's
// account of it, and must not hand back stale output.
TEST_F(PrivateScheduler, ReportsFailingFilterWithLog) {
  const std::string out = dir_->file("failing.out");
  harness::addQueue(
      "harness_failing",
      ppdWithFilter(*dir_, "failing.ppd", "*cupsFilter: \"application/vnd.cups-postscript 0 /bin/false\""), out);
  harness::writeFile(out, "stale bytes from an earlier job", 0644);
  harness::PrintedJob job = harness::printFile("harness_failing", harness::fixturePath("docs/sample-3page.ps"), {});
  EXPECT_FALSE(job.completed);
  // CUPS stops (rather than aborts) a job whose filter failed.
  EXPECT_TRUE(job.state == "stopped" || job.state == "aborted") << job.state << "\n" << job.errorLogTail;
  EXPECT_NE(job.errorLogTail.find("[Job " + std::to_string(job.jobId) + "]"), std::string::npos) << job.errorLogTail;
  EXPECT_NE(job.errorLogTail.find("/bin/false"), std::string::npos) << job.errorLogTail;
  EXPECT_EQ(job.output.find("stale bytes"), std::string::npos);
}

TEST_F(PrivateScheduler, UnknownQueueThrows) {
  EXPECT_THROW(harness::printFile("harness_no_such_queue", harness::fixturePath("docs/sample.txt"), {}),
               std::runtime_error);
}

// Restores an environment variable when the test ends.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v, had_ = true;
  }
  ~EnvGuard() {
    if (had_)
      setenv(name_, saved_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

TEST(CupsServer, RefusesAnythingButALivePrivateSocket) {
  EnvGuard guard("CUPS_SERVER");
  const std::string real = harness::cupsServer();
  EXPECT_EQ(real.front(), '/');

  for (const char* bad : {"/run/cups/cups.sock", "/var/run/cups/cups.sock", "localhost:631", "127.0.0.1",
                          "/tmp/norvik-no-such-dir/cups.sock", ""}) {
    SCOPED_TRACE(bad);
    setenv("CUPS_SERVER", bad, 1);
    EXPECT_THROW(harness::cupsServer(), std::runtime_error);
  }
  unsetenv("CUPS_SERVER");
  EXPECT_THROW(harness::cupsServer(), std::runtime_error);

  setenv("CUPS_SERVER", real.c_str(), 1);
  EXPECT_EQ(harness::cupsServer(), real);
}

}  // namespace
