// norfilter_pdf as a program: its arguments, input and exit codes, its messages, the user's
// files, and whole jobs printed through the private CUPS scheduler with PDFs made by
// Ghostscript and by CUPS's own filters, whose bytes must reach the printer unchanged.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <string>

#include "harness.h"

namespace {

// Runs the PDF filter binary as a separate process and checks its exit status, standard output and
// standard error. The cases are: the argument count, a file argument against standard input,
// refusal of input that is not a PDF, read and write failures, the masked password in the debug
// copy of the header, removal of the per-job marker file in /tmp, and taking the queue from the
// PPD path when the filter is run by hand. The PdfWholeJob fixture then prints through a private
// CUPS scheduler and checks what the device received. split() cuts each output at the ENTER
// LANGUAGE line and replaces the header's date, so that the header, the PDF bytes and the end of
// job can each be compared with strings built by header_lines() and kEndOfJob. documents() makes
// the Ghostscript and texttopdf inputs once for the whole program.
const std::string kFilter = NORFILTER_PDF_PATH;
// The PJL universal exit language sequence. It opens the header and brackets the end-of-job block,
// so kEndOfJob is UEL, the EOJ command, then UEL again.
const std::string kUel = "\033%-12345X";
const std::string kEndOfJob = kUel + "@PJL\n@PJL EOJ\n" + kUel;
// The filter writes the PDF right after this line, so split() and the whole-job tests find the
// document by searching for it.
const std::string kEnterPdf = "@PJL ENTER LANGUAGE=PDF\n";

// Returns the name of the account running the tests, or an empty string when getpwuid finds no
// entry. Configuration paths and the expected USERNAME lines come from it.
std::string current_user() {
  struct passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_name : "";
}

std::string pdf_ppd() { return harness::fixturePath("ppd/norvik-c400-pdf.ppd"); }

// Writes the user's printer configuration file as the panel would (owner-only writable,
// group lp, as the helper makes the directory) and removes it at the end.
class ConfigFile {
 public:
  // The tests name the file after the queue the filter is given, or after the PPD's base name when
  // the filter is run by hand. Mode 0640 leaves it writable only by its owner.
  ConfigFile(const std::string& printer, const std::string& text) {
    std::string dir = std::string(NORVIK_DATA_ROOT) + "/" + current_user();
    harness::makeUserDirectory(dir);
    path_ = dir + "/" + printer + ".cfg";
    harness::writeFile(path_, text, 0640);
  }
  // Only the file is removed, so the per-user directory stays for later tests.
  ~ConfigFile() { unlink(path_.c_str()); }

 private:
  std::string path_;
};

// PDFs made the way users' documents arrive: by Ghostscript from PostScript, and by CUPS's
// own text filter.
class Documents {
 public:
  // Both PDFs are made here, and any failure throws. A test that calls documents() then fails at
  // once instead of comparing against a missing file. texttopdf runs as a CUPS filter with job id
  // 1 and no options. Its output must start with %PDF- before it is saved.
  Documents() {
    auto gs = harness::runProgram({"ps2pdf", harness::fixturePath("docs/sample-3page.ps"), ghostscript()});
    if (gs.status != 0) throw std::runtime_error("ps2pdf failed: " + gs.err);
    auto text = harness::runFilter("/usr/lib/cups/filter/texttopdf", {"Q", "1", current_user(), "Notes", "1", ""},
                                   harness::readFile(harness::fixturePath("docs/sample.txt")));
    if (text.status != 0 || text.out.rfind("%PDF-", 0) != 0) throw std::runtime_error("texttopdf failed: " + text.err);
    harness::writeFile(cups_text(), text.out);
  }
  std::string ghostscript() const { return dir_.file("ghostscript.pdf"); }
  std::string cups_text() const { return dir_.file("texttopdf.pdf"); }
  // The PostScript source itself, used as input that is not a PDF.
  std::string not_pdf() const { return harness::fixturePath("docs/sample-3page.ps"); }

