// norfilter_pcl as a program: arguments and exit codes, raster made by CUPS's own filters from
// real documents decoded back from the printer job, damaged input, cancellation by SIGTERM
// mid-page, and whole jobs through the private CUPS scheduler.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "harness.h"
#include "pcl_decoder.h"

namespace {

const std::string kFilter = NORFILTER_PCL_PATH;
const std::string kUel = "\033%-12345X";
// The whole output when no page is written (no pages, garbage input, a refused first page). The
// job name is empty here even though the job title is "Raster job".
const std::string kEmptyTrailer = kUel + "@PJL EOJ NAME=\"\"\r\n@PJL RDYMSG DISPLAY=\"\"\r\n" + kUel;

std::string ras_ppd() { return harness::fixturePath("ppd/norvik-c400-ras.ppd"); }

// argv[1..5] are fixed: job 21, user, title "Raster job", 1 copy and the options. A non-empty
// `file` becomes argv[6], so the raster is read from it instead of standard input.
std::vector<std::string> args_for(const std::string& options, const std::string& file = "") {
  std::vector<std::string> args = {"RasQueue", "21", "nobody-xyz", "Raster job", "1", options};
  if (!file.empty()) args.push_back(file);
  return args;
}

// The PPD environment variable points at the raster test PPD, and each run may take up to 120
// seconds.
harness::ProcessResult run_filter(const std::string& input, const std::string& options = "", const std::string& file = "") {
  return harness::runFilter(kFilter, args_for(options, file), input, {{"PPD", ras_ppd()}}, 120);
}

// Raster made by CUPS's own filter chain (cupsfilter: texttopdf or the PDF path, then
// gstoraster) for the raster test PPD.
std::string make_raster(const harness::TempDir& dir, const std::string& document, const std::vector<std::string>& options) {
  std::vector<std::string> argv = {"/usr/sbin/cupsfilter", "-p", ras_ppd(), "-m", "application/vnd.cups-raster"};
  for (const auto& o : options) {
    argv.push_back("-o");
    argv.push_back(o);
  }
  argv.push_back(document);
  auto r = harness::runProgram(argv, "", {}, 300);
  // Output shorter than 1800 bytes is treated as no raster at all.
  if (r.status != 0 || r.out.size() < 1800) throw std::runtime_error("cupsfilter could not make raster: " + r.err);
  // The file is named by its byte count, within the suite's shared directory.
  std::string name = dir.file("input" + std::to_string(r.out.size()) + ".ras");
  harness::writeFile(name, r.out);
  return name;
}

// A real PDF document of three pages, made by Ghostscript from the PostScript fixture.
std::string make_pdf(const harness::TempDir& dir) {
  std::string pdf = dir.file("sample-3page.pdf");
  auto r = harness::runProgram({"ps2pdf", harness::fixturePath("docs/sample-3page.ps"), pdf});
  if (r.status != 0) throw std::runtime_error("ps2pdf failed: " + r.err);
  return pdf;
}

// Checks every page of the decoded job against the raster pages: the geometry, the method,
// the commands where they belong, and the bitmap (1-bit and colour rows as they were, 8-bit
// rows as the reference dither of the input).
void expect_pages_match(const pcltest::DecodedJob& job, const std::vector<pcltest::RasterPage>& input, int method) {
  ASSERT_EQ(job.error, "");
  ASSERT_EQ(job.pages.size(), input.size());
  srand(1);  // the filter's generator starts unseeded and runs through the whole job
  for (size_t p = 0; p < input.size(); p++) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const auto& h = input[p].header;
    const auto& page = job.pages[p];
    EXPECT_EQ(page.width, h.cupsWidth);
    EXPECT_EQ(page.height, h.cupsHeight);
    ASSERT_EQ(page.rows.size(), h.cupsHeight);
    // Method 0 (Compression=None) expects no compression commands; otherwise each page uses
    // exactly the one method given. For example, PackBits cases expect {2} and RunLength cases
    // expect {1}.
    EXPECT_EQ(page.methods, method == 0 ? std::vector<int>{} : std::vector<int>{method});
    // Only the first page's setup starts with the copy count (\033&l1X, the command the copies
    // test below checks for 1 copy); later pages start directly with \033&l6D.
    EXPECT_EQ(page.setup.rfind(p == 0 ? "\033&l1X\033&l6D\033&k12H" : "\033&l6D\033&k12H", 0), 0u) << page.setup;
    EXPECT_NE(page.setup.find("!R!spsz8;stm0;exit;"), std::string::npos);
    EXPECT_NE(page.setup.find("\033*t" + std::to_string(h.HWResolution[0]) + "R"), std::string::npos);
    EXPECT_EQ(page.setup.substr(page.setup.size() - 5), "\033*r1A");
    EXPECT_EQ(page.ending, "\f");
    EXPECT_EQ(page.commands[page.commands.size() - 1], "\033*rC");

    const bool colour = h.cupsColorSpace != CUPS_CSPACE_K;
    EXPECT_EQ(page.colour, colour);
    std::unique_ptr<pcltest::ReferenceDither> dither;
    // Only 8-bit grey is dithered by the filter. 1-bit and colour rows must come back byte for
    // byte as read.
    if (h.cupsBitsPerColor == 8 && !colour) dither = std::make_unique<pcltest::ReferenceDither>(h.cupsWidth);
    size_t wrong = 0;
    for (unsigned y = 0; y < h.cupsHeight; y++) {
      pcltest::Row expected = dither ? dither->row(input[p].rows[y].data(), y) : input[p].rows[y];
      // All differing rows are counted, but only the first three are reported, to keep the log
      // short.
      if (page.rows[y] != expected && wrong++ < 3) ADD_FAILURE() << "row " << y << " differs";
    }
    EXPECT_EQ(wrong, 0u);
  }
}

