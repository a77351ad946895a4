// norfilter as a program: its arguments and exit codes, the PPD fetched from the scheduler,
// the user's files, and whole jobs printed through the private CUPS scheduler whose output is
// rendered with Ghostscript beside CUPS's own.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <dirent.h>
#include <regex>

#include "harness.h"

namespace {

// Absolute path of the filter binary under test, fixed at build time by the NORFILTER_PATH macro.
const std::string kNorfilter = NORFILTER_PATH;
// The PJL universal exit language sequence; every expected job output opens with a line feed
// followed by this sequence.
const std::string kUel = "\033%-12345X";
// CUPS's own PostScript filter, run on the same document to get the reference output that ours is
// rendered against.
const std::string kPstops = "/usr/lib/cups/filter/pstops";

// Falls back to an empty name when the real user id has no password entry; the tests pass this
// name as the job's user.
std::string current_user() {
  struct passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_name : "";
}

// The colour model's PPD, used by every queue the tests add except the monochrome one.
std::string c400_ppd() { return harness::fixturePath("ppd/norvik-c400-ps.ppd"); }

// Counts matches that do not overlap, since each search resumes after the end of the previous
// match: "aaaa" searched for "aa" gives 2, not 3.
size_t count_of(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) n++;
  return n;
}

// Writes the user's printer configuration file as the panel would (owner-only writable,
// group lp, as the helper makes the directory) and removes it at the end.
class ConfigFile {
 public:
  // The file lands at NORVIK_DATA_ROOT/<user>/<printer>.cfg with mode 0640, where the filter looks
  // for the configuration of the account running it.
  ConfigFile(const std::string& printer, const std::string& text) {
    std::string dir = std::string(NORVIK_DATA_ROOT) + "/" + current_user();
    harness::makeUserDirectory(dir);
    path_ = dir + "/" + printer + ".cfg";
    harness::writeFile(path_, text, 0640);
  }
  // Unlinks by path, so whatever a test put there in place of the file (a FIFO, for instance) is
  // removed as well.
  ~ConfigFile() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The PostScript part of a printer job: from "%!PS-Adobe" to the end of "%%EOF".
std::string postscript_of(const std::string& job) {
  // rfind takes the last "%%EOF\n", so an embedded document's own end marker does not cut the
  // range short; the 6 added keeps "%%EOF\n" itself. Without either marker the result is empty.
  size_t begin = job.find("%!PS-Adobe");
  size_t end = job.rfind("%%EOF\n");
  if (begin == std::string::npos || end == std::string::npos) return "";
  return job.substr(begin, end + 6 - begin);
}

// Renders PostScript with Ghostscript, one PPM text per page.
std::vector<std::string> render(const std::string& postscript) {
  // Ghostscript reads from standard input ("-"), renders at 40 dpi into raw PPM and writes one
  // numbered file per page, p001.ppm, p002.ppm and so on.
  harness::TempDir dir("norvik-render");
  auto gs = harness::runProgram({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=ppmraw", "-r40",
                                 "-sOutputFile=" + dir.file("p%03d.ppm"), "-"},
                                postscript);
  EXPECT_EQ(gs.status, 0) << gs.err;
  std::vector<std::string> names;
  // Only names starting with 'p' are taken, which also skips "." and "..".
  if (DIR* d = opendir(dir.path().c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] == 'p') names.push_back(e->d_name);
    closedir(d);
  }
  // readdir returns entries in no fixed order; the zero-padded numbers make a plain sort put the
  // pages in order.
  std::sort(names.begin(), names.end());
  std::vector<std::string> pages;
  // Each page is kept as the raw PPM bytes, so later comparisons are byte for byte.
  for (const auto& name : names) pages.push_back(harness::readFile(dir.file(name)));
  return pages;
}

