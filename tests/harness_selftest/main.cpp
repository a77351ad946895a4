// Entry point of harness_selftest.
//
// With HARNESS_SELFTEST_ECHO=1 in its environment the binary does not run
// tests: it prints its argv (one per line) and the variables named in
// HARNESS_SELFTEST_ECHO_ENV, then exits with HARNESS_SELFTEST_ECHO_STATUS.
// The runFilter tests execute the binary itself this way, because a program
// that reports its own argv[0] is the only faithful witness of how it was
// started (a #! script sees its own path there instead).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

int echoMode(int argc, char** argv) {
  for (int i = 0; i < argc; ++i) std::printf("argv[%d]=%s\n", i, argv[i]);
  if (const char* names = std::getenv("HARNESS_SELFTEST_ECHO_ENV")) {
    std::stringstream list(names);
    std::string name;
    while (std::getline(list, name, ',')) {
      const char* value = std::getenv(name.c_str());
      std::printf("env %s=%s\n", name.c_str(), value ? value : "(unset)");
    }
  }
  // Copy stdin to stderr so callers can see input arrived.
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) std::fwrite(buf, 1, n, stderr);
  const char* status = std::getenv("HARNESS_SELFTEST_ECHO_STATUS");
  return status ? std::atoi(status) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* echo = std::getenv("HARNESS_SELFTEST_ECHO"); echo && std::strcmp(echo, "1") == 0)
    return echoMode(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