TEST(PclProgram, ArgumentCountIsCheckedFirst) {
  // The filter accepts six or seven argv entries (name, job-id, user, title, copies, options and
  // an optional file). With argv[0] plus count-1 made-up words, 5 is one too few and 8 one too
  // many.
  for (size_t count : {5u, 8u}) {
    // Started with the queue name as argv[0], as the scheduler starts filters.
    std::vector<std::string> argv = {"bash", "-c", "exec -a RasQueue \"$0\" \"$@\"", kFilter};
    for (size_t i = 1; i < count; i++) argv.push_back("a" + std::to_string(i));
    auto r = harness::runProgram(argv, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ERROR: rastertopcl job-id user title copies options [file]\n");
  }
  // argv[6] names a file that does not exist, so the filter must fail before reading any input.
  auto missing = run_filter("", "", "/nonexistent/file.ras");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("ERROR: Unable to open raster file - No such file or directory\n"), std::string::npos);
}

TEST(PclProgram, NoPagesGivesOnlyTheTrailer) {
  // Empty input: exit 1, and the output is only the trailer.
  auto r = run_filter("");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kEmptyTrailer);
  EXPECT_NE(r.err.find("ERROR: No pages found!\n"), std::string::npos);
}

TEST(PclProgram, ArgumentLinesMaskLoginValues) {
  // Both login values must appear only as **** in the echoed argument lines, while other options
  // such as Duplex=None stay visible.
  auto r = run_filter("", "KmUserLoginPasswordValue=0011223344556677 KmUserLoginIDValue=8899aabbccddeeff Duplex=None");
  EXPECT_NE(r.err.find("Starting norfilter_pcl\narg1 RasQueue\narg2 21\narg3 nobody-xyz\narg4 Raster job\narg5 1\n"
                       "arg6 KmUserLoginPasswordValue=**** KmUserLoginIDValue=**** Duplex=None\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("0011223344556677"), std::string::npos);
}

// The temporary directory and the three-page PDF are made once for every test in the suite. They
// are kept in static pointers because they outlive each test object. The PDF path is deleted
// before the directory that holds it.
class RealRaster : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new harness::TempDir("norvik-pcl-raster");
    pdf_ = new std::string(make_pdf(*dir_));
  }
  static void TearDownTestSuite() {
    delete pdf_;
    delete dir_;
  }
  static harness::TempDir* dir_;
  static std::string* pdf_;
};
harness::TempDir* RealRaster::dir_ = nullptr;
std::string* RealRaster::pdf_ = nullptr;

TEST_F(RealRaster, EveryDepthResolutionAndMethodDecodesToTheInput) {
  struct Case {
    const char* document;  // "pdf" or a fixture
    std::vector<std::string> options;
    int method;
    bool from_file;  // raster named as argv[6] instead of standard input
  } cases[] = {
      {"pdf", {"ColorModel=Mono", "Resolution=600dpi", "Compression=PackBits"}, 2, false},
      {"pdf", {"ColorModel=Mono", "Resolution=300dpi", "Compression=RunLength"}, 1, true},
      {"docs/sample.txt", {"ColorModel=Mono", "Resolution=600dpi", "Compression=None"}, 0, false},
      {"pdf", {"ColorModel=Gray", "Resolution=300dpi", "Compression=PackBits"}, 2, true},
      {"docs/sample.txt", {"ColorModel=Gray", "Resolution=600dpi", "Compression=RunLength"}, 1, false},
      {"pdf", {"ColorModel=RGB", "Resolution=300dpi", "Compression=PackBits"}, 2, false},
      {"docs/sample.txt", {"ColorModel=RGB", "Resolution=300dpi", "Compression=None"}, 0, true},
  };
  for (const auto& c : cases) {
    std::string trace = std::string(c.document);
    for (const auto& o : c.options) trace += " " + o;
    SCOPED_TRACE(trace);
    // "pdf" selects the suite's shared PDF; any other name is a fixture path.
    std::string document = std::string(c.document) == "pdf" ? *pdf_ : harness::fixturePath(c.document);
    std::string raster = make_raster(*dir_, document, c.options);
    auto input = pcltest::read_raster_with_cups(raster);
    ASSERT_FALSE(input.empty());
    // from_file cases name the raster as argv[6] and give no standard input; the others pipe the
    // raster bytes in.
    auto r = c.from_file ? run_filter("", "Duplex=None", raster) : run_filter(harness::readFile(raster), "Duplex=None");
    ASSERT_EQ(r.status, 0) << r.err.substr(0, 2000);
    EXPECT_NE(r.err.find("INFO: Ready to print.\n"), std::string::npos);
    EXPECT_NE(r.err.find("PAGE: 1 1\n"), std::string::npos);
    // The last progress line names the last page, so its number is the raster's page count.
    EXPECT_NE(r.err.find("INFO: Printing page " + std::to_string(input.size()) + ", 0% complete...\n"), std::string::npos);
    auto job = pcltest::decode_pcl_job(r.out);
    // The colour mode is taken from the first page's colour space: CUPS_CSPACE_K gives MONO,
    // anything else COLOR.
    EXPECT_NE(job.pjl.find("@PJL SET KCOLORMODE=" + std::string(input[0].header.cupsColorSpace == CUPS_CSPACE_K ? "MONO" : "COLOR") + "\r\n"),
              std::string::npos);
    EXPECT_NE(job.pjl.find("@PJL SET RESOLUTION=" + std::to_string(input[0].header.HWResolution[0]) + "\r\n"), std::string::npos);
    EXPECT_EQ(job.job_commands, "!R!PSRC7;EXIT;!R!MTYP0;EXIT;");
    EXPECT_EQ(job.trailer, kUel + "@PJL EOJ NAME=\"Raster job\"\r\n@PJL RDYMSG DISPLAY=\"\"\r\n" + kUel);
    // The page-by-page check uses the method expected for this case's Compression option.
    expect_pages_match(job, input, c.method);
  }
}

