// A filter whose network module is missing (network_services.cpp built here with a module path
// that does not exist): a Ledgerline job is refused with an ERROR line, a usage report is
// dropped with a DEBUG line, and neither throws or crashes.
#include <gtest/gtest.h>

#include <string>

#include "network_services.h"

using namespace norvik;

namespace {

TEST(MissingNetworkModule, LedgerlineJobIsRefusedWithAnError) {
  LedgerlineSettings settings;
  settings.enabled = true;
  settings.server = "127.0.0.1";
  settings.port = "1";
  ::testing::internal::CaptureStderr();
  LedgerlineCheck check = network::run_ledgerline_check(settings, JobFacts{}, FilterKind::PostScript);
  network::send_usage_report(UsageReport{});
  const std::string messages = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(check.policy);
  EXPECT_FALSE(check.decision.allowed);
  EXPECT_NE(messages.find("ERROR: The network module could not be loaded: /nonexistent/norvik-network.so"),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("DEBUG: The network module could not be loaded"), std::string::npos) << messages;
}

}  // namespace