 private:
  // Both generated PDFs live in this directory for as long as the Documents object lives.
  harness::TempDir dir_{"norvik-pdfdocs"};
};

// A function-local static is built on the first call and kept until the program exits. ps2pdf and
// texttopdf therefore run once, however many tests use the documents.
const Documents& documents() {
  static const Documents docs;
  return docs;
}

// The printer job in its three parts: the PJL header (its date replaced by "DATE"), the PDF
// bytes, and what follows them.
struct PrinterJob {
  // All three stay empty when the output has no ENTER LANGUAGE line.
  std::string header, pdf, end;
};

// Everything up to and including the first ENTER LANGUAGE line is the header, the next pdf_size
// bytes are the PDF, and the rest is the end. If the output is shorter than that, pdf holds
// whatever bytes remain and end stays empty, so the comparisons fail rather than throw.
PrinterJob split(const std::string& out, size_t pdf_size) {
  PrinterJob job;
  size_t enter = out.find(kEnterPdf);
  if (enter == std::string::npos) return job;
  // Replaces the two six-digit groups after the job name, e.g. JOB NAME="Report 123456 654321"
  // becomes JOB NAME="Report DATE". A name without them is left as written.
  job.header = std::regex_replace(out.substr(0, enter + kEnterPdf.size()),
                                  std::regex("(@PJL JOB NAME=\"[^\"\n]*) [0-9]{6} [0-9]{6}\"\n"), "$1 DATE\"\n");
  job.pdf = out.substr(enter + kEnterPdf.size(), pdf_size);
  // Without this guard, substr with a start past the end would throw std::out_of_range.
  if (enter + kEnterPdf.size() + pdf_size <= out.size()) job.end = out.substr(enter + kEnterPdf.size() + pdf_size);
  return job;
}

// Builds the header split() should yield: UEL, the JOB lines with the DATE placeholder, USERNAME,
// the option lines given in middle, and finally the ENTER LANGUAGE line.
std::string header_lines(const std::string& title, const std::string& user, const std::string& middle) {
  return kUel + "@PJL\n@PJL JOB\n@PJL JOB NAME=\"" + title + " DATE\"\n@PJL SET USERNAME=\"" + user + "\"\n" + middle +
         kEnterPdf;
}

// Runs the filter with the queue name as argv[0] and the given shell redirections.
harness::ProcessResult run_shell(const std::string& redirect, const std::vector<std::string>& args,
                                 const std::map<std::string, std::string>& env = {}) {
  // exec -a sets the filter's argv[0] to Q while $0 holds its path, and the arguments follow as $1
  // onward. The redirection comes last, so it applies to the filter, e.g. >/dev/full. Because
  // argv[0] is the queue, args begins with the job id.
  std::vector<std::string> argv = {"bash", "-c", "exec -a Q \"$0\" \"$@\" " + redirect, kFilter};
  argv.insert(argv.end(), args.begin(), args.end());
  return harness::runProgram(argv, "", env);
}

// Four arguments, seven arguments and none at all each give exit 1, nothing on stdout and the
// usage line on stderr.
TEST(PdfFilterProgram, WrongNumberOfArguments) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"1", "user", "title", "1"}, {"1", "user", "title", "1", "", "a.pdf", "extra"}, {}}) {
    auto r = run_shell("", args);
    EXPECT_EQ(r.status, 1) << args.size();
    EXPECT_EQ(r.out, "") << args.size();
    EXPECT_EQ(r.err, "norfilter_pdf job-id user title copies options [file]\n") << args.size();
  }
}