TEST_F(RealRaster, SameJobTwiceGivesTheSameBytes) {
  std::string raster = make_raster(*dir_, *pdf_, {"ColorModel=Gray", "Resolution=300dpi"});
  auto first = run_filter(harness::readFile(raster));
  // Both runs start from the same unseeded generator, so even the dithered 8-bit grey output must
  // match byte for byte.
  auto second = run_filter(harness::readFile(raster));
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(first.out, second.out);
}

// Raster built in memory: 1-bit pages of 64 × 8 pixels with one stripe each.
pcltest::RasterStream stripes(int pages, unsigned space = CUPS_CSPACE_K) {
  pcltest::RasterStream s;
  for (int p = 0; p < pages; p++) {
    // 64 pixels at 1 bit make 8 bytes per row, so each page holds 8 × 8 = 64 bytes of data.
    auto h = pcltest::RasterStream::header(64, 8, space, 1);
    h.cupsCompression = 2;
    // For CUPS_CSPACE_K the blank byte is 0 and the stripe 0xF0. For white-is-high spaces both are
    // inverted: blank is 0xFF and the stripe 0x0F, which prints as 0xF0.
    std::vector<pcltest::Row> rows(8, pcltest::Row(8, space == CUPS_CSPACE_K ? 0 : 0xFF));
    // Page p has its stripe in row p % 8, so page 1 has it in row 0 and page 3 in row 2.
    rows[p % 8] = pcltest::Row(8, space == CUPS_CSPACE_K ? 0xF0 : 0x0F);
    s.page(h, rows);
  }
  return s;
}

TEST(PclProgram, DamagedInputEndsTheJobCleanlyWithAnError) {
  const std::string good = stripes(2).data;
  // A whole stripes page in the stream: one header plus 64 data bytes.
  const size_t page_size = sizeof(cups_page_header2_t) + 64;
  auto impossible = pcltest::RasterStream::header(64, 8, CUPS_CSPACE_K, 1);
  // 64 pixels at 1 bit need 8 bytes per line, so 100 cannot agree with the width.
  impossible.cupsBytesPerLine = 100;
  auto unsupported = pcltest::RasterStream::header(64, 8, CUPS_CSPACE_K, 16);
  pcltest::RasterStream bad_second = stripes(1);
  bad_second.data.append(reinterpret_cast<const char*>(&impossible), sizeof impossible);
  bad_second.data.append(800, '\0');
  pcltest::RasterStream sixteen_bit = stripes(1);
  // A 16-bit grey row of 64 pixels is 128 bytes.
  sixteen_bit.page(unsupported, std::vector<pcltest::Row>(8, pcltest::Row(128, 0)));

  struct Case {
    const char* name;
    std::string input;
    int whole_pages;     // pages written whole before the failure
    bool page_cut;       // a page was begun and is ended on the device side
    const char* error;
  } cases[] = {
      {"truncated inside page 2", good.substr(0, 4 + page_size + sizeof(cups_page_header2_t) + 20), 1, true, "ends inside a page"},
      {"truncated header", good.substr(0, 4 + page_size + 500), 1, false, "header is cut short"},
      {"garbage", std::string(5000, '\x42'), 0, false, "not a CUPS raster stream"},
      {"impossible sizes on page 2", bad_second.data, 1, false, "impossible page header"},
      {"16-bit grey", sixteen_bit.data, 1, false, "not supported"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = run_filter(c.input);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ERROR: "), std::string::npos);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Ready to print"), std::string::npos);
    auto job = pcltest::decode_pcl_job(r.out);
    // When no page was written whole, the output must be exactly the empty trailer.
    if (c.whole_pages == 0) {
      EXPECT_EQ(r.out, kEmptyTrailer);
      continue;
    }
    EXPECT_EQ(job.error, "");
    // A cut page is still begun on the device side, so it counts as one more decoded page.
    ASSERT_EQ(job.pages.size(), static_cast<size_t>(c.whole_pages + (c.page_cut ? 1 : 0)));
    for (const auto& page : job.pages) EXPECT_EQ(page.ending, "\f");
    // After a cut page the trailer starts with \033E before the UEL; otherwise it starts with the
    // UEL alone.
    EXPECT_EQ(job.trailer.rfind(c.page_cut ? "\033E" + kUel : kUel, 0), 0u);
    EXPECT_NE(job.trailer.find("@PJL EOJ NAME=\"Raster job\"\r\n"), std::string::npos);
  }
}

