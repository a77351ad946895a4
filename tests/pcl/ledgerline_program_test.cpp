// norfilter_pcl with the Ledgerline connection and usage data on, as CUPS runs it (user lp, the
// PPD in $PPD, raster made by CUPS's own filters), against the HTTPS test server, the private
// system bus with the notifier stand-in, and whole jobs through the private CUPS scheduler.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <iterator>
#include <memory>

#include "harness.h"
#include "ledgerline_filter_test.h"
#include "network_fixtures.h"
#include "pcl_decoder.h"
#include "stored_value.h"
#include "usage_report.h"
#include "user_files_fixture.h"

namespace {

using network_testing::current_user;
using network_testing::HttpsServer;
using network_testing::login_reply;
using network_testing::PrinterConfigFile;
using network_testing::SettingsFile;
using network_testing::show_message_line;

// The same PPD feeds the cupsfilter chain in make_raster and every norfilter_pcl run, and
// long_model_ppd later builds its copy from it, so the raster and the filter always see the same
// printer description.
std::string ras_ppd() { return harness::fixturePath("ppd/norvik-c400-ras.ppd"); }

// One page of raster made by CUPS's filter chain (texttopdf, gstoraster) for the raster PPD.
std::string make_raster() {
  // Asking cupsfilter for application/vnd.cups-raster makes the chain stop at raster, before any
  // Norvik filter; Gray at 300dpi fixes the raster's colour model and resolution for every test
  // that reuses it.
  auto r = harness::runProgram({"/usr/sbin/cupsfilter", "-p", ras_ppd(), "-m", "application/vnd.cups-raster", "-o",
                                "ColorModel=Gray", "-o", "Resolution=300dpi", harness::fixturePath("docs/sample.txt")},
                               "", {}, 300);
  // A non-zero exit or fewer than 1800 bytes of output both count as no raster; the exception
  // carries cupsfilter's stderr so the cause shows in the log.
  if (r.status != 0 || r.out.size() < 1800) throw std::runtime_error("cupsfilter could not make raster: " + r.err);
  return r.out;
}

// Raster made once for the suite, on top of the shared CA, bus and notifier.
class LedgerlineRasterJobs : public network_testing::LedgerlineFilterTest {
 protected:
  // The base setup runs first so the shared CA, bus and notifier exist before the raster is made
  // once for all tests of the suite.
  static void SetUpTestSuite() {
    LedgerlineFilterTest::SetUpTestSuite();
    raster_ = new std::string(make_raster());
  }
  // Teardown runs in reverse order: the raster is freed and cleared before the base fixture tears
  // down what it shared.
  static void TearDownTestSuite() {
    delete raster_;
    raster_ = nullptr;
    LedgerlineFilterTest::TearDownTestSuite();
  }

  // Runs norfilter_pcl as lp on the raster, as the scheduler does.
  harness::ProcessResult run(const std::string& queue, const std::string& options,
                             const std::map<std::string, std::string>& env = {}, const std::string& user = current_user()) {
    // Dereferences raster_, so run works only between SetUpTestSuite and TearDownTestSuite; every
    // test gets the same bytes as job input.
    return run_filter(NORFILTER_PCL_PATH, ras_ppd(), queue, options, *raster_, env, user);
  }

