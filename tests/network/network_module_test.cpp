// Loading the network module the way the filters do: the module of this build, and the files
// that must not be taken for it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "network_services.h"

using namespace norvik;

namespace {

TEST(NetworkModule, TheBuiltModuleLoadsAndItsCheckRuns) {
  std::string why;
  const NetworkModule* module = network::load_network_module(NORVIK_NETWORK_MODULE_FILE, &why);
  ASSERT_NE(module, nullptr) << why;
  EXPECT_EQ(module->abi, kNetworkModuleAbi);

  // Through the module's table: a server on a closed port gives no policy, so the job is refused.
  LedgerlineSettings settings;
  settings.enabled = true;
  settings.server = "127.0.0.1";
  settings.port = "1";
  settings.username = "u";
  settings.job_user = "u";
  LedgerlineCheck check = module->run_ledgerline_check(settings, JobFacts{}, FilterKind::Pdf);
  EXPECT_FALSE(check.policy);
  EXPECT_FALSE(check.decision.allowed);
}

TEST(NetworkModule, OtherFilesAreRefusedWithTheReason) {
  const std::string text_file = ::testing::TempDir() + "not-a-module.so";
  std::ofstream(text_file) << "not an ELF file\n";
  struct Case {
    std::string path;
    std::string reason;  // a part of the reason given
  } cases[] = {
      {"/nonexistent/norvik-network.so", "No such file"},
      {text_file, "not-a-module.so"},
      // Shared objects without the module's table, or with a table of another version.
      {NORVIK_STRAY_MODULE, "is not the network module of this build"},
      {NORVIK_STRAY_TABLE_MODULE, "is not the network module of this build"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(network::load_network_module(c.path.c_str(), &why), nullptr) << c.path;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.path << ": " << why;
  }
}

}  // namespace
