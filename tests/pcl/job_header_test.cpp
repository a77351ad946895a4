// The job header, the page set-up and end, and the option readers, as exact bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "colour_adjustment.h"
#include "device_login.h"
#include "job_header.h"
#include "page_setup.h"
#include "pcl_decoder.h"
#include "raw_option.h"
#include "stored_value.h"
#include "system_settings.h"

namespace norvik::pcl {
namespace {

// Builds a job the way CUPS hands one to a filter: queue, job id, user "alice", title, one copy
// and the option string. The configuration text is parsed into job.config before set_option_flags
// runs, so the flags are derived only after both options and configuration are in place.
PclJob make_job(const std::string& options, const std::string& title = "Report", const std::string& config = "") {
  JobArgs args{"Queue", "12", "alice", title, "1", options};
  PclJob job(args);
  job.config = UserConfig::parse(config);
  set_option_flags(job);
  return job;
}

// A 4800 x 6400 one-plane K raster for the first page. MediaPosition 0 and cupsMediaType 3 are
// what every header test expects to see as "!R!PSRC100;EXIT;!R!MTYP3;EXIT;" at the end of the job
// header.
cups_page_header2_t first_page(unsigned copies = 1) {
  auto h = pcltest::RasterStream::header(4800, 6400, CUPS_CSPACE_K, 1);
  h.NumCopies = copies;
  h.MediaPosition = 0;
  h.cupsMediaType = 3;
  return h;
}

// The site's device-login key and initial vector, written into the test build's system settings
// file for this program (there is no built-in key), and the file restored afterwards.
constexpr const char* kSiteDesKey = "4e6f72764b5d31a7";
// Both constants are 16 hex digits, the 8 bytes DES-CBC takes as its key and as its initial
// vector. The same strings go to the settings file and to the openssl command line, so filter and
// reference use one key.
constexpr const char* kSiteDesIv = "19c3a5e7072b4d6f";

// Replaces the system settings file with the two login lines for the whole test run. SetUp keeps
// the old contents, and TearDown puts them back or removes the file if there was none.
class SiteLoginKey : public ::testing::Environment {
 public:
  void SetUp() override {
    std::ifstream in(norvik::system_settings_path());
    // Whether the file could be opened decides in TearDown between restoring it and unlinking it.
    had_old_ = static_cast<bool>(in);
    // Reads the whole old file byte for byte, so it can be written back unchanged.
    if (had_old_) old_.assign(std::istreambuf_iterator<char>(in), {});
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before any test reads the settings.
    std::ofstream(norvik::system_settings_path(), std::ios::trunc)
        << "LoginDesKey=" << kSiteDesKey << "\nLoginDesIV=" << kSiteDesIv << "\n";
  }
  void TearDown() override {
    if (had_old_) std::ofstream(norvik::system_settings_path(), std::ios::trunc) << old_;
    else unlink(norvik::system_settings_path());
  }

 private:
  std::string old_;
  bool had_old_ = false;
};
// AddGlobalTestEnvironment takes ownership of the environment. Binding its result to a
// namespace-scope constant registers it during static initialisation, so SetUp runs before the
// first test and TearDown after the last.
const auto* const kSiteLoginKey = ::testing::AddGlobalTestEnvironment(new SiteLoginKey);

// DES-CBC ciphertext of `text` (zero padded) with OpenSSL's command-line tool, as a reference
// independent of the filter's code.
std::string des_reference(const std::string& text) {
  // Pads to whole 8-byte blocks and always adds at least one zero byte. "alice" (5) becomes 8
  // bytes, "s3cret-password" (15) becomes 16, and 40 bytes become 48, since 40 / 8 + 1 = 6 blocks.
  std::string padded = text;
  padded.resize((text.size() / 8 + 1) * 8, '\0');
  // mkstemp rewrites the X's in place and creates the file, so `path` afterwards names the real
  // file.
  char path[] = "/tmp/pcl-des-XXXXXX";
  int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, padded.data(), padded.size()), static_cast<ssize_t>(padded.size()));
  close(fd);
  // -nopad because the input is already padded here; the legacy provider is where OpenSSL 3 keeps
  // DES. od prints each byte as two lowercase hex digits, and tr removes spaces and newlines,
  // giving one continuous hex string.
  std::string command = std::string("openssl enc -des-cbc -provider legacy -provider default -nopad ") +
                        "-K " + kSiteDesKey + " -iv " + kSiteDesIv + " -in " + path + " | od -An -tx1 -v | tr -d ' \\n'";
  FILE* p = popen(command.c_str(), "r");
  std::string hex;
  // The loop reads every chunk of the pipe's output, so a string longer than the buffer is still
  // joined whole.
  char buffer[256];
  while (p && fgets(buffer, sizeof buffer, p)) hex += buffer;
  if (p) {
    // A non-zero status means openssl or the pipeline failed, even if some output was read.
    EXPECT_EQ(pclose(p), 0);
  }
  unlink(path);
  // An empty result is returned anyway. The failure is recorded here, and the comparisons that use
  // the value fail as well.
  if (hex.empty()) ADD_FAILURE() << "openssl could not encrypt the reference";
  return hex;
}

