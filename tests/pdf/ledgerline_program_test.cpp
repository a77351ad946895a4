// norfilter_pdf with the Ledgerline connection and usage data on, as CUPS runs it (user lp, the
// PPD in $PPD, a PDF made by Ghostscript), against the HTTPS test server, the private system bus
// with the notifier stand-in, and whole jobs through the private CUPS scheduler.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <iterator>
#include <memory>

#include "harness.h"
#include "ledgerline_filter_test.h"
#include "network_fixtures.h"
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

// Runs the PDF filter with a login-server policy configured, as the scheduler would, against a
// local HTTPS test server that answers each policy user with a canned reply. It checks the header
// lines, the trailer after the end of job, refusals, and the notifications the notifier records.
// SetUpTestSuite makes one Ghostscript PDF on top of the base fixture's shared CA, bus and
// notifier. TearDownTestSuite frees it before tearing the base down. Further tests cover
// unreachable servers, the usage report sent to a collector only with the user's consent, and
// whole jobs through the private CUPS scheduler.
const std::string kUel = "\033%-12345X";
const std::string kEndOfJob = kUel + "@PJL\n@PJL EOJ\n" + kUel;

std::string pdf_ppd() { return harness::fixturePath("ppd/norvik-c400-pdf.ppd"); }

// The trailer of device comments after the end of job, for the record as it printed.
std::string ledgerline_trailer(const std::string& colour_mode, const std::string& duplex) {
  // The colour and duplex values are those of the job after the policy check. For example, a
  // colour job that the policy made monochrome ends with ledgerline_trailer("BLACK_AND_WHITE",
  // "SIMPLEX").
  return "\n%!R! CMNT Knpm=127.0.0.1; EXIT;\n%!R! CMNT Colormode=" + colour_mode + "; EXIT;\n%!R! CMNT Duplex=" + duplex +
         "; EXIT;\n";
}

// The size test comes first so that compare's start position cannot wrap when text is shorter than
// end.
bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A PDF made once for the suite, on top of the shared CA, bus and notifier.
class LedgerlinePdfJobs : public network_testing::LedgerlineFilterTest {
 protected:
  // The base setup runs first so that its shared members exist. The PDF is read into a heap string
  // that lives until TearDownTestSuite, and every case compares against those same bytes.
  static void SetUpTestSuite() {
    LedgerlineFilterTest::SetUpTestSuite();
    dir_ = new harness::TempDir("norvik-ll-pdf");
    auto gs = harness::runProgram({"ps2pdf", harness::fixturePath("docs/sample-3page.ps"), dir_->file("doc.pdf")});
    if (gs.status != 0) throw std::runtime_error("ps2pdf failed: " + gs.err);
    pdf_ = new std::string(harness::readFile(dir_->file("doc.pdf")));
  }
  // Frees in reverse order of creation and nulls the pointers before the base teardown.
  static void TearDownTestSuite() {
    delete pdf_;
    delete dir_;
    pdf_ = nullptr;
    dir_ = nullptr;
    LedgerlineFilterTest::TearDownTestSuite();
  }

  // Runs norfilter_pdf as lp on the PDF, as the scheduler does.
  harness::ProcessResult run(const std::string& queue, const std::string& options,
                             const std::map<std::string, std::string>& env = {}, const std::string& user = current_user()) {
    // Each call uses the shared PDF as input and the PDF model's PPD. user defaults to the account
    // running the tests.
    return run_filter(NORFILTER_PDF_PATH, pdf_ppd(), queue, options, *pdf_, env, user);
  }

  // Static inline members shared by every test of the suite, null outside the suite's lifetime.
  static inline harness::TempDir* dir_ = nullptr;
  static inline std::string* pdf_ = nullptr;
};

