// The printer application's web interface in a real headless browser: the status page lists the
// four printers, a printer's media page shows the model's sizes, sources and types, and a
// screenshot of each is saved as an artefact (PRINTER_APP_ARTEFACTS).
#include <gtest/gtest.h>

#include <filesystem>

#include "harness.h"
#include "printer_app_process.h"

namespace {

harness::ProcessResult chromium(const harness::TempDir& profile, const std::vector<std::string>& args,
                                const std::string& url) {
  std::vector<std::string> argv = {"chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                                   "--no-first-run", "--disable-background-networking", "--disable-component-update",
                                   "--disable-sync", "--user-data-dir=" + profile.path()};
  // The caller's switches go after the fixed ones and before the URL, so each run can add its own
  // mode (DOM dump or screenshot) while keeping the same profile, network and update settings.
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back(url);
  return harness::runProgram(argv, "", {}, 120);
}

TEST(PrinterAppWeb, StatusAndMediaPagesInAHeadlessBrowser) {
  // The application is started inside a try so that a failure to start shows up as a test failure
  // with its message; FAIL() returns from the test, so `app` is not used when it is empty.
  std::unique_ptr<apptest::PrinterApp> app;
  try {
    app = std::make_unique<apptest::PrinterApp>();
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  const std::string base = "http://localhost:" + std::to_string(app->port());
  std::filesystem::create_directories(PRINTER_APP_ARTEFACTS);
  struct Page {
    std::string path, title, screenshot;
    std::vector<std::string> shows;
  };
  const std::vector<Page> pages = {
      {"/", "<title>Norvik Printer Application</title>", "printer-app-status.png",
       {"c400_raster", "c400_pdf", "m300_raster", "m300_pdf", "Norvik C400 MFP Raster", "Norvik M300 MFP PDF"}},
      {"/c400_raster/media", "<title>Media - c400_raster - Norvik Printer Application</title>",
       "printer-app-media.png", {"Letter", "Tray 1", "Heavyweight"}},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.path);
    // Each page gets a new profile directory, which both browser runs for that page then share, so
    // no state is carried from one page to the next.
    harness::TempDir profile("norvik-chromium");  // a fresh profile for every run
    auto dom = chromium(profile, {"--dump-dom"}, base + page.path);
    ASSERT_EQ(dom.status, 0) << dom.err;
    EXPECT_NE(dom.out.find(page.title), std::string::npos) << dom.out.substr(0, 2000);
    for (const std::string& text : page.shows) EXPECT_NE(dom.out.find(text), std::string::npos) << text;

    const std::string shot = std::string(PRINTER_APP_ARTEFACTS) + "/" + page.screenshot;
    // The old screenshot is removed first, so the checks below only see a file that this run
    // wrote.
    std::filesystem::remove(shot);
    auto r = chromium(profile, {"--window-size=1280,1000", "--screenshot=" + shot}, base + page.path);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string png = harness::readFile(shot);
    // The first eight bytes must be the PNG signature, and the file must be over 10000 bytes
    // rather than a near-empty image.
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_GT(png.size(), 10000u);
  }
  // The application must still be running after serving both pages; if it is not, its log is
  // printed.
  EXPECT_TRUE(app->running()) << app->log();
}

}  // namespace