// The same PDF, given on standard input and as the file argument, must produce identical output.
// With a file argument, stdin carries text that is not a PDF, so a passing run shows that stdin
// was not read.
TEST(PdfFilterProgram, ReadsTheFileArgumentOrStandardInput) {
  const std::string pdf = harness::readFile(documents().ghostscript());
  // The expected header when no PPD is found. The copies argument 2 becomes COPIES=2 and
  // PageSize=Legal becomes PAPER=LEGAL. The remaining lines are what the filter writes with no PPD
  // and no further options.
  const std::string header = header_lines("Report", "nobody-xyz",
                                          "@PJL SET COPIES=2\n@PJL SET RESOLUTION=600\n@PJL SET KCOLORMODE=MONO\n"
                                          "@PJL SET PAPER=LEGAL\n@PJL SET DUPLEX=OFF\n@PJL SET KJOBMANAGERCODE=\n"
                                          "@PJL SET JOBOFFSET=OFF\n@PJL SET LPARM:PDF KMULTIPAGE=ONE\n");
  const std::vector<std::string> args = {"NoSuchQueue", "3", "nobody-xyz", "Report", "2", "Coll=False PageSize=Legal"};

  auto from_stdin = harness::runFilter(kFilter, args, pdf);
  EXPECT_EQ(from_stdin.status, 0) << from_stdin.err;
  auto file_args = args;
  file_args.push_back(documents().ghostscript());
  auto from_file = harness::runFilter(kFilter, file_args, "standard input is not read");
  EXPECT_EQ(from_file.status, 0) << from_file.err;

  // Both runs are checked the same way. The debug copy of each header line reaches stderr with the
  // DEBUG: prefix.
  for (const auto* r : {&from_stdin, &from_file}) {
    PrinterJob job = split(r->out, pdf.size());
    EXPECT_EQ(job.header, header);
    EXPECT_TRUE(job.pdf == pdf);
    EXPECT_EQ(job.end, kEndOfJob);
    EXPECT_NE(r->err.find("DEBUG: No PPD for printer \"NoSuchQueue\""), std::string::npos) << r->err;
    EXPECT_NE(r->err.find("DEBUG: @PJL SET PAPER=LEGAL\n"), std::string::npos) << r->err;
  }
}

// Refused inputs are PostScript, empty input, and text with %PDF- only after 2000 bytes; each
// gives exit 1 and nothing on stdout. A PDF preceded by a UEL, a PJL line and 900 newlines is
// accepted.
TEST(PdfFilterProgram, OnlyAPdfIsSent) {
  const std::string pdf = harness::readFile(documents().cups_text());
  struct Case {
    std::string input;
    bool sent;
  } cases[] = {
      {harness::readFile(documents().not_pdf()), false},
      {"plain text\n" + std::string(2000, 'x') + "%PDF-1.4\n", false},
      {"", false},
      {kUel + "@PJL\n" + std::string(900, '\n') + pdf, true},  // leading bytes some creators write
  };
  for (const auto& c : cases) {
    auto r = harness::runFilter(kFilter, {"NoSuchQueue", "4", "nobody-xyz", "t", "1", ""}, c.input);
    if (c.sent) {
      EXPECT_EQ(r.status, 0) << r.err;
      // The whole input, leading bytes included, must follow the ENTER LANGUAGE line unchanged.
      EXPECT_TRUE(split(r.out, c.input.size()).pdf == c.input);
    } else {
      EXPECT_EQ(r.status, 1) << c.input.size();
      EXPECT_EQ(r.out, "") << c.input.size();
      EXPECT_NE(r.err.find("ERROR: The document is not a PDF file; nothing was sent to the printer.\n"),
                std::string::npos)
          << r.err;
    }
  }
}