TEST_F(LedgerlinePdfJobs, PolicyRulesOnThePdfJob) {
  // A 44-character token. The loop checks that it never appears on stderr.
  const std::string token = "T0k-" + std::string(40, 'z');
  // Each key is the login user a configuration names, mapped to that user's policy reply. The
  // "html" user gets a maintenance page with status 503.
  HttpsServer server(server_files_.first, server_files_.second,
                     {{"open", login_reply("{\"DriverAccess.Username\":\"drv-7\",\"DriverAccess.PasswordToken\":\"" + token + "\"}")},
                      {"colour", login_reply("{\"JE.FullColorPrint\":\"ON\"}")},
                      {"duplex", login_reply("{\"DR.DuplexRestriction\":\"PV.On\"}")},
                      {"both", login_reply("{\"JE.FullColorPrint\":\"ON\",\"DR.DuplexRestriction\":\"ON\"}")},
                      {"eco", login_reply("{\"DR.DorEzuvaRestriction\":\"ON\"}")},
                      {"credit", login_reply("{\"Credit_accounting\":\"ON\",\"Credit_minimum\":\"10\",\"Credit_remaining\":\"10\"}")},
                      {"quota", login_reply("{\"Quota_accounting\":\"ON\",\"Disable_Operation_Color\":\"color\"}")},
                      {"colourquota", login_reply("{\"JE.FullColorPrint\":\"ON\",\"Quota_accounting\":\"ON\","
                                                  "\"Disable_Operation_Color\":\"color\"}")},
                      {"mono", login_reply("{\"JE.MonoPrint\":\"ON\",\"Quota_accounting\":\"ON\",\"Disable_Operation_TotalPages\":\"print\"}")},
                      {"longtoken", login_reply("{\"DriverAccess.PasswordToken\":\"" + std::string(300, 't') + "\"}")},
                      {"nultoken", login_reply("{\"DriverAccess.PasswordToken\":\"AB\\u0000CD\"}")},
                      {"html", "<html><body>Maintenance</body></html>"}},
                     {{"html", 503}});
  // status 1 means the job is refused with nothing on stdout. notification holds the lines shown
  // to the user, and found lists texts the header must contain.
  struct Case {
    const char* name;
    const char* ll_user;
    const char* choice;  // notify, cancel or continue
    const char* options;
    int status;
    const char* notification;        // "" for none
    const char* colour_mode;         // the trailer's values of a printed job
    const char* duplex;
    std::vector<std::string> found;  // texts of the PJL header
  } cases[] = {
      {"open policy: login lines", "open", "notify", "", 0, "", "FULL_COLOR", "SIMPLEX",
       {"@PJL SET KLOGINID=\"drv-7\"\n@PJL SET KLOGINPWD=\"" + token + "\"\n@PJL SET USERNAME=\"", "@PJL SET KCOLORMODE=COLOR\n",
        "@PJL SET DUPLEX=OFF\n"}},
      {"colour, continue: monochrome", "colour", "continue", "", 0, "", "BLACK_AND_WHITE", "SIMPLEX",
       {"@PJL SET KCOLORMODE=MONO\n"}},
      {"colour, monochrome job", "colour", "notify", "ColorModel=Gray", 0, "", "BLACK_AND_WHITE", "SIMPLEX", {}},
      {"colour, notify", "colour", "notify", "", 1, "\nColor Mode", "", "", {}},
      {"colour, cancel: silent refusal", "colour", "cancel", "ColorModel=CMYK", 1, "", "", "", {}},
      {"duplex, continue: long edge", "duplex", "continue", "Duplex=None", 0, "", "FULL_COLOR", "DUPLEX",
       {"@PJL SET DUPLEX=ON\n@PJL SET BINDING=LONGEDGE\n"}},
      {"duplex, short edge job kept", "duplex", "continue", "Duplex=DuplexTumble", 0, "", "FULL_COLOR", "DUPLEX",
       {"@PJL SET DUPLEX=ON\n@PJL SET BINDING=SHORTEDGE\n"}},
      {"duplex, transparencies never two-sided", "duplex", "notify", "MediaType=Transparency", 0, "", "FULL_COLOR", "SIMPLEX",
       {"@PJL SET DUPLEX=OFF\n"}},
      {"duplex, A6 paper never two-sided", "duplex", "cancel", "PageSize=A6", 0, "", "FULL_COLOR", "SIMPLEX",
       {"@PJL SET DUPLEX=OFF\n"}},
      {"duplex, notify", "duplex", "notify", "Duplex=None", 1, "\nDuplex", "", "", {}},
      {"duplex, cancel: silent refusal", "duplex", "cancel", "", 1, "", "", "", {}},
      {"colour and duplex in one notification", "both", "notify", "", 1, "\nColor Mode\nDuplex", "", "", {}},
      {"colour and duplex, continue: both changed", "both", "continue", "", 0, "", "BLACK_AND_WHITE", "DUPLEX",
       {"@PJL SET KCOLORMODE=MONO\n", "@PJL SET DUPLEX=ON\n@PJL SET BINDING=LONGEDGE\n"}},
      {"DorEzuva restriction not evaluated", "eco", "notify", "", 0, "", "FULL_COLOR", "SIMPLEX", {}},
      {"credit equal to the minimum", "credit", "continue", "", 1, "Credit", "", "", {}},
      {"quota colour block, monochrome job", "quota", "notify", "ColorModel=Gray", 0, "", "BLACK_AND_WHITE", "SIMPLEX", {}},
      {"quota colour block, colour job", "quota", "notify", "", 1, "Quota", "", "", {}},
      // The quota rule reads the colour after the colour rule made the job monochrome.
      {"quota colour block after the colour change", "colourquota", "continue", "", 0, "", "BLACK_AND_WHITE", "SIMPLEX", {}},
      {"mono_print", "mono", "continue", "ColorModel=Gray", 1, "Printer", "", "", {}},
      {"reply without a policy", "html", "continue", "", 1, "Login", "", "", {}},
  };
  // The notifier keeps every call across cases, so this is the running total to wait for.
  size_t expected_calls = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rewrites the queue's configuration for each case with the server port, the policy user and
    // the choice made on a violation.
    PrinterConfigFile config("LLPdf", ledgerline_config(server.port(), c.ll_user, c.choice));
    auto r = run("LLPdf", c.options);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 1) {
      EXPECT_EQ(r.out, "");
      // Every refusal, silent or notified, writes this same warning.
      EXPECT_NE(r.err.find("WARNING: QLV settings have stopped printing\n"), std::string::npos) << r.err;
    } else {
      // The document goes out whole, followed by the end of job and the trailer of the record
      // as the check left it.
      EXPECT_NE(r.out.find("@PJL ENTER LANGUAGE=PDF\n" + *pdf_ + kEndOfJob), std::string::npos);
      EXPECT_TRUE(ends_with(r.out, kEndOfJob + ledgerline_trailer(c.colour_mode, c.duplex)))
          << r.out.substr(r.out.size() > 200 ? r.out.size() - 200 : 0);
    }
    // For a refused job out is empty, so find gives npos and substr yields an empty header. That
    // is why refused cases list no texts in found.
    const std::string header = r.out.substr(0, r.out.find("@PJL ENTER LANGUAGE=PDF\n"));
    for (const auto& text : c.found) EXPECT_NE(header.find(text), std::string::npos) << text;
    if (*c.notification) {
      expected_calls++;
      // Once the total is reached, the newest call belongs to this case. For the colour notify
      // case it is "\nColor Mode", a space, then the user name.
      auto calls = notifier_->wait_for_calls(expected_calls);
      ASSERT_EQ(calls.size(), expected_calls);
      EXPECT_EQ(calls.back(), show_message_line(std::string(c.notification) + " " + current_user()));
    }
    // No case may put the token or the string pw&1 on stderr.
    EXPECT_EQ(r.err.find("pw&1"), std::string::npos);
    EXPECT_EQ(r.err.find(token), std::string::npos);
  }
  // No case without a notification made a call.
  EXPECT_EQ(notifier_->calls().size(), expected_calls);

  // A password token too long for the PJL login line, or holding a NUL, refuses the job with a
  // clear message (never a cut token).
  for (const char* ll_user : {"longtoken", "nultoken"}) {
    SCOPED_TRACE(ll_user);
    PrinterConfigFile config("LLPdf", ledgerline_config(server.port(), ll_user, "notify"));
    auto r = run("LLPdf", "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Both tokens give exit 1, an empty stdout and the same error message.
    EXPECT_NE(r.err.find("ERROR: The Ledgerline login for this job cannot be sent"), std::string::npos) << r.err;
  }
}