TEST(PclProgram, DenseGreyPagesDitherAsTheReference) {
  // Full-width grey gradients with noise, a solid band and a white band: every pixel carries
  // error, so every path of the dither is taken. Three pages so the generator runs on across
  // pages; an odd width so the last byte is partial.
  const unsigned width = 1203, height = 96;
  pcltest::RasterStream stream;
  std::vector<std::vector<pcltest::Row>> pages;
  // A fixed linear congruential generator seeded with 7 makes the same noisy input on every run,
  // independent of rand().
  unsigned state = 7;
  for (int p = 0; p < 3; p++) {
    auto h = pcltest::RasterStream::header(width, height, CUPS_CSPACE_K, 8, 1, 600);
    h.cupsCompression = 2;
    std::vector<pcltest::Row> rows;
    for (unsigned y = 0; y < height; y++) {
      pcltest::Row row(width);
      for (unsigned x = 0; x < width; x++) {
        state = state * 1103515245u + 12345u;
        // Page 1 is a horizontal gradient, page 2 a vertical one and page 3 a flat 128.
        int v = p == 0 ? static_cast<int>(x * 255 / width) : p == 1 ? static_cast<int>(y * 255 / height) : 128;
        // (state >> 16) % 33 lies in 0..32, so the noise adds -16..+16 before clamping.
        v += static_cast<int>((state >> 16) % 33) - 16;
        // Rows 0 to 7 are forced to 255 and rows 8 to 15 to 0 on every page.
        if (y < 8) v = 255;
        if (y >= 8 && y < 16) v = 0;
        row[x] = static_cast<uint8_t>(std::clamp(v, 0, 255));
      }
      rows.push_back(row);
    }
    stream.page(h, rows);
    pages.push_back(rows);
  }
  // 1203 pixels give 150 whole bytes plus a last byte holding 3 pixels.
  auto r = run_filter(stream.data);
  ASSERT_EQ(r.status, 0) << r.err;
  auto job = pcltest::decode_pcl_job(r.out);
  ASSERT_EQ(job.error, "");
  ASSERT_EQ(job.pages.size(), 3u);
  srand(1);  // the filter's generator starts unseeded and runs through the whole job
  for (size_t p = 0; p < 3; p++) {
    pcltest::ReferenceDither dither(width);
    ASSERT_EQ(job.pages[p].rows.size(), height);
    size_t wrong = 0;
    for (unsigned y = 0; y < height; y++)
      if (job.pages[p].rows[y] != dither.row(pages[p][y].data(), y) && wrong++ < 3) ADD_FAILURE() << "page " << p + 1 << " row " << y;
    EXPECT_EQ(wrong, 0u) << "page " << p + 1;
  }
}

TEST(PclProgram, ImpossibleHeaderValuesAreRefusedOrCapped) {
  // A resolution of 0 (either axis) or beyond any printer: the page is refused before anything
  // of it is written.
  for (auto [x, y] : {std::pair{0u, 600u}, {600u, 0u}, {600u, 4000000000u}}) {
    pcltest::RasterStream stream;
    auto h = pcltest::RasterStream::header(64, 8, CUPS_CSPACE_K, 1, 1, 600);
    h.HWResolution[0] = x;
    h.HWResolution[1] = y;
    stream.page(h, std::vector<pcltest::Row>(8, pcltest::Row(8, 0xF0)));
    auto r = run_filter(stream.data);
    EXPECT_EQ(r.status, 1) << x << "x" << y;
    EXPECT_NE(r.err.find("ERROR: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("resolution"), std::string::npos) << r.err;
    // Nothing of the refused page may be written: the output is the empty trailer alone.
    EXPECT_EQ(r.out, kEmptyTrailer);
  }
  // Copies beyond the device's count are capped, for the scheduler and the device alike.
  struct Copies {
    unsigned asked;
    const char* page_line;
    const char* command;
  } copies[] = {{4294967295u, "PAGE: 1 999\n", "\033&l999X"}, {999, "PAGE: 1 999\n", "\033&l999X"},
                {0, "PAGE: 1 1\n", "\033&l1X"}, {3, "PAGE: 1 3\n", "\033&l3X"}};
  for (const auto& c : copies) {
    pcltest::RasterStream stream;
    auto h = pcltest::RasterStream::header(64, 8, CUPS_CSPACE_K, 1, 1, 600);
    h.NumCopies = c.asked;
    stream.page(h, std::vector<pcltest::Row>(8, pcltest::Row(8, 0xF0)));
    auto r = run_filter(stream.data);
    EXPECT_EQ(r.status, 0) << c.asked;
    EXPECT_NE(r.err.find(c.page_line), std::string::npos) << r.err;
    auto job = pcltest::decode_pcl_job(r.out);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].setup.rfind(c.command, 0), 0u) << c.asked;
  }
  // Colour values that are no finite numbers in range are not sent.
  auto r = run_filter(stripes(1).data, "CaColorSpace=0 CaHr=1e400 CaHy=-1e400 CaHg=nan CaHb=5");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("inf"), std::string::npos);
  EXPECT_EQ(r.out.find("nan"), std::string::npos);
  EXPECT_EQ(r.out.find("KHUER"), std::string::npos);
  EXPECT_NE(r.out.find("@PJL SET KHUEB=5.000000\n"), std::string::npos);
}