TEST(PdfFilterProgram, InputAndOutputFailuresEndWithAnError) {
  harness::TempDir dir("norvik-pdfio");
  const std::string missing = dir.file("missing.pdf");
  // A path inside an empty temporary directory, never created.
  auto unopened = harness::runFilter(kFilter, {"NoSuchQueue", "5", "nobody-xyz", "t", "1", "", missing}, "");
  EXPECT_EQ(unopened.status, 1);
  EXPECT_EQ(unopened.out, "");
  EXPECT_NE(unopened.err.find("ERROR: Unable to open the document \"" + missing + "\": No such file or directory\n"),
            std::string::npos)
      << unopened.err;

  // Passing the directory itself must give the read error, not the open error.
  auto unreadable = harness::runFilter(kFilter, {"NoSuchQueue", "5", "nobody-xyz", "t", "1", "", dir.path()}, "");
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.out, "");
  EXPECT_NE(unreadable.err.find("ERROR: Unable to read the document.\n"), std::string::npos) << unreadable.err;

  // A full disk or a closed printer connection: never a job reported as printed.
  auto full = run_shell(">/dev/full", {"5", "nobody-xyz", "t", "1", "", documents().ghostscript()});
  // Every write to /dev/full fails with ENOSPC, so the filter must exit 1 rather than report
  // success.
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("ERROR: Unable to write the print job; it was not sent whole.\n"), std::string::npos)
      << full.err;

  // Pads the PDF with spaces to at least 4 MiB. The output then far exceeds what a pipe buffers,
  // so head -c 100 closes the pipe while the filter is still writing.
  std::string big = harness::readFile(documents().cups_text());
  while (big.size() < (4u << 20)) big += std::string(65536, ' ');
  harness::writeFile(dir.file("big.pdf"), big);
  // PIPESTATUS[0] makes the shell exit with the filter's status rather than head's. The broken
  // pipe must then surface as the same failed-write error.
  auto closed = harness::runProgram(
      {"bash", "-c", "exec -a Q \"$0\" 5 nobody-xyz t 1 '' \"$1\" | head -c 100 >/dev/null; exit ${PIPESTATUS[0]}",
       kFilter, dir.file("big.pdf")});
  EXPECT_EQ(closed.status, 1);
  EXPECT_NE(closed.err.find("ERROR: Unable to write the print job; it was not sent whole.\n"), std::string::npos)
      << closed.err;
}

