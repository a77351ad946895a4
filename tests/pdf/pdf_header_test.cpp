// The PDF filter's job record and device stream on memory values: option texts and
// configuration files against the exact header lines they give, the job name's cutting rule,
// the header budget, the safe forms of quoted values, the end of job and the Ledgerline trailer.
#include "pdf_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job_args.h"
#include "pdf_options.h"
#include "printer_ppd.h"
#include "stored_value.h"
#include "user_config.h"

namespace norvik::pdf {
namespace {

// Tests that PDF jobs built from CUPS arguments, option texts, configuration files and PPD
// defaults produce byte-exact PJL headers, job ends and Ledgerline trailers. Most tests go through
// job_from, which builds the record the way the filter does: a new record, then parsed options,
// then the configuration file, so later sources win. expect_well_formed is run over every
// generated header and checks the rules that must hold for any input. Further tests cover the job
// name cut, the header byte budget, log masking, special media detection and how the job arguments
// are read into the record.
const std::string kDate = "261213 165242";
// The PJL universal exit language prefix; expected headers start with it, and job ends start and
// finish with it.
const std::string kUel = "\033%-12345X";

// Fixed CUPS-style job arguments in which only the title and the copies text vary; user "alice" is
// what every expected USERNAME line shows, and the last field is left empty.
JobArgs job_args(const std::string& title = "Report", const std::string& copies = "1") {
  return JobArgs{"Queue", "7", "alice", title, copies, ""};
}

// The record as the filter fills it without a PPD: options, then the configuration file.
PdfJob job_from(const std::string& options, const std::string& config = "", const JobArgs& args = job_args()) {
  // An empty model name means no PPD is involved, so the record keeps the built-in defaults seen
  // in JobWithoutOptionsOrPpd.
  PdfJob job = pdf_job_new(args, "");
  pdf_parse_options(job, options);
  // The configuration is read after the options, so its values replace theirs; for example,
  // CustomAccountID=99 wins over KmManagment=MG12345678.
  pdf_read_user_config(job, UserConfig::parse(config));
  return job;
}

// Splits text after each line feed and keeps the feed on each piece, so "a\nb" gives "a\n" and
// "b". A final piece without a feed runs to the end of the text, and empty text gives no pieces.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size() - 1;
    lines.push_back(text.substr(start, end + 1 - start));
    start = end + 1;
  }
  return lines;
}

// What every header must be, whatever its input: PJL lines only (the first after the UEL),
// each at most 255 bytes with its line feed, with no double quote or exactly two.
void expect_well_formed(const std::string& header, const std::string& trace) {
  SCOPED_TRACE(trace);
  // rfind with position 0 only matches at the start, so comparing its result with 0 is a
  // starts-with test.
  ASSERT_EQ(header.rfind(kUel + "@PJL\n@PJL JOB\n", 0), 0u);
  // Stripping the UEL makes the first piece "@PJL\n", so every piece, that one included, can be
  // held to the same rules.
  for (const auto& line : lines_of(header.substr(kUel.size()))) {
    EXPECT_EQ(line.rfind("@PJL", 0), 0u) << line;
    EXPECT_LE(line.size(), kHeaderLineMax) << line;
    EXPECT_EQ(line.back(), '\n') << line;
    size_t quotes = std::count(line.begin(), line.end(), '"');
    EXPECT_TRUE(quotes == 0 || quotes == 2) << line;
    // The final byte is excluded because it is the required line feed; any other byte below 0x20
    // (CR, ESC, a stray LF) would fail the check.
    for (char c : line.substr(0, line.size() - 1)) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << line;
  }
  // The last 24 bytes must be exactly the ENTER LANGUAGE line, feed included, so nothing may
  // follow it.
  EXPECT_EQ(header.substr(header.size() - 24), "@PJL ENTER LANGUAGE=PDF\n");
}

TEST(PdfHeader, JobWithoutOptionsOrPpd) {
  const std::string header = pdf_build_header(job_from(""), kDate);
  // With no options, the copies text "1" gives QTY=1, color starts as MONO, PAPER and
  // KJOBMANAGERCODE are written with empty values, and the name gets the date appended.
  EXPECT_EQ(header, kUel +
                        "@PJL\n@PJL JOB\n"
                        "@PJL JOB NAME=\"Report 261213 165242\"\n"
                        "@PJL SET USERNAME=\"alice\"\n"
                        "@PJL SET QTY=1\n"
                        "@PJL SET RESOLUTION=600\n"
                        "@PJL SET KCOLORMODE=MONO\n"
                        "@PJL SET PAPER=\n"
                        "@PJL SET DUPLEX=OFF\n"
                        "@PJL SET KJOBMANAGERCODE=\n"
                        "@PJL SET JOBOFFSET=OFF\n"
                        "@PJL SET LPARM:PDF KMULTIPAGE=ONE\n"
                        "@PJL ENTER LANGUAGE=PDF\n");
}