TEST_F(LedgerlinePdfJobs, DeadServersAndNoBusRefuseInBoundedTime) {
  // The base fixture's check supplies each environment, and this lambda runs the filter with it.
  expect_dead_servers_refuse("LLPdf", [&](const std::map<std::string, std::string>& env) {
    return run("LLPdf", "", env);
  });
}

TEST_F(LedgerlinePdfJobs, UsageReportOfJobs) {
  // The collector records every request it gets. The login server answers "both" with colour and
  // duplex restrictions.
  HttpsServer collector(server_files_.first, server_files_.second);
  HttpsServer login(server_files_.first, server_files_.second,
                    {{"both", login_reply("{\"JE.FullColorPrint\":\"ON\",\"DR.DuplexRestriction\":\"ON\"}")}});
  settings_.reset();  // the old settings are restored before the new ones are written
  // The system settings name the test CA, the collector's URL and a tracking id.
  settings_ = std::make_unique<network_testing::SystemSettings>("CABundle=" + ca_->certificate() +
                                                                "\nAnalyticsEndpoint=" + collector.url() +
                                                                "\nAnalyticsTrackingId=UA-TEST\n");
  // The user login name is stored encrypted, as the configuration holds it.
  PrinterConfigFile configured("UsagePdf",
                               "CustomAccountID=9\nUserLoginName=" + norvik::encrypt_stored_value("kim").value() + "\n");
  PrinterConfigFile ledgerline("UsagePdfLL", ledgerline_config(login.port(), "both", "continue"));
  const std::string options = "Duplex=DuplexTumble ColorModel=Gray Stpl=Front";

  // The reference output, with telemetry off. It is compared from USERNAME onward so that the
  // dated JOB NAME line does not matter.
  harness::ProcessResult without;
  {
    SettingsFile settings("Telemetry=False\n");
    without = run("UsagePdf", options);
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
      // The foreign case gives the file uid and gid 1, which the assertion requires to succeed.
      ASSERT_EQ(chown(settings->path().c_str(), 1, 1), 0);
    }
    auto r = run("UsagePdf", options);
    EXPECT_EQ(r.status, 0);
    // Without consent, the printer data from USERNAME on must match the reference.
    EXPECT_EQ(r.out.substr(r.out.find("@PJL SET USERNAME")), without.out.substr(without.out.find("@PJL SET USERNAME")));
  }
  // Checked once, after all three cases.
  EXPECT_TRUE(collector.requests().empty());

  // With consent: one batch per job with the record's events, after the Ledgerline check.
  // The client identifier the panel stored with the consent.
  const std::string cid = "0123456789abcdef0123456789abcdef";
  SettingsFile settings("Telemetry=True\nUsageClientId=" + cid + "\n");
  harness::TempDir ppd_dir("norvik-usage-ppd");
  // preferences are the expected percent-encoded pairs; for example, Duplex%3ATWOSIDEDSHORTEDGE is
  // Duplex:TWOSIDEDSHORTEDGE. model and env have defaults that only the last job overrides.
  struct Job {
    const char* name;
    std::string queue;
    std::string options;
    std::vector<std::string> preferences;
    std::string model = "Norvik%20C400%20MFP";  // the encoded Driver label
    std::map<std::string, std::string> env = {{"LANGUAGE", "fr"}};
  } jobs[] = {
      {"options and configuration", "UsagePdf", options,
       {"Duplex%3ATWOSIDEDSHORTEDGE", "ColorMode%3AMONOCHROME", "DorEzuva%3AOFF", "PDL%3APDF", "Staple%3AON", "Punch%3AOFF",
        "JobAccounting%3AON", "UserLogin%3AON"}},
      {"the PPD's defaults, no configuration", "UsagePdfDefaults", "",
       {"Duplex%3AONESIDED", "ColorMode%3ACOLOR", "DorEzuva%3AOFF", "PDL%3APDF", "Staple%3AOFF", "Punch%3AOFF",
        "JobAccounting%3AOFF", "UserLogin%3AOFF"}},
      {"long edge, punch, accounting from the options", "UsagePdfDefaults", "Duplex=DuplexNoTumble Pnch=3HolePDF KmManagment=MG42",
       {"Duplex%3ATWOSIDEDLONGEDGE", "ColorMode%3ACOLOR", "DorEzuva%3AOFF", "PDL%3APDF", "Staple%3AOFF", "Punch%3AON",
        "JobAccounting%3AON", "UserLogin%3AOFF"}},
      {"colour one-sided job changed by the policy", "UsagePdfLL", "ColorModel=CMYK Duplex=None",
       {"Duplex%3ATWOSIDEDLONGEDGE", "ColorMode%3AMONOCHROME", "DorEzuva%3AOFF", "PDL%3APDF", "Staple%3AOFF", "Punch%3AOFF",
        "JobAccounting%3AOFF", "UserLogin%3AOFF"}},
      {"long model name with blanks and slashes, no LANGUAGE", "UsagePdfDefaults", "Duplex=None ColorModel=Gray",
       {"Duplex%3AONESIDED", "ColorMode%3AMONOCHROME", "DorEzuva%3AOFF", "PDL%3APDF", "Staple%3AOFF", "Punch%3AOFF",
        "JobAccounting%3AOFF", "UserLogin%3AOFF"},
       long_model_label(), {{"PPD", long_model_ppd(pdf_ppd(), ppd_dir)}}},
  };
  // Each job adds exactly one request, so after job i the collector holds i+1 and the newest is at
  // index i. The policy job is reported as monochrome long-edge, after the check changed it.
  for (size_t i = 0; i < std::size(jobs); i++) {
    const Job& job = jobs[i];
    SCOPED_TRACE(job.name);
    auto r = run(job.queue, job.options, job.env);
    EXPECT_EQ(r.status, 0) << r.err;
    auto requests = collector.requests();
    ASSERT_EQ(requests.size(), i + 1);
    EXPECT_EQ(requests[i].path, "/batch");
    EXPECT_EQ(requests[i].body, expected_usage_batch(cid, job.env, job.model, job.preferences));
  }

  // Another user of the machine gets another client identifier.
  {
    const std::string other_cid = "fedcba9876543210fedcba9876543210";
    // The settings file is written for lp and the filter runs as lp. lp's own identifier is sent,
    // and the first user's never is.
    SettingsFile other("Telemetry=True\nUsageClientId=" + other_cid + "\n", "lp");
    auto r = run("UsagePdfDefaults", "", {}, "lp");
    EXPECT_EQ(r.status, 0) << r.err;
    auto requests = collector.requests();
    ASSERT_EQ(requests.size(), std::size(jobs) + 1);
    EXPECT_NE(requests.back().body.find("&cid=" + other_cid + "&"), std::string::npos);
    EXPECT_EQ(requests.back().body.find(cid), std::string::npos);
  }

  // A dead or silent collector: the same printer job (the header's date aside), within about a
  // second.
  network_testing::SilentServer silent;
  // closed_port gives a port nothing listens on, and SilentServer supplies the silent collector.
  for (int port : {network_testing::closed_port(), silent.port()}) {
    SCOPED_TRACE(port);
    settings_.reset();
    // This time the settings have no tracking id.
    settings_ = std::make_unique<network_testing::SystemSettings>(
        "CABundle=" + ca_->certificate() + "\nAnalyticsEndpoint=https://127.0.0.1:" + std::to_string(port) + "\n");
    auto start = std::chrono::steady_clock::now();
    auto dead = run("UsagePdf", options);
    // The job must still print, with the same bytes from USERNAME on, in under three seconds. The
    // curl failure is logged on stderr.
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(dead.status, 0);
    EXPECT_EQ(dead.out.substr(dead.out.find("@PJL SET USERNAME")), without.out.substr(without.out.find("@PJL SET USERNAME")));
    EXPECT_LT(elapsed, 3.0);
    EXPECT_NE(dead.err.find("curl_easy_perform() failed: "), std::string::npos) << dead.err;
  }
}

