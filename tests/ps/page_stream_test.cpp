// Covers, inserted sheets and backing sheets on small CUPS-shaped documents: the exact texts
// placed between the pages, found by counting the document's own "%%Page:" comments.
#include <map>
#include <optional>
#include <vector>

#include "page_stream.h"
#include "ps_test_support.h"

using namespace norvik;
using namespace norvik::ps;
using namespace norvik::ps::testing;

namespace {

const std::string kPageDevice = "\n<</ManualFeed false /MediaType (None) /DeferredMediaSelection true >> setpagedevice\n";
const std::string kInsertBlock = feature("Pmed Plain", "<</MediaType (Plain)>> setpagedevice");
// The insert set-up the block above gives (no monochrome adjustment: an empty transfer block).
const std::string kInsertSetup = "\nmark{\n" + kPageDevice + "<</MediaType (Plain)>> setpagedevice\n\n\n}stopped cleartomark\n\n";
// An extra sheet keeps its VM state and page device in userdict, off the operand stack.
const std::string kOpenSheet =
    "userdict /NorvikSheetSave save put\nuserdict /NorvikSheetDevice currentpagedevice put\n"
    "count userdict /NorvikSheetDepth 3 -1 roll put\n";
const std::string kCloseSheet =
    "userdict /NorvikSheetDevice get setpagedevice\nuserdict /NorvikSheetSave get {restore} stopped {$error /newerror false "
    "put\ncount userdict /NorvikSheetDepth get sub 1 sub dup 0 gt {{exch pop} repeat} {pop} ifelse restore} if\n";
const std::string kOpen = kOpenSheet + kInsertSetup + "\n";

std::string page(int n, const std::string& label = "") {
  return "%%Page: " + (label.empty() ? std::to_string(n) : label) + " " + std::to_string(n) + "\n(page) pop\nshowpage\n%%PageTrailer\n";
}

// The pages of cups_document() with `before[n]` in front of page n (n = pages + 1: the trailer).
std::string expected_pages(int pages, const std::map<int, std::string>& before) {
  std::string text;
  for (int p = 1; p <= pages + 1; p++) {
    auto it = before.find(p);
    if (it != before.end()) text += it->second;
    text += p <= pages ? page(p) : "%%Trailer\n";
  }
  return text;
}

// What the pass wrote from the first "%%Page:" comment to the trailer line.
std::string pages_of(const std::string& out) {
  size_t a = out.find("%%EndSetup\n");
  size_t b = out.find("%%Trailer\n");
  if (a == std::string::npos || b == std::string::npos) return "";
  a += 11;
  return out.substr(a, b + 10 - a);
}

TEST(InsertedSheets, ExactTextsForEachModeAndSide) {
  const std::string blank1 = kOpen + "showpage\n" + kCloseSheet;
  const std::string blank2 = kOpen + "showpage\nshowpage\n" + kCloseSheet;
  const std::string close = "\n" + kCloseSheet;
  const std::string close_blank = "\nshowpage\n" + kCloseSheet;
  struct Case {
    const char* name;
    int mode;
    int duplex;
    std::string list;
    int pages;
    std::map<int, std::string> before;
  } cases[] = {
      {"blank sheets before 3 and 5", 0, 0, "3,5", 5, {{3, blank1}, {5, blank1}}},
      {"two-sided, even pages between sheets", 0, 2, "3,5", 5, {{3, blank2}, {5, blank2}}},
      {"two-sided, one page before the sheet", 0, 1, "2", 3, {{2, "showpage\n" + blank2}}},
      {"page on the sheet's front", 1, 0, "2", 3, {{2, kOpen}, {3, close}}},
      {"page on the front, two-sided", 1, 2, "3", 4, {{3, kOpen}, {4, close_blank}}},
      {"page on the sheet's back", 2, 2, "2", 3, {{2, "showpage\n" + kOpen + "showpage\n"}, {3, close}}},
      {"two pages per sheet, joined sheets", 3, 0, "2,3", 5,
       {{2, kOpen}, {3, close_blank + kOpen}, {5, close}}},
      {"last page alone on its sheet", 3, 0, "5", 5, {{5, kOpen}, {6, close_blank}}},
      {"only the first ten listed pages", 0, 0, "1,2,3,4,5,6,7,8,9,10,11,12", 12,
       {{1, blank1}, {2, blank1}, {3, blank1}, {4, blank1}, {5, blank1}, {6, blank1}, {7, blank1}, {8, blank1},
        {9, blank1}, {10, blank1}}},
      {"out of order, repeated and beyond the document", 0, 0, "4,2,4,9,x,-1", 5, {{2, blank1}, {4, blank1}}},
  };
  for (const auto& c : cases) {
    PassInput in;
    in.job.insert_mode = c.mode;
    in.job.insert_pages = c.list;
    in.job.duplex_mode = c.duplex;
    std::string out = in.run(cups_document(kInsertBlock, c.pages));
    EXPECT_EQ(pages_of(out), expected_pages(c.pages, c.before)) << c.name;
    // The medium's code is taken out of the setup section; the block itself stays whole.
    EXPECT_NE(out.find("%%BeginFeature: *Pmed Plain\n%%EndFeature\n"), std::string::npos) << c.name;
  }
}

TEST(InsertedSheets, PageEndWordFollowsTheProlog) {
  // CUPS's page-border prolog makes showpage do nothing; the sheets then end with ESPshowpage.
  const std::string esp_prolog = "userdict/ESPshowpage/showpage load put\nuserdict/showpage{}put\n";
  PassInput esp;
  esp.job.insert_mode = 0;
  esp.job.insert_pages = "2";
  esp.job.duplex_mode = 2;
  std::string out = esp.run(cups_document(kInsertBlock, 3, "", esp_prolog));
  EXPECT_EQ(pages_of(out), expected_pages(3, {{2, "ESPshowpage\n" + kOpen + "ESPshowpage\nESPshowpage\n" + kCloseSheet}}));

  // The page-border option alone does not make ESPshowpage exist.
  PassInput border;
  border.job.insert_mode = 0;
  border.job.insert_pages = "2";
  border.job.page_border = true;
  out = border.run(cups_document(kInsertBlock, 3));
  EXPECT_EQ(pages_of(out), expected_pages(3, {{2, kOpen + "showpage\n" + kCloseSheet}}));
  EXPECT_EQ(out.find("ESPshowpage"), std::string::npos);
}

TEST(PageStream, PagesAreCountedNotMatchedByLabel) {
  // Page selections, roman labels and labels in parentheses: sheets still go before the
  // second and fourth "%%Page:" comments.
  const std::vector<std::string> labels = {"3", "(ii)", "7", "(iv)"};
  PassInput in;
  in.job.insert_mode = 0;
  in.job.insert_pages = "2,4";
  std::string doc = cups_document(kInsertBlock, 4, "", "/x 1 def\n", labels);
  std::string out = in.run(doc);
  const std::string sheet = kOpen + "showpage\n" + kCloseSheet;
  EXPECT_NE(out.find(sheet + "%%Page: (ii) 2\n"), std::string::npos);
  EXPECT_NE(out.find(sheet + "%%Page: (iv) 4\n"), std::string::npos);
  EXPECT_EQ(count_of(out, sheet), 2u);
}

TEST(PageStream, EmbeddedDocumentsAndBinaryDataAreNotPages) {
  // Page 1 holds an EPS file with its own page and trailer comments, and binary data with NUL
  // bytes and a "%%Page:" line; page 2 is the real one.
  std::string binary("\x00\x01%%Page: 9 9\n\x00\n%%Trailer\n\xff", 27);
  std::string doc = cups_document(kInsertBlock, 2);
  const std::string embedded = "%%BeginDocument: logo.eps\n%!PS-Adobe-3.0 EPSF-3.0\n%%Page: 1 1\n0 0 moveto\n%%Trailer\n"
                               "%%EOF\n%%EndDocument\n%%BeginData: 27 Binary Bytes\n" + binary + "\n%%EndData\n";
  doc.insert(doc.find("(page) pop"), embedded);
  PassInput in;
  in.job.insert_mode = 0;
  in.job.insert_pages = "2";
  in.job.interleave = 0;
  std::string out = in.run(doc);
  EXPECT_EQ(in.job.job.page_comments, 2);
  const std::string sheet = kOpen + "showpage\n" + kCloseSheet;
  EXPECT_EQ(count_of(out, sheet), 1u);
  EXPECT_NE(out.find(sheet + "%%Page: 2 2\n"), std::string::npos);
  EXPECT_NE(out.find(embedded), std::string::npos);  // page data, NUL bytes included, unchanged
}

TEST(PageStream, DocumentWithoutPagesGetsNothingExtra) {
  PassInput in;
  in.job.cover_mode = 1 | 4 | 32;
  in.job.insert_mode = 0;
  in.job.insert_pages = "1";
  std::string doc = cups_document(feature("CvrM FrontBack", "<</MediaType (Cover)>> setpagedevice") + kInsertBlock, 0);
  std::string out = in.run(doc);
  EXPECT_EQ(out.substr(out.find("%%EndSetup\n")), doc.substr(doc.find("%%EndSetup\n")));
}

TEST(PageStream, DocumentWithoutTrailerClosesSheetsBeforeTheEnd) {
  PassInput in;
  in.job.insert_mode = 1;
  in.job.insert_pages = "2";
  std::string doc = cups_document(kInsertBlock, 2);
  doc.erase(doc.find("%%Trailer\n"), std::string("%%Trailer\n%%Pages: 2\n").size());
  std::string out = in.run(doc);
  EXPECT_NE(out.find(page(2) + "\n" + kCloseSheet + "%%EOF\n"), std::string::npos);
}

TEST(Interleave, BackingSheetsAfterEveryPage) {
  const std::string tmed = feature("Tmed Plain", "<</MediaType (Separator)>> setpagedevice");
  const std::string setup = "\nmark{\n" + kPageDevice + "<</MediaType (Separator)>> setpagedevice\n\n\n}stopped cleartomark\n\n";
  const std::string sheet = kOpenSheet + setup + "\nshowpage\n" + kCloseSheet;
  PassInput blank;
  blank.job.interleave = 1;
  std::string out = blank.run(cups_document(tmed, 3));
  EXPECT_EQ(pages_of(out), expected_pages(3, {{2, sheet}, {3, sheet}, {4, sheet}}));

  PassInput again;  // each page printed a second time on its backing sheet
  again.job.interleave = 2;
  out = again.run(cups_document(tmed, 2));
  // The page again without its "%%Page:" comment, so the page count stays right.
  const std::string repeat = kOpenSheet + setup + "\n(page) pop\nshowpage\n%%PageTrailer\n\n" + kCloseSheet;
  EXPECT_EQ(pages_of(out), expected_pages(2, {{2, repeat}, {3, repeat}}));

  PassInput ps2write;  // pages that cannot run twice get blank backing sheets
  ps2write.job.interleave = 2;
  std::string doc = cups_document(tmed, 2);
  doc.replace(doc.find("%%Creator: app\n"), 15, "%%Creator: GPL Ghostscript 10000 (ps2write)\n");
  out = ps2write.run(doc);
  EXPECT_EQ(pages_of(out), expected_pages(2, {{2, sheet}, {3, sheet}}));
}

TEST(Covers, OnePageDocumentGetsOnlyTheFrontCover) {
  PassInput in;
  in.job.cover_mode = 1 | 4;
  std::string out = in.run(cups_document(feature("CvrM FrontBack", "<</MediaType (Cover)>> setpagedevice"), 1));
  EXPECT_EQ(in.found.cover_mode, 1);
  const std::string front = "\nmark{\n" + kPageDevice + "%front cover\n<</MediaType (Cover)>> setpagedevice\n\n\n}stopped cleartomark\n";
  EXPECT_EQ(pages_of(out), "\n" + kOpenSheet + front + "\n\n" + page(1) + "\nuserdict /NorvikSheetDevice get setpagedevice\n\n\n%%Trailer\n");
  EXPECT_EQ(out.find("%back cover"), std::string::npos);
}

TEST(Covers, FrontAndBackSequences) {
  const std::string block = feature("CvrM FrontBack", "<</MediaType (Cover)>> setpagedevice");
  const std::string front = "\nmark{\n" + kPageDevice + "%front cover\n<</MediaType (Cover)>> setpagedevice\n\n\n}stopped cleartomark\n";
  const std::string back = "\nmark{\n" + kPageDevice + "%back cover\n<</MediaType (Cover)>> setpagedevice\n\n\n}stopped cleartomark\n";
  const std::string open = "\n" + kOpenSheet + front;
  const std::string close = "\nuserdict /NorvikSheetDevice get setpagedevice\n\n \n";  // empty transfer block, media set-up " "
  struct Case {
    const char* name;
    int mode;
    int duplex;
    int radio;
    int pages;
    std::map<int, std::string> before;
  } cases[] = {
      {"front outside, two-sided: blank inside", 1, 2, 1, 3, {{1, open + "\n\n"}, {2, "\nshowpage" + close}}},
      {"front inside only: blank outside", 2, 0, 1, 3, {{1, open + "showpage\n\n\n"}, {2, close}}},
      {"front both sides", 3, 2, 1, 3, {{1, open + "\n\n"}, {3, close}}},
      {"back outside, two-sided, odd pages before", 4, 2, 1, 4, {{4, "showpage\n" + back + "showpage\n\n"}}},
      {"back both sides", 12, 0, 1, 4, {{3, back + "\n"}}},
      {"blank front and back", 32, 2, 2, 2,
       {{1, "\n" + kOpenSheet + front + "showpage\nshowpage\n" + kCloseSheet + "\n \n"},
        {3, back + "showpage\nshowpage\n\n"}}},
      {"two pages, both on the front: blank back", 1 | 2 | 4, 0, 2, 2, {{1, open + "\n\n"}, {3, close + back + "showpage\n\n"}}},
      {"front and back with the radio state for both, no back bits: blank back", 1, 0, 2, 3,
       {{1, open + "\n\n"}, {2, close}, {4, back + "showpage\n\n"}}},
  };
  for (const auto& c : cases) {
    PassInput in;
    in.job.cover_mode = c.mode;
    in.job.duplex_mode = c.duplex;
    in.job.cover_radio_state = c.radio;
    in.job.input_slot = "";
    std::string setup = block + feature("MediaType Plain", "<</MediaType (Plain)>> setpagedevice");
    std::string out = in.run(cups_document(setup, c.pages));
    EXPECT_EQ(pages_of(out), expected_pages(c.pages, c.before)) << c.name;
  }
}

TEST(SheetMedia, CapturedSetupTexts) {
  struct Case {
    const char* name;
    std::string block;
    std::string setup;   // the insert set-up captured
    std::string copied;  // what stays of the block in the setup section
  } cases[] = {
      {"dictionary on the code line", kInsertBlock, kInsertSetup, "%%BeginFeature: *Pmed Plain\n%%EndFeature\n"},
      {"code that continues on the next line", feature("Pmed Thick", "1 dict dup\n<</MediaType (Thick)>> setpagedevice"),
       "\nmark{\n" + kPageDevice + "1 dict dup\n<</MediaType (Thick)>> setpagedevice\n\n\n}stopped cleartomark\n\n",
       "%%BeginFeature: *Pmed Thick\n%%EndFeature\n"},
      {"code without a dictionary: the page-device line alone", feature("Pmed Color", "userdict /CoverMedia (Color) put"),
       "\nmark{\n" + kPageDevice + "\n}stopped cleartomark\n\n", "%%BeginFeature: *Pmed Color\n%%EndFeature\n"},
      {"empty block", "[{\n%%BeginFeature: *Pmed None\n%%EndFeature\n} stopped cleartomark\n",
       "\nmark{\n" + kPageDevice + "\n}stopped cleartomark\n\n", "%%BeginFeature: *Pmed None\n%%EndFeature\n"},
  };
  for (const auto& c : cases) {
    PassInput in;
    in.job.insert_mode = 0;
    std::string out = in.run(cups_document(c.block));
    EXPECT_EQ(in.found.insert_setup, c.setup) << c.name;
    EXPECT_NE(out.find(c.copied), std::string::npos) << c.name;
  }

  PassInput covers;  // cover texts: the comment line, with two percent signs when no code follows
  covers.job.cover_mode = 5;
  covers.run(cups_document(feature("CvrM Front", "userdict /CoverMode 1 put")));
  EXPECT_EQ(covers.found.front_cover_setup, "\nmark{\n" + kPageDevice + "%%front cover\n\n}stopped cleartomark\n");
  EXPECT_EQ(covers.found.back_cover_setup, "\nmark{\n" + kPageDevice + "%%back cover\n\n}stopped cleartomark\n");

  PassInput mono;  // monochrome adjustment: the transfer block follows the medium
  mono.job.adjustment_on = true;
  mono.job.mono_brightness = 10;
  mono.job.interleave = 1;
  mono.run(cups_document(feature("Tmed Plain", "<</MediaType (Separator)>> setpagedevice")));
  EXPECT_NE(mono.found.backing_setup.find("}stopped cleartomark\nVPDLBASE begin\n"), std::string::npos);
  EXPECT_EQ(mono.found.backing_setup.substr(mono.found.backing_setup.size() - 43), "VPDLBASE /PageDevice currentpagedevice put\n");
}

TEST(PageStream, AccountingCommentsAreWrittenWithSheets) {
  PassInput in;
  in.ledgerline.enabled = true;
  in.job.insert_mode = 0;
  in.job.insert_pages = "2";
  in.job.job.page_count = 3;
  std::string out = in.run(cups_document(kInsertBlock, 3));
  EXPECT_EQ(count_of(out, "%%!R! CMNT Page=1,2; EXIT;\n%%PageTrailer\n"), 3u);
  EXPECT_NE(out.find("%%Trailer\n%%!R! CMNT Color=0, Mono=3;  EXIT;\n"), std::string::npos);
  EXPECT_NE(out.find("%!R! CMNT Booklet=OFF; EXIT;\n%%Pages: 3\n"), std::string::npos);
}

}  // namespace