// Option texts and configuration files against the header lines they give. `lines` must
// stand in the header as one block, in that order; `absent` must not stand in it at all.
TEST(PdfHeader, OptionsAndConfigurationGiveTheirLines) {
  // Each case is one option text and one configuration text; `copies` defaults to "3" so that the
  // case shows whether the count goes into QTY or COPIES.
  struct Case {
    std::string options;
    std::string config;
    std::string lines;
    std::vector<std::string> absent;
    // The copies text is read by its leading digits, so "12 copies" gives 12 and "many" gives 0,
    // as the cases with those values show.
    std::string copies = "3";
  } cases[] = {
      {"ColorModel=CMYK", "", "@PJL SET KCOLORMODE=COLOR\n", {"MONO"}},
      {"ColorModel=RGB", "", "@PJL SET KCOLORMODE=MONO\n", {}},
      {"Coll=False", "", "@PJL SET COPIES=3\n", {"QTY"}},
      {"Coll=True", "", "@PJL SET QTY=3\n", {"COPIES"}},
      {"noColl", "", "@PJL SET COPIES=3\n", {"QTY"}},
      {"Coll", "", "@PJL SET QTY=3\n", {"COPIES"}},
      {"Coll=False", "", "@PJL SET COPIES=12\n", {}, "12 copies"},
      {"", "", "@PJL SET QTY=0\n", {}, "many"},
      {"Resolution=300dpi", "", "@PJL SET RESOLUTION=300\n", {}},
      {"Resolution=1200dpi", "", "@PJL SET RESOLUTION=600\n", {}},
      {"PageSize=Tabloid", "", "@PJL SET PAPER=LEDGER\n", {}},
      {"PageSize=P16K", "", "@PJL SET PAPER=ROC16K\n", {}},
      {"PageSize=OficioMX", "", "@PJL SET PAPER=FF8.5X13.5\n", {}},
      {"PageSize=A4 PageSize=Ledger", "", "@PJL SET PAPER=\n", {}},  // the last value counts; unknown
      {"MediaType=PrnDef", "", "@PJL SET PAPER=\n@PJL SET DUPLEX=OFF\n", {"MEDIATYPE"}},
      {"MediaType=Highqlty", "", "@PJL SET PAPER=\n@PJL SET MEDIATYPE=FINE\n@PJL SET DUPLEX=OFF\n", {}},
      {"MediaType=User3", "", "@PJL SET MEDIATYPE=CUSTOM3\n", {}},
      {"MediaType=Thin", "", "@PJL SET PAPER=\n@PJL SET DUPLEX=OFF\n", {"MEDIATYPE"}},
      {"Duplex=DuplexTumble", "", "@PJL SET DUPLEX=ON\n@PJL SET BINDING=SHORTEDGE\n", {}},
      {"Duplex=DuplexNoTumble InputSlot=MF1",
       "",
       "@PJL SET DUPLEX=ON\n@PJL SET BINDING=LONGEDGE\n@PJL SET KINTRAYSELECT=INTRAY1\n@PJL SET KJOBMANAGERCODE=\n",
       {}},
      {"InputSlot=QF520F", "", "@PJL SET KINTRAYSELECT=INTRAY6\n", {}},
      {"InputSlot=Tray1", "", "@PJL SET DUPLEX=OFF\n@PJL SET KJOBMANAGERCODE=\n", {"KINTRAYSELECT"}},
      {"KCCollate1=On", "", "@PJL SET DUPLEX=OFF\n@PJL SET KJOBMANAGERCODE=\n", {"HOLD"}},
      {"KCCollate1=None", "", "@PJL SET DUPLEX=OFF\n@PJL SET HOLD=OFF\n@PJL SET KJOBMANAGERCODE=\n", {}},
      {"KCCollate1=QuickCopy", "", "@PJL SET HOLD=ON\n@PJL SET KJOBMANAGERCODE=\n", {"HOLDTYPE"}},
      {"KCCollate1=ProofHold", "", "@PJL SET HOLD=PROOF\n", {}},
      {"KCCollate1=JobStorage",
       "AccessCode=1234\n",
       "@PJL SET HOLD=STORE\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET HOLDKEY=\"1234\"\n@PJL SET KJOBMANAGERCODE=\n",
       {}},
      // The Print Panel's job storage entries reach the header through the configuration file.
      {"",
       "KCCollate1=JobStorage\nJobStorage=True\n",
       "@PJL SET HOLD=STORE\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET HOLDKEY=\"\"\n",
       {}},
      {"KCCollate1=None",
       "PrivatePrint=True\nKCCollate1=Custom1\nAccessCode=4321\n",
       "@PJL SET HOLD=ON\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET HOLDKEY=\"4321\"\n",
       {"HOLD=OFF"}},
      {"KCCollate1=ProofHold",
       "CustomBox=0007\nCustomBoxPassword=2468\nKCCollate1=Custom2\n",
       "@PJL SET HOLD=KUSERBOX\n@PJL SET KUSERBOXID=\"7\"\n@PJL SET KUSERBOXPASSWORD=\"2468\"\n",
       {"PROOF"}},
      // A box that is no number is not used (as on the PostScript path), not sent as box -5.
      {"", "CustomBox=-5\nCustomBoxPassword=2468\nKCCollate1=Custom2\n", "@PJL SET DUPLEX=OFF\n", {"KUSERBOX", "HOLD="}},
      {"KCCollate1=Custom1", "", "@PJL SET DUPLEX=OFF\n@PJL SET KJOBMANAGERCODE=\n", {"HOLD"}},  // options cannot
      {"KCCollate1=QuickCopy", "KCCollate1=Other\n", "@PJL SET HOLD=ON\n", {"HOLDTYPE"}},
      {"KmManagment=MG12345678", "", "@PJL SET KJOBMANAGERCODE=12345678\n", {}},
      {"KmManagment=Custom.4711", "", "@PJL SET KJOBMANAGERCODE=4711\n", {}},
      {"KmManagment=Default", "", "@PJL SET DUPLEX=OFF\n@PJL SET JOBOFFSET=OFF\n", {"KJOBMANAGERCODE"}},
      {"KmManagment=MG12345678", "CustomAccountID=99\n", "@PJL SET KJOBMANAGERCODE=99\n", {"12345678"}},
      // A quote in the unquoted value would open a PJL string over the following commands.
      {"KmManagment='Custom.12\"34'", "", "@PJL SET KJOBMANAGERCODE=1234\n", {"\"34"}},
      {"",
       "EMailNotification=ann@example.com\n",
       "@PJL SET KJOBMANAGERCODE=\n@PJL SET KJOBFINISHNOTICE=\"ann@example.com\"\n@PJL SET JOBOFFSET=OFF\n",
       {}},
      {"", "EMailNotification=off\n", "@PJL SET KJOBMANAGERCODE=\n@PJL SET JOBOFFSET=OFF\n", {"KJOBFINISHNOTICE"}},
      {"KCBooklet=Right", "", "@PJL SET KBOOKLET=RIGHTBIND\n@PJL SET JOBOFFSET=OFF\n", {}},
      {"FldA=Trifold FldB=FPOutside FldC=RIGHTL FldD=FLD3 KCBooklet=Left Pnch=3HolePDF Stpl=Front",
       "",
       "@PJL SET KBOOKLET=LEFTBIND\n"
       "@PJL SET KBOOKLETFOLD=THREE-SCROLL\n@PJL SET KBOOKLETCOUNT=3\n@PJL SET KBOOKLETTWOSIDES=OUTSIDE\n"
       "@PJL SET KBOOKLETRIGHTANDLEFT=LEFTUP\n"
       "@PJL SET FINISH=KPUNCH\n@PJL SET KPUNCHOPTION=MAIN\n@PJL SET KPUNCHPOSITION=FRONT\n"
       "@PJL SET FINISH=STAPLE\n@PJL SET STAPLEOPTION=ONEOPPOSED\n@PJL SET JOBOFFSET=OFF\n",
       {}},
      {"FldA=Trifold FldC=LEFTR BFpS=FLD2",
       "",
       "@PJL SET KBOOKLETFOLD=THREE-SCROLL\n@PJL SET KBOOKLETRIGHTANDLEFT=RIGHTUP\n@PJL SET JOBOFFSET",
       {"KBOOKLETCOUNT"}},
      // Print side, direction and the tri-fold count belong to a tri-fold only.
      {"FldA=Bifold BFpS=FLD2 FldB=FPInside FldC=RIGHTL FldD=FLD4",
       "",
       "@PJL SET KBOOKLETFOLD=TWO\n@PJL SET KBOOKLETCOUNT=2\n@PJL SET JOBOFFSET=OFF\n",
       {}},
      {"FldB=FPInside FldD=FLD4", "", "@PJL SET KJOBMANAGERCODE=\n@PJL SET JOBOFFSET=OFF\n", {"KBOOKLET"}},
      {"Pnch=2HolePDFEUR Stpl=Center",
       "",
       "@PJL SET FINISH=KPUNCH\n@PJL SET KPUNCHOPTION=SUB1\n@PJL SET KPUNCHPOSITION=FRONT\n"
       "@PJL SET FINISH=STAPLE\n@PJL SET STAPLEOPTION=TWO\n",
       {}},
      {"Stpl=Rear", "", "@PJL SET STAPLEOPTION=ONE\n", {}},
      {"Sep=Jog", "", "@PJL SET JOBOFFSET=ON\n", {}},
      {"number-up=2", "", "@PJL SET LPARM:PDF KMULTIPAGE=TWO\n", {}},
      {"number-up=4", "", "@PJL SET LPARM:PDF KMULTIPAGE=FOUR\n", {}},
      {"number-up=3", "", "@PJL SET LPARM:PDF KMULTIPAGE=ONE\n", {}},
      {"JobName=Custom.Quarterly", "", "@PJL JOB NAME=\"Quarterly 261213 165242\"\n", {"Report"}},
      {"JobName=My\\ Report JobDate=False", "", "@PJL JOB NAME=\"My Report\"\n", {}},
      {"JobName='Two words' JobDate=false", "", "@PJL JOB NAME=\"Two words\"\n", {}},
      {"noJobDate", "", "@PJL JOB NAME=\"Report\"\n", {}},
      {"JobName=Custom.Mine JobName=off", "", "@PJL JOB NAME=\"Report 261213 165242\"\n", {"Mine"}},
      {"JobName=off", "CustomJobName=From config\n", "@PJL JOB NAME=\"From config 261213 165242\"\n", {}},
      {"JobName=" + std::string(70, 'n') + " JobDate=False",
       "",
       "@PJL JOB NAME=\"" + std::string(63, 'n') + "\"\n",
       {}},
      {"Frobnicate=Yes Duplex=Sideways", "", "@PJL SET DUPLEX=OFF\n", {}},
  };
  // Each case builds a fresh record with the title "Report" and its own copies text, so no state
  // carries over between cases.
  for (const auto& c : cases) {
    const std::string trace = c.options + " | " + c.config;
    // The fixed kDate makes dated job names exact, for example NAME="Quarterly 261213 165242".
    const std::string header = pdf_build_header(job_from(c.options, c.config, job_args("Report", c.copies)), kDate);
    // Finding `lines` as a single substring checks both their presence and that they sit next to
    // each other in that order.
    EXPECT_NE(header.find(c.lines), std::string::npos) << trace << "\n" << header;
    for (const auto& text : c.absent) EXPECT_EQ(header.find(text), std::string::npos) << trace << ": " << text;
    // Every case header is also held to the general rules, including the cases built to test
    // quotes and long values.
    expect_well_formed(header, trace);
  }
}