// Whole jobs through the private scheduler: a refused job produces no device data and does not
// stop the queue; the next job prints in monochrome as the policy wants, with the login lines
// and the trailer.
TEST_F(LedgerlinePdfJobs, RefusedJobThroughTheSchedulerAndTheNextOnePrints) {
  harness::cupsServer();
  harness::TempDir out("norvik-ll-pdfjobs");
  // The queue writes to a file in this test's temporary directory.
  harness::addQueue("LedgerlinePdf", pdf_ppd(), out.file("job.prn"));
  HttpsServer server(server_files_.first, server_files_.second,
                     {{"colour", login_reply("{\"JE.FullColorPrint\":\"ON\",\"DriverAccess.Username\":\"drv\","
                                             "\"DriverAccess.PasswordToken\":\"tok-77\"}")}});
  const std::string document = dir_->file("doc.pdf");
  // The CUPS PDF type hands the document straight to the filter, and CMYK asks for colour, which
  // the "colour" policy forbids.
  const std::vector<std::pair<std::string, std::string>> options = {{"document-format", "application/vnd.cups-pdf"},
                                                                    {"ColorModel", "CMYK"}};
  {
    // Scoped so that this configuration is removed before the continue configuration is written.
    PrinterConfigFile config("LedgerlinePdf", ledgerline_config(server.port(), "colour", "cancel"));
    auto refused = harness::printFile("LedgerlinePdf", document, options, "Refused");
    EXPECT_FALSE(refused.completed) << refused.state;
    EXPECT_EQ(refused.output, "");
    EXPECT_NE(refused.errorLogTail.find("QLV settings have stopped printing"), std::string::npos) << refused.errorLogTail;
  }
  // The refused job must not leave the queue disabled.
  auto state = harness::runProgram({"lpstat", "-h", harness::cupsServer(), "-p", "LedgerlinePdf"});
  EXPECT_EQ(state.out.find("disabled"), std::string::npos) << state.out;

  // Same policy, now with continue: the job prints in monochrome instead of being refused.
  PrinterConfigFile config("LedgerlinePdf", ledgerline_config(server.port(), "colour", "continue"));
  auto printed = harness::printFile("LedgerlinePdf", document, options, "Allowed");
  ASSERT_TRUE(printed.completed) << printed.state << "\n" << printed.errorLogTail;
  EXPECT_NE(printed.output.find("@PJL SET KLOGINID=\"drv\"\n@PJL SET KLOGINPWD=\"tok-77\"\n"), std::string::npos)
      << printed.output.substr(0, 400);
  EXPECT_NE(printed.output.find("@PJL SET KCOLORMODE=MONO\n"), std::string::npos);
  EXPECT_NE(printed.output.find("@PJL ENTER LANGUAGE=PDF\n" + *pdf_ + kEndOfJob), std::string::npos);
  EXPECT_TRUE(ends_with(printed.output, kEndOfJob + ledgerline_trailer("BLACK_AND_WHITE", "SIMPLEX")));
  // One login request per job: the refused one and the printed one.
  EXPECT_EQ(server.requests().size(), 2u);
}

}  // namespace