// The page index lets the stream send runs of pages between sheets as blocks; what it writes
// must be byte for byte what reading every line writes, whatever the sheets and the document.
TEST(PageStream, PagesSentAsBlocksGiveTheSameJob) {
  const std::string covers = feature("CvrM FrontBack", "<</MediaType (Cover)>> setpagedevice");
  // Page 5 holds an embedded document with its own pages and trailer, and binary data.
  std::string nested = cups_document(kInsertBlock + covers, 40);
  nested.insert(nested.find("(page) pop", nested.find("%%Page: 5 5")),
                "%%BeginDocument: logo.eps\n%%Page: 1 1\n%%Trailer\n%%EOF\n%%EndDocument\n"
                "%%BeginData: 12 Binary Bytes\n%%Page: 9 9\n\n%%EndData\n");
  // Labels that never match the ordinals, and a document without a trailer.
  std::vector<std::string> labels;
  for (int p = 40; p >= 1; p--) labels.push_back("(" + std::to_string(p) + ")");
  const std::string relabelled = cups_document(kInsertBlock + covers, 40, "", "/x 1 def\n", labels);
  std::string no_trailer = cups_document(kInsertBlock + covers, 40);
  no_trailer.erase(no_trailer.find("%%Trailer\n"), std::string("%%Trailer\n%%Pages: 40\n").size());

  struct Job {
    const char* name;
    int insert_mode;
    const char* inserts;
    int covers;
    int radio;
    int duplex;
  } jobs[] = {
      {"blank sheets far apart", 0, "7,19,33", 0, 0, 0},
      {"blank sheets, two-sided", 0, "8,9,31", 0, 0, 2},
      {"pages on the sheets' fronts", 1, "12,30,40", 0, 0, 2},
      {"pages on the sheets' backs", 2, "3,25", 0, 0, 0},
      {"two pages per sheet", 3, "10,11,38", 0, 0, 2},
      {"front and back covers with pages", -1, "", 1 | 2 | 4 | 8, 1, 2},
      {"back cover alone, blank at the trailer", -1, "", 4, 2, 0},
      {"blank covers and inserts", 0, "20", 32, 2, 2},
      {"inserts beyond the document", 0, "39,45", 0, 0, 0},
  };
  const std::pair<const char*, std::string> documents[] = {
      {"nested", nested}, {"relabelled", relabelled}, {"no trailer", no_trailer}};
  for (const auto& [document_name, document] : documents) {
    for (const auto& j : jobs) {
      std::string outputs[2];
      for (int indexed = 0; indexed < 2; indexed++) {
        PassInput in;
        in.job.insert_mode = j.insert_mode;
        in.job.insert_pages = j.inserts;
        in.job.cover_mode = j.covers;
        in.job.cover_radio_state = j.radio;
        in.job.duplex_mode = j.duplex;
        in.use_page_index = indexed == 1;
        outputs[indexed] = in.run(document);
      }
      EXPECT_EQ(outputs[1], outputs[0]) << document_name << ": " << j.name;
    }
  }
}