TEST(PdfHeader, LoginValuesAreDecryptedFromTheConfiguration) {
  // The login fields are stored encrypted in the configuration, so the test encrypts the values
  // with encrypt_stored_value before putting them there.
  const std::string name = encrypt_stored_value("j.doe").value();
  const std::string password = encrypt_stored_value("s3cret").value();
  const std::string header =
      pdf_build_header(job_from("", "UserLoginName=" + name + "\nUserLoginPass=" + password + "\n"), kDate);
  EXPECT_NE(header.find("@PJL SET KJOBMANAGERCODE=\n"), std::string::npos);
  // The login lines sit between DUPLEX and KJOBMANAGERCODE, with their values decrypted and
  // quoted.
  EXPECT_NE(header.find("@PJL SET DUPLEX=OFF\n@PJL SET KLOGINID=\"j.doe\"\n@PJL SET KLOGINPWD=\"s3cret\"\n"
                        "@PJL SET KJOBMANAGERCODE=\n"),
            std::string::npos)
      << header;

  // A value that does not decrypt counts as absent: no login lines at all.
  const std::string broken =
      pdf_build_header(job_from("", "UserLoginName=zz" + name + "\nUserLoginPass=" + password + "\n"), kDate);
  // Only the name is corrupted, yet the password line is dropped too, so the two login lines
  // appear together or not at all.
  EXPECT_EQ(broken.find("KLOGIN"), std::string::npos) << broken;
}