TEST(PclProgram, TwoSidedJobTurnsFrontsAndChoosesPaperOnFrontsOnly) {
  pcltest::RasterStream s = stripes(5, CUPS_CSPACE_W);
  auto r = run_filter(s.data, "Duplex=DuplexNoTumble");
  ASSERT_EQ(r.status, 0) << r.err;
  auto job = pcltest::decode_pcl_job(r.out);
  ASSERT_EQ(job.error, "");
  ASSERT_EQ(job.pages.size(), 5u);
  for (size_t p = 0; p < 5; p++) {
    SCOPED_TRACE(p + 1);
    const bool front = p % 2 == 0;
    // Fronts are pages 1, 3 and 5 (p even) and end with \033&a0G; backs end with a form feed. Page
    // 5 is a front without a back and still ends as a front.
    EXPECT_EQ(job.pages[p].ending, front ? "\033&a0G" : "\f");
    // The paper selection block !R!spsz8 appears in the setup of fronts only.
    EXPECT_EQ(job.pages[p].setup.find("!R!spsz8") != std::string::npos, front);
    // White-is-high 1-bit input is printed as ink: the stripe is the row's first half.
    for (unsigned y = 0; y < 8; y++) EXPECT_EQ(job.pages[p].rows[y], pcltest::Row(8, y == p % 8 ? 0xF0 : 0)) << y;
    // Blank rows before the stripe are skipped with one Y command.
    const auto& commands = job.pages[p].commands;
    // Page 3 (p = 2) has its stripe in row 2, so \033*b2Y appears once. Page 1 has its stripe in
    // row 0 and no skip at all.
    const std::string skip = "\033*b" + std::to_string(p % 8) + "Y";
    EXPECT_EQ(std::count(commands.begin(), commands.end(), skip), p % 8 > 0 ? 1 : 0);
  }
  // DuplexNoTumble is sent as DUPLEX=ON with long-edge binding.
  EXPECT_NE(job.pjl.find("@PJL SET DUPLEX=ON\r\n@PJL SET BINDING=LONGEDGE\r\n"), std::string::npos);
}

TEST(PclProgram, ColourPageCountIsDecidedPerPage) {
  pcltest::RasterStream s = stripes(1);
  auto rgb = pcltest::RasterStream::header(4, 2, CUPS_CSPACE_CMYK, 8, 4);
  s.page(rgb, {pcltest::Row{0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 10, 20, 30, 5}, pcltest::Row(16, 0)});
  auto r = run_filter(s.data);
  ASSERT_EQ(r.status, 0) << r.err;
  auto job = pcltest::decode_pcl_job(r.out);
  ASSERT_EQ(job.pages.size(), 2u);
  EXPECT_FALSE(job.pages[0].colour);
  EXPECT_TRUE(job.pages[1].colour);
  EXPECT_EQ(job.pages[1].rows[0], (pcltest::Row{255, 255, 255, 0, 255, 255, 0, 0, 0, 240, 230, 220}));
  EXPECT_EQ(job.pages[1].rows[1], pcltest::Row(12, 255));
}