  // Static and heap-allocated so one raster outlives each test and is shared by the whole suite.
  static inline std::string* raster_ = nullptr;
};

TEST_F(LedgerlineRasterJobs, PolicyRulesOnTheRasterJob) {
  const std::string token = "T0k-" + std::string(40, 'z');
  // Each key is a login user whose reply carries that policy; the last argument gives "html" an
  // HTTP 503 status, so its case sees a maintenance page instead of a policy.
  HttpsServer server(server_files_.first, server_files_.second,
                     {{"open", login_reply("{\"DriverAccess.PasswordToken\":\"" + token + "\"}")},
                      {"colour", login_reply("{\"JE.FullColorPrint\":\"ON\"}")},
                      {"duplex", login_reply("{\"DR.DuplexRestriction\":\"PV.On\"}")},
                      {"both", login_reply("{\"JE.FullColorPrint\":\"ON\",\"DR.DuplexRestriction\":\"ON\"}")},
                      {"eco", login_reply("{\"DR.DorEzuvaRestriction\":\"ON\"}")},
                      {"credit", login_reply("{\"Credit_accounting\":\"ON\",\"Credit_minimum\":\"10\",\"Credit_remaining\":\"10\"}")},
                      {"quota", login_reply("{\"Quota_accounting\":\"ON\",\"Disable_Operation_Color\":\"color\"}")},
                      {"mono", login_reply("{\"JE.MonoPrint\":\"ON\",\"Quota_accounting\":\"ON\",\"Disable_Operation_TotalPages\":\"print\"}")},
                      {"longtoken", login_reply("{\"DriverAccess.PasswordToken\":\"" + std::string(300, 't') + "\"}")},
                      {"nultoken", login_reply("{\"DriverAccess.PasswordToken\":\"AB\\u0000CD\"}")},
                      {"html", "<html><body>Maintenance</body></html>"}},
                     {{"html", 503}});
  // Each case chooses the login user (and so the policy the server replies with), the configured
  // answer to a violation, the job options, and the exit status, notification and job texts
  // expected.
  struct Case {
    const char* name;
    const char* ll_user;
    const char* choice;  // notify, cancel or continue
    const char* options;
    int status;
    const char* notification;        // "" for none
    std::vector<std::string> found;  // texts the printer job holds
  } cases[] = {
      {"open policy: login lines and job comments", "open", "notify", "ColorModel=Gray", 0, "",
       {"@PJL COMMENT Version 1.0\r\n@PJL SET KLOGINID=\"open\"\n@PJL SET KLOGINPWD=\"" + token + "\"\n@PJL JOB NAME=\"t\"\n",
        "\033E!R! CMNT Knpm=127.0.0.1; EXIT;!R! CMNT Colormode=BLACK_AND_WHITE; EXIT;!R! CMNT Binding=SIMPLEX; EXIT;",
        "@PJL SET DUPLEX=OFF\r\n"}},
      {"open policy, CMYK job counted as colour", "open", "notify", "ColorModel=CMYK", 0, "",
       {"!R! CMNT Knpm=127.0.0.1; EXIT;!R! CMNT Colormode=FULL_COLOR; EXIT;"}},
      // The raster filter cannot turn a colour job into monochrome: always reported.
      {"colour, RGB job, continue", "colour", "continue", "ColorModel=RGB", 1, "\nColor Mode", {}},
      {"colour, CMYK job, cancel", "colour", "cancel", "ColorModel=CMYK", 1, "\nColor Mode", {}},
      {"colour, the PPD's default RGB", "colour", "continue", "", 1, "\nColor Mode", {}},
      {"colour, monochrome job", "colour", "cancel", "ColorModel=Mono", 0, "", {"Colormode=BLACK_AND_WHITE; EXIT;"}},
      {"duplex, continue: long edge", "duplex", "continue", "ColorModel=Gray Duplex=None", 0, "",
       {"@PJL SET DUPLEX=ON\r\n@PJL SET BINDING=LONGEDGE\r\n", "!R! CMNT Binding=LEFT_RIGHT; EXIT;"}},
      {"duplex, continue, the PPD's default one-sided", "duplex", "continue", "ColorModel=Gray", 0, "",
       {"@PJL SET DUPLEX=ON\r\n@PJL SET BINDING=LONGEDGE\r\n"}},
      {"duplex, short edge job kept", "duplex", "notify", "ColorModel=Gray Duplex=DuplexTumble", 0, "",
       {"@PJL SET DUPLEX=ON\r\n@PJL SET BINDING=SHORTEDGE\r\n", "!R! CMNT Binding=TOP; EXIT;"}},
      {"duplex, notify", "duplex", "notify", "ColorModel=Gray Duplex=None", 1, "\nDuplex", {}},
      {"duplex, cancel: silent refusal", "duplex", "cancel", "ColorModel=Gray Duplex=None", 1, "", {}},
      {"colour and duplex in one notification", "both", "notify", "ColorModel=RGB Duplex=None", 1, "\nColor Mode\nDuplex", {}},
      {"colour and duplex, continue: the colour reported", "both", "continue", "ColorModel=RGB Duplex=None", 1,
       "\nColor Mode", {}},
      {"DorEzuva restriction not evaluated", "eco", "notify", "ColorModel=Gray Ecop=None", 0, "",
       {"@PJL SET DOREZUVA=OFF\r\n"}},
      {"credit equal to the minimum", "credit", "continue", "ColorModel=Gray", 1, "Credit", {}},
      {"quota colour block, monochrome job", "quota", "notify", "ColorModel=Gray", 0, "", {"!R! CMNT Knpm=127.0.0.1; EXIT;"}},
      {"quota colour block, CMYK job", "quota", "notify", "ColorModel=CMYK", 1, "Quota", {}},
      {"mono_print", "mono", "continue", "ColorModel=Gray", 1, "Printer", {}},
      {"reply without a policy", "html", "continue", "ColorModel=Gray", 1, "Login", {}},
  };
  // Running total, because the notifier keeps every call made during the suite; only cases with a
  // notification add to it, ten for the table above.
  size_t expected_calls = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The config lives only for this iteration, so each case runs against its own login user and
    // choice.
    PrinterConfigFile config("LLRaster", ledgerline_config(server.port(), c.ll_user, c.choice));
    auto r = run("LLRaster", c.options);
    EXPECT_EQ(r.status, c.status) << r.err;
    // A refused job must write nothing to stdout and must still explain the refusal on stderr.
    if (c.status == 1) {
      EXPECT_EQ(r.out, "");
      EXPECT_NE(r.err.find("WARNING: QLV settings have stopped printing\n"), std::string::npos) << r.err;
    } else {
      // The job prints whole, its page ending as two-sided when the header says so.
      auto job = pcltest::decode_pcl_job(r.out);
      ASSERT_EQ(job.error, "");
      ASSERT_EQ(job.pages.size(), 1u);
      // Two-sidedness is read from the job's own PJL: the "duplex, continue" case holds DUPLEX=ON
      // and so must end its page with ESC &a0G, while the open-policy case holds DUPLEX=OFF and
      // must end with a form feed.
      const bool two_sided = job.pjl.find("@PJL SET DUPLEX=ON\r\n") != std::string::npos;
      EXPECT_EQ(job.pages[0].ending, two_sided ? "\033&a0G" : "\f");
    }
    // Refused cases have empty lists, so this checks only printed jobs.
    for (const auto& text : c.found) EXPECT_NE(r.out.find(text), std::string::npos) << text;
    // Tests the first character; an empty notification means the case must not notify.
    if (*c.notification) {
      expected_calls++;
      // Waits for the running total, so calls.back() is this case's message; for "duplex, notify"
      // it is "\nDuplex" followed by a space and the user name.
      auto calls = notifier_->wait_for_calls(expected_calls);
      ASSERT_EQ(calls.size(), expected_calls);
      EXPECT_EQ(calls.back(), show_message_line(std::string(c.notification) + " " + current_user()));
    }
    // The form-encoded password and the token must stay out of stderr in every case, refused or
    // printed.
    EXPECT_EQ(r.err.find("pw&1"), std::string::npos);
    EXPECT_EQ(r.err.find(token), std::string::npos);
  }
  // No more notifications than the cases asked for.
  EXPECT_EQ(notifier_->calls().size(), expected_calls);

