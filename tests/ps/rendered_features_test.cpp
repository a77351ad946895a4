// Watermarks, covers, inserted and backing sheets and the monochrome adjustment, checked on the
// pages Ghostscript renders from norfilter's output. The documents are prepared by CUPS itself:
// its pstops filter (with a PPD derived from the test PPD whose sheet media change the paper
// size, so every rendered side tells which medium it went on), and whole jobs through the
// private scheduler, which makes PostScript from text with CUPS's own filters.
#include <pwd.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "harness.h"
#include "rendered.h"

namespace {

const std::string kNorfilter = NORFILTER_PATH;
const std::string kPstops = "/usr/lib/cups/filter/pstops";

std::string current_user() {
  struct passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_name : "";
}

using harness::Side;

std::string postscript_of(const std::string& job) { return harness::postscriptOf(job); }

// Renders PostScript in grey at 20 dpi, one side per page; Ghostscript must finish cleanly.
std::vector<Side> render(const std::string& postscript) {
  std::string problem;
  auto sides = harness::renderPostScript(postscript, &problem);
  EXPECT_EQ(problem, "");
  return sides;
}

// The test PPD with sheet media that mark every side printed on them with a grey square in the
// lower left corner (cover 0.25, inserted sheets 0.5, backing sheets 0.75: a page-device
// BeginPage procedure, which the pages' own page-size changes keep), and a watermark placement
// option that sets the mark's parameters.
std::string derived_ppd(const harness::TempDir& dir) {
  std::string ppd = harness::readFile(harness::fixturePath("ppd/norvik-c400-ps.ppd"));
  struct Media {
    const char* keyword;
    const char* code;
  } media[] = {{"CvrM", "<</BeginPage {pop gsave 0.25 setgray 35 35 20 20 rectfill grestore}>> setpagedevice"},
               {"Pmed", "<</BeginPage {pop gsave 0.5 setgray 35 35 20 20 rectfill grestore}>> setpagedevice"},
               {"Tmed", "<</BeginPage {pop gsave 0.75 setgray 35 35 20 20 rectfill grestore}>> setpagedevice"}};
  for (const auto& m : media) {
    std::regex choice("(\\*" + std::string(m.keyword) + " (?!None)[A-Za-z]+/[^:]*: )\"[^\"]*\"");
    ppd = std::regex_replace(ppd, choice, std::string("$1\"") + m.code + "\"");
  }
  const std::string placement =
      "*OpenUI *Wpos/Watermark Placement: PickOne\n*OrderDependency: 81 AnySetup *Wpos\n*DefaultWpos: Center\n"
      "*Wpos Center/Centre: \"userdict begin /WMFLAG 1 def /WMSIZE 60 def /WMANGLE 45 def end\"\n"
      "*Wpos Tiled/Tiled: \"userdict begin /WMFLAG 2 def /WMSIZE 18 def end\"\n"
      "*Wpos Transparent/Transparent: \"userdict begin /WMFLAG 1 def /WMSIZE 72 def /WMTRANSPARENT true def end\"\n"
      "*Wpos Outline/Outline: \"userdict begin /WMFLAG 1 def /WMSIZE 72 def /WMTYPE 1 def end\"\n"
      "*CloseUI: *Wpos\n\n";
  ppd.insert(ppd.find("*CloseGroup: Watermark"), placement);
  const std::string path = dir.file("norvik-sheets.ppd");
  harness::writeFile(path, ppd);
  return path;
}

// pstops's preparation of `document` for the derived PPD with `options`.
std::string prepared(const std::string& ppd, const std::string& document, const std::string& options) {
  auto r = harness::runFilter(kPstops, {"NorvikSheets", "1", "nobody-xyz", "Doc", "1", options}, document, {{"PPD", ppd}});
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// norfilter on a prepared document, with the PPD given as for a queue.
std::string filtered(const std::string& ppd, const std::string& document, const std::string& options) {
  auto r = harness::runFilter(kNorfilter, {"NorvikSheets", "2", "nobody-xyz", "Doc", "1", options}, document, {{"PPD", ppd}});
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

// A text document made into PostScript as CUPS does for a PDF job: text to PDF with CUPS's
// texttopdf, PDF to PostScript with pdftops; one page per text page.
std::string text_document_postscript(const harness::TempDir& dir, int pages) {
  std::string text;
  for (int p = 1; p <= pages; p++) {
    text += "Page " + std::to_string(p) + " of the sheet test\n";
    for (int line = 0; line < 20; line++) text += "Line " + std::to_string(line) + " of page " + std::to_string(p) + "\n";
    if (p < pages) text += "\f";
  }
  harness::writeFile(dir.file("doc.txt"), text);
  auto pdf = harness::runProgram({"/usr/lib/cups/filter/texttopdf", "1", "nobody-xyz", "Doc", "1", "", dir.file("doc.txt")}, "",
                                 {{"CONTENT_TYPE", "text/plain"}, {"PPD", harness::fixturePath("ppd/norvik-c400-ps.ppd")}});
  EXPECT_EQ(pdf.status, 0) << pdf.err;
  harness::writeFile(dir.file("doc.pdf"), pdf.out);
  auto ps = harness::runProgram({"pdftops", "-level2", dir.file("doc.pdf"), "-"});
  EXPECT_EQ(ps.status, 0) << ps.err;
  return ps.out;
}

std::string side_sequence(const std::vector<Side>& sides) { return harness::sideSequence(sides); }

TEST(RenderedSheets, SidesForEachCoverInsertAndBackingMode) {
  harness::TempDir dir("norvik-sheets");
  const std::string ppd = derived_ppd(dir);
  const std::string document =
      prepared(ppd, text_document_postscript(dir, 5), "CvrM=FrontBack Pmed=Plain Tmed=Plain PageSize=A4");
  ASSERT_NE(document.find("%%BeginFeature: *CvrM FrontBack\n<</BeginPage"), std::string::npos);
  ASSERT_EQ(side_sequence(render(postscript_of(filtered(ppd, document, "")))), "DP DP DP DP DP");

  struct Case {
    const char* options;
    const char* sides;
  } cases[] = {
      {"KmCoverModeValue=5 KmCovermodeRadioButtonState=2", "CP DP DP DP CB CP"},
      {"KmCoverModeValue=5 Duplex=DuplexNoTumble", "CP CB DP DP DP DB CB CP"},
      {"KmCoverModeValue=15 Duplex=DuplexTumble", "CP CP DP DB CP CP"},
      {"KmCoverModeValue=32 KmCovermodeRadioButtonState=2 Duplex=DuplexNoTumble", "CB CB DP DP DP DP DP DB CB CB"},
      {"KmCoverModeValue=16", "CB DP DP DP DP DP"},
      {"KmCoverModeValue=2", "CB CP DP DP DP DP"},
      {"KmCoverModeValue=1 KmCovermodeRadioButtonState=2", "CP DP DP DP DP CB"},
      {"KmCoverModeValue=8 KmCovermodeRadioButtonState=2", "CB DP DP DP DP CP"},
      {"Pins=On KmPageinsertValue=0 KmPageinsertNums=3 Duplex=DuplexNoTumble", "DP DP IB IB DP DP DP"},
      {"Pins=On KmPageinsertValue=0 KmPageinsertNums=2,4", "DP IB DP DP IB DP DP"},
      {"Pins=On KmPageinsertValue=1 KmPageinsertNums=2,4", "DP IP DP IP DP"},
      {"Pins=On KmPageinsertValue=1 KmPageinsertNums=2 Duplex=DuplexNoTumble", "DP DB IP IB DP DP DP"},
      {"Pins=On KmPageinsertValue=2 KmPageinsertNums=2 Duplex=DuplexNoTumble", "DP DB IB IP DP DP DP"},
      {"Pins=On KmPageinsertValue=3 KmPageinsertNums=2", "DP IP IP DP DP"},
      {"Pins=On KmPageinsertValue=3 KmPageinsertNums=5 Duplex=DuplexNoTumble", "DP DP DP DP IP IB"},
      {"Pins=Off KmPageinsertValue=0 KmPageinsertNums=2", "DP DP DP DP DP"},
      {"KmIntLvValue=1", "DP TB DP TB DP TB DP TB DP TB"},
      {"KmIntLvValue=2", "DP TP DP TP DP TP DP TP DP TP"},
  };
  for (const auto& c : cases) {
    std::string out = filtered(ppd, document, c.options);
    EXPECT_EQ(side_sequence(render(postscript_of(out))), c.sides) << c.options;
  }
}

TEST(RenderedSheets, PageCommentAcrossReadBlocksAndPageBorderPrologs) {
  harness::TempDir dir("norvik-straddle");
  const std::string ppd = derived_ppd(dir);
  std::string document = prepared(ppd, text_document_postscript(dir, 4), "CvrM=Front Pmed=Plain PageSize=A4");
  // Pad page 2 with comment lines so that "%%Page: 3 3" begins a few bytes before the end of
  // the filter's first read block (256 KiB plus a line), and again so that page 4's comment
  // straddles the end of the first 4095 bytes after the setup section.
  const size_t block = (1u << 18) + 8191;
  size_t page3 = document.find("%%Page: 3 3");
  ASSERT_NE(page3, std::string::npos);
  std::string pad;
  while (page3 + pad.size() + 80 < block - 4) pad += "% padding line that only fills the page with bytes .......\n";
  pad += std::string(block - 4 - page3 - pad.size() - 1, '%') + "\n";
  document.insert(page3, pad);
  ASSERT_EQ(document.compare(block - 4, 11, "%%Page: 3 3"), 0);
  auto out = filtered(ppd, document, "Pins=On KmPageinsertValue=0 KmPageinsertNums=3,4");
  EXPECT_EQ(side_sequence(render(postscript_of(out))), "DP DP IB DP IB DP");

  // CUPS's page-border prolog turns showpage into nothing and ends pages with ESPshowpage:
  // blank sides must still come out.
  std::string bordered = prepared(ppd, text_document_postscript(dir, 3), "CvrM=Front Pmed=Plain PageSize=A4 page-border=single");
  ASSERT_NE(bordered.find("userdict/showpage{}put"), std::string::npos);
  out = filtered(ppd, bordered, "Pins=On KmPageinsertValue=0 KmPageinsertNums=2 Duplex=DuplexNoTumble page-border=single");
  EXPECT_EQ(side_sequence(render(postscript_of(out))), "DP DB IB IB DP DP");
}

// Documents that other programs write in ways the sheets must survive: pages that clear the
// operand stack or leave values on it, lines ended by carriage returns, an embedded document
// that never ends, a last line without a line end.
TEST(RenderedDocuments, PagesThatChangeTheStackKeepEverySheet) {
  harness::TempDir dir("norvik-stack");
  const std::string ppd = derived_ppd(dir);
  const std::string sheets = "CvrM=Front Pmed=Plain Tmed=Plain PageSize=A4";
  const std::string four = prepared(ppd, harness::readFile(harness::fixturePath("docs/pages-change-stack.ps")), sheets);
  const std::string two = prepared(ppd, harness::readFile(harness::fixturePath("docs/pageend-endp.ps")), sheets);
  struct Case {
    const std::string* document;
    const char* options;
    const char* sides;
  } cases[] = {
      {&four, "KmCoverModeValue=1", "CP DP DP DP"},
      {&four, "KmCoverModeValue=3 Duplex=DuplexNoTumble", "CP CP DP DP"},
      {&four, "Pins=On KmPageinsertValue=1 KmPageinsertNums=2", "DP IP DP DP"},
      {&four, "Pins=On KmPageinsertValue=2 KmPageinsertNums=3", "DP DP IB IP DP"},
      {&four, "Pins=On KmPageinsertValue=3 KmPageinsertNums=2", "DP IP IP DP"},
      {&four, "KmIntLvValue=2", "DP TP DP TP DP TP DP TP"},
      {&two, "KmCoverModeValue=1", "CP DP"},
      {&two, "Pins=On KmPageinsertValue=1 KmPageinsertNums=1", "IP DP"},
      {&two, "KmIntLvValue=2", "DP TP DP TP"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(side_sequence(render(postscript_of(filtered(ppd, *c.document, c.options)))), c.sides) << c.options;
}

TEST(RenderedDocuments, LineEndsOfEveryKindReadAlike) {
  harness::TempDir dir("norvik-line-ends");
  const std::string ppd = derived_ppd(dir);
  const std::string lf = prepared(ppd, text_document_postscript(dir, 4), "CvrM=Front Pmed=Plain Tmed=Plain PageSize=A4");
  auto with_line_end = [&](const std::string& end) {
    std::string text;
    for (char c : lf) text += c == '\n' ? end : std::string(1, c);
    return text;
  };
  struct Case {
    const char* options;
    const char* sides;
  } cases[] = {
      {"KmCoverModeValue=1", "CP DP DP DP"},
      // The watermark is drawn on the extra sheets too: none is blank.
      {"Pins=On KmPageinsertValue=0 KmPageinsertNums=3", "DP DP IP DP DP"},
      {"KmIntLvValue=1", "DP TP DP TP DP TP DP TP"},
  };
  for (const char* end : {"\n", "\r\n", "\r"}) {
    const std::string document = with_line_end(end);
    for (const auto& c : cases) {
      const std::string out = filtered(ppd, document, std::string(c.options) + " Wren=True Wpos=Center Wtxt=Confidential");
      EXPECT_NE(out.find("/WMTEXT (Confidential) def"), std::string::npos) << c.options;
      EXPECT_EQ(side_sequence(render(postscript_of(out))), c.sides) << c.options << " line end " << int(end[0]) << int(end[1]);
    }
  }
}

TEST(RenderedDocuments, UnclosedEmbeddedDocumentAndLastLineWithoutLineEnd) {
  harness::TempDir dir("norvik-unclosed");
  const std::string ppd = derived_ppd(dir);
  const std::string document =
      prepared(ppd, harness::readFile(harness::fixturePath("docs/pages-change-stack.ps")), "CvrM=Front Pmed=Plain Tmed=Plain PageSize=A4");
  // An embedded document on page 2 that never ends: the pages after it are still pages.
  std::string unclosed = document;
  const size_t page2 = unclosed.find("%%Page: 2 2\n");
  ASSERT_NE(page2, std::string::npos);
  unclosed.insert(page2 + 12, "%%BeginDocument: never-ends.eps\n");
  // No trailer, and the last line has no line end.
  std::string cut = document.substr(0, document.find("%%Trailer"));
  ASSERT_EQ(cut.back(), '\n');
  cut.pop_back();
  struct Case {
    const std::string* document;
    const char* options;
    const char* sides;
  } cases[] = {
      {&unclosed, "Pins=On KmPageinsertValue=0 KmPageinsertNums=3", "DP DP IB DP DP"},
      {&unclosed, "KmCoverModeValue=4", "DP DP DP CB CP"},
      {&unclosed, "KmCoverModeValue=1", "CP DP DP DP"},
      {&cut, "KmIntLvValue=1", "DP TB DP TB DP TB DP TB"},
      {&cut, "Pins=On KmPageinsertValue=1 KmPageinsertNums=4", "DP DP DP IP"},
      {&cut, "KmIntLvValue=2", "DP TP DP TP DP TP DP TP"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(side_sequence(render(postscript_of(filtered(ppd, *c.document, c.options)))), c.sides) << c.options;
}

int patch_grey(const Side& s) { return harness::patchGrey(s); }

// A PostScript document made into a PDF by Ghostscript and back into PostScript by poppler's
// pdftops, as CUPS does for PDF jobs: its pages set "{} settransfer" themselves.
std::string through_pdftops(const harness::TempDir& dir, const std::string& postscript) {
  auto pdf = harness::runProgram({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite", "-sPAPERSIZE=a4",
                                  "-sOutputFile=" + dir.file("patch.pdf"), "-"},
                                 postscript);
  EXPECT_EQ(pdf.status, 0) << pdf.err;
  auto ps = harness::runProgram({"pdftops", "-level2", dir.file("patch.pdf"), "-"});
  EXPECT_EQ(ps.status, 0) << ps.err;
  return ps.out;
}

TEST(RenderedDocuments, MonochromeBrightnessTheSameOnEveryPageAndSheet) {
  harness::TempDir dir("norvik-brightness");
  const std::string ppd = derived_ppd(dir);
  const std::string sheets = "CvrM=Front Pmed=Plain Tmed=Plain PageSize=A4";
  const std::string stack = harness::readFile(harness::fixturePath("docs/pages-change-stack.ps"));
  const std::string pdftops = through_pdftops(dir, stack);
  ASSERT_NE(pdftops.find("{} settransfer"), std::string::npos);
  struct Document {
    const char* name;
    std::string text;
    size_t pages;
  } documents[] = {
      {"patches", prepared(ppd, stack, sheets), 4},
      {"EPS that copies the transfer", prepared(ppd, harness::readFile(harness::fixturePath("docs/eps-copies-transfer.ps")), sheets), 3},
      {"pdftops", prepared(ppd, pdftops, sheets), 4},
  };
  const char* sheet_options[] = {"", "KmCoverModeValue=1", "KmCoverModeValue=3 Duplex=DuplexNoTumble",
                                 "Pins=On KmPageinsertValue=1 KmPageinsertNums=2", "Pins=On KmPageinsertValue=0 KmPageinsertNums=2",
                                 "KmIntLvValue=1"};
  for (const auto& d : documents) {
    // Without adjustment the patch is mid-grey; brightness +0.1 lifts it once, on every page,
    // whatever sheets come between the pages.
    auto plain = render(postscript_of(filtered(ppd, d.text, "ColorModel=Gray")));
    ASSERT_EQ(plain.size(), d.pages) << d.name;
    for (const auto& side : plain) EXPECT_NEAR(patch_grey(side), 128, 3) << d.name;
    for (const char* options : sheet_options) {
      const std::string name = std::string(d.name) + ", " + options;
      auto sides = render(postscript_of(filtered(ppd, d.text, std::string("ColorModel=Gray Madj=True Malt=2 ") + options)));
      size_t pages = 0;
      for (size_t i = 0; i < sides.size(); i++) {
        if (patch_grey(sides[i]) > 240) continue;  // a blank sheet
        pages++;
        EXPECT_NEAR(patch_grey(sides[i]), 153, 3) << name << " side " << i + 1;
      }
      EXPECT_EQ(pages, d.pages) << name;
    }
  }
}

// The watermark against the same document without it: where the pages differ.
struct MarkFootprint {
  int centre = 0;   // changed dark pixels in the middle of the page
  int corners = 0;  // ... in the four corner boxes
  int quadrants_marked = 0;
};

MarkFootprint footprint(const Side& marked, const Side& plain) {
  MarkFootprint f;
  if (marked.width != plain.width || marked.height != plain.height) return f;
  auto changed = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = marked.height * y0 / 100; y < marked.height * y1 / 100; y++)
      for (int x = marked.width * x0 / 100; x < marked.width * x1 / 100; x++) {
        size_t i = static_cast<size_t>(y) * marked.width + x;
        if (marked.pixels[i] != plain.pixels[i]) n++;
      }
    return n;
  };
  f.centre = changed(30, 35, 70, 65);
  f.corners = changed(0, 0, 20, 20) + changed(80, 0, 100, 20) + changed(0, 80, 20, 100) + changed(80, 80, 100, 100);
  for (auto [x, y] : {std::pair{0, 0}, {50, 0}, {0, 50}, {50, 50}})
    if (changed(x, y, x + 50, y + 50) > 10) f.quadrants_marked++;
  return f;
}

TEST(RenderedWatermark, OnEveryPageForEachPageEndConvention) {
  harness::TempDir dir("norvik-marks");
  const std::string ppd = derived_ppd(dir);
  struct Document {
    const char* name;
    std::string text;
    const char* pstops_options;
  } documents[] = {
      {"plain prolog", harness::readFile(harness::fixturePath("docs/sample-3page.ps")), ""},
      {"CUPS ESPshowpage", harness::readFile(harness::fixturePath("docs/sample-3page.ps")), "page-border=single"},
      {"QXEndPage", harness::readFile(harness::fixturePath("docs/pageend-qxendpage.ps")), ""},
      {"endp with pm restore", harness::readFile(harness::fixturePath("docs/pageend-endp.ps")), ""},
      {"pgrs", harness::readFile(harness::fixturePath("docs/pageend-pgrs.ps")), ""},
      {"text through pdftops", text_document_postscript(dir, 2), ""},
  };
  for (const auto& d : documents) {
    for (const char* placement : {"Center", "Tiled", "Transparent", "Outline"}) {
      const std::string options = std::string(d.pstops_options) + " Wpos=" + placement + " Wtxt=Confidential";
      const std::string document = prepared(ppd, d.text, options);
      const std::string name = std::string(d.name) + ", " + placement;
      auto plain = render(postscript_of(filtered(ppd, document, options + " Wren=False")));
      auto marked = render(postscript_of(filtered(ppd, document, options + " Wren=True")));
      // Without the watermark the pages are CUPS's own.
      auto reference = render(postscript_of(document));
      ASSERT_EQ(plain.size(), reference.size()) << name;
      for (size_t i = 0; i < plain.size(); i++) EXPECT_TRUE(plain[i].pixels == reference[i].pixels) << name << " page " << i + 1;

      ASSERT_EQ(marked.size(), plain.size()) << name;
      ASSERT_GE(marked.size(), 2u) << name;
      for (size_t i = 0; i < marked.size(); i++) {
        MarkFootprint f = footprint(marked[i], plain[i]);
        if (std::string(placement) == "Tiled") {
          EXPECT_EQ(f.quadrants_marked, 4) << name << " page " << i + 1;
        } else {
          EXPECT_GT(f.centre, 40) << name << " page " << i + 1;
          EXPECT_EQ(f.corners, 0) << name << " page " << i + 1;
        }
      }
    }
  }
}

TEST(RenderedWatermark, CustomTextAndDefaultsNeverBreakThePage) {
  harness::TempDir dir("norvik-marktext");
  const std::string ppd = derived_ppd(dir);
  const std::string sample = harness::readFile(harness::fixturePath("docs/sample-3page.ps"));
  // A model without watermark options: the neutral size 0 draws nothing and raises no error.
  std::string model = harness::readFile(harness::fixturePath("ppd/norvik-c400-ps.ppd"));
  const size_t group = model.find("*OpenGroup: Watermark");
  const size_t group_end = model.find("*CloseGroup: Watermark");
  ASSERT_TRUE(group != std::string::npos && group_end != std::string::npos);
  model.erase(group, group_end - group);
  const std::string bare_ppd = dir.file("bare.ppd");
  harness::writeFile(bare_ppd, model);
  std::string plain_ppd_doc = prepared(bare_ppd, sample, "");
  auto r = harness::runFilter(kNorfilter, {"NorvikSheets", "3", "nobody-xyz", "Doc", "1", "Wren=True"}, plain_ppd_doc,
                              {{"PPD", bare_ppd}});
  ASSERT_EQ(r.status, 0);
  auto unmarked = render(postscript_of(r.out));
  auto reference = render(postscript_of(plain_ppd_doc));
  ASSERT_EQ(unmarked.size(), 3u);
  for (size_t i = 0; i < 3; i++) EXPECT_TRUE(unmarked[i].pixels == reference[i].pixels) << "page " << i + 1;

  // The model's own watermark defaults (text, font, size, angle, colour) draw a mark in the centre.
  const std::string model_ppd = harness::fixturePath("ppd/norvik-c400-ps.ppd");
  std::string model_doc = prepared(model_ppd, sample, "");
  auto with_defaults = harness::runFilter(kNorfilter, {"NorvikSheets", "3", "nobody-xyz", "Doc", "1", "Wren=True"},
                                          model_doc, {{"PPD", model_ppd}});
  ASSERT_EQ(with_defaults.status, 0);
  auto default_marks = render(postscript_of(with_defaults.out));
  auto model_reference = render(postscript_of(model_doc));
  ASSERT_EQ(default_marks.size(), 3u);
  for (size_t i = 0; i < 3; i++) EXPECT_GT(footprint(default_marks[i], model_reference[i]).centre, 40) << "page " << i + 1;

  // A custom text that tries to end its string early prints as text and runs nothing.
  std::string document = prepared(ppd, sample, "Wpos=Center");
  auto hostile = harness::runFilter(
      kNorfilter, {"NorvikSheets", "4", current_user(), "Doc", "1", "Wren=True Wtxt=Custom.x)\\ erasepage\\ (\\\\"},
      document, {{"PPD", ppd}});
  ASSERT_EQ(hostile.status, 0);
  EXPECT_NE(hostile.out.find("/WMTEXT (x\\) erasepage \\(\\\\) def\n"), std::string::npos);
  auto pages = render(postscript_of(hostile.out));
  auto base = render(postscript_of(document));
  ASSERT_EQ(pages.size(), 3u);
  for (size_t i = 0; i < 3; i++) EXPECT_GT(footprint(pages[i], base[i]).centre, 40) << "page " << i + 1;
}

class RenderedJob : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::cupsServer();
    ppd_ = derived_ppd(dir_);
    harness::addQueue("NorvikSheets", ppd_, dir_.file("sheets.prn"));
  }
  harness::TempDir dir_{"norvik-rendered-jobs"};
  std::string ppd_;
};

TEST_F(RenderedJob, TextJobWithWatermarkAndCoversThroughTheScheduler) {
  auto job = harness::printFile("NorvikSheets", harness::fixturePath("docs/sample.txt"),
                                {{"Wren", "True"}, {"Wpos", "Tiled"}, {"CvrM", "FrontBack"}, {"KmCoverModeValue", "1"},
                                 {"KmCovermodeRadioButtonState", "2"}},
                                "Marked");
  ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
  auto sides = render(postscript_of(job.output));
  // The one page on the front cover, then a blank back cover, both with the tiled mark.
  ASSERT_EQ(side_sequence(sides), "CP CP");
  // Tiled marks reach every quadrant of every side, the cover included.
  for (size_t i = 0; i < sides.size(); i++) {
    const Side& s = sides[i];
    for (auto [x, y] : {std::pair{0, 0}, {50, 0}, {0, 50}, {50, 50}})
      EXPECT_GT(s.dark(x, y, x + 50, y + 50), 10) << "side " << i + 1 << " quadrant " << x << "," << y;
  }
}

TEST_F(RenderedJob, SheetsOnAPdfJobThroughTheScheduler) {
  // Text made into a PDF job by the scheduler's own filters, then into PostScript for the queue.
  std::string text;
  for (int p = 1; p <= 4; p++) text += "Page " + std::to_string(p) + (p < 4 ? "\n\f" : "\n");
  harness::writeFile(dir_.file("four-pages.txt"), text);
  struct Case {
    std::vector<std::pair<std::string, std::string>> options;
    const char* sides;
  } cases[] = {
      {{{"CvrM", "FrontBack"}, {"KmCoverModeValue", "15"}, {"Duplex", "DuplexNoTumble"}}, "CP CP CP CP"},
      {{{"Pmed", "Plain"}, {"Pins", "On"}, {"KmPageinsertValue", "3"}, {"KmPageinsertNums", "2"}}, "DP IP IP DP"},
      // The pages of Ghostscript's PostScript for PDF jobs cannot run twice: blank backing sheets.
      {{{"Tmed", "Plain"}, {"KmIntLvValue", "2"}}, "DP TB DP TB DP TB DP TB"},
  };
  for (const auto& c : cases) {
    auto job = harness::printFile("NorvikSheets", dir_.file("four-pages.txt"), c.options, "Sheets");
    ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
    EXPECT_EQ(side_sequence(render(postscript_of(job.output))), c.sides) << c.options[1].second;
  }
}

TEST_F(RenderedJob, MonochromeBrightnessAndContrastChangeThePage) {
  const std::string document = harness::fixturePath("docs/grey-steps.ps");
  auto plain = harness::printFile("NorvikSheets", document, {{"ColorModel", "Gray"}}, "Mono");
  auto lighter = harness::printFile("NorvikSheets", document, {{"ColorModel", "Gray"}, {"Madj", "True"}, {"Malt", "3"}}, "Mono");
  auto contrast = harness::printFile("NorvikSheets", document, {{"ColorModel", "Gray"}, {"Madj", "True"}, {"Mact", "5"}}, "Mono");
  ASSERT_TRUE(plain.completed && lighter.completed && contrast.completed) << plain.errorLogTail << lighter.errorLogTail;
  EXPECT_NE(lighter.output.find("%%BeginFeature: *GammaCorrection: (Brightness 30 Contrast 0)"), std::string::npos);
  EXPECT_NE(contrast.output.find("%%BeginFeature: *GammaCorrection: (Brightness 0 Contrast 50)"), std::string::npos);
  auto p = render(postscript_of(plain.output));
  auto l = render(postscript_of(lighter.output));
  auto c = render(postscript_of(contrast.output));
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(l.size(), 1u);
  ASSERT_EQ(c.size(), 1u);
  // Two grey steps, 0.3 and 0.7: brightness lifts both; contrast moves them apart.
  auto grey_at = [](const Side& s, int x_percent) {
    return static_cast<int>(static_cast<unsigned char>(s.pixels[static_cast<size_t>(s.height * 35 / 100) * s.width + s.width * x_percent / 100]));
  };
  EXPECT_NEAR(grey_at(p[0], 25), 77, 3);
  EXPECT_NEAR(grey_at(p[0], 70), 179, 3);
  EXPECT_NEAR(grey_at(l[0], 25), 115, 3);  // 0.3 + 0.15
  EXPECT_NEAR(grey_at(l[0], 70), 217, 3);
  EXPECT_NEAR(grey_at(c[0], 25), 54, 3);   // (0.3 - 0.5) * 1.4375 + 0.5
  EXPECT_NEAR(grey_at(c[0], 70), 201, 3);
  EXPECT_GT(l[0].mean(), p[0].mean() + 1);
}

// A user's defaults set with lpoptions, as the Print Panel sets them: the watermark switch alone
// draws the model's default mark, and never switches on anything else.
TEST_F(RenderedJob, WatermarkSwitchedOnWithLpoptions) {
  const std::string document = harness::fixturePath("docs/sample.txt");
  auto plain = harness::printWithLpoptions("NorvikSheets", document, {{"Wren", "False"}}, "Plain", 240);
  auto marked = harness::printWithLpoptions("NorvikSheets", document, {{"Wren", "True"}}, "Marked", 240);
  ASSERT_TRUE(plain.completed && marked.completed) << plain.errorLogTail << marked.errorLogTail;
  EXPECT_EQ(plain.output.find("DrawOverlay"), std::string::npos);
  EXPECT_NE(marked.output.find("WMTRANSPARENT {DrawWatermark}{DrawOverlay}ifelse"), std::string::npos);
  EXPECT_EQ(marked.output.find("EdgeToEdge"), std::string::npos);
  auto p = render(postscript_of(plain.output));
  auto m = render(postscript_of(marked.output));
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_GT(footprint(m[0], p[0]).centre, 40);
}

// The adjustment values at both ends of the panel's ranges, and beyond, set with lpoptions: the
// monochrome transfer function keeps the page printable (no white page), the colour values reach
// the job header held to their ranges.
TEST_F(RenderedJob, AdjustmentsAtTheEndsOfTheirRanges) {
  const std::string document = harness::fixturePath("docs/grey-steps.ps");
  struct MonoCase {
    const char* key;
    const char* value;
    const char* feature;  // the gamma block's comment
    int dark_step, light_step;  // the grey steps 0.3 and 0.7 afterwards
  } mono[] = {
      {"Malt", "10", "(Brightness 100 Contrast 0)", 204, 255},   // 0.3 + 0.5, 0.7 + 0.5 held at white
      {"Malt", "-10", "(Brightness -100 Contrast 0)", 0, 51},    // 0.3 - 0.5 held at black, 0.7 - 0.5
      {"Malt", "50", "(Brightness 100 Contrast 0)", 204, 255},   // beyond the range: as 10, not a white page
      {"Mact", "10", "(Brightness 0 Contrast 100)", 26, 230},    // (v - 0.5) * 2 + 0.5
      {"Mact", "-10", "(Brightness 0 Contrast -100)", 102, 153}, // (v - 0.5) * 0.5 + 0.5
  };
  auto grey_at = [](const Side& s, int x_percent) {
    return static_cast<int>(static_cast<unsigned char>(s.pixels[static_cast<size_t>(s.height * 35 / 100) * s.width + s.width * x_percent / 100]));
  };
  for (const auto& c : mono) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    auto job = harness::printWithLpoptions("NorvikSheets", document,
                                           {{"ColorModel", "Gray"}, {"Madj", "True"}, {c.key, c.value}}, "Mono", 240);
    ASSERT_TRUE(job.completed) << job.errorLogTail;
    EXPECT_NE(job.output.find(std::string("%%BeginFeature: *GammaCorrection: ") + c.feature), std::string::npos);
    auto sides = render(postscript_of(job.output));
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_NEAR(grey_at(sides[0], 25), c.dark_step, 4);
    EXPECT_NEAR(grey_at(sides[0], 70), c.light_step, 4);
  }

  struct ColourCase {
    std::vector<std::pair<std::string, std::string>> values;
    const char* header;
  } colour[] = {
      {{{"CaColorSpace", "0"}, {"CaHueMaster", "180"}, {"Cast", "10"}, {"Cabt", "-10"}},
       "@PJL SET KHUE=180.000000\n@PJL SET KSATURATION=10.000000\n@PJL SET KLIGHTNESS=-10.000000\n"},
      {{{"CaColorSpace", "0"}, {"CaHueMaster", "-720"}, {"Cact", "-10"}},
       "@PJL SET KHUE=-180.000000\n@PJL SET KCONTRAST=-10.000000\n"},
      {{{"CaColorSpace", "1"}, {"CaCR", "10"}, {"CaMG", "-10"}, {"CaYB", "99"}},
       "@PJL SET KRGBLEVELR=10.000000\n@PJL SET KRGBLEVELG=-10.000000\n@PJL SET KRGBLEVELB=10.000000\n"},
  };
  for (const auto& c : colour) {
    SCOPED_TRACE(c.header);
    auto values = c.values;
    values.insert(values.begin(), {{"ColorModel", "CMYK"}, {"Cadj", "True"}});
    auto job = harness::printWithLpoptions("NorvikSheets", document, values, "Colour", 240);
    ASSERT_TRUE(job.completed) << job.errorLogTail;
    EXPECT_NE(job.output.find(c.header), std::string::npos) << job.output.substr(0, 600);
    auto sides = render(postscript_of(job.output));
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_NEAR(grey_at(sides[0], 25), 77, 4);  // the device applies the values; the page is intact
    EXPECT_NEAR(grey_at(sides[0], 70), 179, 4);
  }
}

}  // namespace