TEST(PdfHeader, PpdDefaultsComeFirstAndTheJobOverridesThem) {
  PrinterPpd ppd;
  // NORVIK_FIXTURES is the fixture directory given at build time; if the PPD does not open, the
  // test stops here.
  ASSERT_TRUE(ppd.open_file(std::string(NORVIK_FIXTURES) + "/ppd/norvik-c400-pdf.ppd"));
  // The PPD's own defaults count, not a choice marked on it since.
  ppd.mark(OptionList("PageSize=Letter ColorModel=Gray"));
  // Letter and Gray were marked just before this, yet the expected header shows A4 and COLOR, so
  // the defaults come from the PPD's own Default entries and ignore the marks.
  const auto defaults = ppd.group_option_defaults();
  ASSERT_FALSE(defaults.empty());
  EXPECT_EQ(defaults.front(), (std::pair<std::string, std::string>("Option17", "None")));

  // The record takes the PPD model name; the defaults are applied after creation and before any
  // options.
  PdfJob by_ppd = pdf_job_new(job_args(), ppd.model_name());
  EXPECT_EQ(by_ppd.model_name, "Norvik C400 MFP");
  pdf_apply_ppd_defaults(by_ppd, defaults);
  const std::string header = pdf_build_header(by_ppd, kDate);
  // The PPD defaults turn color on, set A4 and set HOLD=OFF, and because its accounting default is
  // "Default", no KJOBMANAGERCODE line is written.
  EXPECT_NE(header.find("@PJL SET KCOLORMODE=COLOR\n@PJL SET PAPER=A4\n@PJL SET DUPLEX=OFF\n@PJL SET HOLD=OFF\n"
                        "@PJL SET JOBOFFSET=OFF\n"),
            std::string::npos)
      << header;  // "Default" accounting: no KJOBMANAGERCODE line

  PdfJob by_job = pdf_job_new(job_args(), ppd.model_name());
  pdf_apply_ppd_defaults(by_job, defaults);
  // Options and then the configuration override the PPD defaults, in the same order the filter
  // uses: Letter replaces A4, and the configured account 77 replaces MG42.
  pdf_parse_options(by_job, "PageSize=Letter KmManagment=MG42");
  pdf_read_user_config(by_job, UserConfig::parse("CustomAccountID=77\n"));
  const std::string overridden = pdf_build_header(by_job, kDate);
  EXPECT_NE(overridden.find("@PJL SET PAPER=LETTER\n"), std::string::npos);
  EXPECT_NE(overridden.find("@PJL SET KJOBMANAGERCODE=77\n"), std::string::npos);
}

