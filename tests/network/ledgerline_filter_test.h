// Shared fixture of the filters' Ledgerline tests: a test CA and a server certificate for the
// whole suite, and for each test a private system bus with the notifier stand-in and system
// settings that name the CA. A filter runs as lp, with its queue name as argv[0], as the
// scheduler runs it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "harness.h"
#include "network_fixtures.h"
#include "stored_value.h"

namespace network_testing {

class LedgerlineFilterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ca_ = new TestCa();
    server_files_ = ca_->issue("localhost", "IP:127.0.0.1");
  }
  static void TearDownTestSuite() {
    delete ca_;
    ca_ = nullptr;
  }

  void SetUp() override {
    settings_ = std::make_unique<SystemSettings>("CABundle=" + ca_->certificate() + "\n");
    notifier_ = std::make_unique<Notifier>(bus_);
  }

  // The printer configuration with the Ledgerline connection to the login server; `choice` is
  // what the user picked for policy conflicts: notify, cancel or continue.
  static std::string ledgerline_config(int port, const std::string& ll_user, const std::string& choice) {
    std::string config = "QLV_enabled=ON\nQLV_server=127.0.0.1\nQLV_port=" + std::to_string(port) +
                         "\nQLV_username=" + ll_user +
                         "\nQLV_password=" + norvik::encrypt_stored_value("pw&1").value() + "\n";
    config += choice == "notify" ? "QLV_notify=OFF\n" : "QLV_notify=ON\n";
    if (choice == "cancel") config += "QLV_blocking=ON\n";
    return config;
  }

  // Runs `program` as lp for job 21 of `user` on `queue` with `document` on standard input.
  harness::ProcessResult run_filter(const std::string& program, const std::string& ppd, const std::string& queue,
                                    const std::string& options, const std::string& document,
                                    const std::map<std::string, std::string>& env, const std::string& user) {
    auto argv = as_user("lp");
    for (const std::string& a : {std::string("bash"), std::string("-c"), std::string("exec -a \"$1\" \"$0\" \"${@:2}\""),
                                 program, queue, std::string("21"), user, std::string("t"), std::string("1"), options})
      argv.push_back(a);
    std::map<std::string, std::string> environment = {{"PPD", ppd}, {"DBUS_SYSTEM_BUS_ADDRESS", bus_.address()}};
    for (const auto& [k, v] : env) environment[k] = v;
    return harness::runProgram(argv, document, environment, 60);
  }

  static inline TestCa* ca_ = nullptr;
  static inline std::pair<std::string, std::string> server_files_;
  PrivateSystemBus bus_;
  std::unique_ptr<SystemSettings> settings_;
  std::unique_ptr<Notifier> notifier_;
};

}  // namespace network_testing
