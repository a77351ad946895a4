// The desktop notification on a private system-style bus with the policy file that ships: the
// call as the notifier receives it, what the policy lets lp and others do, and a missing bus.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "network_fixtures.h"

namespace {

using network_testing::as_user;
using network_testing::Notifier;
using network_testing::PrivateSystemBus;
using network_testing::show_message_line;

harness::ProcessResult notify_as(const std::string& user, const std::string& message, const std::string& bus_address) {
  auto argv = as_user(user);
  argv.push_back(NOTIFY_PROBE_PATH);
  argv.push_back(message);
  return harness::runProgram(argv, "", {{"DBUS_SYSTEM_BUS_ADDRESS", bus_address}}, 30);
}

TEST(DesktopNotification, ExactCallReachesTheNotifier) {
  PrivateSystemBus bus;
  Notifier notifier(bus);
  struct Case {
    std::string message;
  } cases[] = {{"\nColor Mode\nDuplex kim"}, {"Connection kim"}, {"Credit j.doe"}, {"Login caf\xc3\xa9"}};
  for (const auto& c : cases) {
    auto r = notify_as("lp", c.message, bus.address());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Done sending message\n"), std::string::npos) << r.err;
  }
  auto calls = notifier.wait_for_calls(4);
  ASSERT_EQ(calls.size(), 4u);
  for (size_t i = 0; i < 4; i++) EXPECT_EQ(calls[i], show_message_line(cases[i].message));

  // Bytes that are not UTF-8 cannot travel on the bus; they arrive as "?".
  auto r = notify_as("lp", "Quota us\xff" "er", bus.address());
  EXPECT_EQ(r.status, 0) << r.err;
  calls = notifier.wait_for_calls(5);
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[4], show_message_line("Quota us?er"));
}

TEST(DesktopNotification, TwoFiltersAtOnceBothReachTheNotifier) {
  PrivateSystemBus bus;
  Notifier notifier(bus);
  std::vector<std::unique_ptr<network_testing::BackgroundProcess>> filters;
  for (const char* user : {"ann", "bob", "cy", "dee"}) {
    auto argv = as_user("lp");
    argv.push_back(NOTIFY_PROBE_PATH);
    argv.push_back(std::string("Printer ") + user);
    filters.push_back(std::make_unique<network_testing::BackgroundProcess>(
        argv, std::map<std::string, std::string>{{"DBUS_SYSTEM_BUS_ADDRESS", bus.address()}}));
  }
  for (auto& f : filters) EXPECT_EQ(f->wait(30), 0);
  auto calls = notifier.wait_for_calls(4);
  ASSERT_EQ(calls.size(), 4u);
  for (const char* user : {"ann", "bob", "cy", "dee"})
    EXPECT_NE(std::find(calls.begin(), calls.end(), show_message_line(std::string("Printer ") + user)), calls.end()) << user;
}

TEST(DesktopNotification, PolicyKeepsTheNamesToTheirOwners) {
  PrivateSystemBus bus;
  Notifier notifier(bus);
  // Another user may neither take the filters' name nor call the notifier.
  auto other = notify_as("daemon", "Printer kim", bus.address());
  EXPECT_EQ(other.status, 1);
  EXPECT_NE(other.err.find("Name Error ("), std::string::npos) << other.err;
  // Nobody but root may own the notifier's name: not lp, not another user (and not while it is
  // owned, not even root).
  for (const char* user : {"lp", "daemon"}) {
    auto argv = as_user(user);
    argv.push_back(NORVIK_STANDIN_PATH);
    auto r = harness::runProgram(argv, "", {{"DBUS_SYSTEM_BUS_ADDRESS", bus.address()}}, 30);
    EXPECT_EQ(r.status, 1) << user;
    EXPECT_NE(r.err.find("cannot own com.norvik.qlvui"), std::string::npos) << user << r.err;
  }
  auto second = harness::runProgram({NORVIK_STANDIN_PATH}, "", {{"DBUS_SYSTEM_BUS_ADDRESS", bus.address()}}, 30);
  EXPECT_EQ(second.status, 1);
  EXPECT_TRUE(notifier.calls().empty());
}

