// Shared fixture of the filters' Ledgerline tests: a test CA and a server certificate for the
// whole suite, and for each test a private system bus with the notifier stand-in and system
// settings that name the CA. A filter runs as lp, with its queue name as argv[0], as the
// scheduler runs it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "network_fixtures.h"
#include "stored_value.h"
#include "user_files_fixture.h"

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

  // The body of the usage report a filter sends for one job: with the tracker fields in front
  // of every hit ("ul" only when the job's environment has LANGUAGE), the Driver event with the
  // encoded `model`, the OS event, then one Preferences event per label.
  static std::string expected_usage_batch(const std::string& cid, const std::map<std::string, std::string>& env,
                                          const std::string& model, const std::vector<std::string>& preferences) {
    const auto language = env.find("LANGUAGE");
    const std::string common = "v=1&aip=1&t=event&tid=UA-TEST&cid=" + cid +
                               (language == env.end() ? "" : "&ul=" + language->second) +
                               "&an=Norvik%20Linux%20Printer%20Driver&av=5.0.0&ec=Print";
    std::string batch = common + "&ea=Driver&el=" + model + "\r\n" + common + "&ea=OS&el=Linux%20-%20Unknown";
    for (const auto& label : preferences) batch += "\r\n" + common + "&ea=Preferences&el=" + label;
    return batch;
  }

  // A copy of `ppd` in `dir` whose model name is 50 times "a b/", a line feed (PPD lines hold 255
  // bytes at most) and 15 times "a b/": 261 bytes, 523 when encoded.
  static std::string long_model_ppd(const std::string& ppd, const harness::TempDir& dir) {
    std::string text = harness::readFile(ppd);
    std::string model;
    for (int i = 0; i < 65; i++) model += i == 50 ? "\na b/" : "a b/";
    const std::string from = "*ModelName: \"Norvik C400 MFP\"";
    size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("no model name in " + ppd);
    text.replace(at, from.size(), "*ModelName: \"" + model + "\"");
    harness::writeFile(dir.file("long-model.ppd"), text);
    return dir.file("long-model.ppd");
  }

  // The Driver label of the usage report for that model, cut to 499 encoded bytes: 50 times
  // "a b/", the line feed, 12 times "a b/".
  static std::string long_model_label() {
    std::string label;
    for (int n = 0; n < 62; n++) label += n == 50 ? "%0Aa%20b%2F" : "a%20b%2F";
    return label;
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
    // AUTH_USERNAME: the scheduler authenticated the job's user (the suite's queue policy).
    std::map<std::string, std::string> environment = {
        {"PPD", ppd}, {"DBUS_SYSTEM_BUS_ADDRESS", bus_.address()}, {"AUTH_USERNAME", user}};
    for (const auto& [k, v] : env) environment[k] = v;
    return harness::runProgram(argv, document, environment, 60);
  }

  // A job whose Ledgerline server is dead (nobody listening, or a server that accepts and never
  // answers) is refused in bounded time, with the "Connection" notice on the desktop; without a
  // system bus the notification fails with its message and the job is refused all the same.
  // `run_job(env)` runs a job on `queue` with `env` added to its environment.
  template <typename RunJob>
  void expect_dead_servers_refuse(const std::string& queue, RunJob run_job) {
    SilentServer silent;
    struct Case {
      const char* name;
      int port;
    } cases[] = {
        {"nobody listening", closed_port()},
        {"accepts and never answers", silent.port()},
    };
    size_t calls = 0;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      PrinterConfigFile config(queue, ledgerline_config(c.port, "open", "notify"));
      auto start = std::chrono::steady_clock::now();
      harness::ProcessResult r = run_job(std::map<std::string, std::string>{});
      double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_LT(elapsed, 15);
      EXPECT_NE(r.err.find("WARNING: QLV settings have stopped printing\n"), std::string::npos) << r.err;
      auto lines = notifier_->wait_for_calls(++calls);
      ASSERT_EQ(lines.size(), calls);
      EXPECT_EQ(lines.back(), show_message_line("Connection " + current_user()));
    }

    PrinterConfigFile config(queue, ledgerline_config(closed_port(), "open", "notify"));
    harness::ProcessResult r = run_job(std::map<std::string, std::string>{
        {"DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/norvik-bus"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Connection Error ("), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("WARNING: QLV settings have stopped printing"), std::string::npos) << r.err;
  }

  static inline TestCa* ca_ = nullptr;
  static inline std::pair<std::string, std::string> server_files_;
  PrivateSystemBus bus_;
  std::unique_ptr<SystemSettings> settings_;
  std::unique_ptr<Notifier> notifier_;
};

}  // namespace network_testing
