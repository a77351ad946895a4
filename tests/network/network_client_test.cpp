// The Ledgerline login and the usage report against real HTTPS servers on 127.0.0.1 with a
// certificate authority made for the run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>

#include "http_client.h"
#include "ledgerline_login.h"
#include "network_fixtures.h"
#include "usage_report.h"
#include "user_files_fixture.h"

namespace norvik {
namespace {

using network_testing::HttpsServer;
using network_testing::TestCa;

// One CA for the process: the system settings name it as CABundle before anything reads them.
// Notifications of this process go to a bus that does not exist, never to the machine's own.
struct Environment : ::testing::Environment {
  void SetUp() override {
    // Set in the process before any test runs, so every child process and library call inherits
    // the address of a bus that does not exist.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/norvik-test-bus", 1);
    ca = std::make_unique<TestCa>();
    server_files = ca->issue("localhost", "IP:127.0.0.1,DNS:localhost");
    // This certificate names only other.example, so a client that checks names must reject it on
    // 127.0.0.1.
    other_name_files = ca->issue("other", "DNS:other.example");
    settings = std::make_unique<network_testing::SystemSettings>("CABundle=" + ca->certificate() + "\n");
  }
  void TearDown() override {
    // Settings go first, so the system settings file is restored or removed while the CA still
    // exists.
    settings.reset();
    ca.reset();
  }
  std::unique_ptr<TestCa> ca;
  std::pair<std::string, std::string> server_files, other_name_files;
  std::unique_ptr<network_testing::SystemSettings> settings;
};
// gtest takes ownership of the Environment and runs SetUp before the first test. The raw pointer
// lets tests reach the CA and its files.
Environment* env = static_cast<Environment*>(::testing::AddGlobalTestEnvironment(new Environment));

// The test server picks its reply by the user name, so each test chooses a reply by choosing
// `user`.
LedgerlineSettings settings_for(int port, const std::string& user, const std::string& password = "secret") {
  LedgerlineSettings s;
  s.enabled = true;
  s.server = "127.0.0.1";
  s.port = std::to_string(port);
  s.username = user;
  s.password = password;
  s.job_user = "kim";
  return s;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(LedgerlineLogin, PoliciesFromTheServer) {
  HttpsServer server(env->server_files.first, env->server_files.second,
                     {{"colour", network_testing::login_reply("{\"JE.FullColorPrint\":\"ON\",\"DriverAccess.PasswordToken\":\"T0k\"}")},
                      {"empty", network_testing::login_reply("{}")},
                      {"error", network_testing::login_reply("{\"JE.MonoPrint\":\"ON\"}")},
                      {"html", "<html><body>Service unavailable</body></html>"},
                      {"huge", network_testing::login_reply("{\"UserToken\":\"" + std::string(300 * 1024, 'x') + "\"}")}},
                     {{"error", 500}, {"html", 503}});
  // "error" comes with status 500 and still gives a policy. "html" comes with 503 and is not a
  // policy. "huge" carries a 300 KiB token and is over the reply cap. "unknown-user" has no entry
  // in the server's table and gives no policy.
  struct Case {
    const char* user;
    bool policy;
    bool colour_restricted;
  } cases[] = {
      {"colour", true, true},
      {"empty", true, false},
      {"error", true, false},   // the status code is not looked at: the body decides
      {"html", false, false},   // an error page is no policy
      {"huge", false, false},   // over the reply cap
      {"unknown-user", false, false},
  };
  for (const auto& c : cases) {
    auto policy = ledgerline_login(settings_for(server.port(), c.user));
    ASSERT_EQ(policy.has_value(), c.policy) << c.user;
    if (policy) {
      EXPECT_EQ(policy->full_color_print, c.colour_restricted) << c.user;
    }
  }
  // A second login checks that the token reaches the policy unchanged.
  auto colour = ledgerline_login(settings_for(server.port(), "colour"));
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->password_token, "T0k");
}

TEST(LedgerlineLogin, RequestIsFormEncodedWithItsHeaders) {
  HttpsServer server(env->server_files.first, env->server_files.second,
                     {{"k&m=1 ü", network_testing::login_reply("{}")}});
  // The name holds &, = and a non-ASCII letter, and the password holds a fake userID field. The
  // server only knows the exact name, so getting a policy proves both fields arrived whole.
  auto policy = ledgerline_login(settings_for(server.port(), "k&m=1 ü", "p&userID=evil=x%+"));
  ASSERT_TRUE(policy);  // the server found the user: no field was split
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, kLedgerlineLoginPath);
  // The ü goes out as its UTF-8 bytes, %C3%BC.
  EXPECT_EQ(requests[0].body, "userID=k%26m%3D1%20%C3%BC&userPWD=p%26userID%3Devil%3Dx%25%2B");
  EXPECT_EQ(requests[0].headers["accept"], "text/*");
  EXPECT_EQ(requests[0].headers["charsets"], "utf-8");
  EXPECT_EQ(requests[0].headers["user-agent"], "RUD");
}

TEST(LedgerlineLogin, UntrustedUnreachableAndSilentServersFailInBoundedTime) {
  TestCa stranger("Unknown CA");
  auto stranger_files = stranger.issue("localhost", "IP:127.0.0.1");
  HttpsServer unknown_ca(stranger_files.first, stranger_files.second, {{"u", network_testing::login_reply("{}")}});
  HttpsServer wrong_name(env->other_name_files.first, env->other_name_files.second, {{"u", network_testing::login_reply("{}")}});
  network_testing::SilentServer silent;
  struct Case {
    const char* name;
    int port;
    double max_seconds;
  } cases[] = {
      {"certificate from an unknown CA", unknown_ca.port(), 5},
      {"certificate for another host name", wrong_name.port(), 5},
      {"nobody listening", network_testing::closed_port(), 5},
      {"accepts and never answers", silent.port(), 15},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    auto start = std::chrono::steady_clock::now();
    // The password is distinctive, so the check below can show it never reaches standard error.
    auto policy = ledgerline_login(settings_for(c.port, "u", "pw-Secret-42"));
    double elapsed = seconds_since(start);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(policy) << c.name;
    // A refused or failed handshake must fail within 5 seconds. A server that never answers gets
    // 15.
    EXPECT_LT(elapsed, c.max_seconds) << c.name;
    EXPECT_NE(err.find("curl_easy_perform() failed: "), std::string::npos) << c.name << "\n" << err;
    EXPECT_EQ(err.find("pw-Secret-42"), std::string::npos) << c.name;
  }
  // Both TLS handshakes fail before any request, so neither server logs one.
  EXPECT_TRUE(unknown_ca.requests().empty());
  EXPECT_TRUE(wrong_name.requests().empty());
}

TEST(UsageReport, CollectorReceivesTheBatches) {
  HttpsServer collector(env->server_files.first, env->server_files.second);
  AnalyticsTarget target{collector.url(), "UA-77", env->ca->certificate()};

  // The account running the test has the identifier the panel stored with its consent; "kim" is
  // no account here (a job from another computer) and has none.
  const std::string stored = "00112233445566778899aabbccddeeff";
  // The settings file turns telemetry on and stores the identifier that is used only for the
  // account running the test.
  network_testing::SettingsFile settings("Telemetry=True\nUsageClientId=" + stored + "\n");
  UsageReport report;
  report.user = network_testing::current_user();
  report.model = "Norvik C400";
  report.colour = 1;
  // With LANGUAGE unset the hits carry no ul field, so the expected bodies below hold.
  unsetenv("LANGUAGE");
  send_usage_report(report, target);
  report.user = "kim";
  send_usage_report(report, target);
  send_usage_report(report, target);
  report.user = network_testing::current_user();
  send_usage_report(report, target);

  auto requests = collector.requests();
  ASSERT_EQ(requests.size(), 4u);
  const std::string common = "v=1&aip=1&t=event&tid=UA-77&cid=" + stored + "&an=Norvik%20Linux%20Printer%20Driver&av=5.0.0";
  EXPECT_EQ(requests[0].path, "/batch");
  // A report with colour 1 adds a Preferences hit labelled "ColorMode:MONOCHROME", with the colon
  // encoded as %3A.
  EXPECT_EQ(requests[0].body, common + "&ec=Print&ea=Driver&el=Norvik%20C400\r\n" + common +
                                  "&ec=Print&ea=OS&el=Linux%20-%20Unknown\r\n" + common +
                                  "&ec=Print&ea=Preferences&el=ColorMode%3AMONOCHROME");
  EXPECT_EQ(requests[3].body, requests[0].body);  // the same user, the same identifier

  // Without a stored identifier each job gets a fresh random one: nothing to link the jobs or to
  // trace back to a name or a machine.
  auto cid_of = [](const std::string& body) {
    // The identifier is the text between "&cid=" and the next "&". Adding 5 skips the five
    // characters of "&cid=".
    const size_t at = body.find("&cid=") + 5;
    return body.substr(at, body.find('&', at) - at);
  };
  const std::string first = cid_of(requests[1].body), second = cid_of(requests[2].body);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
  EXPECT_EQ(first.size(), 32u);
  EXPECT_NE(first, second);
  EXPECT_NE(first, stored);

  // 45 hits: three batches of 20, 20 and 5; large hits split at the byte limit.
  std::vector<std::string> hits;
  // 45 small hits go out as requests 4 to 6 with 20, 20 and 5 hits, joined by CRLF.
  for (int i = 0; i < 45; i++) hits.push_back("v=1&n=" + std::to_string(i));
  send_usage_hits(hits, target);
  // Each hit is 6 + 5326 = 5332 bytes. Three go together, joined by two CRLFs (3 * 5332 + 4 =
  // 16000 bytes), and the fourth goes alone in request 8.
  send_usage_hits(std::vector<std::string>(4, "v=1&x=" + std::string(5326, 'x')), target);
  requests = collector.requests();
  ASSERT_EQ(requests.size(), 9u);
  EXPECT_EQ(requests[4].body.substr(0, 16), "v=1&n=0\r\nv=1&n=1");
  EXPECT_EQ(requests[5].body.substr(0, 9), "v=1&n=20\r");
  EXPECT_EQ(requests[6].body, "v=1&n=40\r\nv=1&n=41\r\nv=1&n=42\r\nv=1&n=43\r\nv=1&n=44");
  EXPECT_EQ(requests[7].body.size(), 3 * 5332 + 4u);
  EXPECT_EQ(requests[8].body.size(), 5332u);
}

TEST(UsageReport, NoEndpointNoConnectionAndDeadCollectorsCostLittle) {
  UsageReport report;
  report.user = "kim";
  // Without an endpoint nothing is sent (the collector would see it).
  HttpsServer collector(env->server_files.first, env->server_files.second);
  // An empty endpoint sends nothing at all, not even to a collector that is listening.
  send_usage_report(report, AnalyticsTarget{"", "UA-77", env->ca->certificate()});
  EXPECT_TRUE(collector.requests().empty());

  network_testing::SilentServer silent;
  struct Case {
    const char* name;
    std::string endpoint;
  } cases[] = {
      {"nobody listening", "https://127.0.0.1:" + std::to_string(network_testing::closed_port())},
      {"accepts and never answers", "https://127.0.0.1:" + std::to_string(silent.port())},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    auto start = std::chrono::steady_clock::now();
    send_usage_report(report, AnalyticsTarget{c.endpoint, "UA-77", env->ca->certificate()});
    double elapsed = seconds_since(start);
    std::string err = testing::internal::GetCapturedStderr();
    // A dead collector must cost less than 2.5 seconds, far below the login's bounds, and still
    // report the curl failure.
    EXPECT_LT(elapsed, 2.5) << c.name;
    EXPECT_NE(err.find("curl_easy_perform() failed: "), std::string::npos) << c.name;
  }
}

TEST(HttpClient, OnlyHttpsIsSpoken) {
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(network_testing::closed_port()) + "/";
  // A plain http URL is refused: nothing is transferred and the error text is set. The closed port
  // means no server could have answered anyway.
  HttpResult result = http_post(request);
  EXPECT_FALSE(result.transferred);
  EXPECT_FALSE(result.error.empty());
}

}  // namespace
}  // namespace norvik