  // A password token too long for the PJL login line, or holding a NUL, refuses the job with a
  // clear message (never a cut token).
  for (const char* ll_user : {"longtoken", "nultoken"}) {
    SCOPED_TRACE(ll_user);
    // Runs after the total check above, so any call these jobs make to the notifier is not counted
    // there.
    PrinterConfigFile config("LLRaster", ledgerline_config(server.port(), ll_user, "notify"));
    auto r = run("LLRaster", "ColorModel=Gray");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("ERROR: The Ledgerline login for this job cannot be sent"), std::string::npos) << r.err;
  }

  // Every login carried the stored password, decrypted and form-encoded.
  for (const auto& request : server.requests()) EXPECT_NE(request.body.find("&userPWD=pw%261"), std::string::npos);
}

TEST_F(LedgerlineRasterJobs, DeadServersAndNoBusRefuseInBoundedTime) {
  // The base-fixture helper supplies the environment for each dead-server scenario; the lambda
  // only forwards it to a gray job on this queue.
  expect_dead_servers_refuse("LLRaster", [&](const std::map<std::string, std::string>& env) {
    return run("LLRaster", "ColorModel=Gray", env);
  });
}

TEST_F(LedgerlineRasterJobs, UsageReportOfJobs) {
  HttpsServer collector(server_files_.first, server_files_.second);
  HttpsServer login(server_files_.first, server_files_.second, {{"duplex", login_reply("{\"DR.DuplexRestriction\":\"ON\"}")}});
  settings_.reset();  // the old settings are restored before the new ones are written
  // The collector's URL becomes the usage endpoint, and the CA bundle lets the filter trust both
  // test servers.
  settings_ = std::make_unique<network_testing::SystemSettings>("CABundle=" + ca_->certificate() +
                                                                "\nAnalyticsEndpoint=" + collector.url() +
                                                                "\nAnalyticsTrackingId=UA-TEST\n");
  // Account ID and encrypted login name make this queue report JobAccounting and UserLogin as ON
  // in the first job below.
  PrinterConfigFile configured("UsageRaster",
                               "CustomAccountID=9\nUserLoginName=" + norvik::encrypt_stored_value("kim").value() + "\n");
  // A duplex policy with "continue" turns one-sided jobs on this queue into long-edge two-sided
  // ones, which the fifth job's expected report shows.
  PrinterConfigFile ledgerline("UsageRasterLL", ledgerline_config(login.port(), "duplex", "continue"));
  const std::string options = "Duplex=DuplexTumble ColorModel=Gray Stpl=Front";

  // Baseline job without consent; later runs on this queue with the same options must produce
  // exactly these bytes.
  harness::ProcessResult without;
  {
    SettingsFile settings("Telemetry=False\n");
    without = run("UsageRaster", options);
    ASSERT_EQ(without.status, 0) << without.err;
  }
  // No consent, no file, a file of another owner: the collector sees nothing at all.
  struct NoConsent {
    const char* name;
    const char* text;  // nullptr: no Settings file
    bool foreign;
  } no_consent[] = {
      {"Telemetry=False", "Telemetry=True\nTelemetry=False\n", false},
      {"no Settings file", nullptr, false},
      {"Settings file of another owner", "Telemetry=True\n", true},
  };
  for (const auto& c : no_consent) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<SettingsFile> settings;
    if (c.text) settings = std::make_unique<SettingsFile>(c.text);
    if (c.foreign) {
      // Only the foreign case sets this, and it also has text, so settings is non-null; uid and
      // gid 1 make the owner differ from the job's user.
      ASSERT_EQ(chown(settings->path().c_str(), 1, 1), 0);
    }
    auto r = run("UsageRaster", options);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, without.out);
  }
  // None of the three no-consent runs may have reached the collector.
  EXPECT_TRUE(collector.requests().empty());

  // With consent: one batch per job with the job's events, from the job options with the PPD's
  // defaults, after the Ledgerline check.
  // The client identifier the panel stored with the consent.
  const std::string cid = "0123456789abcdef0123456789abcdef";
  // This consent stays in scope to the end of the test, including the dead-collector runs.
  SettingsFile settings("Telemetry=True\nUsageClientId=" + cid + "\n");
  harness::TempDir ppd_dir("norvik-usage-ppd");
  struct Job {
    const char* name;
    std::string queue;
    std::string options;
    std::vector<std::string> preferences;
    std::string model = "Norvik%20C400%20MFP";  // the encoded Driver label
    // Default environment; the last job replaces it, so that job runs without LANGUAGE and with
    // PPD pointing at the long-model copy.
    std::map<std::string, std::string> env = {{"LANGUAGE", "fr"}};
  } jobs[] = {
      {"options and configuration", "UsageRaster", options,
       {"Duplex%3ATWOSIDEDSHORTEDGE", "ColorMode%3AMONOCHROME", "DorEzuva%3AOFF", "PDL%3APJL", "Staple%3AON", "Punch%3AOFF",
        "JobAccounting%3AON", "UserLogin%3AON"}},
      {"the PPD's defaults, no configuration", "UsageRasterDefaults", "",
       {"Duplex%3AONESIDED", "ColorMode%3ACOLOR", "DorEzuva%3AOFF", "PDL%3APJL", "Staple%3AOFF", "Punch%3AOFF",
        "JobAccounting%3AOFF", "UserLogin%3AOFF"}},
      {"CMYK, long edge, DorEzuva on, punch", "UsageRasterDefaults", "ColorModel=CMYK Duplex=DuplexNoTumble Ecop=On Pnch=2Hole",
       {"Duplex%3ATWOSIDEDLONGEDGE", "ColorMode%3ACOLOR", "DorEzuva%3AON", "PDL%3APJL", "Staple%3AOFF", "Punch%3AON",
        "JobAccounting%3AOFF", "UserLogin%3AOFF"}},
      {"values without an event", "UsageRasterDefaults", "ColorModel=Other Duplex=Other",
       {"DorEzuva%3AOFF", "PDL%3APJL", "Staple%3AOFF", "Punch%3AOFF", "JobAccounting%3AOFF", "UserLogin%3AOFF"}},
      {"one-sided job made two-sided by the policy", "UsageRasterLL", "ColorModel=Mono Duplex=None",
       {"Duplex%3ATWOSIDEDLONGEDGE", "ColorMode%3AMONOCHROME", "DorEzuva%3AOFF", "PDL%3APJL", "Staple%3AOFF", "Punch%3AOFF",
        "JobAccounting%3AOFF", "UserLogin%3AOFF"}},
      {"long model name with blanks and slashes, no LANGUAGE", "UsageRasterDefaults", "Duplex=None ColorModel=Gray",
       {"Duplex%3AONESIDED", "ColorMode%3AMONOCHROME", "DorEzuva%3AOFF", "PDL%3APJL", "Staple%3AOFF", "Punch%3AOFF",
        "JobAccounting%3AOFF", "UserLogin%3AOFF"},
       long_model_label(), {{"PPD", long_model_ppd(ras_ppd(), ppd_dir)}}},
  };
  for (size_t i = 0; i < std::size(jobs); i++) {
    const Job& job = jobs[i];
    SCOPED_TRACE(job.name);
    auto r = run(job.queue, job.options, job.env);
    EXPECT_EQ(r.status, 0) << r.err;
    // Only the first job matches the baseline's queue and options, so only its output can be
    // compared byte for byte.
    if (i == 0) {
      EXPECT_EQ(r.out, without.out);  // the report changes nothing in the job
    }
    auto requests = collector.requests();
    // The collector keeps earlier requests, so i + 1 requests after job i means exactly one batch
    // per job.
    ASSERT_EQ(requests.size(), i + 1);
    EXPECT_EQ(requests[i].path, "/batch");
    // For "values without an event", ColorModel=Other and Duplex=Other must leave the ColorMode
    // and Duplex entries out of the batch entirely.
    EXPECT_EQ(requests[i].body, expected_usage_batch(cid, job.env, job.model, job.preferences));
  }

  // Another user of the machine gets another client identifier.
  {
    const std::string other_cid = "fedcba9876543210fedcba9876543210";
    // The file belongs to lp and the job runs as lp, so the filter must read that user's settings
    // rather than the current user's.
    SettingsFile other("Telemetry=True\nUsageClientId=" + other_cid + "\n", "lp");
    auto r = run("UsageRasterDefaults", "", {}, "lp");
    EXPECT_EQ(r.status, 0) << r.err;
    auto requests = collector.requests();
    // Six jobs plus this one make seven requests.
    ASSERT_EQ(requests.size(), std::size(jobs) + 1);
    EXPECT_NE(requests.back().body.find("&cid=" + other_cid + "&"), std::string::npos);
    EXPECT_EQ(requests.back().body.find(cid), std::string::npos);
  }

  // A dead or silent collector: the same printer job, within about a second.
  network_testing::SilentServer silent;
  for (int port : {network_testing::closed_port(), silent.port()}) {
    SCOPED_TRACE(port);
    // Resetting first lets the old settings be restored before the new ones, which point at the
    // dead port and omit the tracking id, are written.
    settings_.reset();
    settings_ = std::make_unique<network_testing::SystemSettings>(
        "CABundle=" + ca_->certificate() + "\nAnalyticsEndpoint=https://127.0.0.1:" + std::to_string(port) + "\n");
    auto start = std::chrono::steady_clock::now();
    auto dead = run("UsageRaster", options);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(dead.status, 0);
    EXPECT_EQ(dead.out, without.out);
    // Timed from start to exit of the filter: a closed port and a server that never answers must
    // both give up well within three seconds.
    EXPECT_LT(elapsed, 3.0);
    // The failed libcurl transfer is reported on stderr, while the job itself still prints
    // unchanged.
    EXPECT_NE(dead.err.find("curl_easy_perform() failed: "), std::string::npos) << dead.err;
  }
}