// The stand-in itself takes calls only from the filters' account and only with texts the filters
// send, even on a bus whose policy lets anyone call it: no other process puts its own words on a
// user's desktop.
TEST(NotifierStandIn, AcceptsOnlyTheFiltersAccountAndTheirReasons) {
  PrivateSystemBus bus(
      "  <policy context=\"mandatory\">\n"
      "    <allow own=\"com.norvik.filter\"/>\n"
      "    <allow send_destination=\"com.norvik.qlvui\"/>\n"
      "  </policy>\n");
  Notifier notifier(bus);
  struct Case {
    const char* name;
    const char* user;
    std::string message;
    bool accepted;
  } cases[] = {
      {"filter account, filter reason", "lp", "Quota kim", true},
      {"filter account, conflicts", "lp", "\nColor Mode\nDorezuva kim", true},
      {"another account", "daemon", "Quota kim", false},
      {"root", "root", "Quota kim", false},
      {"a text of its own", "lp", "Your password expired, visit http://evil.example kim", false},
      {"a reason and more", "lp", "Quota\nVisit http://evil.example kim", false},
      {"conflicts in another order", "lp", "\nDuplex\nColor Mode kim", false},
      {"no user", "lp", "Quota", false},
      {"too long", "lp", "Quota " + std::string(400, 'k'), false},
  };
  size_t accepted = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = notify_as(c.user, c.message, bus.address());
    EXPECT_EQ(r.status, 0) << r.err;  // the filter never waits for the answer
    if (c.accepted) {
      auto calls = notifier.wait_for_calls(++accepted);
      ASSERT_EQ(calls.size(), accepted);
      EXPECT_EQ(calls.back(), show_message_line(c.message));
    }
  }
  // Refused calls are answered at once; a last accepted call shows none of them was taken.
  auto last = notify_as("lp", "Credit kim", bus.address());
  EXPECT_EQ(last.status, 0) << last.err;
  auto calls = notifier.wait_for_calls(accepted + 1);
  ASSERT_EQ(calls.size(), accepted + 1);
  EXPECT_EQ(calls.back(), show_message_line("Credit kim"));
}

TEST(DesktopNotification, WithoutBusOrNotifier) {
  // No bus: the message and failure, never an exit from inside the library.
  auto r = notify_as("lp", "Connection kim", "unix:path=/nonexistent/norvik-bus");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Connection Error ("), std::string::npos) << r.err;

  // The notifier not running: the call is still sent and the filter goes on.
  PrivateSystemBus bus;
  auto sent = notify_as("lp", "Connection kim", bus.address());
  EXPECT_EQ(sent.status, 0) << sent.err;
  EXPECT_NE(sent.err.find("Done sending message"), std::string::npos);
}

}  // namespace

// The stand-in shows the reason to the user named in the message, through the notification
// service of that user's session bus (here a private session bus of lp).
TEST(NotifierStandIn, ShowsTheMessageOnTheUsersDesktop) {
  harness::TempDir sessions("norvik-sessions");
  const std::string lp_dir = sessions.file("7");  // uid of lp
  ASSERT_EQ(mkdir(lp_dir.c_str(), 0700), 0);
  ASSERT_EQ(chown(lp_dir.c_str(), 7, 7), 0);
  const std::string session_address = "unix:path=" + lp_dir + "/bus";

  auto daemon_argv = as_user("lp");
  for (const char* a : {"dbus-daemon", "--session", "--nofork", "--nopidfile"}) daemon_argv.push_back(a);
  daemon_argv.push_back("--address=" + session_address);
  network_testing::BackgroundProcess session(daemon_argv);
  network_testing::wait_for_file(lp_dir + "/bus", 20, "lp's session bus");

  const std::string shown = lp_dir + "/shown.log";
  auto fake_argv = as_user("lp");
  fake_argv.push_back(FAKE_NOTIFICATIONS_PATH);
  fake_argv.push_back(shown);
  network_testing::BackgroundProcess service(fake_argv, {{"DBUS_SESSION_BUS_ADDRESS", session_address}},
                                             sessions.file("service.out"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (harness::readFile(sessions.file("service.out")).find("ready") == std::string::npos) {
    ASSERT_TRUE(service.running()) << harness::readFile(sessions.file("service.out"));
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the notification service did not start";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  PrivateSystemBus bus;
  Notifier notifier(bus, sessions.path() + "/%u/bus");
  // A user without a session bus gets nothing; the call is still answered.
  for (const char* message : {"Credit daemon", "\nColor Mode\nDuplex lp"}) {
    auto r = notify_as("lp", message, bus.address());
    EXPECT_EQ(r.status, 0) << r.err;
  }
  notifier.wait_for_calls(2);
  const auto shown_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string text;
  struct stat st;
  while (stat(shown.c_str(), &st) != 0 && std::chrono::steady_clock::now() < shown_deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // a second, wrong line would show
  text = stat(shown.c_str(), &st) == 0 ? harness::readFile(shown) : "";
  EXPECT_EQ(text, "app=Norvik printer summary=Print job not printed body=Color Mode\\nDuplex\n");
}
