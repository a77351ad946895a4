// norvik-options-writer, the privileged program that changes a queue's installed options: run
// as root against the private scheduler. It changes only installable options of a local queue to
// their own choices, the scheduler's way (lpoptions then reports the new choice), and refuses
// everything else before anything runs: a queue, keyword or choice holding shell text never
// reaches a command.
#include <cups/cups.h>
#include <cups/ppd.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::string kWriter = NORVIK_OPTIONS_WRITER_PATH;

harness::ProcessResult run_writer(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {kWriter};
  argv.insert(argv.end(), args.begin(), args.end());
  return harness::runProgram(argv, "", {}, 60);
}

// The default choice of `keyword` in the queue's PPD as the scheduler serves it, which is what
// `lpoptions -p QUEUE -l` shows. (lpoptions -l itself asks the printer's URI at localhost:631,
// which a scheduler listening on its socket alone does not answer.)
std::string listed_choice(const std::string& queue, const std::string& keyword) {
  char path[1024] = "";
  time_t modified = 0;
  if (cupsGetPPD3(CUPS_HTTP_DEFAULT, queue.c_str(), &modified, path, sizeof(path)) != HTTP_STATUS_OK)
    throw std::runtime_error("no PPD for " + queue + ": " + cupsLastErrorString());
  ppd_file_t* ppd = ppdOpenFile(path);
  unlink(path);
  if (!ppd) throw std::runtime_error("unreadable PPD for " + queue);
  ppd_option_t* option = ppdFindOption(ppd, keyword.c_str());
  const std::string choice = option ? option->defchoice : "";
  ppdClose(ppd);
  return choice;
}

class OptionsWriter : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    harness::cupsServer();
    out_ = new harness::TempDir("norvik-writer");
    harness::addQueue("WriterQ", std::string(PANEL_FIXTURES) + "/panel-c500-ps.ppd", out_->file("q.prn"));
  }
  static void TearDownTestSuite() {
    delete out_;
    out_ = nullptr;
  }
  static inline harness::TempDir* out_ = nullptr;
};

TEST_F(OptionsWriter, RefusesAnythingButInstallableChoicesOfALocalQueue) {
  harness::TempDir marks("norvik-writer-marks");
  const std::string mark = marks.file("p");
  const std::string shell = ";touch " + mark;
  struct Case {
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {"queue with shell text", {"WriterQ" + shell, "Option18=HardDisk"}},
      {"choice with shell text", {"WriterQ", "Option18=HardDisk" + shell}},
      {"keyword with shell text", {"WriterQ", "Option18" + shell + "=HardDisk"}},
      {"choice in backquotes", {"WriterQ", "Option18=`touch " + mark + "`"}},
      {"queue the scheduler does not have", {"NoSuchQueue", "Option18=HardDisk"}},
      {"queue name that is an option", {"-E", "Option18=HardDisk"}},
      {"option that is not installable", {"WriterQ", "PageSize=A4"}},
      {"choice the option does not have", {"WriterQ", "Option18=Floppy"}},
      {"choice of another option", {"WriterQ", "Option18=Mailbox"}},
      {"no option", {"WriterQ"}},
      {"option without a choice", {"WriterQ", "Option18"}},
      {"an lpadmin option smuggled as a choice", {"WriterQ", "Option18=HardDisk -o printer-is-shared=true"}},
      {"one good and one bad option", {"WriterQ", "Option17=True", "Option8=Other"}},
  };
  for (const auto& c : cases) {
    auto r = run_writer(c.args);
    EXPECT_EQ(r.status, 2) << c.name << ": " << r.err;
    EXPECT_NE(r.err, "") << c.name;
  }
  struct stat st;
  EXPECT_NE(stat(mark.c_str(), &st), 0) << "a refused request ran a command";
  EXPECT_EQ(listed_choice("WriterQ", "Option18"), "None");
  EXPECT_EQ(listed_choice("WriterQ", "Option17"), "False");
  EXPECT_EQ(listed_choice("WriterQ", "Option8"), "Standard");
}

TEST_F(OptionsWriter, ChangesInstalledOptionsTheSchedulersWay) {
  auto r = run_writer({"WriterQ", "Option18=HardDisk", "Option17=True"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(listed_choice("WriterQ", "Option18"), "HardDisk");
  EXPECT_EQ(listed_choice("WriterQ", "Option17"), "True");
  EXPECT_EQ(listed_choice("WriterQ", "Option22"), "True");  // untouched
  // And back.
  r = run_writer({"WriterQ", "Option18=None", "Option17=False"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(listed_choice("WriterQ", "Option18"), "None");
  EXPECT_EQ(listed_choice("WriterQ", "Option17"), "False");
}

}  // namespace
