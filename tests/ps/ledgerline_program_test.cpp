// norfilter with the Ledgerline connection and usage data on, as CUPS runs it (user lp, the PPD
// in $PPD), against the HTTPS test server, the private system bus with the notifier stand-in,
// and whole jobs through the private CUPS scheduler.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <iterator>

#include "ledgerline_filter_test.h"
#include "network_fixtures.h"
#include "ps_test_support.h"
#include "stored_value.h"
#include "system_settings.h"
#include "usage_report.h"

namespace norvik::ps::testing {
namespace {

using network_testing::HttpsServer;
using network_testing::login_reply;
using network_testing::show_message_line;

// The PJL Universal Exit Language sequence; policy_document() puts it before the PJL header and
// around the closing EOJ line, as a PJL-wrapped job has it.
const std::string kUel = "\033%-12345X";

// Wraps the code in a DSC feature block the way pstops writes it. The "[" mark and "stopped
// cleartomark" let an error in the code be caught and the stack cleared without ending the job.
// The policy rules find these blocks by their "*Keyword Choice" line.
std::string feature(const std::string& keyword_choice, const std::string& code) {
  return "[{\n%%BeginFeature: *" + keyword_choice + "\n" + code + "\n%%EndFeature\n} stopped cleartomark\n";
}

// A three-page document as CUPS's pstops writes it, with the features the policy rules rewrite.
std::string policy_document() {
  // The PJL header comes first, then a DSC header with "%%Pages: (atend)" so the count arrives in
  // the trailer. The setup holds the five features that the policy cases rewrite: Duplex, Ecop,
  // ColorModel, KCGlossmode and MediaType.
  std::string doc = kUel + "@PJL\n@PJL ENTER LANGUAGE=POSTSCRIPT\n%!PS-Adobe-3.0\n%%Title: t\n%%Pages: (atend)\n"
                           "%%EndComments\n%%BeginProlog\n/x 1 def\n%%EndProlog\n%%BeginSetup\n" +
                    feature("Duplex None", "<</Duplex false /Tumble false>> setpagedevice") +
                    feature("Ecop None", "<</EconoMode false>> setpagedevice") +
                    feature("ColorModel CMYK", "<</ProcessColorModel /DeviceCMYK>> setpagedevice") +
                    feature("KCGlossmode High", "<</GlossMode 1>> setpagedevice") +
                    feature("MediaType Plain", "<</MediaType (Plain)>> setpagedevice") + "%%EndSetup\n";
  // Each page has a label equal to its ordinal and ends with "%%PageTrailer"; the per-page
  // accounting comments are expected just before that line, three times.
  for (int p = 1; p <= 3; p++)
    doc += "%%Page: " + std::to_string(p) + " " + std::to_string(p) + "\n(page) pop\nshowpage\n%%PageTrailer\n";
  // The trailer carries the real page count, and the PJL EOJ line is framed by UEL sequences on
  // both sides.
  return doc + "%%Trailer\n%%Pages: 3\n%%EOF\n" + kUel + "@PJL EOJ\n" + kUel;
}

// The shared CA, bus, notifier and system settings, with norfilter as the filter.
class LedgerlineJobs : public network_testing::LedgerlineFilterTest {
 protected:
  // Runs norfilter as lp, as the scheduler does.
  harness::ProcessResult run(const std::string& queue, const std::string& options, const std::string& document,
                             const std::map<std::string, std::string>& env = {}) {
    // The PPD fixture is the same for every run; current_user() is passed as the job's user, and
    // the notification texts checked below end with that name.
    return run_filter(NORFILTER_PATH, fixture("ppd/norvik-c400-ps.ppd"), queue, options, document, env, current_user());
  }
};

TEST_F(LedgerlineJobs, PolicyRulesOnThePostScriptJob) {
  // A 44-character token that cannot occur by chance, so a search of stderr shows whether it ever
  // leaked into the log.
  const std::string token = "T0k-" + std::string(40, 'z');
  // Each login user name maps to a canned reply carrying the policy under test. "html" answers
  // with status 503 and a page that holds no policy.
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
  struct Case {
    const char* name;
    const char* ll_user;
    const char* choice;  // notify, cancel or continue
    const char* options;
    // 0 when the job prints, 1 when the filter refuses it.
    int status;
    const char* notification;        // "" for none
    std::vector<std::string> found;  // texts the printer job holds
  } cases[] = {
      {"open policy: login lines", "open", "notify", "", 0, "",
       {"@PJL SET JOBNAME=\"t\"\n@PJL SET KLOGINID=\"open\"\n@PJL SET KLOGINPWD=\"" + token + "\"\n@PJL SET USERNAME=\""}},
      {"colour, continue: monochrome", "colour", "continue", "", 0, "",
       {"%%BeginFeature: *ColorModel Gray\n<</ProcessColorModel /DeviceGray>> setpagedevice\n%%EndFeature\n",
        "%%!R! CMNT Page=1,1; EXIT;\n", "%%!R! CMNT Colormode=BLACK_AND_WHITE; EXIT;\n"}},
      {"colour, monochrome job", "colour", "notify", "ColorModel=Gray", 0, "",
       {"%%BeginFeature: *ColorModel Gray\n", "Color=0, Mono=3;  EXIT;\n"}},
      {"colour, notify", "colour", "notify", "", 1, "\nColor Mode", {}},
      {"duplex, continue: long edge", "duplex", "continue", "ColorModel=Gray", 0, "",
       {"%%BeginFeature: *Duplex DuplexNoTumble\nstatusdict begin true setduplexmode false settumble end\n",
        "%%!R! CMNT Duplex=DUPLEX; EXIT;\n", "%%BeginFeature: *MediaType Plain\n<</MediaType (Plain)>> setpagedevice\n"}},
      // Marking long edge conflicts with the page region: the media type block falls back to the
      // printer's first media type.
      {"duplex forced against a constraint", "duplex", "continue", "PageRegion=A6 ColorModel=Gray", 0, "",
       {"%%BeginFeature: *Duplex DuplexNoTumble\n", "%%BeginFeature: *MediaType None\n<</MediaType (Auto)>> setpagedevice\n%%EndFeature\n"}},
      {"duplex, paper that cannot be two-sided", "duplex", "notify", "MediaType=Transparency", 0, "",
       {"%%BeginFeature: *Duplex None\n", "%%!R! CMNT Duplex=SIMPLEX; EXIT;\n"}},
      {"duplex, A6 paper that cannot be two-sided", "duplex", "notify", "PageSize=A6 ColorModel=Gray", 0, "",
       {"%%BeginFeature: *Duplex None\n", "%%!R! CMNT Duplex=SIMPLEX; EXIT;\n"}},
      {"duplex, short edge job kept", "duplex", "notify", "Duplex=DuplexTumble", 0, "",
       {"%%BeginFeature: *Duplex DuplexTumble\n"}},
      {"duplex, cancel: silent refusal", "duplex", "cancel", "", 1, "", {}},
      {"colour and duplex in one notification", "both", "notify", "", 1, "\nColor Mode\nDuplex", {}},
      {"eco, continue: level 3", "eco", "continue", "", 0, "",
       {"%%BeginFeature: *Ecop Level3\n<</EconoMode true>> setpagedevice userdict /EcoprintLevel 3 put\n"}},
      {"eco, notify", "eco", "notify", "", 1, "\nDorezuva", {}},
      {"credit equal to the minimum", "credit", "continue", "", 1, "Credit", {}},
      {"quota colour block, monochrome job", "quota", "notify", "ColorModel=Gray", 0, "", {"%%!R! CMNT Knpm=127.0.0.1:"}},
      {"quota colour block, colour job", "quota", "notify", "", 1, "Quota", {}},
      {"mono_print", "mono", "continue", "ColorModel=Gray", 1, "Printer", {}},
      {"reply without a policy", "html", "continue", "", 1, "Login", {}},
  };
  // One queue configuration at a time. The previous case's file is deleted before the next is
  // built, and deleting the initial nullptr does nothing.
  ConfigFile* config = nullptr;
  // The notifier keeps every call across cases, so this running total is the count to wait for,
  // and the newest call is the one checked.
  size_t expected_calls = 0;
  for (const auto& c : cases) {
    delete config;
    config = new ConfigFile("LLQueue", ledgerline_config(server.port(), c.ll_user, c.choice));
    auto r = run("LLQueue", c.options, policy_document());
    EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.err;
    // A refused job must write nothing to the printer and must always log the QLV warning.
    if (c.status == 1) {
      EXPECT_EQ(r.out, "") << c.name;
      EXPECT_NE(r.err.find("WARNING: QLV settings have stopped printing\n"), std::string::npos) << c.name << r.err;
    }
    for (const auto& text : c.found) EXPECT_NE(r.out.find(text), std::string::npos) << c.name << ": " << text;
    // An empty notification text means the case expects no new notifier call.
    if (*c.notification) {
      expected_calls++;
      auto calls = notifier_->wait_for_calls(expected_calls);
      ASSERT_EQ(calls.size(), expected_calls) << c.name;
      // The message is the case's text, a space and the user. For example, "\nColor Mode" becomes
      // "\nColor Mode <user>".
      EXPECT_EQ(calls.back(), show_message_line(std::string(c.notification) + " " + current_user())) << c.name;
    }
    // "pw&1" is the stored password for these users; neither it nor the token may appear in the
    // filter's log in any case.
    EXPECT_EQ(r.err.find("pw&1"), std::string::npos) << c.name;
    EXPECT_EQ(r.err.find(token), std::string::npos) << c.name;
  }
  // No more notifications than the cases asked for.
  EXPECT_EQ(notifier_->calls().size(), expected_calls);

  // A password token too long for the PJL login line, or holding a NUL, refuses the job with a
  // clear message (never a cut token).
  delete config;
  // The last configuration is gone, and the pointer is reset so it cannot be deleted again.
  config = nullptr;
  // "longtoken" returns 300 characters and "nultoken" a JSON-escaped NUL inside the token; both
  // must refuse the job before any output.
  for (const char* ll_user : {"longtoken", "nultoken"}) {
    SCOPED_TRACE(ll_user);
    // A local ConfigFile, destroyed at the end of each pass.
    ConfigFile bad("LLQueue", ledgerline_config(server.port(), ll_user, "notify"));
    auto r = run("LLQueue", "", policy_document());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("ERROR: The Ledgerline login for this job cannot be sent"), std::string::npos) << r.err;
  }
}

TEST_F(LedgerlineJobs, AccountingCommentsAroundPagesAndTrailer) {
  // An empty policy object: login succeeds with no restrictions, so only the accounting comments
  // change the job.
  HttpsServer server(server_files_.first, server_files_.second, {{"open", login_reply("{}")}});
  ConfigFile config("LLQueue", ledgerline_config(server.port(), "open", "notify"));
  // Letter paper, stapling and long-edge duplex, so the trailer block reports DUPLEX and
  // Staple=ON.
  auto r = run("LLQueue", "PageSize=Letter Stpl=Front Duplex=DuplexNoTumble", policy_document());
  ASSERT_EQ(r.status, 0) << r.err;
  // Each of the three pages gets the paper-size and page comments directly before its
  // "%%PageTrailer".
  EXPECT_EQ(count_of(r.out, "%%!R! CMNT PaperSize=Letter; EXIT;\n%%!R! CMNT Page=0,1; EXIT;\n%%PageTrailer\n"), 3u);
  // No ColorModel option leaves the document's CMYK choice, so all three pages count as colour.
  // The Knpm comment carries the server's address and port. All of this sits between "%%Trailer"
  // and the trailer's page count.
  EXPECT_NE(r.out.find("%%Trailer\n%%!R! CMNT Color=3, Mono=0;  EXIT;\n%%!R! CMNT Knpm=127.0.0.1:" + std::to_string(server.port()) +
                       "; EXIT;\n%%!R! CMNT Duplex=DUPLEX; EXIT;\n%%!R! CMNT Colormode=FULL_COLOR; EXIT;\n"
                       "%!R! CMNT Binding=LEFT_RIGHT; EXIT;\n%!R! CMNT Staple=ON; EXIT;\n%!R! CMNT Punch=OFF; EXIT;\n"
                       "%!R! CMNT Booklet=OFF; EXIT;\n%%Pages: 3\n"),
            std::string::npos)
      << r.out;
  // The login request carried the stored password, decrypted and form-encoded.
  auto requests = server.requests();
  // One login per job.
  ASSERT_EQ(requests.size(), 1u);
  // The "&" in "pw&1" is form-encoded as %26, so it cannot split the userPWD field.
  EXPECT_EQ(requests[0].body, "userID=open&userPWD=pw%261");
}

TEST_F(LedgerlineJobs, DeadServersAndNoBusRefuseInBoundedTime) {
  network_testing::SilentServer silent;
  network_testing::TestCa stranger("Unknown CA");
  auto stranger_files = stranger.issue("localhost", "IP:127.0.0.1");
  HttpsServer unknown_ca(stranger_files.first, stranger_files.second, {{"open", login_reply("{}")}});
  struct Case {
    const char* name;
    int port;
  } cases[] = {
      {"certificate from an unknown CA", unknown_ca.port()},
      {"nobody listening", network_testing::closed_port()},
      {"accepts and never answers", silent.port()},
  };
  // Cumulative notifier calls, as in the policy test: one "Connection" notification per dead
  // server.
  size_t calls = 0;
  for (const auto& c : cases) {
    ConfigFile config("LLQueue", ledgerline_config(c.port, "open", "notify"));
    auto start = std::chrono::steady_clock::now();
    auto r = run("LLQueue", "", policy_document());
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    // Each failure, including a server that accepts and never answers, must end within 15 seconds.
    EXPECT_LT(elapsed, 15) << c.name;
    auto lines = notifier_->wait_for_calls(++calls);
    ASSERT_EQ(lines.size(), calls) << c.name;
    EXPECT_EQ(lines.back(), show_message_line("Connection " + current_user())) << c.name;
  }
  // The handshake fails before any HTTP request reaches the server with the unknown issuer.
  EXPECT_TRUE(unknown_ca.requests().empty());

  // No system bus: the notification fails with its message and the job is refused all the same.
  ConfigFile config("LLQueue", ledgerline_config(network_testing::closed_port(), "open", "notify"));
  // The closed port makes the login fail, and the bus address points at a socket that does not
  // exist, so the notification itself cannot be sent.
  auto r = run("LLQueue", "", policy_document(), {{"DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/norvik-bus"}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  // With no bus, the connection error is written to stderr instead.
  EXPECT_NE(r.err.find("Connection Error ("), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("WARNING: QLV settings have stopped printing"), std::string::npos) << r.err;
}

// The user's Settings file (usage-data consent), written as the panel writes it; removed after.
class SettingsFile {
 public:
  // The file goes under data_root()/<user>/Settings with mode 0640, in a directory created for it
  // first.
  explicit SettingsFile(const std::string& text) {
    std::string dir = std::string(data_root()) + "/" + current_user();
    harness::makeUserDirectory(dir);
    path_ = dir + "/Settings";
    harness::writeFile(path_, text, 0640);
  }
  // Only the file is removed; the user directory stays for later SettingsFile objects.
  ~SettingsFile() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

TEST_F(LedgerlineJobs, UsageReportOfAJob) {
  // A collector with no canned replies; only the requests it records are checked.
  HttpsServer collector(server_files_.first, server_files_.second);
  settings_.reset();  // the old settings are restored before the new ones are written
  // The CA bundle lets the filter trust the collector's certificate, and the endpoint points usage
  // reports at it.
  settings_ = std::make_unique<network_testing::SystemSettings>("CABundle=" + ca_->certificate() +
                                                                "\nAnalyticsEndpoint=" + collector.url() +
                                                                "\nAnalyticsTrackingId=UA-TEST\n");
  // Account ID 9 and an encrypted login name turn on JobAccounting and UserLogin in the reported
  // preferences.
  ConfigFile config("UsageQueue", "CustomAccountID=9\nUserLoginName=" + encrypt_stored_value("kim").value() + "\n");
  const std::string options = "Duplex=DuplexTumble ColorModel=Gray Stpl=Front";
  // One document for every run, so printer outputs can be compared byte for byte with the
  // baseline.
  const std::string document = policy_document();

  // The baseline job with consent turned off. Its SettingsFile is removed at the end of the block,
  // before the no-consent cases write their own.
  harness::ProcessResult without;
  {
    SettingsFile settings("Telemetry=False\n");
    without = run("UsageQueue", options, document);
    ASSERT_EQ(without.status, 0) << without.err;
  }
  // No consent, no file, a file of another owner, a consent line without its line feed: the
  // collector sees nothing at all.
  struct NoConsent {
    const char* name;
    const char* text;  // nullptr: no Settings file
    bool foreign;
  } no_consent[] = {
      {"Telemetry=False", "Telemetry=True\nTelemetry=False\n", false},
      {"no Settings file", nullptr, false},
      {"Settings file of another owner", "Telemetry=True\n", true},
      {"last line without a line feed", "Telemetry=True", false},
  };
  // Each case's SettingsFile, if any, is destroyed at the end of its pass.
  for (const auto& c : no_consent) {
    std::unique_ptr<SettingsFile> settings;
    if (c.text) settings = std::make_unique<SettingsFile>(c.text);
    if (c.foreign) {
      // Ownership moves to uid and gid 1, so the file belongs to someone other than the job's
      // user.
      ASSERT_EQ(chown(settings->path().c_str(), 1, 1), 0);
    }
    auto r = run("UsageQueue", options, document);
    EXPECT_EQ(r.status, 0) << c.name;
    // Without consent the printer job must equal the baseline exactly.
    EXPECT_EQ(r.out, without.out) << c.name;
  }
  // Across all four no-consent cases the collector received nothing.
  EXPECT_TRUE(collector.requests().empty());

  // With consent: one batch per job with the job's events; the same identifier for the same
  // user. Options come from the job, else the PPD's defaults.
  const std::string cid = "0123456789abcdef0123456789abcdef";  // stored by the panel with the consent
  // Consent with a stored client identifier; the file stays for the rest of the test.
  SettingsFile settings("Telemetry=True\nUsageClientId=" + cid + "\n");
  struct Job {
    const char* name;
    std::string queue;
    std::string options;
    std::vector<std::string> preferences;
  } jobs[] = {
      {"options and configuration", "UsageQueue", options,
       {"Duplex%3ATWOSIDEDSHORTEDGE", "ColorMode%3AMONOCHROME", "DorEzuva%3AOFF", "PDL%3AVPDL", "Staple%3AON", "Punch%3AOFF",
        "JobAccounting%3AON", "UserLogin%3AON"}},
      {"the same job again", "UsageQueue", options,
       {"Duplex%3ATWOSIDEDSHORTEDGE", "ColorMode%3AMONOCHROME", "DorEzuva%3AOFF", "PDL%3AVPDL", "Staple%3AON", "Punch%3AOFF",
        "JobAccounting%3AON", "UserLogin%3AON"}},
      {"PPD defaults, no configuration", "UsageDefaults", "",
       {"Duplex%3AONESIDED", "ColorMode%3ACOLOR", "DorEzuva%3AOFF", "PDL%3AVPDL", "Staple%3AOFF", "Punch%3AOFF",
        "JobAccounting%3AOFF", "UserLogin%3AOFF"}},
      {"long-edge duplex, eco on, punch", "UsageDefaults", "Duplex=DuplexNoTumble Ecop=On Pnch=2Hole",
       {"Duplex%3ATWOSIDEDLONGEDGE", "ColorMode%3ACOLOR", "DorEzuva%3AON", "PDL%3AVPDL", "Staple%3AOFF", "Punch%3AON",
        "JobAccounting%3AOFF", "UserLogin%3AOFF"}},
  };
  // Requests accumulate across jobs, so after job i the collector holds i + 1 and requests[i] is
  // this job's batch.
  for (size_t i = 0; i < std::size(jobs); i++) {
    const Job& job = jobs[i];
    // LANGUAGE=fr is passed to the filter, and the same environment goes to expected_usage_batch
    // so the batch reflects it.
    auto r = run(job.queue, job.options, document, {{"LANGUAGE", "fr"}});
    EXPECT_EQ(r.status, 0) << job.name << r.err;
    // Only the first job shares queue and options with the baseline, so only it can be compared
    // with it.
    if (i == 0) {
      EXPECT_EQ(r.out, without.out);  // the report changes nothing in the job
    }
    auto requests = collector.requests();
    ASSERT_EQ(requests.size(), i + 1) << job.name;
    EXPECT_EQ(requests[i].path, "/batch");
    // The expected body is built from the same client identifier, the environment, the
    // percent-encoded printer model name and this job's preference list.
    EXPECT_EQ(requests[i].body, expected_usage_batch(cid, {{"LANGUAGE", "fr"}}, "Norvik%20C400%20MFP", job.preferences))
        << job.name;
  }

  // A dead or silent collector: the same printer job, within about a second.
  network_testing::SilentServer silent;
  // A port with no listener, then a server that never answers.
  for (int port : {network_testing::closed_port(), silent.port()}) {
    // The old settings are restored before the endpoint is pointed at the dead port.
    settings_.reset();
    settings_ = std::make_unique<network_testing::SystemSettings>(
        "CABundle=" + ca_->certificate() + "\nAnalyticsEndpoint=https://127.0.0.1:" + std::to_string(port) + "\n");
    auto start = std::chrono::steady_clock::now();
    auto dead = run("UsageQueue", options, document);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(dead.status, 0) << port;
    EXPECT_EQ(dead.out, without.out) << port;
    // The report may delay the job by at most three seconds.
    EXPECT_LT(elapsed, 3.0) << port;
    // The failed upload is only logged: the job still prints, identical to the baseline.
    EXPECT_NE(dead.err.find("curl_easy_perform() failed: "), std::string::npos) << dead.err;
  }
}

// Whole jobs through the private scheduler: a refused job produces no device data and does not
// stop the queue; the next job prints.
TEST_F(LedgerlineJobs, RefusedJobThroughTheSchedulerAndTheNextOnePrints) {
  // Starts the private scheduler, or returns the running one.
  harness::cupsServer();
  // The queue's device writes into job.prn in a temporary directory, which printFile reads back as
  // the job's output.
  harness::TempDir out("norvik-ll-jobs");
  harness::addQueue("LedgerlineC400", fixture("ppd/norvik-c400-ps.ppd"), out.file("job.prn"));
  // "duplex" is refused under the cancel choice; "open" passes, with a token.
  HttpsServer server(server_files_.first, server_files_.second,
                     {{"duplex", login_reply("{\"DR.DuplexRestriction\":\"ON\"}")},
                      {"open", login_reply("{\"DriverAccess.PasswordToken\":\"tok-77\"}")}});
  const std::string document = harness::fixturePath("docs/sample-3page.ps");
  {
    // Scoped, so the refusing configuration is removed before the second job's configuration is
    // written.
    ConfigFile config("LedgerlineC400", ledgerline_config(server.port(), "duplex", "cancel"));
    auto refused = harness::printFile("LedgerlineC400", document, {{"Duplex", "None"}}, "Refused");
    // A cancel refusal sends no notification, and the job must not complete or reach the device.
    EXPECT_FALSE(refused.completed) << refused.state;
    EXPECT_EQ(refused.output, "");
    EXPECT_NE(refused.errorLogTail.find("QLV settings have stopped printing"), std::string::npos) << refused.errorLogTail;
  }
  // A filter error can stop a CUPS queue; lpstat must not report the queue as disabled.
  auto state = harness::runProgram({"lpstat", "-h", harness::cupsServer(), "-p", "LedgerlineC400"});
  EXPECT_EQ(state.out.find("disabled"), std::string::npos) << state.out;

  ConfigFile config("LedgerlineC400", ledgerline_config(server.port(), "open", "notify"));
  auto printed = harness::printFile("LedgerlineC400", document, {{"Duplex", "None"}}, "Allowed");
  ASSERT_TRUE(printed.completed) << printed.state << "\n" << printed.errorLogTail;
  // The login lines from the token reply reach the device.
  EXPECT_NE(printed.output.find("@PJL SET KLOGINID=\"open\"\n@PJL SET KLOGINPWD=\"tok-77\"\n"), std::string::npos);
  // The job's accounting comments stand before the trailer's page count (pstops writes no
  // page trailers, so there are no per-page comments).
  EXPECT_NE(printed.output.find("%%!R! CMNT Color=3, Mono=0;  EXIT;\n%%!R! CMNT Knpm=127.0.0.1:" + std::to_string(server.port()) +
                                "; EXIT;\n%%!R! CMNT Duplex=SIMPLEX; EXIT;\n"),
            std::string::npos);
  // The last binding comment sits directly before the trailer's page count.
  EXPECT_NE(printed.output.find("%!R! CMNT Booklet=OFF; EXIT;\n%%Pages: 3\n"), std::string::npos);
  // One login request for each of the two jobs.
  EXPECT_EQ(server.requests().size(), 2u);
}

}  // namespace
}  // namespace norvik::ps::testing