TEST(RawOption, ValuesWithEscapesAndLimits) {
  struct Case {
    const char* options;
    const char* key;
    size_t capacity;
    std::string expected;
  } cases[] = {
      {"JobName=Plain KmManagment=MG1", "JobName", 1024, "Plain"},
      {"copies=1 JobName=My\\ Report\\ 2 x=y", "JobName", 1024, "My Report 2"},
      {"JobName=a\\\\b", "JobName", 1024, "a\\b"},
      {"CustomJobName=Other", "JobName", 1024, ""},
      {"JobName", "JobName", 1024, ""},
      {"CaHr=-3 CaHueMaster=10", "CaHr", 256, "-3"},
      {"JobName=abcdef", "JobName", 4, "abc"},
      {"JobName=\xC3\xA9\xC3\xA9", "JobName", 4, "\xC3\xA9"},
  };
  for (const auto& c : cases) EXPECT_EQ(find_raw_option(c.options, c.key, c.capacity), c.expected) << c.options;
}

// colour_adjustment_pjl chooses by CaColorSpace: 0 is HSL, 1 is CB, anything else sends nothing. A
// finite non-zero CaHueMaster sends only KHUE, so Cast is dropped in the first case; a zero or
// non-finite master falls through to the per-colour hues, saturation and contrast. Zero, and
// values as small as 0.004, send no line while -0.006 does. Hue is held to -180..180 and the other
// values to -10..10, each printed with six decimals.
TEST(ColourAdjustment, ModesThresholdAndMasterHue) {
  struct Case {
    const char* options;
    std::string pjl;
    std::string note;
  } cases[] = {
      {"CaColorSpace=0 CaHueMaster=10 Cast=5", "@PJL SET KHUE=10.000000\n", "HSL detected"},
      {"CaColorSpace=0 CaHueMaster=0 CaHr=-3", "@PJL SET KHUER=-3.000000\n", "HSL detected"},
      {"CaColorSpace=0 CaHr=0.004 CaHy=-0.006 Cact=2.5",
       "@PJL SET KHUEY=-0.006000\n@PJL SET KCONTRAST=2.500000\n", "HSL detected"},
      {"CaColorSpace=1 CaHueMaster=10 CaCR=1 CaMG=0 CaYB=-2", "@PJL SET KRGBLEVELR=1.000000\n@PJL SET KRGBLEVELB=-2.000000\n",
       "CB detected"},
      {"CaHueMaster=10", "", "No color adjustment"},
      // Values beyond the panel's ranges are held at their ends; no number counts as 0.
      {"CaColorSpace=0 CaHueMaster=-500", "@PJL SET KHUE=-180.000000\n", "HSL detected"},
      {"CaColorSpace=0 CaHueMaster=nan Cast=25 Cact=-1e30",
       "@PJL SET KSATURATION=10.000000\n@PJL SET KCONTRAST=-10.000000\n", "HSL detected"},
      {"CaColorSpace=1 CaYB=10.5", "@PJL SET KRGBLEVELB=10.000000\n", "CB detected"},
      {"CaColorSpace=2 CaCR=1", "", "No color adjustment"},
      // Values that are no finite numbers are dropped; the others go out, held to their range.
      {"CaColorSpace=0 CaHr=1e400 CaHy=nan CaHg=-inf CaHc=2000 Cast=4",
       "@PJL SET KHUEC=10.000000\n@PJL SET KSATURATION=4.000000\n", "HSL detected"},
      {"CaColorSpace=0 CaHueMaster=1e400 CaHr=3", "@PJL SET KHUER=3.000000\n", "HSL detected"},
      {"CaColorSpace=1 CaCR=-1e39 CaMG=1000", "@PJL SET KRGBLEVELR=-10.000000\n@PJL SET KRGBLEVELG=10.000000\n",
       "CB detected"},
  };
  for (const auto& c : cases) {
    std::string note;
    // The note is checked separately because it is set even when no PJL line is produced.
    EXPECT_EQ(colour_adjustment_pjl(c.options, &note), c.pjl) << c.options;
    EXPECT_EQ(note, c.note) << c.options;
  }
}