TEST(NorfilterProgram, ArgumentsAndVersion) {
  // The version request must succeed and print exactly this one line.
  auto version = harness::runProgram({kNorfilter, "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "Norfilter 5\n");

  // Three argument lists that must be refused: a help flag, too few arguments, and a seventh
  // argument naming a file, which this filter does not accept.
  struct Case {
    std::vector<std::string> args;
  } wrong[] = {
      {{"Q", "--help"}},
      {{"Q", "1", "user", "title", "1"}},
      {{"Q", "1", "user", "title", "1", "", "/etc/passwd"}},
  };
  for (const auto& c : wrong) {
    // Started with the queue name as argv[0], as the scheduler starts filters.
    std::vector<std::string> argv = {"bash", "-c", "exec -a \"$0\" \"$@\"", c.args[0], kNorfilter};
    // The queue name is already in place as $0, so only the arguments after it are appended.
    argv.insert(argv.end(), c.args.begin() + 1, c.args.end());
    auto r = harness::runProgram(argv, "%!PS-Adobe-3.0\n");
    // A refusal exits with 1, writes nothing to standard output and prints usage on standard
    // error; the argument count labels each failure.
    EXPECT_EQ(r.status, 1) << c.args.size();
    EXPECT_EQ(r.out, "") << c.args.size();
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << c.args.size();
  }
}

TEST(NorfilterProgram, DocumentWithoutStructureIsCopiedWhole) {
  // No DSC comments, 20000 filler bytes and a last line with no line feed, so a dropped partial
  // line or byte would show.
  const std::string document = "plain text, no DSC at all\n" + std::string(20000, 'z') + "\nlast line without feed";
  // No queue has this name, so there is no PPD; the filter must still print and only log the
  // missing PPD as DEBUG.
  auto r = harness::runFilter(kNorfilter, {"NoSuchQueue", "3", "nobody-xyz", "Note", "1", ""}, document);
  EXPECT_EQ(r.status, 0) << r.err;
  // Exact output: a line feed, the exit sequence, the JOB NAME and COMMENT lines, then the
  // document byte for byte.
  EXPECT_EQ(r.out, "\n" + kUel + "@PJL JOB NAME=\"Note\"\n@PJL COMMENT Norfilter 5\n" + document);
  EXPECT_NE(r.err.find("DEBUG: No PPD for printer \"NoSuchQueue\""), std::string::npos);

  // An over-long title is cut to the job record's text size; nothing else is lost.
  const std::string title(10000, 'T');
  auto long_title = harness::runFilter(kNorfilter, {"NoSuchQueue", "3", "nobody-xyz", title, "1", ""}, document);
  EXPECT_EQ(long_title.status, 0);
  // Only the first 5119 characters of the 10000-character title appear in the job name; the
  // document after the header is still whole.
  EXPECT_EQ(long_title.out, "\n" + kUel + "@PJL JOB NAME=\"" + title.substr(0, 5119) + "\"\n@PJL COMMENT Norfilter 5\n" + document);
}

TEST(NorfilterProgram, InputThatIsNoPostScriptIsRefusedWithoutAnOpenJob) {
  std::string random(6000, '\0');
  // A linear congruential generator with a fixed seed produces the same 6000 bytes on every run,
  // so a failure can be reproduced.
  unsigned state = 12345;
  for (char& c : random) {
    state = state * 1103515245u + 12345u;
    // Each byte is taken from bits 23 and up of the state; the conversion to char keeps the low
    // eight of them.
    c = static_cast<char>(state >> 23);
  }
  // A minimal PDF, including the usual comment line of high-bit bytes, so the input is plainly not
  // PostScript.
  const std::string pdf = "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /Type /Catalog >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n";
  struct Case {
    const char* name;
    std::string input;
  } cases[] = {
      {"empty input", ""},
      {"random bytes", random},
      {"a PDF", pdf},
      {"a PDF behind job-control lines", kUel + "@PJL JOB\r\n@PJL ENTER LANGUAGE=PDF\r\n" + pdf},
      {"job-control lines alone", kUel + "@PJL JOB NAME=\"x\"\n"},
  };
  // Each rejected input must exit with 1, print an ERROR line and write nothing to standard
  // output, so no job header is ever opened.
  for (const auto& c : cases) {
    auto r = harness::runFilter(kNorfilter, {"NoSuchQueue", "3", "nobody-xyz", "Note", "1", ""}, c.input);
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_NE(r.err.find("ERROR: "), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.name;
  }
  // PostScript behind job-control lines still prints.
  auto r = harness::runFilter(kNorfilter, {"NoSuchQueue", "3", "nobody-xyz", "Note", "1", ""},
                              kUel + "@PJL JOB\r\n@PJL ENTER LANGUAGE=POSTSCRIPT\r\n%!PS\nshowpage\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("%!PS\nshowpage\n"), std::string::npos);
}

TEST(NorfilterProgram, PpdComesFromTheSchedulerByQueueName) {
  // Ensures the private scheduler is running; the new queue writes its jobs to a file in the
  // temporary directory.
  harness::cupsServer();
  harness::TempDir out("norvik-ppd");
  harness::addQueue("PpdByName", c400_ppd(), out.file("job.prn"));
  // The filter is given only the queue name in argv[0]; the absence of the "No PPD" message shows
  // that it fetched the queue's PPD from the scheduler.
  auto r = harness::runFilter(kNorfilter, {"PpdByName", "4", "nobody-xyz", "t", "1", ""}, "%!PS-Adobe-3.0\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err.find("No PPD"), std::string::npos) << r.err;
}

// Lists a directory's entries apart from "." and ".."; a directory that cannot be opened gives an
// empty list.
std::vector<std::string> entries_of(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

TEST(NorfilterProgram, LeavesNoTemporaryFilesEvenWhenKilled) {
  harness::cupsServer();
  harness::TempDir out("norvik-tmpq");
  harness::addQueue("TempFilesQueue", c400_ppd(), out.file("job.prn"));
  const std::string document = harness::fixturePath("docs/sample-3page.ps");

  harness::TempDir finished("norvik-tmpdir");
  // TMPDIR points at a fresh, empty directory, so anything the filter leaves behind after a normal
  // run shows up there.
  auto r = harness::runFilter(kNorfilter, {"TempFilesQueue", "8", "nobody-xyz", "t", "1", ""}, harness::readFile(document),
                              {{"TMPDIR", finished.path()}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("No PPD"), std::string::npos) << r.err;
  EXPECT_TRUE(entries_of(finished.path()).empty());

  // A job cancelled while the filter still reads its input: the filter is killed mid-spool.
  harness::TempDir killed("norvik-tmpdir");
  // The script's $0 is the filter and $1 the document; after cat, sleep holds the pipe open so the
  // filter waits for more input until the time limit of 3 ends the run.
  auto k = harness::runProgram({"bash", "-c", "(cat \"$1\"; sleep 30) | exec -a TempFilesQueue \"$0\" 9 nobody-xyz t 1 ''",
                                kNorfilter, document},
                               "", {{"TMPDIR", killed.path()}}, 3);
  // The run must end by the time limit, which means the filter was killed while still spooling its
  // input.
  EXPECT_TRUE(k.timedOut);
  // Even after being killed, the filter must have removed every temporary file it created.
  auto left = entries_of(killed.path());
  EXPECT_TRUE(left.empty()) << left.size() << " files left, e.g. " << (left.empty() ? "" : left[0]);
}

TEST(NorfilterProgram, ConfigurationOfAnotherOwnerIsIgnored) {
  // While the file belongs to the account running the filter, its CustomJobName replaces the job
  // title in SET JOBNAME.
  ConfigFile config("OwnedQueue", "CustomJobName=From config\n");
  const std::vector<std::string> args = {"OwnedQueue", "5", current_user(), "Job title", "1", ""};
  auto own = harness::runFilter(kNorfilter, args, "%!PS-Adobe-3.0\n%%EndComments\n");
  EXPECT_NE(own.out.find("@PJL SET JOBNAME=\"From config\"\n"), std::string::npos) << own.out;

  struct passwd* other = getpwnam("daemon");
  ASSERT_NE(other, nullptr);
  // Giving the file to another account needs the right to change owners; the assert stops the test
  // when that right is missing.
  ASSERT_EQ(chown(config.path().c_str(), other->pw_uid, other->pw_gid), 0);
  auto foreign = harness::runFilter(kNorfilter, args, "%!PS-Adobe-3.0\n%%EndComments\n");
  EXPECT_EQ(foreign.status, 0);
  // With the file owned by another account, the filter ignores it and falls back to the job title.
  EXPECT_NE(foreign.out.find("@PJL SET JOBNAME=\"Job title\"\n"), std::string::npos) << foreign.out;
}

// What the filter does with input that is broken, hostile or cut off: it ends, never hangs, and
// reports a job it could not read or write whole as failed.
TEST(NorfilterProgram, HostileInputsEndCleanlyAndReportFailures) {
  harness::cupsServer();
  harness::TempDir out("norvik-hostile");
  harness::addQueue("HostileQueue", c400_ppd(), out.file("job.prn"));
  const std::string user = current_user();
  const std::string sample = harness::readFile(harness::fixturePath("docs/sample-3page.ps"));
  const std::vector<std::string> job = {"HostileQueue", "11", user, "Hostile", "1", ""};

  // A FIFO in place of the configuration file: nobody ever writes it.
  {
    // The configuration file is swapped for a FIFO at the same path; opening it must not block, so
    // the run has to finish within the time limit of 20.
    ConfigFile config("HostileQueue", "");
    unlink(config.path().c_str());
    ASSERT_EQ(mkfifo(config.path().c_str(), 0640), 0);
    auto r = harness::runFilter(kNorfilter, job, sample, {}, 20);
    EXPECT_FALSE(r.timedOut) << "FIFO configuration";
    EXPECT_EQ(r.status, 0) << r.err;
  }
  // A configuration file over the size limit counts as missing, with a warning.
  {
    // 2 << 20 is 2 MiB of filler after the name line; the whole file is ignored, so the job title
    // is used instead of "Huge".
    ConfigFile config("HostileQueue", "CustomJobName=Huge\n" + std::string(2 << 20, '#') + "\n");
    auto r = harness::runFilter(kNorfilter, job, sample);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("WARNING: "), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("@PJL SET JOBNAME=\"Hostile\""), std::string::npos);
  }
  // Lines ended by carriage returns alone are read as lines: the job-control lines and the
  // title are the filter's own, and nothing of the pages is dropped.
  {
    // The document's own PJL JOB line must disappear. In the expected text the filter's ENTER
    // LANGUAGE line and the rewritten %%Title line end in a line feed, while the document's other
    // lines keep their carriage returns.
    const std::string head = kUel + "@PJL JOB NAME=\"x\"\r@PJL ENTER LANGUAGE=POSTSCRIPT\r%!PS-Adobe-3.0\r%%Title: t\r%%EndComments\r";
    std::string pages;
    // 400 pages, each line ended by a carriage return alone; the tail of the output must equal
    // them byte for byte.
    for (int i = 0; i < 400; i++) pages += "%%Page: " + std::to_string(i + 1) + " " + std::to_string(i + 1) + "\rshowpage\r";
    auto r = harness::runFilter(kNorfilter, job, head + pages);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("@PJL JOB NAME=\"x\""), std::string::npos);
    EXPECT_NE(r.out.find("@PJL ENTER LANGUAGE=POSTSCRIPT\n%!PS-Adobe-3.0\r%%Title: Hostile\n%%EndComments\r"), std::string::npos);
    ASSERT_GE(r.out.size(), pages.size());
    EXPECT_EQ(r.out.substr(r.out.size() - pages.size()), pages);
  }
  // Lines ended by carriage return and line feed keep the document's own choices.
  {
    std::string crlf = sample;
    // 13 is the length of "%%BeginSetup\n", so the Duplex feature goes right after that line.
    crlf.insert(crlf.find("%%BeginSetup\n") + 13,
                "[{\n%%BeginFeature: *Duplex DuplexTumble\n<</Duplex true /Tumble true>> setpagedevice\n%%EndFeature\n"
                "} stopped cleartomark\n");
    // A carriage return goes before each line feed; the next search starts two bytes on, past the
    // inserted CR and its LF. For "a\nb": LF at 1, text becomes "a\r\nb", next search starts at 3.
    for (size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) crlf.insert(at, "\r");
    auto r = harness::runFilter(kNorfilter, job, crlf);
    EXPECT_EQ(r.status, 0) << r.err;
    // The feature's body is rewritten into the printer's own duplex code, and the rewritten lines
    // end with a line feed.
    EXPECT_NE(r.out.find("%%BeginFeature: *Duplex DuplexTumble\nstatusdict begin true setduplexmode true settumble end\n"),
              std::string::npos);
  }
  // Standard input closed: the PPD fetched from the scheduler must not become the document.
  {
    // exec 0<&- closes standard input before starting the filter; with no document it must fail
    // and print nothing, even though it does fetch the queue's PPD.
    auto r = harness::runProgram({"bash", "-c", "exec 0<&-; exec -a HostileQueue \"$0\" 12 nobody-xyz t 1 ''", kNorfilter},
                                 "", {}, 20);
    EXPECT_FALSE(r.timedOut) << "closed standard input";
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // A full disk, a closed pipe, an input that cannot be read, no room for the spool file: the
  // job is reported as failed.
  struct Failure {
    const char* name;
    std::string script;
  } failures[] = {
      {"full disk", "exec -a HostileQueue \"$0\" 13 nobody-xyz t 1 '' < \"$1\" > /dev/full"},
      {"closed pipe", "for i in 1 2 3 4 5 6 7 8; do cat \"$1\"; done | (exec -a HostileQueue \"$0\" 14 nobody-xyz t 1 '') "
                      "| head -c 10 > /dev/null; exit ${PIPESTATUS[1]}"},
      {"unreadable input", "exec python3 -c 'import os, sys; os.dup2(os.open(\"/\", os.O_RDONLY), 0); "
                           "os.execv(sys.argv[1], [\"HostileQueue\", \"15\", \"nobody-xyz\", \"t\", \"1\", \"\"])' \"$0\""},
      {"no spool file", "TMPDIR=/nonexistent-norvik exec -a HostileQueue \"$0\" 16 nobody-xyz t 1 '' < \"$1\""},
  };
  // The pages of the sample are appended again and again until the document reaches 4 MiB, so the
  // filter is still reading or writing when each failure strikes.
  std::string big = sample;
  while (big.size() < (4u << 20)) big += sample.substr(sample.find("%%Page: 1 1"));
  harness::TempDir docs("norvik-hostile-docs");
  harness::writeFile(docs.file("big.ps"), big);
  for (const auto& f : failures) {
    // Each script gets the filter as $0 and the big document's path as $1, with a time limit of
    // 30.
    auto r = harness::runProgram({"bash", "-c", f.script, kNorfilter, docs.file("big.ps")}, "", {}, 30);
    EXPECT_FALSE(r.timedOut) << f.name;
    EXPECT_EQ(r.status, 1) << f.name << "\n" << r.err;
    EXPECT_NE(r.err.find("ERROR: "), std::string::npos) << f.name << "\n" << r.err;
  }
}

// Each whole-job test starts or reuses the scheduler and adds the NorvikC400 queue, whose output
// goes to c400.prn in the fixture's temporary directory.
class WholeJob : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::cupsServer();
    harness::addQueue("NorvikC400", c400_ppd(), out_.file("c400.prn"));
  }
  // Initialized when the fixture is constructed, so the directory exists before SetUp uses it.
  harness::TempDir out_{"norvik-jobs"};
};

TEST_F(WholeJob, CupsPreparedDocumentIsRewrittenAndRendersTheSame) {
  const std::string document = harness::fixturePath("docs/sample-3page.ps");
  // Prints through the scheduler with tumble duplex and a title; the job's output is what the
  // queue wrote to its file.
  auto job = harness::printFile("NorvikC400", document, {{"Duplex", "DuplexTumble"}}, "Quarterly report");
  ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
  const std::string& out = job.output;
  const std::string user = current_user();

  // rfind with position 0 can match only at the start, so this checks that the output begins with
  // the line feed, exit sequence and header.
  EXPECT_EQ(out.rfind("\n" + kUel + "@PJL JOB NAME=\"Quarterly report\"\n@PJL COMMENT Norfilter 5\n", 0), 0u) << out.substr(0, 200);
  EXPECT_NE(out.find("@PJL SET JOBNAME=\"Quarterly report\"\n@PJL SET USERNAME=\"" + user +
                     "\"\n@PJL ENTER LANGUAGE=POSTSCRIPT\n%!PS-Adobe-3.0\n"),
            std::string::npos);
  // Exactly one of each line shows that the filter replaced CUPS's lines instead of adding its own
  // beside them.
  EXPECT_EQ(count_of(out, "@PJL ENTER LANGUAGE"), 1u);  // CUPS's own line is replaced
  EXPECT_EQ(count_of(out, "@PJL JOB NAME"), 1u);
  EXPECT_NE(out.find("%%Title: Quarterly report\n"), std::string::npos);
  EXPECT_NE(out.find("%%BeginFeature: *Duplex DuplexTumble\nstatusdict begin true setduplexmode true settumble end\n%%EndFeature\n"),
            std::string::npos);
  // Three empty feature blocks, one for each of cover, insert and separator media.
  EXPECT_EQ(count_of(out, "[{\n%%BeginFeature:\n%%EndFeature\n"), 3u);  // cover, insert and separator media
  EXPECT_EQ(count_of(out, "%%EndSetup"), 1u);
  EXPECT_NE(out.find("@PJL EOJ"), std::string::npos);

  // CUPS's preparation of the same document for the same printer, rendered beside ours.
  auto reference = harness::runFilter(kPstops, {"NorvikC400", "1", user, "Quarterly report", "1", "Duplex=DuplexTumble"},
                                      harness::readFile(document), {{"PPD", c400_ppd()}});
  ASSERT_EQ(reference.status, 0) << reference.err;
  // postscript_of drops the job-control wrapping, so only the PostScript of the two outputs is
  // rendered and compared page by page.
  auto ours = render(postscript_of(out));
  auto theirs = render(postscript_of(reference.out));
  ASSERT_EQ(theirs.size(), 3u);
  ASSERT_EQ(ours.size(), theirs.size());
  for (size_t i = 0; i < ours.size(); i++) EXPECT_TRUE(ours[i] == theirs[i]) << "page " << i + 1 << " differs";
}

TEST_F(WholeJob, TextDocumentThroughCupsOwnFilters) {
  // A text file goes through CUPS's conversion filters before it reaches ours, printed in gray.
  auto job = harness::printFile("NorvikC400", harness::fixturePath("docs/sample.txt"), {{"ColorModel", "Gray"}}, "Notes");
  ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
  EXPECT_NE(job.output.find("@PJL ENTER LANGUAGE=POSTSCRIPT\n%!PS-Adobe-3.0"), std::string::npos);
  EXPECT_NE(job.output.find("\n\n%%EndSetup\n"), std::string::npos);  // monochrome job
  EXPECT_GE(render(postscript_of(job.output)).size(), 1u);
}

// The configuration supplies box 7, its password and account 4711; they must show up both in the
// PJL lines and in the PostScript.
TEST_F(WholeJob, UserBoxAndAccountingFromTheUsersConfiguration) {
  ConfigFile config("NorvikC400", "CustomBox=7\nCustomBoxPassword=2468\nCustomAccountID=4711\n");
  auto job = harness::printFile("NorvikC400", harness::fixturePath("docs/sample-3page.ps"), {}, "Boxed");
  ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
  const std::string& out = job.output;
  EXPECT_NE(out.find("@PJL SET HOLD=KUSERBOX\n@PJL SET KUSERBOXID=\"7\"\n@PJL SET KUSERBOXPASSWORD=\"2468\"\n"), std::string::npos);
  EXPECT_NE(out.find("dup /HoldKey (2468) put dup /Destination [7] put"), std::string::npos);
  EXPECT_NE(out.find("%BeginFeature: *KmManagment Custom\n(4711) statusdict /setmanagementnumber get exec\n%EndFeature\n"),
            std::string::npos);
  EXPECT_EQ(render(postscript_of(out)).size(), 3u);
}

TEST_F(WholeJob, MonochromeModelGetsAMonochromeJob) {
  // A second queue using the monochrome model's PPD, writing to its own file.
  harness::addQueue("NorvikM300", harness::fixturePath("ppd/norvik-m300-ps.ppd"), out_.file("m300.prn"));
  auto job = harness::printFile("NorvikM300", harness::fixturePath("docs/sample-3page.ps"), {{"Duplex", "DuplexNoTumble"}}, "Mono");
  ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
  // DuplexNoTumble gives the same duplex code as tumble, but with settumble false.
  EXPECT_NE(job.output.find("%%BeginFeature: *Duplex DuplexNoTumble\nstatusdict begin true setduplexmode false settumble end\n"),
            std::string::npos);
  EXPECT_EQ(count_of(job.output, "\n\n%%EndSetup\n"), 1u);  // the monochrome line before the end of the setup
  EXPECT_EQ(render(postscript_of(job.output)).size(), 3u);
}

TEST_F(WholeJob, JclTimestampAndCustomAccountNumberFromJobOptions) {
  auto job = harness::printFile("NorvikC400", harness::fixturePath("docs/sample-3page.ps"),
                                {{"JCLTimestamp", "On"}, {"KmManagment", "Custom.1234"}}, "Stamped");
  ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
  // With JCLTimestamp on, the job name gets two groups of six digits after the title, and the
  // option's own text must not leak into the output.
  EXPECT_TRUE(std::regex_search(job.output, std::regex("@PJL SET JOBNAME=\"Stamped [0-9]{6} [0-9]{6}\"\n")));
  EXPECT_EQ(job.output.find("timestamp="), std::string::npos);
  // The custom management number 1234 from the KmManagment option is written as its own feature.
  EXPECT_NE(job.output.find("%%BeginFeature: *CustomKmManagment True\n(1234) statusdict /setmanagementnumber get exec\n"),
            std::string::npos);
}

}  // namespace