TEST(PageIndex, NotesPagesAsTheStreamCountsThemInBoundedMemory) {
  // 2000 pages: the index ends with every fourth page noted, and never holds more than its
  // capacity. A page inside an embedded document and one after the trailer do not count.
  std::string doc = "%!PS-Adobe-3.0\n%%EndComments\n%%BeginDocument: a.eps\n%%Page: 1 1\n%%EndDocument\n";
  std::vector<uint64_t> offsets;
  for (int p = 1; p <= 2000; p++) {
    offsets.push_back(doc.size());
    doc += "%%Page: " + std::to_string(p) + " " + std::to_string(p) + "\nshowpage\n";
  }
  const uint64_t trailer_at = doc.size();
  doc += "%%Trailer\n%%Page: 2001 2001\n%%EOF\n";
  LineReader reader(doc);
  PageIndex index = index_pages(reader);

  ASSERT_TRUE(index.trailer());
  EXPECT_EQ(index.trailer()->ordinal, 2000);
  EXPECT_EQ(index.trailer()->offset, trailer_at);
  size_t noted = 0;
  for (int p = 1; p <= 2000; p++) {
    std::optional<int> ordinal = index.ordinal_at(offsets[p - 1]);
    if (ordinal) {
      noted++;
      EXPECT_EQ(*ordinal, p);
      EXPECT_EQ((p - 1) % 4, 0) << p;
    }
  }
  EXPECT_EQ(noted, 500u);
  EXPECT_LE(noted, PageIndex::kCapacity);

  struct Case {
    int lowest, highest;
    int expected;  // 0: none
  } cases[] = {{1, 1, 1}, {2, 8, 5}, {6, 8, 0}, {1990, 5000, 1997}, {3000, 4000, 0}};
  for (const auto& c : cases) {
    const PageIndex::Entry* e = index.last_within(c.lowest, c.highest);
    EXPECT_EQ(e ? e->ordinal : 0, c.expected) << c.lowest << ".." << c.highest;
    if (e) {
      EXPECT_EQ(e->offset, offsets[e->ordinal - 1]);
    }
  }
}
