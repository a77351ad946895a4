// The Job page's values as the panel leaves them in the user's printer configuration file (and
// in the job options that lpoptions adds), printed through the private scheduler on each of the
// three paths: the exact PJL and PostScript lines the printer receives. Private print and user
// boxes are held on every path, the device login arrives with one backslash and its non-ASCII
// letter intact, an account ID keeps its leading zeros, and no account ID goes out when job
// accounting is off.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "harness.h"
#include "stored_value.h"

namespace {

std::string current_user() {
  struct passwd* pw = getpwuid(getuid());
  return pw ? pw->pw_name : "";
}

enum PathIndex { kPs, kRaster, kPdf };

struct Path {
  const char* name;
  const char* queue;
  const char* ppd;
};

const Path kPaths[] = {
    {"PostScript", "JobPagePs", "ppd/norvik-c400-ps.ppd"},
    {"Raster", "JobPageRaster", "ppd/norvik-c400-ras.ppd"},
    {"Pdf", "JobPagePdf", "ppd/norvik-c400-pdf.ppd"},
};

// What one path must and must not show for a case.
struct Expect {
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

struct Case {
  const char* name;
  std::string config;  // the printer configuration file
  std::vector<std::pair<std::string, std::string>> options;  // job options (the user's lpoptions)
  Expect expect[3];    // PostScript, raster, PDF
};

const std::string kPrivateBlock =
    "%%BeginFeature: *KCCollate1 PrivatePrint\n"
    "userdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
    "userdict /UICollateDetails get dup /Mode 0 put dup /Type 8 put dup /Hold 1 put dup /HoldType 1 put "
    "/HoldKey (4321) put <</Collate true /CollateDetails UICollateDetails>> setpagedevice\n"
    "%%EndFeature\n";

const std::string kStorageBlock =
    "%%BeginFeature: *KCCollate1 JobStorage\n"
    "userdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
    "userdict /UICollateDetails get dup /Mode 0 put dup /Type 8 put dup /Hold 3 put dup /HoldType 1 put "
    "/HoldKey (1357) put <</Collate true /CollateDetails UICollateDetails>> setpagedevice\n"
    "%%EndFeature\n";

// The login "dom\anna" with the password "pä\ss": as the panel stores them (backslashes doubled),
// and as an older panel page stored them (not doubled). Both must reach the device alike.
std::string login_config(bool doubled) {
  auto encrypt = [doubled](const std::string& text) {
    return (doubled ? norvik::encrypt_login_value(text) : norvik::encrypt_stored_value(text)).value();
  };
  return "UserLogin=True\nUserLoginName=" + encrypt("dom\\anna") + "\nUserLoginPass=" + encrypt("p\xc3\xa4\\ss") + "\n";
}

std::vector<Case> cases() {
  const Expect login_lines[3] = {
      {{"@PJL SET KLOGINID=\"dom\\anna\"\n@PJL SET KLOGINPWD=\"p\xc3\xa4\\ss\"\n"}, {"dom\\\\anna", "KLOGINPWD=\"p?"}},
      {{"@PJL SET KLOGINID=\"dom\\anna\"\r\n@PJL SET KLOGINPWD=\"p\xc3\xa4\\ss\"\r\n"}, {"dom\\\\anna", "KLOGINPWD=\"p?"}},
      {{"@PJL SET KLOGINID=\"dom\\anna\"\n@PJL SET KLOGINPWD=\"p\xc3\xa4\\ss\"\n"}, {"dom\\\\anna", "KLOGINPWD=\"p?"}},
  };
  return {
      {"private print with an access code",
       "PrivatePrint=True\nKCCollate1=Custom1\nAccessCode=4321\n",
       {},
       {{{kPrivateBlock}, {"*KCCollate1 None"}},
        {{"@PJL SET HOLD=ON\r\n@PJL SET HOLDTYPE=PRIVATE\r\n@PJL SET HOLDKEY=\"4321\"\r\n"}, {}},
        {{"@PJL SET HOLD=ON\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET HOLDKEY=\"4321\"\n"}, {"HOLD=OFF"}}}},
      {"user box with a password",
       "KCCollate1=Custom2\nCustomBox=0007\nCustomBoxPassword=2468\n",
       {},
       {{{"@PJL SET HOLD=KUSERBOX\n@PJL SET KUSERBOXID=\"0007\"\n@PJL SET KUSERBOXPASSWORD=\"2468\"\n",
          "%%BeginFeature: *KCCollate1 None\n", "dup /Hold 4 put dup /HoldType 1 put dup /HoldKey (2468) put "
          "dup /Destination [0007] put <</Collate true"},
         {}},
        {{"@PJL SET HOLD=KUSERBOX\r\n@PJL SET KUSERBOXID=\"0007\"\r\n@PJL SET KUSERBOXPASSWORD=\"2468\"\r\n"}, {}},
        {{"@PJL SET HOLD=KUSERBOX\n@PJL SET KUSERBOXID=\"7\"\n@PJL SET KUSERBOXPASSWORD=\"2468\"\n"}, {}}}},
      // The raster models have no job storage mode; their page does not offer it.
      {"job storage with an access code",
       "JobStorage=True\nKCCollate1=JobStorage\nAccessCode=1357\n",
       {},
       {{{kStorageBlock}, {}},
        {{}, {"HOLD"}},
        {{"@PJL SET HOLD=STORE\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET HOLDKEY=\"1357\"\n"}, {}}}},
      {"device login stored by the panel", login_config(true), {}, {login_lines[0], login_lines[1], login_lines[2]}},
      {"device login stored by an older panel page", login_config(false), {},
       {login_lines[0], login_lines[1], login_lines[2]}},
      // The panel gives lpoptions the ID as the configuration file holds it.
      {"account ID with leading zeros",
       "CustomAccountID=00123\nKmManagment=00123\n",
       {{"KmManagment", "00123"}},
       {{{"%BeginFeature: *KmManagment Custom\n(00123) statusdict /setmanagementnumber get exec\n%EndFeature\n"},
         {"(123)"}},
        {{"@PJL SET KJOBMANAGERCODE=00123\r\n"}, {"=123"}},
        {{"@PJL SET KJOBMANAGERCODE=00123\n"}, {"=123"}}}},
      // The PPD's custom form: the scheduler hands the PostScript path a number without zeros.
      {"account ID with leading zeros as a custom choice",
       "CustomAccountID=00123\nKmManagment=00123\n",
       {{"KmManagment", "Custom.00123"}},
       {{{"%%BeginFeature: *CustomKmManagment True\n(00123) statusdict /setmanagementnumber get exec\n"}, {"(123)"}},
        {{"@PJL SET KJOBMANAGERCODE=00123\r\n"}, {"=123"}},
        {{"@PJL SET KJOBMANAGERCODE=00123\n"}, {"=123"}}}},
      {"job accounting off",
       "KmManagment=Default\n",
       {{"KmManagment", "Default"}},
       {{{"%%BeginFeature: *KmManagment Default\n"}, {"setmanagementnumber"}},
        {{}, {"KJOBMANAGERCODE"}},
        {{}, {"KJOBMANAGERCODE"}}}},
      // The raster models have no job-end notice.
      {"e-mail notice on",
       "EMailNotification=anna.berg@example.com\n",
       {{"Email", "anna.berg@example.com"}},
       {{{"@PJL SET KJOBFINISHNOTICE=\"anna.berg@example.com\"\n"}, {}},
        {{}, {"KJOBFINISHNOTICE"}},
        {{"@PJL SET KJOBFINISHNOTICE=\"anna.berg@example.com\"\n"}, {}}}},
      {"e-mail notice off",
       "EMailNotification=off\n",
       {{"Email", "off"}},
       {{{}, {"KJOBFINISHNOTICE"}}, {{}, {"KJOBFINISHNOTICE"}}, {{}, {"KJOBFINISHNOTICE"}}}},
      {"custom job name without the date",
       "CustomJobName=Quarterly report\nReplaceJob=true\nJobDate=false\n",
       {{"JobName", "off"}, {"JobDate", "false"}},
       {{{"@PJL SET JOBNAME=\"Quarterly report\"\n"}, {}},
        {{"@PJL JOB NAME=\"Quarterly report\"\n"}, {}},
        {{"@PJL JOB NAME=\"Quarterly report\"\n"}, {}}}},
  };
}

class JobSettings : public ::testing::TestWithParam<int> {};

TEST_P(JobSettings, ReachThePrinterFromTheUsersConfiguration) {
  const Path& path = kPaths[GetParam()];
  harness::cupsServer();
  harness::TempDir out("norvik-job-settings");
  harness::addQueue(path.queue, harness::fixturePath(path.ppd), out.file("job.prn"));

  const std::string dir = std::string(NORVIK_DATA_ROOT) + "/" + current_user();
  harness::makeUserDirectory(dir);
  const std::string config_path = dir + "/" + path.queue + ".cfg";

  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    harness::writeFile(config_path, c.config, 0640);
    auto job = harness::printFile(path.queue, harness::fixturePath("docs/sample.txt"), c.options, "Job page", 240);
    ASSERT_TRUE(job.completed) << job.state << "\n" << job.errorLogTail;
    // The device stream before the first page's data: the PJL header, and on the PostScript
    // path the document up to its first page.
    const std::string& printed = job.output;
    const size_t page = GetParam() == kPs ? printed.find("%%Page:") : printed.find(GetParam() == kPdf ? "%PDF-" : "\033E");
    ASSERT_NE(page, std::string::npos) << printed.substr(0, 400);
    const std::string head = printed.substr(0, page + 5);
    const Expect& expect = c.expect[GetParam()];
    for (const auto& line : expect.present) EXPECT_NE(head.find(line), std::string::npos) << line << "\n--- in ---\n" << head;
    for (const auto& text : expect.absent) EXPECT_EQ(head.find(text), std::string::npos) << text << "\n--- in ---\n" << head;
  }
  unlink(config_path.c_str());
}

INSTANTIATE_TEST_SUITE_P(ThreeFilters, JobSettings, ::testing::Values(kPs, kRaster, kPdf),
                         [](const auto& info) { return std::string(kPaths[info.param].name); });

}  // namespace