// CustomBox 0012 is sent as box id "12" and the password as written. The stderr copy keeps the id
// but shows the password as four asterisks, and its digits appear nowhere on stderr.
TEST(PdfFilterProgram, HeaderCopyOnStandardErrorHidesSecrets) {
  ConfigFile config("SecretQueue", "KCCollate1=Custom2\nCustomBox=0012\nCustomBoxPassword=2468\n");
  auto r = harness::runFilter(kFilter, {"SecretQueue", "6", current_user(), "t", "1", ""},
                              harness::readFile(documents().cups_text()));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("@PJL SET HOLD=KUSERBOX\n@PJL SET KUSERBOXID=\"12\"\n@PJL SET KUSERBOXPASSWORD=\"2468\"\n"),
            std::string::npos);
  EXPECT_NE(r.err.find("DEBUG: @PJL SET KUSERBOXID=\"12\"\nDEBUG: @PJL SET KUSERBOXPASSWORD=\"****\"\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("2468"), std::string::npos) << r.err;
}

// The job id includes the test's pid so that concurrent runs use different /tmp names. The marker
// is /tmp/<job id>_<title>.
TEST(PdfFilterProgram, RemovesOnlyTheJobsOwnMarkerFile) {
  const std::string id = "pdf" + std::to_string(getpid());
  const std::string pdf = harness::readFile(documents().cups_text());
  auto run = [&](const std::string& title) {
    auto r = harness::runFilter(kFilter, {"NoSuchQueue", id, "nobody-xyz", title, "1", ""}, pdf);
    EXPECT_EQ(r.status, 0) << r.err;
  };

  const std::string marker = "/tmp/" + id + "_Mark";
  harness::writeFile(marker, "");
  run("Mark");
  EXPECT_NE(access(marker.c_str(), F_OK), 0) << "the marker of the job is removed";

  // A link named like the marker is neither followed nor removed.
  harness::TempDir dir("norvik-marker");
  const std::string target = dir.file("target");
  harness::writeFile(target, "keep");
  const std::string link = "/tmp/" + id + "_Linked";
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  run("Linked");
  struct stat st;
  // lstat confirms the link itself survives, and reading the target confirms its contents were
  // untouched.
  EXPECT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_EQ(harness::readFile(target), "keep");
  unlink(link.c_str());

  // A title with "/" builds no path: /tmp/<id>_d/../victim is never removed.
  const std::string subdir = "/tmp/" + id + "_d";
  const std::string victim = "/tmp/" + id + "-victim";
  ASSERT_EQ(mkdir(subdir.c_str(), 0755), 0);
  harness::writeFile(victim, "keep");
  run("d/../" + id + "-victim");
  EXPECT_EQ(access(victim.c_str(), F_OK), 0);
  unlink(victim.c_str());
  rmdir(subdir.c_str());
}

// With argv[0] a relative program name or empty, the queue comes from $PPD: Office.ppd gives the
// queue Office, whose configuration supplies the job name. $USER is set to the account under whose
// directory that configuration was written. USERNAME still comes from the user argument.
TEST(PdfFilterProgram, RunByHandTakesThePrinterFromThePpdPath) {
  harness::TempDir dir("norvik-office");
  const std::string ppd = dir.file("Office.ppd");
  harness::writeFile(ppd, harness::readFile(pdf_ppd()));
  ConfigFile config("Office", "CustomJobName=From Office\nJobDate=false\n");
  for (const std::string& name : {std::string("./norfilter_pcl"), std::string("")}) {
    auto r = harness::runFilter(kFilter, {name, "7", "someone-else", "t", "1", ""},
                                harness::readFile(documents().cups_text()), {{"PPD", ppd}, {"USER", current_user()}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("@PJL JOB NAME=\"From Office "), std::string::npos) << name << "\n" << r.out.substr(0, 300);
    EXPECT_NE(r.out.find("@PJL SET USERNAME=\"someone-else\"\n"), std::string::npos);
    EXPECT_NE(r.out.find("@PJL SET KCOLORMODE=COLOR\n@PJL SET PAPER=A4\n"), std::string::npos);  // the PPD's defaults
    EXPECT_NE(r.err.find("PPD: " + ppd + "\n"), std::string::npos) << r.err;
  }
}

class PdfWholeJob : public ::testing::Test {
 protected:
  // The queue's device output goes to a file in this fixture's temporary directory, which is fresh
  // for each test.
  void SetUp() override {
    harness::cupsServer();
    harness::addQueue("NorvikPdf", pdf_ppd(), out_.file("pdf.prn"));
  }
  harness::TempDir out_{"norvik-pdfjobs"};
};

// A PDF handed to the queue as the PDF this printer takes is sent byte for byte, framed by the
// exact header (PPD defaults, then the job's options) and end of job.
TEST_F(PdfWholeJob, PdfBytesReachThePrinterUnchanged) {
  const std::string user = current_user();
  // The PPD's resolution, colour and paper come first. Then DuplexTumble becomes DUPLEX=ON with
  // SHORTEDGE binding, MF1 becomes INTRAY1, MG1234 becomes code 1234, a Front staple becomes
  // ONEOPPOSED, and number-up 2 becomes KMULTIPAGE=TWO.
  const std::string expected =
      header_lines("Quarterly report", user,
                   "@PJL SET QTY=1\n@PJL SET RESOLUTION=600\n@PJL SET KCOLORMODE=COLOR\n@PJL SET PAPER=A4\n"
                   "@PJL SET DUPLEX=ON\n@PJL SET BINDING=SHORTEDGE\n@PJL SET KINTRAYSELECT=INTRAY1\n@PJL SET HOLD=OFF\n"
                   "@PJL SET KJOBMANAGERCODE=1234\n@PJL SET FINISH=STAPLE\n@PJL SET STAPLEOPTION=ONEOPPOSED\n"
                   "@PJL SET JOBOFFSET=OFF\n@PJL SET LPARM:PDF KMULTIPAGE=TWO\n");
  // Both PDF producers go through the same queue and must yield the same header. Only the PDF
  // bytes differ between them.
  for (const std::string& file : {documents().ghostscript(), documents().cups_text()}) {
    SCOPED_TRACE(file);
    auto job = harness::printFile("NorvikPdf", file,
                                  {{"document-format", "application/vnd.cups-pdf"},
                                   {"Duplex", "DuplexTumble"},
                                   {"Stpl", "Front"},
                                   {"InputSlot", "MF1"},
                                   {"KmManagment", "MG1234"},
                                   {"number-up", "2"}},  // nothing laid the pages out: the printer does
                                  "Quarterly report");
    ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
    const std::string pdf = harness::readFile(file);
    PrinterJob printed = split(job.output, pdf.size());
    EXPECT_EQ(printed.header, expected);
    EXPECT_TRUE(printed.pdf == pdf) << "the PDF bytes differ";
    EXPECT_EQ(printed.end, kEndOfJob);
  }
}

// The usual road: CUPS's pdftopdf prepares the document and lays out two pages per sheet
// (which the printer must not do again); copies are left to the printer.
TEST_F(PdfWholeJob, PdfThroughCupsOwnPreparation) {
  auto job = harness::printFile("NorvikPdf", documents().ghostscript(),
                                {{"copies", "2"}, {"ColorModel", "Gray"}, {"number-up", "2"}}, "Two");
  ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
  const std::string& out = job.output;
  // pdftopdf rewrites the document, so its size is unknown. The PDF is taken as everything between
  // the ENTER LANGUAGE line and the final end-of-job block.
  size_t begin = out.find(kEnterPdf);
  ASSERT_NE(begin, std::string::npos) << out.substr(0, 400);
  begin += kEnterPdf.size();
  ASSERT_GE(out.size(), begin + kEndOfJob.size());
  EXPECT_EQ(out.substr(out.size() - kEndOfJob.size()), kEndOfJob);
  // With the PPD in use, copies=2 appears as QTY=2 and ColorModel=Gray as KCOLORMODE=MONO.
  EXPECT_NE(out.find("@PJL SET QTY=2\n@PJL SET RESOLUTION=600\n@PJL SET KCOLORMODE=MONO\n"), std::string::npos)
      << out.substr(0, begin);

  harness::TempDir dir("norvik-pdfout");
  harness::writeFile(dir.file("out.pdf"), out.substr(begin, out.size() - kEndOfJob.size() - begin));
  auto info = harness::runProgram({"pdfinfo", dir.file("out.pdf")});
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_TRUE(std::regex_search(info.out, std::regex("\nPages: +2\n"))) << info.out;  // three pages, two per sheet
  // Here it is ONE, whereas number-up 2 on an unprepared PDF gave TWO.
  EXPECT_NE(out.find("@PJL SET LPARM:PDF KMULTIPAGE=ONE\n"), std::string::npos) << out.substr(0, begin);
}

// The panel's private print settings become HOLD=ON, HOLDTYPE=PRIVATE and HOLDKEY with the access
// code, right after DUPLEX. EMailNotification=off leaves the finish-notice line out.
TEST_F(PdfWholeJob, JobStorageChosenInThePanelReachesTheHeader) {
  // What the Print Panel writes for "Private print" with code 4321 (and no KCCollate1 option).
  ConfigFile config("NorvikPdf", "PrivatePrint=True\nKCCollate1=Custom1\nAccessCode=4321\nEMailNotification=off\n");
  auto job = harness::printFile("NorvikPdf", documents().cups_text(), {{"document-format", "application/vnd.cups-pdf"}},
                                "Private");
  ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
  EXPECT_NE(
      job.output.find("@PJL SET DUPLEX=OFF\n@PJL SET HOLD=ON\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET HOLDKEY=\"4321\"\n"),
      std::string::npos)
      << job.output.substr(0, 600);
  EXPECT_EQ(job.output.find("KJOBFINISHNOTICE"), std::string::npos);
}

// Declaring the PostScript file as the printer's PDF type hands non-PDF bytes straight to the
// filter. The job must not complete, the device file must stay empty, and the refusal must reach
// the scheduler's error log.
TEST_F(PdfWholeJob, NonPdfSentAsPdfIsRefused) {
  auto job = harness::printFile("NorvikPdf", documents().not_pdf(), {{"document-format", "application/vnd.cups-pdf"}},
                                "Not a PDF");
  EXPECT_FALSE(job.completed);
  EXPECT_EQ(job.output, "");
  EXPECT_NE(job.errorLogTail.find("The document is not a PDF file"), std::string::npos) << job.errorLogTail;
}

}  // namespace
