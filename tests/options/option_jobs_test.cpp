// Each key of the option vocabulary, set as a user's default with lpoptions on a queue of the
// test models, reaches the device as docs/options.md says: one job per key and print path,
// through the private scheduler and CUPS's own filters, checked on the bytes the queue received.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace {

struct Queue {
  const char* name;
  const char* ppd;
};
const Queue kPostScript = {"VocabularyPs", "ppd/norvik-c400-ps.ppd"};
const Queue kRaster = {"VocabularyRaster", "ppd/norvik-c400-ras.ppd"};
const Queue kPdf = {"VocabularyPdf", "ppd/norvik-c400-pdf.ppd"};
const Queue kMonoPostScript = {"VocabularyMonoPs", "ppd/norvik-m300-ps.ppd"};

struct JobCase {
  const char* what;
  Queue queue;
  std::vector<std::pair<std::string, std::string>> defaults;  // set with lpoptions
  std::vector<std::string> present;                         // in the device stream
  std::vector<std::string> absent;
};

class OptionJobs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    harness::cupsServer();
    for (const Queue& q : {kPostScript, kRaster, kPdf, kMonoPostScript})
      harness::addQueue(q.name, harness::fixturePath(q.ppd), out().file(std::string(q.name) + ".prn"));
  }
  static harness::TempDir& out() {
    static harness::TempDir dir("norvik-option-jobs");
    return dir;
  }
};

