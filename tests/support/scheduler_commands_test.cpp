// A filter's standard error is read by the scheduler as commands: a line that begins with
// "PPD:" rewrites the queue's PPD when the job ends, one with "ATTR:" sets a printer attribute.
// Schedulers before CUPS's own fix pass the line feeds of a job's option values to the filter
// (only escaped with a backslash in the option argument), so nothing a job sends may reach
// standard error with its line breaks.
//
// Each of the three filters is started as such a scheduler starts it, with line feeds and
// carriage returns in the options, and must write no line that starts a command; and each gets
// such a job through the private scheduler, after which the queue's PPD and attributes must be
// unchanged. (The scheduler on the test machine already turns line feeds in option values into
// blanks, so the second test guards the whole path rather than the filters alone.)
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "harness.h"

namespace {

struct Path {
  const char* name;
  const char* queue;
  const char* ppd;
  bool pdf_document;  // the PDF path needs a PDF; the others take the PostScript sample
};

const Path kPaths[] = {
    {"PostScript", "InjectPs", "ppd/norvik-c400-ps.ppd", false},
    {"Raster", "InjectRas", "ppd/norvik-c400-ras.ppd", false},
    {"Pdf", "InjectPdf", "ppd/norvik-c400-pdf.ppd", true},
};

// The commands a hostile job tries to slip in, after a line feed (and after a carriage
// return, which the scheduler's line reader treats as the end of a line as well).
const std::string kInjected =
    "a\nPPD: DefaultPageSize=Letter\nPPD: *DefaultPageSize: Letter\nATTR: marker-message=evil\n"
    "ATTR: printer-state-message=evil\rSTATE: +evil-report";

// One printer attribute as text ("" when absent).
std::string printer_attribute(const std::string& queue, const char* name) {
  std::unique_ptr<http_t, decltype(&httpClose)> http(
      httpConnect2(harness::cupsServer().c_str(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 10000,
                   nullptr),
      &httpClose);
  if (!http) throw std::runtime_error("cannot reach the private scheduler");
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  const std::string uri = "ipp://localhost/printers/" + queue;
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(http.get(), request, "/"), &ippDelete);
  if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING)
    throw std::runtime_error("Get-Printer-Attributes failed: " + std::string(cupsLastErrorString()));
  ipp_attribute_t* attr = ippFindAttribute(response.get(), name, IPP_TAG_ZERO);
  if (!attr) return "";
  char text[2048];
  ippAttributeString(attr, text, sizeof text);
  return text;
}

struct Program {
  const char* name;
  const char* path;
  const char* ppd;
  const char* input;  // standard input
};

// The raster filter has no pages to read here: it writes its argument lines before it reads.
const Program kPrograms[] = {
    {"PostScript", NORFILTER_PATH, "ppd/norvik-c400-ps.ppd", "%!PS-Adobe-3.0\n%%Pages: 0\n%%EndComments\n%%EOF\n"},
    {"Raster", NORFILTER_PCL_PATH, "ppd/norvik-c400-ras.ppd", ""},
    {"Pdf", NORFILTER_PDF_PATH, "ppd/norvik-c400-pdf.ppd", "%PDF-1.4\n%%EOF\n"},
};

class FilterMessages : public ::testing::TestWithParam<Program> {};

TEST_P(FilterMessages, NoLineOfAJobTextStartsASchedulerCommand) {
  const Program& program = GetParam();
  // As an older scheduler writes the option argument: the line feed kept after a backslash.
  std::string escaped;
  for (char c : kInjected) {
    if (c == '\n' || c == ' ') escaped += '\\';
    escaped += c;
  }
  const std::string options = "job-originating-note=" + escaped + " KmManagment=" + escaped + " JobName=" + escaped +
                              " KmUserLoginIDValue=" + escaped;
  auto r = harness::runFilter(program.path, {"InjectQueue", "31", "nobody-xyz", kInjected, "1", options}, program.input,
                              {{"PPD", harness::fixturePath(program.ppd)}}, 60);
  for (size_t start = 0; start < r.err.size();) {
    size_t end = r.err.find('\n', start);
    if (end == std::string::npos) end = r.err.size();
    const std::string line = r.err.substr(start, end - start);
    start = end + 1;
    for (const char* command : {"PPD:", "ATTR:", "STATE:", "ERROR: evil", "INFO: evil"})
      EXPECT_NE(line.rfind(command, 0), 0u) << "standard error line: " << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << "a carriage return in: " << line;
  }
  EXPECT_FALSE(r.timedOut);
  EXPECT_GE(r.status, 0) << "killed by a signal";
}

INSTANTIATE_TEST_SUITE_P(ThreeFilters, FilterMessages, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

class SchedulerCommands : public ::testing::TestWithParam<Path> {};

TEST_P(SchedulerCommands, JobTextsNeverBecomeSchedulerCommands) {
  const Path& path = GetParam();
  harness::TempDir dir("norvik-inject");
  harness::addQueue(path.queue, harness::fixturePath(path.ppd), dir.file("out.prn"));
  std::string document = harness::fixturePath("docs/sample-3page.ps");
  if (path.pdf_document) {
    document = dir.file("sample.pdf");
    auto gs = harness::runProgram({"ps2pdf", harness::fixturePath("docs/sample-3page.ps"), document});
    ASSERT_EQ(gs.status, 0) << gs.err;
  }
  const std::string ppd_file = harness::cupsStateDir() + "/conf/ppd/" + path.queue + ".ppd";
  const std::string ppd_before = harness::readFile(ppd_file);
  ASSERT_NE(ppd_before.find("*DefaultPageSize: A4"), std::string::npos) << "the fixture's default must differ";
  const std::string reasons_before = printer_attribute(path.queue, "printer-state-reasons");

  // The texts go where each filter copies job texts: options (the raster filter writes its
  // option argument), the title, an option every filter reads, a device-login option.
  auto printed = harness::printFile(path.queue, document,
                                    {{"job-originating-note", kInjected},
                                     {"JobName", kInjected},
                                     {"KmManagment", kInjected},
                                     {"KmUserLoginIDValue", kInjected}},
                                    kInjected, 240);
  EXPECT_TRUE(printed.completed) << printed.state << "\n" << printed.errorLogTail;

  EXPECT_EQ(harness::readFile(ppd_file), ppd_before) << "a filter line rewrote the queue's PPD";
  EXPECT_EQ(printer_attribute(path.queue, "marker-message"), "");
  EXPECT_EQ(printer_attribute(path.queue, "printer-state-message").find("evil"), std::string::npos);
  EXPECT_EQ(printer_attribute(path.queue, "printer-state-reasons"), reasons_before);
}

INSTANTIATE_TEST_SUITE_P(ThreeFilters, SchedulerCommands, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