// Dated names keep 64 bytes of the title and then add a space and the date; undated names keep 77
// bytes. A byte count that ends inside a multibyte character is adjusted as the cases show.
TEST(PdfHeader, JobNameIsCutByItsRule) {
  struct Case {
    std::string title;
    bool dated;
    std::string name;
  } cases[] = {
      {std::string(100, 'a'), true, std::string(64, 'a') + " " + kDate},
      {std::string(100, 'a'), false, std::string(77, 'a')},
      {std::string(64, 'b'), true, std::string(64, 'b') + " " + kDate},
      {std::string(77, 'b'), false, std::string(77, 'b')},
      {std::string(78, 'c'), false, std::string(77, 'c')},
      // Two-byte characters: a continuation byte at the limit keeps one byte more.
      {[] {
         std::string s;
         // 50 two-byte characters make 100 bytes. The 77-byte cut lands on byte 77, a continuation
         // byte, so one more byte is kept: 78 bytes, 39 characters.
         for (int i = 0; i < 50; i++) s += "\xC3\xA9";
         return s;
       }(),
       false,
       [] {
         std::string s;
         for (int i = 0; i < 39; i++) s += "\xC3\xA9";
         return s;
       }()},
      // Three-byte characters: the rule's 64 bytes would end inside the 22nd one; it is left out.
      {[] {
         std::string s;
         // 30 three-byte characters make 90 bytes. The 22nd character starts at byte 63, so a
         // 64-byte cut would split it; it is dropped, leaving 63 bytes, which is 21 characters.
         for (int i = 0; i < 30; i++) s += "\xE2\x82\xAC";
         return s;
       }(),
       true,
       [] {
         std::string s;
         for (int i = 0; i < 21; i++) s += "\xE2\x82\xAC";
         return s;
       }() +
           " " + kDate},
      {"Say \"hi\"\n@PJL SET HOLD=OFF", false, "Say hi@PJL SET HOLD=OFF"},
  };
  for (const auto& c : cases) {
    // The JobDate=False option chooses between the 77-byte undated rule and the 64-byte dated
    // rule.
    PdfJob job = job_from(c.dated ? "" : "JobDate=False", "", job_args(c.title));
    EXPECT_EQ(pdf_job_name_line(job, kDate), "@PJL JOB NAME=\"" + c.name + "\"\n") << c.title;
  }
}