// cut_job_name keeps at most 77 bytes, or 64 bytes plus a space and the date. A UTF-8 character
// that crosses the cut is dropped whole: 76 'a' plus é puts é on bytes 77 and 78, so only the 76
// 'a' remain.
TEST(JobName, CutToTheLineOnCharacterBoundaries) {
  const std::string date = "261213 101500";
  const std::string e_acute = "\xC3\xA9";
  struct Case {
    std::string name;
    std::string date;
    std::string expected;
  } cases[] = {
      {"Short", "", "Short"},
      // The same lengths as the PDF filter's JOB NAME: 77 bytes, 64 with the date.
      {std::string(100, 'a'), "", std::string(77, 'a')},
      {std::string(100, 'a'), date, std::string(64, 'a') + " " + date},
      {std::string(77, 'a'), "", std::string(77, 'a')},
      {std::string(78, 'a'), "", std::string(77, 'a')},
      // A two-byte character across the cut is left out whole.
      {std::string(77, 'a') + e_acute + "b", "", std::string(77, 'a')},
      {std::string(64, 'a') + e_acute + "tail", date, std::string(64, 'a') + " " + date},
      {std::string(76, 'a') + e_acute + "b", "", std::string(76, 'a')},
      // The byte past the limit continues a character: one byte more may stay.
      {std::string(77, 'a') + "\xE2\x82\xAC", "", std::string(77, 'a')},
      {std::string(75, 'a') + e_acute + "\xE2\x82\xAC", "", std::string(75, 'a') + e_acute},
  };
  for (const auto& c : cases) {
    std::string cut = cut_job_name(c.name, c.date);
    EXPECT_EQ(cut, c.expected) << c.name;
    // The longest expected result is 64 + 1 + 13 = 78 bytes with the date. The bound of 79 leaves
    // the one extra byte the existing comment allows.
    EXPECT_LE(cut.size(), 79u);
  }
}

// The raw JobName option wins, with its escapes undone. "off" passes on to CustomJobName from the
// configuration, and without either the job title is used.
TEST(JobName, SourceOrder) {
  EXPECT_EQ(job_name_source(make_job("JobName=Raw\\ name", "Title", "CustomJobName=Custom\n")), "Raw name");
  EXPECT_EQ(job_name_source(make_job("JobName=off", "Title", "CustomJobName=Custom\n")), "Custom");
  EXPECT_EQ(job_name_source(make_job("JobName=off", "Title")), "Title");
  EXPECT_EQ(job_name_source(make_job("", "Title")), "Title");
}