TEST(PclProgram, PpdFlagsBeforeTheFilterLineAndPpdDefaults) {
  const std::string fixture = harness::readFile(ras_ppd());
  const std::string filter_line = "*cupsFilter:";
  // The new line goes either just before the *cupsFilter: line, or after it at the start of the
  // next line.
  auto with_line = [&](const std::string& line, bool before) {
    std::string text = fixture;
    size_t at = text.find(filter_line);
    if (!before) at = text.find('\n', at) + 1;
    return text.insert(at, line + "\n");
  };
  harness::TempDir dir("norvik-pcl-ppd");
  // In "both", the mono flag is inserted at the original offset of the filter line. In the edited
  // text that offset is the start of the inserted SFPFlag line, so both flags end up before the
  // filter line.
  struct Case {
    const char* name;
    std::string ppd;
    bool sfp, mono;
  } cases[] = {
      {"plain", fixture, false, false},
      {"finisher flag", with_line("*SFPFlag: True", true), true, false},
      {"finisher flag after the filter line", with_line("*SFPFlag: True", false), false, false},
      {"mono device", with_line("*monoDevFlag: True", true), false, true},
      {"both", with_line("*SFPFlag: True", true).insert(fixture.find(filter_line), "*monoDevFlag: True\n"), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness::writeFile(dir.file("p.ppd"), c.ppd);
    // The options are empty, so every setting comes from the edited PPD's defaults.
    auto r = harness::runFilter(kFilter, args_for(""), stripes(1).data, {{"PPD", dir.file("p.ppd")}});
    ASSERT_EQ(r.status, 0) << r.err;
    // The PPD's defaults stand in for options the job leaves out (Stpl=None makes a finishing
    // block, empty but for the finisher's own commands).
    auto job = pcltest::decode_pcl_job(r.out);
    // A flag that actually takes effect adds the finisher block to the job commands.
    EXPECT_EQ(job.job_commands, std::string("!R!PSRC100;EXIT;!R!MTYP0;EXIT;") +
                                    (c.sfp ? "!R!OTRY3;EXIT;!R!JOBT;EXIT;!R!JOBS0,1,2,0;EXIT;" : ""));
    // The trailer starts with the finisher's end command only when the flag took effect; a flag
    // placed after the filter line gives false.
    EXPECT_EQ(job.trailer.rfind("!R!JOBT;EXIT;", 0) == 0, c.sfp);
    // KCOLORMODE is left out exactly when the mono device flag took effect.
    EXPECT_EQ(job.pjl.find("KCOLORMODE") == std::string::npos, c.mono);
    EXPECT_NE(job.pjl.find("@PJL SET DUPLEX=OFF\r\n"), std::string::npos);
    // The top margin of the PPD's first size (A4, 842 - 830 points) in decipoints.
    ASSERT_EQ(job.pages.size(), 1u);
    // 842 - 830 = 12 points, and 12 × 10 = 120 decipoints.
    EXPECT_NE(job.pages[0].setup.find("\033&a120V"), std::string::npos);
  }
}

TEST(PclProgram, GreyPagesPrintAtAnyResolution) {
  for (unsigned dpi : {150u, 200u, 300u, 720u}) {
    SCOPED_TRACE(dpi);
    pcltest::RasterStream s;
    // The page is 40 pixels wide at 8 bits with the given resolution; every pixel is 255.
    auto h = pcltest::RasterStream::header(40, 4, CUPS_CSPACE_K, 8, 1, dpi);
    s.page(h, std::vector<pcltest::Row>(4, pcltest::Row(40, 255)));
    auto r = run_filter(s.data);
    ASSERT_EQ(r.status, 0) << r.err;
    auto job = pcltest::decode_pcl_job(r.out);
    ASSERT_EQ(job.pages.size(), 1u);
    // 40 pixels make 5 bytes per row, and every bit is set at each of the four resolutions.
    for (const auto& row : job.pages[0].rows) EXPECT_EQ(row, (pcltest::Row{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  }
}

TEST(PclProgram, DeviceLoginKeyComesFromTheSystemSettings) {
  // A login name encrypted with the key and initial vector of the system settings file.
  const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
  harness::TempDir dir("norvik-pcl-des");
  // The name is padded with NUL bytes to 8 bytes, one DES block, because -nopad accepts only whole
  // blocks.
  harness::writeFile(dir.file("plain"), std::string("carol\0\0\0", 8));
  // od prints the cipher bytes in hex and tr removes spaces and newlines, leaving one hex string.
  auto enc = harness::runProgram({"bash", "-c",
                                  "openssl enc -des-cbc -provider legacy -provider default -nopad -K \"$0\" -iv \"$1\" "
                                  "-in \"$2\" | od -An -tx1 -v | tr -d ' \\n'",
                                  key, iv, dir.file("plain")});
  ASSERT_EQ(enc.status, 0) << enc.err;
  // 16 hex digits are the 8 bytes of the one encrypted block.
  ASSERT_EQ(enc.out.size(), 16u) << enc.out;
  // The destructor removes the system settings file whenever the test leaves this scope, including
  // through a failed ASSERT.
  struct Settings {
    Settings(const std::string& text) { harness::writeFile(NORVIK_SYSTEM_CONFIG, text); }
    ~Settings() { unlink(NORVIK_SYSTEM_CONFIG); }
  } settings("LoginDesKey=" + key + "\nLoginDesIV=" + iv + "\n");
  auto r = run_filter(stripes(1).data, "KmUserLoginIDValue=" + enc.out);
  ASSERT_EQ(r.status, 0) << r.err;
  // The decrypted name is sent without its NUL padding, followed by an empty password line.
  EXPECT_NE(r.out.find("@PJL SET KLOGINID=\"carol\"\r\n@PJL SET KLOGINPWD=\"\"\r\n"), std::string::npos);
  EXPECT_EQ(r.err.find(enc.out), std::string::npos);  // masked in the argument lines
}

// There is no built-in key: without the site's key the options are not decrypted, the job says
// why, and it prints without the device login.
TEST(PclProgram, DeviceLoginOptionsWithoutASiteKeyAreRefused) {
  harness::TempDir dir("norvik-pcl-des");
  harness::writeFile(dir.file("plain"), std::string("carol\0\0\0", 8));
  // Encrypted with the key that used to be built in.
  auto enc = harness::runProgram({"bash", "-c",
                                  "openssl enc -des-cbc -provider legacy -provider default -nopad -K 4e6f72764b5d31a7 "
                                  "-iv 19c3a5e7072b4d6f -in \"$0\" | od -An -tx1 -v | tr -d ' \\n'",
                                  dir.file("plain")});
  ASSERT_EQ(enc.status, 0) << enc.err;
  // The three settings are: no file at all, a key without an IV, and an IV with a key too short to
  // use.
  for (const char* settings : {"", "LoginDesKey=4e6f72764b5d31a7\n", "LoginDesKey=short\nLoginDesIV=19c3a5e7072b4d6f\n"}) {
    SCOPED_TRACE(settings);
    if (*settings) harness::writeFile(NORVIK_SYSTEM_CONFIG, settings);
    else unlink(NORVIK_SYSTEM_CONFIG);
    auto r = run_filter(stripes(1).data, "KmUserLoginIDValue=" + enc.out);
    // The file is removed right after the run, so a failing ASSERT below cannot leave it behind
    // for later tests.
    unlink(NORVIK_SYSTEM_CONFIG);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("KLOGIN"), std::string::npos);
    EXPECT_NE(r.err.find("WARNING: The device login of this job was not sent: no LoginDesKey and LoginDesIV are set"),
              std::string::npos)
        << r.err;
  }
}

TEST(PclProgram, TwoBitRowsAreSplitAndInkLateInTheRowIsKept) {
  // 2-bit grey, 20 pixels (5 bytes): ink only in the last byte, which lies beyond the first
  // (width + 7) / 8 bytes of the row.
  pcltest::RasterStream s;
  auto h = pcltest::RasterStream::header(20, 3, CUPS_CSPACE_K, 2);
  h.cupsCompression = 1;
  s.page(h, {pcltest::Row{0, 0, 0, 0, 0b11100100}, pcltest::Row(5, 0), pcltest::Row{0b01000000, 0, 0, 0, 0}});
  auto r = run_filter(s.data);
  ASSERT_EQ(r.status, 0) << r.err;
  auto job = pcltest::decode_pcl_job(r.out);
  ASSERT_EQ(job.error, "");
  ASSERT_EQ(job.pages.size(), 1u);
  const auto& page = job.pages[0];
  // Each row: low plane then high plane, three bytes each. Pixels 16..19 are 3, 2, 1, 0.
  EXPECT_EQ(page.rows[0], (pcltest::Row{0, 0, 0b10100000, 0, 0, 0b11000000}));
  // Row 2 is blank and is skipped with the single \033*b1Y counted below.
  EXPECT_EQ(page.rows[1], pcltest::Row(6, 0));
  // Pixel 0 of row 3 is 01, so only the low plane's first bit is set.
  EXPECT_EQ(page.rows[2], (pcltest::Row{0b10000000, 0, 0, 0, 0, 0}));
  EXPECT_EQ(std::count(page.commands.begin(), page.commands.end(), "\033*b1Y"), 1);
}

TEST(PclProgram, FailedWriteIsReportedAsAnError) {
  // The printer connection closes after a few bytes: the job was not sent whole.
  harness::TempDir dir("norvik-pcl-write");
  pcltest::RasterStream noisy;
  // 4000 pixels at 1 bit make 500 bytes per row; each of the three pages is 500 × 1000 = 500000
  // bytes, far more than head reads.
  auto h = pcltest::RasterStream::header(4000, 1000, CUPS_CSPACE_K, 1);
  std::vector<pcltest::Row> rows(1000, pcltest::Row(500));
  for (size_t y = 0; y < rows.size(); y++)
    for (size_t x = 0; x < 500; x++) rows[y][x] = static_cast<uint8_t>((x * 131 + y * 71) % 251 + 1);
  for (int p = 0; p < 3; p++) noisy.page(h, rows);
  harness::writeFile(dir.file("in.ras"), noisy.data);
  // head closes the pipe after 100 bytes. PIPESTATUS[0] is the exit status of the filter's
  // subshell, not that of head.
  auto r = harness::runProgram({"bash", "-c",
                                "( exec -a RasQueue \"$0\" 21 nobody-xyz t 1 '' ) < \"$1\" 2> \"$2\" | head -c 100 > /dev/null; "
                                "echo ${PIPESTATUS[0]}",
                                kFilter, dir.file("in.ras"), dir.file("err")},
                               "", {{"PPD", ras_ppd()}});
  const std::string err = harness::readFile(dir.file("err"));
  EXPECT_EQ(r.out, "1\n") << err;
  EXPECT_NE(err.find("ERROR: Unable to write the print job"), std::string::npos) << err;
  EXPECT_EQ(err.find("Ready to print"), std::string::npos);
}

TEST(PclProgram, TerminationMidPageEndsThePageAndTheJob) {
  // Page 1 whole, page 2 with 3 of its 8 rows, then the input stays open.
  pcltest::RasterStream s = stripes(2);
  // The cut keeps the 4-byte sync word, both headers, page 1's 64 bytes and 3 rows of 8 bytes from
  // page 2.
  const size_t cut = 4 + 2 * sizeof(cups_page_header2_t) + 64 + 3 * 8;
  harness::TempDir dir("norvik-pcl-term");
  harness::writeFile(dir.file("part.ras"), s.data.substr(0, cut));
  // The feeder keeps the fifo open with sleep, so the filter waits mid-page. After 2 seconds it
  // gets SIGTERM, its exit status is echoed, and then the feeder is killed.
  auto r = harness::runProgram(
      {"bash", "-c",
       "mkfifo \"$2.fifo\"; ( cat \"$1\"; exec sleep 30 ) > \"$2.fifo\" & feeder=$!; "
       "( exec -a RasQueue \"$0\" 21 nobody-xyz t 1 '' ) < \"$2.fifo\" > \"$2\" 2> \"$3\" & "
       "pid=$!; sleep 2; kill -TERM $pid; wait $pid; status=$?; kill $feeder; echo $status",
       kFilter, dir.file("part.ras"), dir.file("out"), dir.file("err")},
      "", {{"PPD", ras_ppd()}}, 60);
  EXPECT_EQ(r.out, "0\n") << harness::readFile(dir.file("err"));
  auto job = pcltest::decode_pcl_job(harness::readFile(dir.file("out")));
  EXPECT_EQ(job.error, "");
  ASSERT_EQ(job.pages.size(), 2u);
  // Page 2's stripe is row 1, which lies within the three rows that were sent.
  EXPECT_EQ(job.pages[1].rows[1], pcltest::Row(8, 0xF0));
  EXPECT_EQ(job.pages[1].ending, "\f");
  // The job name "t" comes from the title argument in the script.
  EXPECT_EQ(job.trailer, "\033E" + kUel + "@PJL EOJ NAME=\"t\"\r\n@PJL RDYMSG DISPLAY=\"\"\r\n" + kUel);
}

TEST(PclProgram, TerminationMidGreyPageKeepsEveryPageInOrder) {
  // 8-bit grey pages are dithered two at a time (one on a second thread): pages 1 and 2 whole,
  // page 3 with 3 of its 8 rows, then the input stays open. The pages come out in order, each
  // as the reference dithers it with the generator running on across pages.
  const unsigned width = 64, height = 8;
  pcltest::RasterStream s;
  std::vector<std::vector<pcltest::Row>> pages;
  for (int p = 0; p < 3; p++) {
    auto h = pcltest::RasterStream::header(width, height, CUPS_CSPACE_K, 8, 1, 600);
    h.cupsCompression = 2;
    std::vector<pcltest::Row> rows;
    for (unsigned y = 0; y < height; y++) {
      pcltest::Row row(width);
      // Each page's values differ from the others' by p * 40, so pages dithered out of order would
      // not match.
      for (unsigned x = 0; x < width; x++) row[x] = static_cast<uint8_t>((x * 4 + y * 16 + p * 40) % 256);
      rows.push_back(row);
    }
    s.page(h, rows);
    pages.push_back(rows);
  }
  // Grey pages take one byte per pixel, so this is the sync word, three headers, two whole pages
  // of 64 × 8 bytes and 3 rows of 64 bytes.
  const size_t cut = 4 + 3 * sizeof(cups_page_header2_t) + 2 * width * height + 3 * width;
  harness::TempDir dir("norvik-pcl-term-grey");
  harness::writeFile(dir.file("part.ras"), s.data.substr(0, cut));
  auto r = harness::runProgram(
      {"bash", "-c",
       "mkfifo \"$2.fifo\"; ( cat \"$1\"; exec sleep 30 ) > \"$2.fifo\" & feeder=$!; "
       "( exec -a RasQueue \"$0\" 21 nobody-xyz t 1 '' ) < \"$2.fifo\" > \"$2\" 2> \"$3\" & "
       "pid=$!; sleep 2; kill -TERM $pid; wait $pid; status=$?; kill $feeder; echo $status",
       kFilter, dir.file("part.ras"), dir.file("out"), dir.file("err")},
      "", {{"PPD", ras_ppd()}}, 60);
  EXPECT_EQ(r.out, "0\n") << harness::readFile(dir.file("err"));
  auto job = pcltest::decode_pcl_job(harness::readFile(dir.file("out")));
  EXPECT_EQ(job.error, "");
  ASSERT_EQ(job.pages.size(), 3u);
  srand(1);
  for (size_t p = 0; p < 3; p++) {
    pcltest::ReferenceDither dither(width);
    // The cut page's rows after the third were never sent (the decoder fills them blank).
    const unsigned sent = p < 2 ? height : 3;
    ASSERT_EQ(job.pages[p].rows.size(), height) << "page " << p + 1;
    for (unsigned y = 0; y < height; y++)
      EXPECT_EQ(job.pages[p].rows[y], y < sent ? dither.row(pages[p][y].data(), y) : pcltest::Row(width / 8, 0))
          << "page " << p + 1 << " row " << y;
    EXPECT_EQ(job.pages[p].ending, "\f");
  }
  EXPECT_EQ(job.trailer.rfind("\033E" + kUel, 0), 0u);
}

TEST(PclProgram, PrintedThroughThePrivateScheduler) {
  harness::cupsServer();
  harness::TempDir out("norvik-pcl-jobs");
  // The queue writes its device output to ras.prn in the temporary directory.
  harness::addQueue("NorvikC400Raster", ras_ppd(), out.file("ras.prn"));
  struct Case {
    std::string document;
    std::vector<std::pair<std::string, std::string>> options;
    const char* colour_mode;
    size_t pages;
  } cases[] = {
      {harness::fixturePath("docs/sample.txt"), {{"ColorModel", "Mono"}, {"Duplex", "DuplexTumble"}}, "MONO", 1},
      {harness::fixturePath("docs/sample-3page.ps"), {{"ColorModel", "Gray"}, {"Resolution", "300dpi"}}, "MONO", 3},
      {harness::fixturePath("docs/sample-3page.ps"), {{"ColorModel", "RGB"}, {"Resolution", "300dpi"}}, "COLOR", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options[0].second);
    // Each job may take up to 240 seconds; printed.output is what the queue wrote.
    auto printed = harness::printFile("NorvikC400Raster", c.document, c.options, "Scheduled raster", 240);
    ASSERT_TRUE(printed.completed) << printed.state << "\n" << printed.errorLogTail;
    auto job = pcltest::decode_pcl_job(printed.output);
    ASSERT_EQ(job.error, "");
    EXPECT_EQ(job.pages.size(), c.pages);
    // The job must start with this exact prefix, ending with the job title given to printFile.
    EXPECT_EQ(job.pjl.rfind("!R!SEM6;EXIT;" + kUel + "@PJL COMMENT Version 1.0\r\n@PJL JOB NAME=\"Scheduled raster\"\n", 0), 0u)
        << job.pjl.substr(0, 200);
    EXPECT_NE(job.pjl.find(std::string("@PJL SET KCOLORMODE=") + c.colour_mode + "\r\n"), std::string::npos);
    EXPECT_NE(job.trailer.find("@PJL EOJ NAME=\"Scheduled raster\"\r\n"), std::string::npos);
    // Only the first case asks for Duplex as its second option. Its first page is a front, so it
    // ends like one.
    const bool two_sided = c.options.size() > 1 && c.options[1].first == "Duplex";
    EXPECT_EQ(job.pages[0].ending, two_sided ? "\033&a0G" : "\f");
    for (const auto& page : job.pages) {
      size_t ink = 0;
      for (const auto& row : page.rows)
        for (uint8_t b : row) ink += b != 0;
      EXPECT_GT(ink, 0u);  // every page carries its text
    }
  }
}

}  // namespace