// Whole jobs through the private scheduler: a refused job produces no device data and does not
// stop the queue; the next job prints, two-sided as the policy wants, with the login lines.
TEST_F(LedgerlineRasterJobs, RefusedJobThroughTheSchedulerAndTheNextOnePrints) {
  // Called first so the private scheduler exists before the queue is added; the same call later
  // yields the host for lpstat.
  harness::cupsServer();
  harness::TempDir out("norvik-ll-raster");
  // The queue's device writes each job's data to job.prn, which printFile reads back as output.
  harness::addQueue("LedgerlineRaster", ras_ppd(), out.file("job.prn"));
  HttpsServer server(server_files_.first, server_files_.second,
                     {{"duplex", login_reply("{\"DR.DuplexRestriction\":\"ON\",\"DriverAccess.PasswordToken\":\"tok-77\"}")}});
  const std::string document = harness::fixturePath("docs/sample-3page.ps");
  // Duplex=None violates the duplex policy, so the first job is refused and the second is made
  // two-sided.
  const std::vector<std::pair<std::string, std::string>> options = {{"Duplex", "None"}, {"ColorModel", "Gray"},
                                                                    {"Resolution", "300dpi"}};
  {
    // The cancel config ends with this block, before the continue config is written for the same
    // queue.
    PrinterConfigFile config("LedgerlineRaster", ledgerline_config(server.port(), "duplex", "cancel"));
    auto refused = harness::printFile("LedgerlineRaster", document, options, "Refused", 240);
    EXPECT_FALSE(refused.completed) << refused.state;
    EXPECT_EQ(refused.output, "");
    EXPECT_NE(refused.errorLogTail.find("QLV settings have stopped printing"), std::string::npos) << refused.errorLogTail;
  }
  auto state = harness::runProgram({"lpstat", "-h", harness::cupsServer(), "-p", "LedgerlineRaster"});
  // A refused job must leave the queue enabled, so the next job can print.
  EXPECT_EQ(state.out.find("disabled"), std::string::npos) << state.out;

  PrinterConfigFile config("LedgerlineRaster", ledgerline_config(server.port(), "duplex", "continue"));
  auto printed = harness::printFile("LedgerlineRaster", document, options, "Allowed", 240);
  ASSERT_TRUE(printed.completed) << printed.state << "\n" << printed.errorLogTail;
  auto job = pcltest::decode_pcl_job(printed.output);
  ASSERT_EQ(job.error, "");
  // Every page of the three-page document passes through the filter.
  EXPECT_EQ(job.pages.size(), 3u);
  // The job name in the login lines comes from the title passed to printFile.
  EXPECT_NE(job.pjl.find("@PJL SET KLOGINID=\"duplex\"\n@PJL SET KLOGINPWD=\"tok-77\"\n@PJL JOB NAME=\"Allowed\"\n"),
            std::string::npos)
      << job.pjl.substr(0, 300);
  EXPECT_NE(job.pjl.find("@PJL SET DUPLEX=ON\r\n@PJL SET BINDING=LONGEDGE\r\n"), std::string::npos);
  // rfind from position 0 equals 0 only if job_commands begins with these three comments.
  EXPECT_EQ(job.job_commands.rfind("!R! CMNT Knpm=127.0.0.1; EXIT;!R! CMNT Colormode=BLACK_AND_WHITE; EXIT;"
                                   "!R! CMNT Binding=LEFT_RIGHT; EXIT;",
                                   0),
            0u)
      << job.job_commands;
  EXPECT_EQ(job.pages[0].ending, "\033&a0G");
  // One login request per job, refused and printed alike.
  EXPECT_EQ(server.requests().size(), 2u);
}

}  // namespace