// Values from the job and the user's files can neither end their quotes nor start a PJL line,
// and a configuration value too long for its line is cut at a character start.
TEST(PdfHeader, OutsideValuesStayInsideTheirLines) {
  std::string long_name;
  // 600 copies of a two-byte character make 1200 bytes, far longer than the record or any header
  // line can hold.
  for (int i = 0; i < 600; i++) long_name += "\xC3\xA9";
  // Encrypting a value that contains a quote and a line feed shows that decrypted login values are
  // cleaned like plain ones.
  const std::string login = encrypt_stored_value("x\"\n@PJL SET HOLD=OFF").value();
  struct Case {
    std::string options, config;
    JobArgs args;
    std::string line;
  } cases[] = {
      {"", "", JobArgs{"Q", "7", "eve\"\n@PJL SET HOLD=OFF", "t", "1", ""},
       "@PJL SET USERNAME=\"eve@PJL SET HOLD=OFF\"\n"},
      {"", "CustomAccountID=12\r\n@PJL SET HOLD=OFF\n", job_args(), "@PJL SET KJOBMANAGERCODE=12\n"},
      {"KmManagment=MG1\\\n@PJL\\ SET\\ HOLD=OFF", "", job_args(), "@PJL SET KJOBMANAGERCODE=1@PJL SET HOLD=OFF\n"},
      {"", "EMailNotification=a\"b@c.d\x1b%-12345X\n", job_args(), "@PJL SET KJOBFINISHNOTICE=\"ab@c.d%-12345X\"\n"},
      {"", "KCCollate1=Custom1\nAccessCode=12\"34\n", job_args(), "@PJL SET HOLDKEY=\"1234\"\n"},
      {"", "KCCollate1=Custom2\nCustomBox=5\nCustomBoxPassword=p\rw\n", job_args(),
       "@PJL SET KUSERBOXPASSWORD=\"pw\"\n"},
      {"", "UserLoginName=" + login + "\nUserLoginPass=" + login + "\n", job_args(),
       "@PJL SET KLOGINID=\"x@PJL SET HOLD=OFF\"\n@PJL SET KLOGINPWD=\"x@PJL SET HOLD=OFF\"\n"},
      {"", "CustomJobName=N\"\n@PJL SET HOLD=OFF\nJobDate=false\n", job_args(), "@PJL JOB NAME=\"N"},
      // 1200 bytes of two-byte characters: the record keeps 1022, the line as many as fit.
      {"", "EMailNotification=" + long_name + "\n", job_args(),
       "@PJL SET KJOBFINISHNOTICE=\"" + long_name.substr(0, 226) + "\"\n"},
  };
  for (const auto& c : cases) {
    const std::string header = pdf_build_header(job_from(c.options, c.config, c.args), kDate);
    EXPECT_NE(header.find(c.line), std::string::npos) << c.config << c.options << "\n" << header;
    // No case sets HOLD=OFF legitimately, so finding it at the start of a line would mean an
    // injected value had started a line of its own.
    EXPECT_EQ(header.find("\n@PJL SET HOLD=OFF"), std::string::npos) << header;
    expect_well_formed(header, c.config + c.options);
  }
}

