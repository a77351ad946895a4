// The PPD fixtures: CUPS conformance, the options and choices the filters rely
// on, and that the checked-in files are what make_ppds.py generates.
#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "harness.h"

namespace {

// One fixture file and what its *cupsFilter line and ColorDevice must be.
struct PpdCase {
  const char* file;
  const char* filterLine;  // the single *cupsFilter value
  bool color;
};

// Each entry becomes one instantiation of every PpdFixture test.
const PpdCase kPpds[] = {
    {"norvik-c400-ps.ppd", "application/vnd.cups-postscript 0 norfilter_F", true},
    {"norvik-c400-ras.ppd", "application/vnd.cups-raster 0 norfilter_ras_F", true},
    {"norvik-c400-pdf.ppd", "application/vnd.cups-pdf 0 norfilter_pdf_F", true},
    {"norvik-m300-ps.ppd", "application/vnd.cups-postscript 0 norfilter_F", false},
};

void PrintTo(const PpdCase& c, std::ostream* os) { *os << c.file; }

// Test names may hold only letters, digits and underscores: "norvik-c400-ps.ppd" is cut at the
// first '.' and becomes "norvik_c400_ps".
std::string caseName(const ::testing::TestParamInfo<PpdCase>& info) {
  std::string name = info.param.file;
  name = name.substr(0, name.find('.'));
  for (auto& ch : name)
    if (ch == '-') ch = '_';
  return name;
}

// Deleter for PpdPtr, so each opened PPD is closed when the test's pointer goes out of scope,
// including when an assertion returns early.
struct PpdCloser {
  void operator()(ppd_file_t* p) const {
    if (p) ppdClose(p);
  }
};
using PpdPtr = std::unique_ptr<ppd_file_t, PpdCloser>;

// A PPD that fails to parse throws with the libcups status text and line, which fails the test
// rather than crashing on a null pointer.
PpdPtr openPpd(const std::string& path) {
  PpdPtr ppd(ppdOpenFile(path.c_str()));
  if (!ppd) {
    int line = 0;
    ppd_status_t status = ppdLastError(&line);
    throw std::runtime_error(path + ": " + ppdErrorString(status) + " on line " + std::to_string(line));
  }
  return ppd;
}

// An absent keyword gives an empty list, so an expected empty choice list in the tests asserts
// that the option is missing.
std::vector<std::string> choiceNames(ppd_file_t* ppd, const char* keyword) {
  std::vector<std::string> names;
  ppd_option_t* option = ppdFindOption(ppd, keyword);
  if (!option) return names;
  for (int i = 0; i < option->num_choices; ++i) names.emplace_back(option->choices[i].choice);
  return names;
}

class PpdFixture : public ::testing::TestWithParam<PpdCase> {
 protected:
  std::string path() const { return harness::fixturePath(std::string("ppd/") + GetParam().file); }
};

// Filter programs are checked by the queue tests of each filter; here the
// cupsFilter line itself is checked below, so cupstestppd skips the lookup of
// programs that may not be built in this tree.
TEST_P(PpdFixture, PassesCupstestppd) {
  harness::ProcessResult r = harness::runProgram({"cupstestppd", "-W", "translations", "-I", "filters", path()});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // Besides status 0, the summary must say PASS and no FAIL may appear anywhere; warnings are
  // allowed.
  EXPECT_NE(r.out.find(": PASS"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("FAIL"), std::string::npos) << r.out;
}

TEST_P(PpdFixture, IdentifiesModelAndFilter) {
  PpdPtr ppd = openPpd(path());
  // Exactly one filter line, and its text must match the case, so a fixture naming another program
  // or adding a second filter fails here.
  ASSERT_EQ(ppd->num_filters, 1);
  EXPECT_STREQ(ppd->filters[0], GetParam().filterLine);
  EXPECT_STREQ(ppd->manufacturer, "Norvik");
  EXPECT_EQ(ppd->color_device, GetParam().color ? 1 : 0);

  ppd_attr_t* id = ppdFindAttr(ppd.get(), "1284DeviceID", nullptr);
  ASSERT_NE(id, nullptr);
  std::string value = id->value;
  // rfind(prefix, 0) == 0 is a starts-with test.
  EXPECT_EQ(value.rfind("MFG:Norvik;CMD:PJL,POSTSCRIPT,PCLXL;MDL:", 0), 0u) << value;
  EXPECT_NE(value.find(";CLS:PRINTER;"), std::string::npos) << value;
}

TEST_P(PpdFixture, HasJclThatPstopsEmits) {
  PpdPtr ppd = openPpd(path());
  ASSERT_NE(ppd->jcl_begin, nullptr);
  ASSERT_NE(ppd->jcl_ps, nullptr);
  ASSERT_NE(ppd->jcl_end, nullptr);
  // The print tests' header and trailer checks depend on these exact JCL strings.
  EXPECT_STREQ(ppd->jcl_begin, "\x1b%-12345X@PJL\n");
  EXPECT_STREQ(ppd->jcl_ps, "@PJL ENTER LANGUAGE=POSTSCRIPT\n");
  EXPECT_STREQ(ppd->jcl_end, "\x1b%-12345X@PJL EOJ\n\x1b%-12345X");

  ppd_option_t* ts = ppdFindOption(ppd.get(), "JCLTimestamp");
  ASSERT_NE(ts, nullptr);
  // In the JCL section pstops writes the choice's code into the PJL header before the PostScript,
  // which is where the print tests look for "timestamp=off" and "timestamp=on".
  EXPECT_EQ(ts->section, PPD_ORDER_JCL);
  ppd_choice_t* on = ppdFindChoice(ts, "On");
  ASSERT_NE(on, nullptr);
  EXPECT_STREQ(on->code, "timestamp=on\n");
  ppd_choice_t* off = ppdFindChoice(ts, "Off");
  ASSERT_NE(off, nullptr);
  EXPECT_STREQ(off->code, "timestamp=off\n");
}

TEST_P(PpdFixture, OffersOptionsInExpectedOrder) {
  PpdPtr ppd = openPpd(path());
  const bool color = GetParam().color;
  const bool pdf = std::string(GetParam().file).find("-pdf") != std::string::npos;
  // The raster PPD offers what the raster filter prints: RGB, CMYK, 8-bit grey and 1-bit black
  // and white, at 300 dpi as well, with a choice of row compression.
  const bool raster = std::string(GetParam().file).find("-ras") != std::string::npos;
  // Fixture kind comes from the file name: "-pdf", "-ras", and PostScript for any other name.
  const bool ps = !pdf && !raster;
  struct Expect {
    const char* keyword;
    std::vector<std::string> choices;
    const char* defaultChoice;
  };
  // For each option, the exact choices in PPD order and its default; an empty choice list means
  // that fixture must not offer the option.
  const std::vector<Expect> expected = {
      {"PageSize",
       // "Custom" is added by CUPS for *CustomPageSize.
       {"A4", "Letter", "Legal", "A5", "A6", "B5", "Executive", "Statement", "Folio", "A3", "Ledger", "Custom"},
       "A4"},
      {"Duplex", {"None", "DuplexNoTumble", "DuplexTumble"}, "None"},
      {"ColorModel",
       raster ? std::vector<std::string>{"RGB", "CMYK", "Gray", "Mono"}
              : color ? std::vector<std::string>{"CMYK", "Gray"} : std::vector<std::string>{"Gray"},
       raster ? "RGB" : color ? "CMYK" : "Gray"},
      {"Resolution",
       raster ? std::vector<std::string>{"300dpi", "600dpi", "1200dpi"} : std::vector<std::string>{"600dpi", "1200dpi"},
       "600dpi"},
      {"Compression", raster ? std::vector<std::string>{"None", "RunLength", "PackBits"} : std::vector<std::string>{},
       "PackBits"},
      {"Ecop",
       raster ? std::vector<std::string>{"Off", "On"}
              : pdf ? std::vector<std::string>{}
                    : std::vector<std::string>{"Off", "Level1", "Level2", "Level3", "Level4", "Level5"},
       "Off"},
      {"KCCollate1",
       raster ? std::vector<std::string>{"None", "PrivatePrint"}
              : pdf ? std::vector<std::string>{"None", "PrnDef", "QuickCopy", "ProofHold", "JobStorage"}
                    : std::vector<std::string>{"None", "QuickCopy", "ProofHold", "JobStorage", "PrivatePrint",
                                               "Custom1", "Custom2"},
       "None"},
      {"Stpl",
       pdf ? std::vector<std::string>{"None", "Front", "Center", "Rear"}
           : std::vector<std::string>{"None", "Front", "Rear", "Center"},
       "None"},
      {"Pnch",
       pdf ? std::vector<std::string>{"None", "2HolePDF", "2HolePDFEUR", "3HolePDF"}
           : std::vector<std::string>{"None", "2Hole", "2HoleEUR", "3Hole", "4Hole"},
       "None"},
      {"KCBooklet", {"None", "Left", "Right"}, "None"},
      // Covers and sheets are made by the PostScript filter only.
      {"CvrM", ps ? std::vector<std::string>{"None", "Front", "Back", "FrontBack"} : std::vector<std::string>{},
       "None"},
      // The watermark is drawn by the PostScript filter only.
      {"Wren", ps ? std::vector<std::string>{"False", "True"} : std::vector<std::string>{}, "False"},
      {"Wtxt",
       ps ? std::vector<std::string>{"Confidential", "Original", "Copy", "DoNotPhotoCopy", "Draft", "Final", "Proof"}
          : std::vector<std::string>{},
       "Confidential"},
      // "Default" is the "no accounting" choice, for which no filter sends a code.
      {"KmManagment", {"Default", "Custom"}, "Default"},
      {"KCGlossmode", color && ps ? std::vector<std::string>{"Low", "High"} : std::vector<std::string>{}, "Low"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.keyword);
    EXPECT_EQ(choiceNames(ppd.get(), e.keyword), e.choices);
    // The default is checked only when the option exists, so the default given for an absent
    // option (such as "PackBits" in the PostScript fixtures) is never used.
    if (ppd_option_t* o = ppdFindOption(ppd.get(), e.keyword)) {
      EXPECT_STREQ(o->defchoice, e.defaultChoice);
    }
  }
  // Off choices first, as the panel resets a switched-off section to the first choice.
  std::vector<std::pair<const char*, const char*>> firsts = {
      {"MediaType", "None"}, {"InputSlot", "Auto"}, {"FldA", "None"}, {"FldB", "None"},
      {"FldC", "Off"},       {"FldD", "None"},      {"BFpS", "None"}};
  // The PDF fixture has no Scnt choices to check; Pmed and Tmed are checked only in the PostScript
  // fixtures.
  if (!pdf) firsts.push_back({"Scnt", "None"});
  if (ps) firsts.insert(firsts.end(), {{"Pmed", "None"}, {"Tmed", "None"}});
  for (const auto& [keyword, first] : firsts) {
    SCOPED_TRACE(keyword);
    std::vector<std::string> names = choiceNames(ppd.get(), keyword);
    // Two or more choices ensure the option exists and offers something besides its off choice.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), first);
  }

  // KmManagment's custom value must carry an integer parameter named Code.
  ppd_coption_t* custom = ppdFindCustomOption(ppd.get(), "KmManagment");
  ASSERT_NE(custom, nullptr);
  ppd_cparam_t* code = ppdFindCustomParam(custom, "Code");
  ASSERT_NE(code, nullptr);
  // A whole number, so the job carries the bare account number after the feature comment.
  EXPECT_EQ(code->type, PPD_CUSTOM_INT);
}

TEST_P(PpdFixture, ConstrainsImpossibleCombinations) {
  const bool pdf = std::string(GetParam().file).find("-pdf") != std::string::npos;
  struct Combo {
    std::vector<std::pair<const char*, const char*>> marks;
    bool conflicts;
  };
  // Each combination lists marks made over the defaults and whether libcups must report a
  // conflict; the PDF fixture names its punch choices with a "PDF" suffix, hence the switch in the
  // hole choices.
  const std::vector<Combo> combos = {
      {{{"Duplex", "DuplexNoTumble"}, {"PageSize", "A6"}}, true},
      {{{"Duplex", "DuplexTumble"}, {"MediaType", "Transparency"}}, true},
      {{{"Duplex", "DuplexTumble"}, {"MediaType", "Plain"}, {"PageSize", "A4"}}, false},
      {{{"Option17", "None"}, {"Stpl", "Front"}}, true},
      {{{"Option17", "DF100"}, {"Stpl", "Front"}}, false},
      {{{"Option17", "DF200"}, {"Option19", "False"}, {"Pnch", pdf ? "3HolePDF" : "3Hole"}}, true},
      {{{"Option17", "DF200"}, {"Option19", "True"}, {"Pnch", pdf ? "3HolePDF" : "3Hole"}}, false},
      {{{"Option8", "False"}, {"InputSlot", "Tray2"}}, true},
      {{{"Option8", "True"}, {"InputSlot", "Tray2"}}, false},
      {{{"KCBooklet", "Left"}, {"Duplex", "None"}}, true},
  };
  for (size_t i = 0; i < combos.size(); ++i) {
    SCOPED_TRACE("combination " + std::to_string(i));
    // Each combination reopens the PPD so marks from the previous combination cannot add or hide
    // conflicts.
    PpdPtr ppd = openPpd(path());
    ppdMarkDefaults(ppd.get());
    for (const auto& [option, choice] : combos[i].marks) ppdMarkOption(ppd.get(), option, choice);
    // ppdConflicts returns the number of conflicting options; any positive count counts as a
    // conflict.
    EXPECT_EQ(ppdConflicts(ppd.get()) > 0, combos[i].conflicts);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PpdFixture, ::testing::ValuesIn(kPpds), caseName);

TEST(PpdGenerator, CheckedInFilesMatchGenerator) {
  const std::string script = harness::fixturePath("ppd/make_ppds.py");
  // The generator's --check mode must exit 0 for the checked-in PPDs to be accepted.
  harness::ProcessResult r = harness::runProgram({"python3", script, "--check"});
  EXPECT_EQ(r.status, 0) << r.err << r.out;
}

}  // namespace

// The PPDs driven through the system filters with runFilter, as the scheduler
// would run them.
namespace {

// A fixture PPD, the single options argument (space-separated keyword=value pairs) and snippets
// that must all appear in pstops' output.
struct PstopsCase {
  const char* ppd;
  const char* options;
  std::vector<std::string> expected;
};

void PrintTo(const PstopsCase& c, std::ostream* os) { *os << c.ppd << " " << c.options; }

class PstopsWithFixturePpd : public ::testing::TestWithParam<PstopsCase> {};

TEST_P(PstopsWithFixturePpd, EmitsJclAndFeatures) {
  const PstopsCase& c = GetParam();
  // Job id 7, user alice and title "runfilter title" reappear below in the PJL JOB line that
  // pstops builds from them.
  harness::ProcessResult r =
      harness::runFilter("/usr/lib/cups/filter/pstops", {"norvik_q", "7", "alice", "runfilter title", "1", c.options},
                         harness::readFile(harness::fixturePath("docs/sample-3page.ps")),
                         {{"PPD", harness::fixturePath(std::string("ppd/") + c.ppd)}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("\x1b%-12345X@PJL\n", 0), 0u);
  EXPECT_NE(r.out.find("@PJL JOB NAME = \"runfilter title\" DISPLAY = \"7 alice runfilter title\"\n"),
            std::string::npos);
  // Each snippet is searched anywhere in the output, not in a particular section.
  for (const auto& s : c.expected) EXPECT_NE(r.out.find(s), std::string::npos) << "missing: " << s;
}

// Cases are named by index because PPD names contain '-' and the options contain '=' and spaces,
// which test names may not hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, PstopsWithFixturePpd,
    ::testing::Values(
        PstopsCase{"norvik-c400-ps.ppd",
                   "Duplex=DuplexNoTumble",
                   {"%%BeginFeature: *Duplex DuplexNoTumble\n<</Duplex true /Tumble false>> setpagedevice\n",
                    "%%BeginFeature: *PageSize A4\n<</PageSize [595 842] /ImagingBBox null>> setpagedevice\n",
                    "%%BeginFeature: *ColorModel CMYK\n"}},
        PstopsCase{"norvik-m300-ps.ppd",
                   "PageSize=Legal KCCollate1=PrivatePrint",
                   {"%%BeginFeature: *ColorModel Gray\n<</ProcessColorModel /DeviceGray>> setpagedevice\n",
                    "%%BeginFeature: *PageSize Legal\n",
                    "%%BeginFeature: *KCCollate1 PrivatePrint\n"
                    "userdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"}},
        PstopsCase{"norvik-c400-pdf.ppd",
                   "JCLTimestamp=On Stpl=Center Option17=DF100",
                   {"timestamp=on\n@PJL ENTER LANGUAGE=POSTSCRIPT\n%!PS-Adobe-3.0\n", "%%BeginFeature: *Stpl Center\n"}}),
    [](const ::testing::TestParamInfo<PstopsCase>& info) { return "case" + std::to_string(info.index); });

// The raster PPD's option code goes through CUPS's own PostScript interpreter
// in gstoraster; the page header must carry the chosen settings.
TEST(RasterPpd, GstorasterHonoursOptionCode) {
  // TMPDIR points gstoraster's temporary files into this directory, which is removed when the test
  // ends.
  harness::TempDir dir("harness-raster");
  const std::string page =
      "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
      "0 setgray 72 72 moveto 200 200 lineto stroke showpage\n%%EOF\n";
  harness::ProcessResult r =
      harness::runFilter("/usr/lib/cups/filter/gstoraster",
                         {"norvik_ras", "8", "bob", "raster", "1",
                          "PageSize=Letter ColorModel=Gray InputSlot=Tray2 MediaType=Thick Duplex=DuplexTumble"},
                         page,
                         {{"PPD", harness::fixturePath("ppd/norvik-c400-ras.ppd")},
                          {"CONTENT_TYPE", "application/postscript"},
                          {"FINAL_CONTENT_TYPE", "application/vnd.cups-raster"},
                          {"TMPDIR", dir.path()}},
                         120);
  // Only the last 3000 characters of stderr are shown, keeping failure output readable.
  ASSERT_EQ(r.status, 0) << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
  // The stream must hold the 4-byte sync word and 1796 header bytes so every field read below lies
  // inside r.out.
  ASSERT_GE(r.out.size(), 4u + 1796u);
  ASSERT_EQ(r.out.substr(0, 4), "3SaR") << "expected a native-endian CUPS raster v3 stream";
  const char* header = r.out.data() + 4;
  // field(i) reads the i-th 32-bit word from 256 bytes into the header; memcpy avoids a misaligned
  // read, and the value is taken in host byte order, matching the native-endian sync word.
  auto field = [&](int index) {
    uint32_t v;
    std::memcpy(&v, header + 256 + 4 * index, sizeof v);
    return v;
  };
  EXPECT_STREQ(header + 128, "Thick");  // MediaType
  // DuplexTumble must set both Duplex and Tumble to 1, and ColorModel=Gray must give 8 bits per
  // colour.
  EXPECT_EQ(field(4), 1u);              // Duplex
  EXPECT_EQ(field(5), 600u);            // HWResolution
  EXPECT_EQ(field(6), 600u);
  EXPECT_EQ(field(17), 2u);    // MediaPosition (Tray2)
  EXPECT_EQ(field(24), 612u);  // PageSize
  EXPECT_EQ(field(25), 792u);
  EXPECT_EQ(field(28), 1u);  // Tumble
  EXPECT_EQ(field(33), 8u);  // cupsBitsPerColor
  EXPECT_EQ(field(36), 3u);  // cupsColorSpace: CUPS_CSPACE_K
}

}  // namespace
