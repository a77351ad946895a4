// What every filter program does before main(): GnuTLS, which libcups loads, must find the
// program's own opt-out of its set-up at load time, or each job pays for a TLS stack it does
// not use. The loader's binding log shows which definition GnuTLS's look-up found.
#include <dirent.h>
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

std::string binding_log(const harness::TempDir& dir) {
  std::string log;
  DIR* d = opendir(dir.path().c_str());
  if (!d) throw std::runtime_error("cannot list " + dir.path());
  while (dirent* entry = readdir(d)) {
    std::string name = entry->d_name;
    if (name.rfind("ld.", 0) == 0) log += harness::readFile(dir.file(name));
  }
  closedir(d);
  return log;
}

TEST(FilterStart, GnutlsFindsTheProgramsOptOutOfItsLoadTimeSetUp) {
  for (const std::string program : {NORFILTER_PATH, NORFILTER_PCL_PATH, NORFILTER_PDF_PATH}) {
    SCOPED_TRACE(program);
    harness::TempDir dir("norvik-ldlog");
    // Without arguments a filter writes its usage line and exits 1, after the loader's work.
    auto run = harness::runProgram({program}, "",
                                   {{"LD_DEBUG", "bindings"}, {"LD_DEBUG_OUTPUT", dir.file("ld")}});
    EXPECT_EQ(run.status, 1) << run.err;
    // A line such as: binding file /lib/.../libgnutls.so.30 [0] to PROGRAM [0]: normal symbol
    // `_gnutls_global_init_skip' [GNUTLS_3_4]
    std::string log = binding_log(dir);
    size_t symbol = log.find("`_gnutls_global_init_skip'");
    ASSERT_NE(symbol, std::string::npos) << "GnuTLS no longer looks up its opt-out, or is not loaded";
    size_t line_start = log.rfind('\n', symbol) + 1;  // npos + 1 is 0: the first line
    std::string line = log.substr(line_start, symbol - line_start);
    EXPECT_NE(line.find("libgnutls.so"), std::string::npos) << line;
    EXPECT_NE(line.find(" to " + program + " "), std::string::npos) << line;
  }
}

}  // namespace