// header_append returns the number of bytes it added, and 0 when it refuses a piece.
TEST(PdfHeader, BudgetRefusesPiecesThatDoNotFit) {
  std::string header(kHeaderBudget - 240, 'h');
  // A piece must be strictly shorter than the room left, so the header can never reach
  // kHeaderBudget; it is left unchanged when a piece is refused.
  EXPECT_EQ(header_append(header, std::string(240, 'x')), 0u);  // 240 is not less than the 240 left
  EXPECT_EQ(header.size(), kHeaderBudget - 240);
  // 239 is less than 240, so the piece goes in and exactly one byte of room is left, which the
  // one-byte "z" then cannot use.
  EXPECT_EQ(header_append(header, std::string(239, 'y')), 239u);
  EXPECT_EQ(header.size(), kHeaderBudget - 1);
  EXPECT_EQ(header_append(header, "z"), 0u);
  EXPECT_EQ(header.size(), kHeaderBudget - 1);
}

TEST(PdfJobEnd, EndOfJobAndLedgerlineTrailer) {
  PdfJob job = job_from("ColorModel=CMYK");
  LedgerlineSettings off;
  // With Ledgerline disabled, the job end is only the UEL-wrapped EOJ, with no trailer.
  EXPECT_EQ(pdf_job_end(job, off), kUel + "@PJL\n@PJL EOJ\n" + kUel);

  // The settings and the policy as the Ledgerline client fills them.
  LedgerlineSettings on;
  on.enabled = true;
  on.server = "print.example.com";
  LedgerlinePolicy policy;
  policy.driver_user = "drv";
  policy.password_token = "tok\"en";
  // Taking the policy copies the server, the driver user and the token into the record; the header
  // then shows them as login lines right after JOB NAME, with the quote removed from the token.
  pdf_take_ledgerline_policy(job, on, policy);
  // The trailer follows the job end and reports the job's state: CMYK gives FULL_COLOR, and no
  // Duplex option gives SIMPLEX.
  EXPECT_EQ(pdf_job_end(job, on), kUel + "@PJL\n@PJL EOJ\n" + kUel +
                                      "\n%!R! CMNT Knpm=print.example.com; EXIT;\n"
                                      "%!R! CMNT Colormode=FULL_COLOR; EXIT;\n"
                                      "%!R! CMNT Duplex=SIMPLEX; EXIT;\n");
  const std::string header = pdf_build_header(job, kDate);
  EXPECT_NE(header.find("@PJL JOB NAME=\"Report 261213 165242\"\n@PJL SET KLOGINID=\"drv\"\n"
                        "@PJL SET KLOGINPWD=\"token\"\n@PJL SET USERNAME=\"alice\"\n"),
            std::string::npos)
      << header;

  // After a check that switched the job to black and white and long-edge duplex, header and
  // trailer say the same.
  job.monochrome = 1;
  // Setting monochrome to 1 and duplex to 2 directly gives BLACK_AND_WHITE and DUPLEX in the
  // trailer, and the header built from the same record reports MONO.
  job.duplex = 2;
  EXPECT_NE(pdf_build_header(job, kDate).find("@PJL SET KCOLORMODE=MONO\n"), std::string::npos);
  EXPECT_EQ(pdf_job_trailer(job),
            "\n%!R! CMNT Knpm=print.example.com; EXIT;\n%!R! CMNT Colormode=BLACK_AND_WHITE; EXIT;\n"
            "%!R! CMNT Duplex=DUPLEX; EXIT;\n");

  // The server name is written as text: no format directives, no end of the command.
  job.ledgerline_server = "%s%n%x; EXIT;\n!R! PAGE;";
  // Semicolons and the line feed are removed from the server name, while the percent signs stay as
  // plain text. The 43 bytes are 16 of prefix, 19 of cleaned name and 8 of "; EXIT;\n", which is
  // exactly the first trailer line.
  EXPECT_EQ(pdf_job_trailer(job).substr(0, 43), "\n%!R! CMNT Knpm=%s%n%x EXIT!R! PAGE; EXIT;\n");
}