// The "MG" and "Custom." prefixes are stripped and bare digits kept. An option of Default gives no
// code even when the configuration holds 555, so the option is read before the configuration,
// which is used only when the option is absent.
TEST(JobManagerCode, PrefixesConfigurationAndDefault) {
  struct Case {
    const char* options;
    const char* config;
    std::optional<std::string> code;
  } cases[] = {
      {"KmManagment=MGABC", "", "ABC"},
      {"KmManagment=Custom.77", "", "77"},
      {"KmManagment=123", "", "123"},
      {"KmManagment=Default", "KmManagment=555\n", std::nullopt},
      {"", "KmManagment=555\n", "555"},
      {"", "KmManagment=Default\n", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(job_manager_code(make_job(c.options, "t", c.config)), c.code) << c.options << c.config;
}

// The whole header is compared as exact bytes, including which lines end in CR LF and which in LF
// alone. Three copies become QTY=3, a single plane gives BITSPERPIXEL=1 and MONO, DuplexNoTumble
// gives LONGEDGE, and PrivatePrint with an access code follows HOLD=OFF with HOLD=ON, PRIVATE and
// the quoted key.
TEST(JobHeader, WholeHeaderInTheDevicesOrder) {
  PclJob job = make_job("JobName=Quarterly KmManagment=MG42 Duplex=DuplexNoTumble Coll=True KCCollate1=PrivatePrint "
                        "AccessCodeValue=1234 CaColorSpace=1 CaCR=2",
                        "t");
  std::string note;
  // Arguments after the page header are the plane count, the date text and where to store the
  // colour note. The short name appears without the date.
  std::string header = build_job_header(job, first_page(3), 1, "261213 101500", &note);
  EXPECT_EQ(header,
            "!R!SEM6;EXIT;\033%-12345X@PJL COMMENT Version 1.0\r\n"
            "@PJL JOB NAME=\"Quarterly\"\n"
            "@PJL SET KJOBMANAGERCODE=42\r\n"
            "@PJL SET DOREZUVA=OFF\r\n"
            "@PJL SET KRGBLEVELR=2.000000\n"
            "@PJL SET BITSPERPIXEL=1\r\n"
            "@PJL SET KCOLORMODE=MONO\r\n@PJL SET KCOLORPRODUCT=PRNSET\r\n"
            "@PJL SET DUPLEX=ON\r\n@PJL SET BINDING=LONGEDGE\r\n"
            "@PJL SET QTY=3\n@PJL SET HOLD=OFF\n"
            "@PJL SET HOLD=ON\r\n@PJL SET HOLDTYPE=PRIVATE\r\n@PJL SET HOLDKEY=\"1234\"\r\n"
            "@PJL SET USERNAME=\"alice\"\n"
            "@PJL SET RESOLUTION=600\r\n@PJL ENTER LANGUAGE=PCL\r\n\033E"
            "!R!PSRC100;EXIT;!R!MTYP3;EXIT;");
  EXPECT_EQ(note, "CB detected");
  // build_job_header stores the duplex decision and the final job name in the job. The trailer
  // reads job_name, so it has to be built after the header.
  EXPECT_TRUE(job.duplex);
  EXPECT_EQ(job.job_name, "Quarterly");
  EXPECT_EQ(build_job_trailer(job), "\033%-12345X@PJL EOJ NAME=\"Quarterly\"\r\n@PJL RDYMSG DISPLAY=\"\"\r\n\033%-12345X");
}

// present and absent are substrings looked for anywhere in the header. Three planes give
// KCOLORMODE=COLOR, and a mono device drops both colour lines. A booklet forces DUPLEX=ON with
// SHORTEDGE only when sfp is set; without it BKLT1 is still sent but duplex stays off.
// ManagementCodeValue=99 and MG1 both go out, the MG1 code first. A backslash-quote or a bare
// quote is removed from the value, so "4\"2" becomes 42.
TEST(JobHeader, DuplexBookletAndDeviceFlags) {
  struct Case {
    const char* options;
    bool sfp, mono;
    int planes;
    std::vector<std::string> present, absent;
    bool duplex;
  } cases[] = {
      {"Duplex=None", false, false, 3, {"@PJL SET DUPLEX=OFF\r\n", "KCOLORMODE=COLOR\r\n"}, {"BINDING"}, false},
      {"", false, false, 1, {"@PJL SET DUPLEX=OFF\r\n"}, {"BINDING"}, false},
      {"Duplex=DuplexTumble", false, true, 3, {"DUPLEX=ON\r\n@PJL SET BINDING=SHORTEDGE\r\n"}, {"KCOLORMODE", "KCOLORPRODUCT"}, true},
      {"KCBooklet=Left Duplex=None", true, false, 1, {"DUPLEX=ON\r\n@PJL SET BINDING=SHORTEDGE\r\n", "!R!BKLT1;EXIT;"}, {"OTRY3"}, true},
      {"KCBooklet=Left Duplex=None", false, false, 1, {"DUPLEX=OFF", "!R!BKLT1;EXIT;"}, {"JOBT"}, false},
      {"KCFeedingEdge=ShortEdge Colorreprod=Vivid", false, false, 3, {"@PJL SET KFEEDEDGE=SHORTEDGE\r\n", "KCOLORPRODUCT=Vivid\r\n"}, {}, false},
      {"ManagementCodeValue=Default", false, false, 1, {}, {"KJOBMANAGERCODE"}, false},
      {"ManagementCodeValue=99 KmManagment=MG1", false, false, 1, {"KJOBMANAGERCODE=1\r\n@PJL SET DOREZUVA", "KJOBMANAGERCODE=99\r\n"}, {}, false},
      // DorEzuva follows Ecop, as the Imaging page writes it; KCDorezuva is no key of the panel.
      {"Ecop=On", false, false, 1, {"@PJL SET DOREZUVA=ON\r\n"}, {}, false},
      {"Ecop=Level3", false, false, 1, {"@PJL SET DOREZUVA=ON\r\n"}, {}, false},
      {"Ecop=Off", false, false, 1, {"@PJL SET DOREZUVA=OFF\r\n"}, {}, false},
      {"Ecop=None", false, false, 1, {"@PJL SET DOREZUVA=OFF\r\n"}, {}, false},
      {"KCDorezuva=ON", false, false, 1, {"@PJL SET DOREZUVA=OFF\r\n"}, {}, false},
      {"Crep=VIVID", false, false, 3, {"@PJL SET KCOLORPRODUCT=VIVID\r\n"}, {}, false},
      {"KmManagment=Default", false, false, 1, {}, {"KJOBMANAGERCODE"}, false},
      // A quote in an unquoted value would open a PJL string over the following commands.
      {"Colorreprod=Vi\\\"vid KmManagment=MG4\"2", false, false, 3, {"KJOBMANAGERCODE=42\r\n", "KCOLORPRODUCT=Vivid\r\n"}, {"4\"2", "i\"v"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    PclJob job = make_job(c.options);
    job.sfp = c.sfp;
    job.mono_device = c.mono;
    // An empty date and a null note pointer are accepted here.
    std::string header = build_job_header(job, first_page(), c.planes, "", nullptr);
    for (const auto& p : c.present) EXPECT_NE(header.find(p), std::string::npos) << p << "\n" << header;
    for (const auto& a : c.absent) EXPECT_EQ(header.find(a), std::string::npos) << a << "\n" << header;
    EXPECT_EQ(job.duplex, c.duplex);
  }
}

// block is everything after the media type command, so it checks the exact end of the header.
// Front, Rear and CenterStaple map to STPL1, 2 and 3. With sfp the block is opened by OTRY3
// (booklet excepted) and JOBT and closed by JOBS0,2,2,0, and the trailer then starts with JOBT.
TEST(JobHeader, FinishingBlockAndTrailer) {
  struct Case {
    const char* options;
    bool sfp;
    std::string block;
  } cases[] = {
      {"Stpl=Front Pnch=2Hole", true, "!R!OTRY3;EXIT;!R!JOBT;EXIT;!R!STPL1;EXIT;!R!PNCH2;EXIT;!R!JOBS0,2,2,0;EXIT;"},
      {"Stpl=Rear Pnch=3Hole", false, "!R!STPL2;EXIT;!R!PNCH1;EXIT;"},
      {"Stpl=CenterStaple Scnt=Each5", false, "!R!STPL3;EXIT;!R!STPC5;EXIT;"},
      {"FldA=Trifold FldB=FPInside FldC=LEFTR FldD=FLD2 BFpS=FLD5", false,
       "!R!BLFD1;EXIT;!R!BLIO0;EXIT;!R!BLLR R;EXIT;!R!SBLC2;EXIT;!R!SBLC5;EXIT;"},
      {"KCBooklet=Right Stpl=BookletStitch", true, "!R!JOBT;EXIT;!R!BKLT2;EXIT;!R!FOLD1;EXIT;!R!JOBS0,2,2,0;EXIT;"},
      {"Pnch=4Hole Pnch=2HoleEUR", false, "!R!PNCH1;EXIT;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    PclJob job = make_job(c.options);
    job.sfp = c.sfp;
    std::string header = build_job_header(job, first_page(2), 1, "", nullptr);
    const std::string tail = "!R!PSRC100;EXIT;!R!MTYP3;EXIT;";
    ASSERT_NE(header.find(tail), std::string::npos);
    EXPECT_EQ(header.substr(header.find(tail) + tail.size()), c.block);
    EXPECT_EQ(build_job_trailer(job).rfind("!R!JOBT;EXIT;", 0) == 0, c.sfp);
  }
  // No finishing option and no booklet: no block, no job end command.
  PclJob plain = make_job("Duplex=None");
  plain.sfp = true;
  std::string header = build_job_header(plain, first_page(), 1, "", nullptr);
  // 30 is the length of "!R!PSRC100;EXIT;" (16) plus "!R!MTYP3;EXIT;" (14), so the header ends
  // right at the media type.
  EXPECT_EQ(header.substr(header.size() - 30), "!R!PSRC100;EXIT;!R!MTYP3;EXIT;");
  // Without a block the trailer starts with the UEL escape even though sfp is set.
  EXPECT_EQ(build_job_trailer(plain).rfind("\033%-12345X", 0), 0u);
}

// With Ledgerline enabled, the login lines come straight after the COMMENT line, and the policy's
// password token becomes KLOGINPWD. Quotes, CR and LF are removed from the user name, so
// "bob\"\r\n@PJL" becomes bob@PJL, and semicolons are removed from the server. After the reset,
// one CMNT line each describes colour, binding, booklet, staple, punch, paper and media type.
TEST(JobHeader, LedgerlineLinesAndComments) {
  PclJob job = make_job("ColorModel=RGB Duplex=DuplexTumble KCBooklet=Right Stpl=Front Pnch=2HoleEUR PageSize=a4 MediaType=Plain");
  LedgerlineSettings settings;
  settings.enabled = true;
  settings.server = "print.example;EXIT;";
  settings.username = "bob\"\r\n@PJL";
  LedgerlinePolicy policy;
  policy.password_token = "tok";
  job.ledgerline = settings;
  // job.policy keeps the address of the local policy, which must still be alive when the header is
  // built.
  job.policy = &policy;
  std::string header = build_job_header(job, first_page(), 3, "", nullptr);
  EXPECT_NE(header.find("COMMENT Version 1.0\r\n@PJL SET KLOGINID=\"bob@PJL\"\n@PJL SET KLOGINPWD=\"tok\"\n@PJL JOB NAME="),
            std::string::npos)
      << header;
  EXPECT_NE(header.find("\033E!R! CMNT Knpm=print.exampleEXIT; EXIT;!R! CMNT Colormode=FULL_COLOR; EXIT;"
                        "!R! CMNT Binding=TOP; EXIT;!R! CMNT Booklet=RIGHT_EDGE; EXIT;!R! CMNT Staple=UPPER_LEFT; EXIT;"
                        "!R! CMNT Punch=TWO; EXIT;!R! CMNT Paper=A4; EXIT;!R! CMNT MediaType=PLAIN; EXIT;!R!PSRC100;"),
            std::string::npos)
      << header;
}

// Login options carry hex DES-CBC ciphertext under the site key and are decrypted without their
// zero padding. Stored configuration values are emitted first; the job's name then follows as a
// second KLOGINID, and an empty job password adds no line. Bad hex, odd length, a partial block or
// more than kMaxLoginCiphertext bytes (2 * (max + 8) hex digits is 8 bytes over) drop every login
// line.
TEST(JobHeader, DeviceLoginsFromConfigurationAndJob) {
  const std::string name_hex = des_reference("alice");
  const std::string password_hex = des_reference("s3cret-password");
  auto stored_name = encrypt_stored_value("stored-id");
  auto stored_pass = encrypt_stored_value("stored-pw");
  ASSERT_TRUE(stored_name && stored_pass);
  const std::string config = "UserLoginName=" + *stored_name + "\nUserLoginPass=" + *stored_pass + "\n";

  struct Case {
    std::string options;
    std::string config;
    std::string logins;  // the KLOGIN lines of the header, in order
  } cases[] = {
      {"KmUserLoginIDValue=" + name_hex + " KmUserLoginPasswordValue=" + password_hex, "",
       "@PJL SET KLOGINID=\"alice\"\r\n@PJL SET KLOGINPWD=\"s3cret-password\"\r\n"},
      {"KmUserLoginIDValue=" + name_hex, "", "@PJL SET KLOGINID=\"alice\"\r\n@PJL SET KLOGINPWD=\"\"\r\n"},
      // An empty password from the job never replaces the stored one.
      {"KmUserLoginIDValue=" + name_hex, config,
       "@PJL SET KLOGINID=\"stored-id\"\r\n@PJL SET KLOGINPWD=\"stored-pw\"\r\n@PJL SET KLOGINID=\"alice\"\r\n"},
      {"", config, "@PJL SET KLOGINID=\"stored-id\"\r\n@PJL SET KLOGINPWD=\"stored-pw\"\r\n"},
      // Not hex, odd length, not whole blocks, too long: nothing at all, not even the empty
      // password.
      {"KmUserLoginIDValue=zz" + name_hex.substr(2), "", ""},
      {"KmUserLoginIDValue=" + name_hex.substr(1), "", ""},
      {"KmUserLoginIDValue=" + name_hex.substr(0, 8), "", ""},
      {"KmUserLoginIDValue=" + std::string(2 * (kMaxLoginCiphertext + 8), 'a'), "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    PclJob job = make_job(c.options, "t", c.config);
    std::string header = build_job_header(job, first_page(), 1, "", nullptr);
    std::string logins;
    // Takes each KLOGIN line up to and including its '\n', in header order, so both the count and
    // the line endings are compared.
    for (size_t at = header.find("@PJL SET KLOGIN"); at != std::string::npos; at = header.find("@PJL SET KLOGIN", at + 1))
      logins += header.substr(at, header.find('\n', at) + 1 - at);
    EXPECT_EQ(logins, c.logins);
  }
  // Forty bytes encrypt to six blocks (48 bytes), which checks decryption across several blocks
  // and removal of the whole zero tail.
  EXPECT_EQ(decrypt_login_option(des_reference(std::string(40, 'x'))), std::string(40, 'x'));
}

// paper_command takes length and width in points, with the length as the long side; 595 x 842
// matches nothing. A known size is accepted within 2 points, so 841 and 1226 x 790 still match
// while 845 does not. Landscape changes only the frame in the final escape sequence.
TEST(PaperTable, KnownSizesAndCustomSizes) {
  struct Case {
    unsigned length, width;
    bool landscape;
    std::optional<std::string> command;
  } cases[] = {
      {842, 595, false, "!R!spsz8;stm0;exit;\033*p0x0Y\033*c0t5616x8182Y"},
      {842, 595, true, "!R!spsz8;stm0;exit;\033*p0x0Y\033*c0t8138x5717Y"},
      {792, 612, false, "!R!spsz6;stm0;exit;\033*p0x0Y\033*c0t5765x7680Y"},
      {639, 279, true, "!R!spsz16;stm0;exit;\033*p0x0Y\033*c0t6110.40x2510.40Y"},
      {1224, 792, false, "!R!spsz12;stm0;exit;\033*p0x0Y\033*c0t7560x12000Y"},
      {421, 297, false, "!R!spsz14;stm0;exit;\033*p0x0Y\033*c0t2616x3979Y"},
      // Sizes as the models and CUPS round them: A5 420 x 595, A6 297 x 420, A4 595 x 841.
      {595, 420, false, "!R!spsz13;stm0;exit;\033*p0x0Y\033*c0t3835x5736Y"},
      {420, 297, false, "!R!spsz14;stm0;exit;\033*p0x0Y\033*c0t2616x3979Y"},
      {420, 297, true, "!R!spsz14;stm0;exit;\033*p0x0Y\033*c0t3907x2736Y"},
      {841, 595, false, "!R!spsz8;stm0;exit;\033*p0x0Y\033*c0t5616x8182Y"},
      {1226, 790, false, "!R!spsz12;stm0;exit;\033*p0x0Y\033*c0t7560x12000Y"},
      // Three points off is no longer the size.
      {935, 597, false, "!R!spsz51;stm0;exit;\033*p0x0Y\033*c0t5668x9072Y"},
      {845, 595, false, std::nullopt},
      {595, 842, false, std::nullopt},
      {800, 600, false, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(paper_command(c.length, c.width, c.landscape), c.command) << c.length << "x" << c.width;
}

// Each axis is raster pixels over its own dpi plus the two margins over 72. For 4800 at 600 dpi
// with 18 + 18 pt: 8 + 0.5 = 8.50. In the uneven case the first and third margins go to the width
// (600/100 + 72/72 = 7.00) and the second and fourth to the height (600/200 + 36/72 = 3.50). A
// 90-degree orientation swaps the two numbers.
TEST(PaperTable, CustomSizeIsTheSheet) {
  // The printable raster plus the printer's margins; each axis over its own resolution.
  const PaperMargins quarter_inch{18, 18, 18, 18}, models{12, 12, 12, 12}, uneven{0, 36, 72, 0};
  struct Case {
    const char* name;
    unsigned width, height, x_dpi, y_dpi, page_w, page_l;
    std::optional<PaperMargins> margins;
    cups_orient_t orientation;
    const char* command;
  } cases[] = {
      {"600 x 800 pt at 600 dpi, quarter-inch margins", 4800, 6400, 600, 600, 600, 800, quarter_inch, CUPS_ORIENT_0,
       "!R! SCSZ 8.50, 11.17, I;EXIT;!R!PSRC100;SPSZ19;STM0;EXIT;"},
      {"the same turned", 4800, 6400, 600, 600, 600, 800, quarter_inch, CUPS_ORIENT_90,
       "!R! SCSZ 11.17, 8.50, I;EXIT;!R!PSRC100;SPSZ19;STM0;EXIT;"},
      {"400 x 600 pt on a model", 3134, 4800, 600, 600, 400, 600, models, CUPS_ORIENT_0,
       "!R! SCSZ 5.56, 8.33, I;EXIT;!R!PSRC100;SPSZ19;STM0;EXIT;"},
      {"600 x 300 dpi", 3134, 2400, 600, 300, 400, 600, models, CUPS_ORIENT_0,
       "!R! SCSZ 5.56, 8.33, I;EXIT;!R!PSRC100;SPSZ19;STM0;EXIT;"},
      {"uneven margins", 600, 600, 100, 200, 0, 0, uneven, CUPS_ORIENT_0,
       "!R! SCSZ 7.00, 3.50, I;EXIT;!R!PSRC100;SPSZ19;STM0;EXIT;"},
      {"no PPD: the header's size", 3134, 4800, 600, 600, 400, 600, std::nullopt, CUPS_ORIENT_0,
       "!R! SCSZ 5.56, 8.33, I;EXIT;!R!PSRC100;SPSZ19;STM0;EXIT;"},
      {"no PPD and no size: the raster", 4800, 6400, 600, 600, 0, 0, std::nullopt, CUPS_ORIENT_0,
       "!R! SCSZ 8.00, 10.67, I;EXIT;!R!PSRC100;SPSZ19;STM0;EXIT;"},
  };
  for (const auto& c : cases) {
    // The last argument sets the horizontal resolution; the vertical one is set separately on the
    // next line, to test unequal axes.
    auto h = pcltest::RasterStream::header(c.width, c.height, CUPS_CSPACE_K, 1, 1, c.x_dpi);
    h.HWResolution[1] = c.y_dpi;
    h.PageSize[0] = c.page_w;
    h.PageSize[1] = c.page_l;
    h.Orientation = c.orientation;
    EXPECT_EQ(custom_size_command(h, c.margins), c.command) << c.name;
  }
}

// The page number matters: only page 1 starts with the copies command, here 4 from NumCopies. The
// top margin of 120 decipoints appears as \033&a120V, and method 2 of the mono layout as \033*b2M.
// The colour layout sends its plane setup in place of a compression command.
TEST(PageSetup, CommandsCopiesOrientationAndColour) {
  PclJob job = make_job("");
  job.has_top_margin = true;
  job.top_margin_decipoints = 120;
  auto h = pcltest::RasterStream::header(4800, 6400, CUPS_CSPACE_K, 1);
  h.NumCopies = 4;
  PageLayout mono;
  mono.method = 2;
  EXPECT_EQ(build_page_setup(job, h, mono, 1),
            "\033&l4X\033&l6D\033&k12H\033&l0O!R!spsz8;stm0;exit;\033*p0x0Y\033*c0t5616x8182Y"
            "\033&l0E\033&a0L\033*t600R\033*r4800S\033*r6400T\033&a0H\033&a120V\033*r1A\033*b2M");
  PageLayout colour;
  colour.kind = RowKind::Colour;
  colour.planes = 3;
  job.has_top_margin = false;
  EXPECT_EQ(build_page_setup(job, h, colour, 2),
            std::string("\033&l6D\033&k12H\033&l0O!R!spsz8;stm0;exit;\033*p0x0Y\033*c0t5616x8182Y"
                        "\033&l0E\033&a0L\033*t600R\033*r4800S\033*r6400T\033&a0H\033&a0V\033*l0R\033*v6W") +
                std::string("\x00\x03\x00\x08\x08\x08", 6) + "\033*o3W" + std::string("\x06\x04\x00", 3) + "\033*t3J\033*r1A");

  // Without rotate, the header orientation is sent as is. With rotate, two is added modulo four: 3
  // gives (3 + 2) % 4 = 1. Orientation 7 sends no orientation command at all.
  struct Turn {
    bool rotate;
    unsigned orientation;
    std::string command;
  } turns[] = {{false, 1, "\033&l1O"}, {true, 0, "\033&l2O"}, {true, 1, "\033&l3O"},
               {true, 2, "\033&l0O"},  {true, 3, "\033&l1O"}, {true, 7, ""}};
  for (const auto& t : turns) {
    job.rotate = t.rotate;
    h.Orientation = static_cast<cups_orient_t>(t.orientation);
    std::string setup = build_page_setup(job, h, mono, 2);
    // Skips the fixed start of a later page, which has no copies command, to reach where the
    // orientation command would be.
    std::string after = setup.substr(std::string("\033&l6D\033&k12H").size());
    EXPECT_EQ(after.substr(0, t.command.size()), t.command) << t.rotate << t.orientation;
    if (t.command.empty()) {
      // With no orientation command, the first \033&l after the start must be the \033&l0E that
      // follows the paper command.
      EXPECT_EQ(after.find("\033&l"), after.find("\033&l0E"));
    }
  }
  job.rotate = false;
  h.Orientation = CUPS_ORIENT_0;
  job.collate = true;
  // With collate set, page 1 asks for a single copy even though NumCopies is 4.
  EXPECT_EQ(build_page_setup(job, h, mono, 1).substr(0, 5), "\033&l1X");
}

// A bare Rotate key, On or true sets the flag. NoRotate is a different key and leaves it off.
TEST(PageSetup, RotateFlagFromTheParsedOption) {
  struct Case {
    const char* options;
    bool rotate;
  } cases[] = {{"Rotate=On", true}, {"Rotate=Off", false}, {"x=1 Rotate", true}, {"Rotate=true", true}, {"NoRotate=On", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(make_job(c.options).rotate, c.rotate) << c.options;
}

// In duplex, odd pages are fronts: only they carry the paper command, and they end with \033&a0G
// rather than a form feed. Even pages end with \f. Without duplex, every page gets the paper
// command and a form feed.
TEST(PageSetup, DuplexChoosesPaperOnFrontsAndTurnsTheSheet) {
  PclJob job = make_job("");
  auto h = pcltest::RasterStream::header(4800, 6400, CUPS_CSPACE_K, 1);
  PageLayout layout;
  struct Case {
    bool duplex;
    int page;
    bool paper;
    const char* end;
  } cases[] = {
      {true, 1, true, "\033*rC\033&a0G"}, {true, 2, false, "\033*rC\f"}, {true, 3, true, "\033*rC\033&a0G"},
      {true, 4, false, "\033*rC\f"},      {false, 1, true, "\033*rC\f"}, {false, 2, true, "\033*rC\f"},
  };
  for (const auto& c : cases) {
    job.duplex = c.duplex;
    EXPECT_EQ(build_page_setup(job, h, layout, c.page).find("spsz8") != std::string::npos, c.paper) << c.duplex << c.page;
    EXPECT_EQ(build_page_end(job, c.page), c.end) << c.duplex << c.page;
  }
}

}  // namespace
}  // namespace norvik::pcl