TEST_F(OptionJobs, EachKeyReachesTheDeviceOnItsPaths) {
  const JobCase cases[] = {
      // Rotate: the PostScript job carries the model's feature code, the raster job turns the page.
      {"PostScript rotation", kPostScript, {{"Rotate", "True"}},
       {"%%BeginFeature: *Rotate True\nuserdict /KCRotate180 true put\n"}, {}},
      {"PostScript without rotation", kPostScript, {{"Rotate", "False"}},
       {"%%BeginFeature: *Rotate False\n"}, {"KCRotate180 true"}},
      {"raster rotation", kRaster, {{"Rotate", "True"}}, {"\033&l2O"}, {"\033&l0O"}},
      {"raster without rotation", kRaster, {{"Rotate", "False"}}, {"\033&l0O"}, {"\033&l2O"}},
      // DorEzuva: the raster filter follows Ecop, as the Imaging page writes it.
      {"raster DorEzuva on", kRaster, {{"Ecop", "On"}}, {"@PJL SET DOREZUVA=ON\r\n"}, {"DOREZUVA=OFF"}},
      {"raster DorEzuva off", kRaster, {{"Ecop", "Off"}}, {"@PJL SET DOREZUVA=OFF\r\n"}, {"DOREZUVA=ON"}},
      {"PostScript DorEzuva level", kPostScript, {{"Ecop", "Level3"}},
       {"%%BeginFeature: *Ecop Level3\n<</EconoMode true>> setpagedevice userdict /EcoprintLevel 3 put\n"}, {}},
      // Job accounting off is "Default", for which no job manager code is sent.
      {"raster accounting off", kRaster, {{"KmManagment", "Default"}}, {"@PJL SET DOREZUVA="}, {"KJOBMANAGERCODE"}},
      {"raster account code", kRaster, {{"KmManagment", "Custom.4711"}}, {"@PJL SET KJOBMANAGERCODE=4711\r\n"}, {}},
      {"PDF accounting off", kPdf, {{"KmManagment", "Default"}}, {"@PJL SET JOBOFFSET="}, {"KJOBMANAGERCODE"}},
      {"PDF account code", kPdf, {{"KmManagment", "Custom.4711"}}, {"@PJL SET KJOBMANAGERCODE=4711\n"}, {}},
      {"PostScript accounting off", kPostScript, {{"KmManagment", "Default"}},
       {"%%BeginFeature: *KmManagment Default\n<</KmManagement false>> setpagedevice\n"}, {"setmanagementnumber"}},
      // The watermark switch is only that: no edge-to-edge printing comes with it.
      {"PostScript watermark", kPostScript, {{"Wren", "True"}, {"Wtxt", "Draft"}},
       {"WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse", "/WMTEXT (Draft) def"}, {"EdgeToEdge"}},
      {"monochrome PostScript watermark in black", kMonoPostScript, {{"Wren", "True"}},
       {"WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse", "/WMSIZE 48 def", "/WMCOLOR {0 0 0} def"},
       {"EdgeToEdge", "/WMCOLOR {0.5"}},
      // Monochrome values as the panel shows them, held to the range: 50 is brightness 100, not 500.
      {"monochrome brightness beyond the range", kMonoPostScript, {{"Madj", "True"}, {"Malt", "50"}},
       {"%%BeginFeature: *GammaCorrection: (Brightness 100 Contrast 0)"}, {}},
      // Separation, folding and staple counts by the names the Finishing page writes.
      {"PDF job offset", kPdf, {{"Sep", "Jog"}}, {"@PJL SET JOBOFFSET=ON\n"}, {}},
      {"PDF tri-fold", kPdf, {{"FldA", "Trifold"}, {"FldB", "FPOutside"}, {"FldC", "RIGHTL"}, {"FldD", "FLD3"}},
       {"@PJL SET KBOOKLETFOLD=THREE-SCROLL\n@PJL SET KBOOKLETCOUNT=3\n@PJL SET KBOOKLETTWOSIDES=OUTSIDE\n"
        "@PJL SET KBOOKLETRIGHTANDLEFT=LEFTUP\n"},
       {}},
      {"PDF punch", kPdf, {{"Pnch", "3HolePDF"}}, {"@PJL SET FINISH=KPUNCH\n@PJL SET KPUNCHOPTION=MAIN\n"}, {}},
      {"raster bi-fold, centre staple and staple count", kRaster,
       {{"FldA", "Bifold"}, {"BFpS", "FLD2"}, {"Stpl", "Center"}, {"Scnt", "Each5"}},
       {"!R!BLFD0;EXIT;", "!R!SBLC2;EXIT;", "!R!STPL3;EXIT;", "!R!STPC5;EXIT;"}, {}},
      {"PostScript separation by rotated copies", kPostScript, {{"Sep", "Rot"}},
       {"%%BeginFeature: *Sep Rot\nuserdict /KCRotateCopies true put\n"}, {}},
      // Colour reproduction and the colour values in the panel's units, ends of the range included.
      {"raster colour reproduction", kRaster, {{"ColorModel", "RGB"}, {"Crep", "VIVID"}},
       {"@PJL SET KCOLORPRODUCT=VIVID\r\n"}, {}},
      {"raster hue at the end of its range", kRaster,
       {{"ColorModel", "RGB"}, {"Cadj", "True"}, {"CaColorSpace", "0"}, {"CaHueMaster", "-180"}},
       {"@PJL SET KHUE=-180.000000\n"}, {}},
      {"raster levels beyond the range", kRaster,
       {{"ColorModel", "RGB"}, {"Cadj", "True"}, {"CaColorSpace", "1"}, {"CaCR", "-10"}, {"CaYB", "25"}},
       {"@PJL SET KRGBLEVELR=-10.000000\n@PJL SET KRGBLEVELB=10.000000\n"}, {}},
      {"PostScript hue and saturation at the ends", kPostScript,
       {{"ColorModel", "CMYK"}, {"Cadj", "True"}, {"CaColorSpace", "0"}, {"CaHueMaster", "180"}, {"Cast", "-10"},
        {"Cact", "40"}},
       {"@PJL SET KHUE=180.000000\n@PJL SET KSATURATION=-10.000000\n@PJL SET KCONTRAST=10.000000\n"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto job = harness::printWithLpoptions(c.queue.name, harness::fixturePath("docs/sample.txt"), c.defaults,
                                           "Vocabulary", 240);
    ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
    for (const auto& p : c.present) EXPECT_NE(job.output.find(p), std::string::npos) << p;
    for (const auto& a : c.absent) EXPECT_EQ(job.output.find(a), std::string::npos) << a;
  }
}

// The job name of the same title, printed on the raster and on the PDF path: the same bytes in
// both JOB lines, cut on a character start, with the date and without it. The titles are long
// enough to be cut, with a two-byte character across each path's old limit.
TEST_F(OptionJobs, AJobNameIsTheSameOnTheRasterAndPdfPaths) {
  const std::string prefix76(76, 'n');
  const struct {
    const char* what;
    std::string title;
    bool dated;
  } cases[] = {
      {"long title with the date", std::string(62, 'd') + "\xc3\xa9\xc3\xa9" + std::string(20, 'x'), true},
      {"long title without the date", prefix76 + "\xc3\xa9\xc3\xa9xyz", false},
      {"short title with the date", "Quarterly report", true},
  };
  const std::regex jobLine("@PJL JOB NAME=\"([^\"\n]*)\"");
  const std::regex date(" [0-9]{6} [0-9]{6}$");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string names[2];
    int i = 0;
    for (const Queue& q : {kRaster, kPdf}) {
      auto job = harness::printWithLpoptions(q.name, harness::fixturePath("docs/sample.txt"),
                                             {{"JobDate", c.dated ? "true" : "false"}}, c.title, 240);
      ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(job.output, m, jobLine)) << q.name;
      names[i++] = m[1];
    }
    // The two jobs may be stamped a second apart: the names are compared without the date.
    for (const std::string& n : names) EXPECT_EQ(std::regex_search(n, date), c.dated) << n;
    const std::string name = std::regex_replace(names[0], date, "");
    EXPECT_EQ(name, std::regex_replace(names[1], date, ""));
    // The name is the title's beginning, cut on a character start; long titles are cut.
    EXPECT_EQ(c.title.compare(0, name.size(), name), 0) << name;
    if (c.title.size() > 70) {
      EXPECT_LT(name.size(), c.title.size()) << name;
    }
    if (name.size() < c.title.size()) {
      EXPECT_NE(static_cast<unsigned char>(c.title[name.size()]) & 0xC0, 0x80) << name;
    }
  }
}

}  // namespace