TEST(PdfJobEnd, SpecialMediaIsNeverForcedToDuplex) {
  struct Case {
    std::string options;
    bool special;
  } cases[] = {
      {"", false},
      {"MediaType=Transparency", true},
      {"MediaType=Labels", true},
      {"MediaType=Cardstock", true},
      {"MediaType=Vellum", true},
      {"MediaType=Envelope", true},
      {"MediaType=CoatedPaper", true},
      {"MediaType=Thick", false},
      {"MediaType=Plain PageSize=A4", false},
      {"PageSize=A6", true},
      {"PageSize=ISOB5", true},
      {"PageSize=B6", true},
      {"PageSize=EnvMonarch", true},
      {"PageSize=B5", false},
      {"PageSize=Executive", false},
  };
  // Each case sets at most one media type and one page size; Thick, Plain, B5 and Executive count
  // as ordinary media.
  for (const auto& c : cases) EXPECT_EQ(pdf_job_on_special_media(job_from(c.options)), c.special) << c.options;
}

TEST(PdfHeader, LogCopyMasksSecrets) {
  const std::string login = encrypt_stored_value("j.doe").value();
  PdfJob job =
      job_from("", "KCCollate1=Custom1\nAccessCode=8642\nCustomAccountID=7531\nUserLoginName=" + login +
                   "\nUserLoginPass=" + login + "\n");
  // The log copy prefixes each line with "DEBUG: ", writes ESC as <ESC>, and replaces secret
  // values with ****, quoted or not.
  const std::string copy = pdf_header_log_copy(pdf_build_header(job, kDate));
  EXPECT_EQ(copy.rfind("DEBUG: <ESC>%-12345X@PJL\nDEBUG: @PJL JOB\n", 0), 0u) << copy;
  EXPECT_NE(copy.find("DEBUG: @PJL SET HOLDKEY=\"****\"\n"), std::string::npos) << copy;
  EXPECT_NE(copy.find("DEBUG: @PJL SET KLOGINPWD=\"****\"\n"), std::string::npos) << copy;
  EXPECT_NE(copy.find("DEBUG: @PJL SET USERNAME=\"alice\"\n"), std::string::npos) << copy;
  EXPECT_NE(copy.find("DEBUG: @PJL SET KJOBMANAGERCODE=****\n"), std::string::npos) << copy;
  EXPECT_EQ(copy.find("8642"), std::string::npos) << copy;
  EXPECT_EQ(copy.find("7531"), std::string::npos) << copy;
  // The decrypted login name must not appear either, so the login ID is masked as well as the
  // password.
  EXPECT_EQ(copy.find("j.doe"), std::string::npos) << copy;

  PdfJob box = job_from("", "KCCollate1=Custom2\nCustomBox=12\nCustomBoxPassword=2468\n");
  const std::string box_copy = pdf_header_log_copy(pdf_build_header(box, kDate));
  // The box ID stays readable in the log, while the box password next to it is masked.
  EXPECT_NE(box_copy.find("DEBUG: @PJL SET KUSERBOXID=\"12\"\nDEBUG: @PJL SET KUSERBOXPASSWORD=\"****\"\n"),
            std::string::npos);
}

TEST(PdfJobRecord, PagesLaidOutByCupsOnlyForDocumentsItPrepared) {
  EXPECT_TRUE(pages_laid_out_by_cups("application/pdf"));
  EXPECT_TRUE(pages_laid_out_by_cups("text/plain"));
  EXPECT_FALSE(pages_laid_out_by_cups("application/vnd.cups-pdf"));
  EXPECT_FALSE(pages_laid_out_by_cups(""));
  // A null type is accepted and treated like an empty one, returning false.
  EXPECT_FALSE(pages_laid_out_by_cups(nullptr));
}

TEST(PdfJobRecord, ArgumentsAndInitialValues) {
  PdfJob job = pdf_job_new(JobArgs{"Q", "1", "bob", std::string(2000, 't'), "42abc", ""}, "Norvik C400 MFP");
  // A 2000-byte title is cut to kJobTextMax bytes when the record is created.
  EXPECT_EQ(job.title.size(), kJobTextMax);
  EXPECT_EQ(job.copies, 42);
  // New records start in monochrome with the job date on, which is why headers without options say
  // MONO and dated names appear.
  EXPECT_EQ(job.monochrome, 1);
  EXPECT_EQ(job.job_date, 1);
  EXPECT_EQ(pdf_job_new(JobArgs{"Q", "1", "bob", "t", "x1", ""}, "").copies, 0);
  // A copies text with no leading digits gives 0, and one past the int range is clamped to
  // 2147483647 rather than wrapping.
  EXPECT_EQ(pdf_job_new(JobArgs{"Q", "1", "bob", "t", "99999999999", ""}, "").copies, 2147483647);
}

}  // namespace
}  // namespace norvik::pdf
