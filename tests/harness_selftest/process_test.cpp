// runProgram / runFilter and the file helpers, checked against real programs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "harness.h"

namespace {

using harness::ProcessResult;

// One row of the exit table: the command line, variables added to the inherited environment, and
// the exact status, stdout and stderr expected. A status below zero means death by that signal, as
// the killedBySignal row expects -SIGTERM.
struct ExitCase {
  const char* name;
  std::vector<std::string> argv;
  std::map<std::string, std::string> env;
  int status;
  std::string out;
  std::string err;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class RunProgramExit : public ::testing::TestWithParam<ExitCase> {};

// Every row runs with empty stdin and a timeout of 30, far above what these short commands need,
// so timedOut must stay false.
TEST_P(RunProgramExit, ReportsStatusAndOutput) {
  const ExitCase& c = GetParam();
  ProcessResult r = harness::runProgram(c.argv, "", c.env, 30);
  EXPECT_EQ(r.status, c.status) << "stderr: " << r.err;
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
  EXPECT_FALSE(r.timedOut);
}

// Arguments reach the program without a shell: in argumentsUnsplit the space, the * and $HOME
// arrive at printf literally. Given variables are merged, not substituted for the whole
// environment: HOME is replaced, yet PATH is still inherited. The naming lambda makes each row's
// name its test name, so names must stay letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunProgramExit,
    ::testing::Values(
        ExitCase{"success", {"true"}, {}, 0, "", ""}, ExitCase{"failure", {"false"}, {}, 1, "", ""},
        ExitCase{"exitCode", {"sh", "-c", "exit 7"}, {}, 7, "", ""},
        ExitCase{"killedBySignal", {"sh", "-c", "kill -TERM $$"}, {}, -SIGTERM, "", ""},
        ExitCase{"separateStreams", {"sh", "-c", "printf out; printf err >&2"}, {}, 0, "out", "err"},
        ExitCase{"argumentsUnsplit", {"printf", "%s|", "a b", "*", "$HOME"}, {}, 0, "a b|*|$HOME|", ""},
        ExitCase{"addedVariable",
                 {"sh", "-c", "printf %s \"$NORVIK_SELFTEST_VAR\""},
                 {{"NORVIK_SELFTEST_VAR", "added"}},
                 0,
                 "added",
                 ""},
        ExitCase{
            "overriddenVariable", {"sh", "-c", "printf %s \"$HOME\""}, {{"HOME", "/overridden"}}, 0, "/overridden", ""},
        ExitCase{"inheritedVariable", {"sh", "-c", "test -n \"$PATH\""}, {}, 0, "", ""}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// The fixed seed gives every run the same bytes, and masking with 0xff spreads them over all 256
// values, NUL and line feed included, so text-mode or NUL-terminated handling of the pipes would
// show as a mismatch.
std::string pseudoRandomBytes(size_t size) {
  std::mt19937 gen(12345);
  std::string data(size, '\0');
  for (auto& ch : data) ch = static_cast<char>(gen() & 0xff);
  return data;
}

// echoesOut and echoesErr say whether stdout or stderr must equal the input byte for byte; stderr
// goes unchecked when echoesErr is false.
struct StreamCase {
  const char* name;
  std::vector<std::string> argv;
  size_t inputSize;
  bool echoesOut;
  bool echoesErr;
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class RunProgramStreams : public ::testing::TestWithParam<StreamCase> {};

// Several megabytes through stdin while the program writes as much to stdout
// and/or stderr: only works if all pipes are serviced together.
TEST_P(RunProgramStreams, MovesLargeDataWithoutDeadlock) {
  const StreamCase& c = GetParam();
  const std::string input = pseudoRandomBytes(c.inputSize);
  ProcessResult r = harness::runProgram(c.argv, input, {}, 60);
  // Only 500 bytes of stderr are shown, since in the tee row it holds megabytes.
  ASSERT_EQ(r.status, 0) << r.err.substr(0, 500);
  EXPECT_FALSE(r.timedOut);
  if (c.echoesOut) {
    EXPECT_EQ(r.out.size(), input.size());
    // EXPECT_TRUE on == keeps GoogleTest from printing two multi-megabyte strings on a mismatch;
    // the size check above gives the readable part.
    EXPECT_TRUE(r.out == input) << "stdout differs from stdin";
  } else {
    EXPECT_TRUE(r.out.empty());
  }
  if (c.echoesErr) {
    EXPECT_EQ(r.err.size(), input.size());
    EXPECT_TRUE(r.err == input) << "stderr differs from stdin";
  }
}

// 8u << 20 is 8388608 bytes and 6u << 20 is 6291456; tee copies stdin to stdout and to
// /dev/stderr, so both output pipes fill at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunProgramStreams,
    ::testing::Values(StreamCase{"catEightMegabytes", {"cat"}, 8u << 20, true, false},
                      StreamCase{"teeToBothStreams", {"sh", "-c", "tee /dev/stderr"}, 6u << 20, true, true},
                      // The program never reads: the harness must notice the
                      // closed pipe instead of dying of SIGPIPE or hanging.
                      StreamCase{"inputIgnored", {"true"}, 4u << 20, false, false}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

struct TimeoutCase {
  const char* name;
  std::vector<std::string> argv;
};

void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.name; }

class RunProgramTimeout : public ::testing::TestWithParam<TimeoutCase> {};

// A limit of 1 against programs that would run 30 seconds or forever: the status must be -SIGKILL,
// and under 10 seconds of wall time proves the harness did not wait them out. The ignoresTerm row
// traps TERM, so only SIGKILL ends it.
TEST_P(RunProgramTimeout, KillsProgramAndReportsIt) {
  const auto start = std::chrono::steady_clock::now();
  ProcessResult r = harness::runProgram(GetParam().argv, "", {}, 1);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.status, -SIGKILL);
  EXPECT_LT(elapsed, std::chrono::seconds(10));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunProgramTimeout,
    ::testing::Values(TimeoutCase{"sleeper", {"sleep", "30"}},
                      // The background child keeps stdout open: the whole
                      // process group has to go for the pipes to close.
                      TimeoutCase{"sleeperWithChild", {"sh", "-c", "sleep 30 & sleep 30"}},
                      TimeoutCase{"ignoresTerm", {"sh", "-c", "trap '' TERM; while :; do sleep 1; done"}}),
    [](const ::testing::TestParamInfo<TimeoutCase>& info) { return std::string(info.param.name); });

// Output read before the kill is returned with the timed-out result.
TEST(RunProgram, OutputBeforeTimeoutIsKept) {
  ProcessResult r = harness::runProgram({"sh", "-c", "echo started; sleep 30"}, "", {}, 1);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.out, "started\n");
}

// A bare name no program carries, an absolute path that does not exist and an empty argv all throw
// instead of yielding an exit status.
TEST(RunProgram, MissingProgramThrows) {
  EXPECT_THROW(harness::runProgram({"norvik-no-such-program-xyz"}), std::runtime_error);
  EXPECT_THROW(harness::runProgram({"/nonexistent/dir/prog"}), std::runtime_error);
  EXPECT_THROW(harness::runProgram({}), std::runtime_error);
}

// On Linux /proc/self/exe links to the running binary, so this yields the test binary's own path.
std::string selfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// The filter is this binary in echo mode (see main.cpp).
TEST(RunFilter, PassesArgumentsAndEnvironmentLikeCups) {
  // The expected echo lists the six arguments from argv[0] on, PPD passed through as given,
  // PRINTER taken from the first argument, and fixed values for CHARSET and CUPS_DATADIR, in the
  // order named by HARNESS_SELFTEST_ECHO_ENV. The stdin bytes are expected back on stderr.
  ProcessResult r = harness::runFilter(
      selfPath(), {"queue_a", "42", "alice", "Quarterly report", "2", "Duplex=DuplexTumble"}, "doc-bytes",
      {{"HARNESS_SELFTEST_ECHO", "1"},
       {"HARNESS_SELFTEST_ECHO_ENV", "PPD,PRINTER,CHARSET,CUPS_DATADIR"},
       {"PPD", "/some/queue.ppd"}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "argv[0]=queue_a\n"
            "argv[1]=42\n"
            "argv[2]=alice\n"
            "argv[3]=Quarterly report\n"
            "argv[4]=2\n"
            "argv[5]=Duplex=DuplexTumble\n"
            "env PPD=/some/queue.ppd\n"
            "env PRINTER=queue_a\n"
            "env CHARSET=utf-8\n"
            "env CUPS_DATADIR=/usr/share/cups\n");
  EXPECT_EQ(r.err, "doc-bytes");
}

// A seventh argument is the input file, and the empty sixth one must survive as an empty argv[5].
// The status requested through HARNESS_SELFTEST_ECHO_STATUS comes back unchanged, and a PRINTER
// given by the caller wins over the queue name.
TEST(RunFilter, PassesFileArgumentAndExitStatus) {
  ProcessResult r = harness::runFilter(selfPath(), {"q", "1", "u", "t", "1", "", "/tmp/input.ps"}, "",
                                       {{"HARNESS_SELFTEST_ECHO", "1"},
                                        {"HARNESS_SELFTEST_ECHO_STATUS", "3"},
                                        {"PRINTER", "explicit"},
                                        {"HARNESS_SELFTEST_ECHO_ENV", "PRINTER"}});
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find("argv[5]=\nargv[6]=/tmp/input.ps\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("env PRINTER=explicit\n"), std::string::npos) << r.out;
}

TEST(RunFilter, RejectsWrongArgumentCount) {
  // Three arguments are refused, and so is a relative program path even with a count of six.
  EXPECT_THROW(harness::runFilter(selfPath(), {"q", "1", "u"}, ""), std::runtime_error);
  EXPECT_THROW(harness::runFilter("relative-name", {"q", "1", "u", "t", "1", ""}, ""), std::runtime_error);
}

TEST(Files, WriteReadAndModes) {
  harness::TempDir dir("harness-files");
  struct stat st {};
  ASSERT_EQ(stat(dir.path().c_str(), &st), 0);
  // Masking with 07777 drops the file-type bits and keeps permissions plus setuid, setgid and
  // sticky.
  EXPECT_EQ(st.st_mode & 07777, 0755u) << "lp must be able to traverse temp dirs";

  // The length 12 keeps the embedded NUL, which the C-string constructor would cut off.
  const std::string data("binary\0data\n", 12);
  harness::writeFile(dir.file("a.bin"), data, 0600);
  EXPECT_EQ(harness::readFile(dir.file("a.bin")), data);
  ASSERT_EQ(stat(dir.file("a.bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // Shorter data and another mode check that writeFile truncates the old contents and applies the
  // new mode to an existing file.
  harness::writeFile(dir.file("a.bin"), "short", 0755);
  EXPECT_EQ(harness::readFile(dir.file("a.bin")), "short");
  ASSERT_EQ(stat(dir.file("a.bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0755u);

  EXPECT_THROW(harness::readFile(dir.file("missing")), std::runtime_error);
  // writeFile does not create missing parent directories.
  EXPECT_THROW(harness::writeFile(dir.file("no/such/dir/f"), "x"), std::runtime_error);
}

TEST(Files, TempDirIsRemovedWithContents) {
  std::string path;
  {
    harness::TempDir dir;
    // The path is copied out so existence can be checked after the destructor has run; the nested
    // directories show removal is recursive.
    path = dir.path();
    std::filesystem::create_directories(dir.file("sub/deeper"));
    harness::writeFile(dir.file("sub/deeper/f"), "x");
    ASSERT_TRUE(std::filesystem::exists(dir.file("sub/deeper/f")));
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Files, FixturePathResolvesOrThrows) {
  const std::string ps = harness::fixturePath("docs/sample-3page.ps");
  EXPECT_EQ(ps.front(), '/');
  // rfind with start 0 is a starts-with check against the PostScript header; a missing fixture
  // throws at lookup, not on read.
  EXPECT_EQ(harness::readFile(ps).rfind("%!PS-Adobe-3.0", 0), 0u);
  EXPECT_THROW(harness::fixturePath("docs/no-such-fixture.ps"), std::runtime_error);
}

}  // namespace
