// Filling the job record: unescaping, the document pre-scan, option collection, the user's
// configuration overrides and the watermark marker file.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "job_options.h"
#include "job_config.h"
#include "ps_test_support.h"

using namespace norvik;
using namespace norvik::ps;
using namespace norvik::ps::testing;

namespace {

// Reads a whole file into a string; a file that cannot be opened gives an empty string.
std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each escaping backslash is removed and the character after it kept as it is; a trailing lone
// backslash stays.
TEST(PsUnescape, RemovesEscapesAndKeepsTheCharacterAfterAnEscapedOne) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"plain", "plain"},
      {"a\\(b\\)", "a(b)"},
      {"\\(\\(", "(\\("},  // of two escaped characters in a row the second keeps its backslash
      {"x\\\\y", "x\\y"},
      {"end\\", "end\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(ps_unescape(c.in), c.out) << c.in;
}

// The capacity counts a terminating byte: "abcdefgh" with capacity 5 keeps "abcd". The "Custom."
// prefix is removed, an escaped space is kept as a space, and a missing key or a value starting
// with a space gives "".
TEST(RawWatermarkText, TakesTheKeysValueUpToAnUnescapedSpace) {
  struct Case {
    const char* options;
    size_t capacity;
    const char* text;
  } cases[] = {
      {"Wren=True Wtxt=Custom.Top\\ Secret Duplex=None", 64, "Top Secret"},
      {"Wtxt=Draft", 64, "Draft"},
      {"Wtxt= leading", 64, ""},
      {"Duplex=None", 64, ""},
      {"Wtxt=Custom.abcdefgh", 5, "abcd"},
      {"Wtxt=Draft Foo=Custom.Other", 64, "Draft"},  // a later option's custom text is not taken
  };
  for (const auto& c : cases) EXPECT_EQ(read_raw_watermark_text(c.options, "Wtxt", c.capacity), c.text) << c.options;
}

// One pre-scan case: expected page count and first page label, and the Duplex value expected after
// job options and document features are merged.
struct PrescanCase {
  const char* name;
  const char* options;
  std::string document;
  int page_count;
  int first_label;
  const char* duplex;  // Duplex in the extended list, or null
};

TEST(Prescan, ReadsFeaturesAndPageCountsOfTheSetupAndBeyond) {
  // The header's %%Pages: 9 never counts; only counts from the setup section onward do, so a
  // document with nothing later gives 0.
  const std::string head = "%!PS-Adobe-3.0\n%%Pages: 9\n%%EndComments\n";
  PrescanCase cases[] = {
      {"document feature fills a missing option", "",
       head + "%%BeginSetup\n%%BeginFeature: *Duplex DuplexTumble\n%%EndFeature\n%%EndSetup\n%%Page: 1 1\n%%Trailer\n%%Pages: 12\n%%EOF\n",
       12, 1, "DuplexTumble"},
      {"job option wins over the document", "Duplex=None",
       head + "%%BeginSetup\n%%BeginFeature: *Duplex DuplexTumble\n%%EndFeature\n%%EndSetup\n%%EOF\n", 0, 0, "None"},
      {"feature before the setup section is not seen", "",
       head + "%%BeginFeature: *Duplex DuplexTumble\n%%BeginSetup\n%%EndSetup\n%%Pages: (atend)\n%%EOF\n", 0, 0, nullptr},
      {"five digits at most", "", head + "%%BeginSetup\n%%Pages: 123456\n", 12345, 0, nullptr},
      {"label of the first ordinal", "", head + "%%BeginSetup\n%%Page: iv 1\n%%Page: 7 1\n%%Page: 8 2\n", 0, 7, nullptr},
      {"nothing after %%EOF counts", "", head + "%%BeginSetup\n%%EOF\n%%Pages: 4\n", 0, 0, nullptr},
      {"header count only gives 0", "", head + "%%BeginSetup\n%%EndSetup\n", 0, 0, nullptr},
      {"carriage return and line feed end DSC lines too", "",
       "%!PS-Adobe-3.0\r\n%%BeginSetup\r\n%%BeginFeature: *Duplex DuplexTumble\r\n%%EndFeature\r\n%%EndSetup\r\n"
       "%%Page: 3 1\r\n%%Trailer\r\n%%Pages: 12\r\n%%EOF\r\n%%Pages: 99\r\n",
       12, 3, "DuplexTumble"},
      {"a comment in a later piece of a long line is not a line", "",
       head + "%%BeginSetup\n" + std::string(9000, 'x') + "%%Pages: 7\n%%Pages: 4\n", 4, 0, nullptr},
  };
  // ps_prescan reads the document line by line; effective_options then fills missing options from
  // the document's features, while a job option already given wins.
  for (const auto& c : cases) {
    LineReader reader(c.document);
    PrescanResult r = ps_prescan(reader);
    OptionList options = effective_options(OptionList(c.options), r);
    EXPECT_EQ(r.page_count, c.page_count) << c.name;
    EXPECT_EQ(r.first_page_label, c.first_label) << c.name;
    const char* duplex = options.get("Duplex");
    EXPECT_EQ(duplex ? std::string(duplex) : "", c.duplex ? c.duplex : "") << c.name;
  }
}

TEST(CollectOptions, TableOfOptionEffects) {
  // The title is escaped, so an empty option string must give the unescaped title "a(b".
  JobArgs args{"P", "7", "nobody-here", "a\\(b", "1", ""};
  struct Case {
    const char* options;
    void (*check)(const PsJob&);
  } cases[] = {
      {"Duplex=DuplexTumble", [](const PsJob& j) { EXPECT_EQ(j.duplex_mode, 1); EXPECT_TRUE(j.duplex_on); }},
      {"Duplex=DuplexNoTumble", [](const PsJob& j) { EXPECT_EQ(j.duplex_mode, 2); EXPECT_TRUE(j.duplex_on); }},
      {"Duplex=Whatever", [](const PsJob& j) { EXPECT_EQ(j.duplex_mode, 0); EXPECT_FALSE(j.duplex_on); }},
      {"number-up=2 KmCoverModeValue=3 KmIntLvValue=1 Pins=On KmPageinsertValue=1",
       [](const PsJob& j) { EXPECT_EQ(j.cover_mode, 0); EXPECT_EQ(j.interleave, 0); EXPECT_EQ(j.insert_mode, -1); }},
      {"KmCoverModeValue=3", [](const PsJob& j) { EXPECT_EQ(j.cover_mode, 3); }},
      {"Pins=Off KmPageinsertValue=2 KmPageinsertNums=3", [](const PsJob& j) { EXPECT_EQ(j.insert_mode, -1); EXPECT_EQ(j.insert_pages, ""); }},
      {"Pins=On KmPageinsertValue=2 KmPageinsertNums=3,5", [](const PsJob& j) { EXPECT_EQ(j.insert_mode, 2); EXPECT_EQ(j.insert_pages, "3,5"); }},
      {"Pins=On KmPageinsertNums=4", [](const PsJob& j) { EXPECT_EQ(j.insert_mode, 0); EXPECT_EQ(j.insert_pages, "4"); }},
      {"com.apple.print.PrintSettings.PMLayoutRows..n.=2 com.apple.print.PrintSettings.PMLayoutColumns..n.=2 KmCoverModeValue=1",
       [](const PsJob& j) { EXPECT_EQ(j.number_up, 4); EXPECT_EQ(j.cover_mode, 0); }},
      {"ColorModel=CMYK Cabt=1.5 CaHueMaster=3.7 CaHr=0.25",
       [](const PsJob& j) { EXPECT_TRUE(j.colour); EXPECT_FLOAT_EQ(j.colour_brightness, 1.5f); EXPECT_FLOAT_EQ(j.hue_master, 3.0f); EXPECT_FLOAT_EQ(j.hue_red, 0.25f); }},
      {"ColorModel=Gray Malt=1.29 Mact=-2 CaHr=0.25",
       [](const PsJob& j) { EXPECT_FALSE(j.colour); EXPECT_EQ(j.mono_brightness, 12); EXPECT_EQ(j.mono_contrast, -20); EXPECT_FLOAT_EQ(j.hue_red, 0.0f); }},
      // Out of range: held at the end of the panel's range, never a blank page.
      {"ColorModel=Gray Malt=50 Mact=-1e9",
       [](const PsJob& j) { EXPECT_EQ(j.mono_brightness, 100); EXPECT_EQ(j.mono_contrast, -100); }},
      {"ColorModel=CMYK CaHueMaster=720 CaHr=-11 Cast=12.5 CaCR=-40 Cabt=10",
       [](const PsJob& j) {
         EXPECT_FLOAT_EQ(j.hue_master, 180.0f);
         EXPECT_FLOAT_EQ(j.hue_red, -10.0f);
         EXPECT_FLOAT_EQ(j.saturation, 10.0f);
         EXPECT_FLOAT_EQ(j.level_red, -10.0f);
         EXPECT_FLOAT_EQ(j.colour_brightness, 10.0f);
       }},
      // The rotate value comes from Rotate, the keyword the Finishing page writes (Rot is no key).
      {"Rot=7", [](const PsJob& j) { EXPECT_EQ(j.job.rotate_value, 0); }},
      // Numbers that are not finite count as absent.
      {"ColorModel=Gray Malt=1e400 Mact=-inf CaHr=5",
       [](const PsJob& j) { EXPECT_EQ(j.mono_brightness, 0); EXPECT_EQ(j.mono_contrast, 0); }},
      {"ColorModel=CMYK Cabt=nan CaHr=1e400 CaHy=-2000 CaHg=2.5",
       [](const PsJob& j) {
         EXPECT_EQ(j.colour_brightness, 0.0f);
         EXPECT_EQ(j.hue_red, 0.0f);
         EXPECT_EQ(j.hue_yellow, -10.0f);
         EXPECT_FLOAT_EQ(j.hue_green, 2.5f);
       }},
      {"Madj=true Rotate=7 AccessCodeValue=1 page-border=single",
       [](const PsJob& j) { EXPECT_TRUE(j.adjustment_on); EXPECT_EQ(j.job.rotate_value, 7); EXPECT_EQ(j.job.access_code_flag, 1); EXPECT_TRUE(j.page_border); }},
      {"com.apple.print.subTicket.page_format_ticket..d.com.apple.print.PageFormat.PMOrientation..n.=2",
       [](const PsJob& j) { EXPECT_EQ(j.orientation, 1); }},
      {"", [](const PsJob& j) {
         EXPECT_EQ(j.job.title, "a(b");
         EXPECT_EQ(j.orientation, 0);
         EXPECT_EQ(j.insert_switch, "Off");
         EXPECT_EQ(j.number_up, 1);
         EXPECT_FALSE(j.watermark_on);
       }},
  };
  for (const auto& c : cases) {
    // SCOPED_TRACE tags each failure with the option string under test.
    SCOPED_TRACE(c.options);
    OptionList options(c.options);
    // Each case's check runs on the job record collected from its options alone.
    c.check(ps_collect_options(options, args));
  }
}

TEST(UserConfig, OverridesApplyOnlyForALocalAccount) {
  ConfigFile config("OverridePrinter",
                    "KmCoverModeValue=3\nCustomJobName=Payroll \\(final\\)\nCustomAccountID=77\nCustomBox=5\n"
                    "fCaHr=1.25\nfCaHueMaster=-400\nfCaYB=99\nCustomWatermarkSet=Internal\n");
  JobArgs args{"OverridePrinter", "7", current_user(), "t", "1", "number-up=2 Wtxt=Custom.Top\\ Secret"};
  // setenv changes this process's environment, so AUTH_USERNAME stays set for the rest of the
  // tests in it.
  setenv("AUTH_USERNAME", args.user.c_str(), 1);  // the scheduler authenticated the job's user
  OptionList options(args.options);
  PsJob job = ps_collect_options(options, args);
  ASSERT_EQ(job.cover_mode, 0);  // number-up in the job options switches covers off ...
  // Overrides run after collection, so a configuration value replaces what the job options set,
  // including covers that number-up switched off.
  ps_apply_user_config(job, args, load_job_config(args, DebugRuns::Ignored));
  EXPECT_EQ(job.cover_mode, 3);  // ... the configuration file does not
  EXPECT_EQ(job.job.title, "Payroll (final)");
  EXPECT_EQ(job.job.accounting_flag, 1);
  EXPECT_EQ(job.job.access_code_flag, 1);
  EXPECT_FLOAT_EQ(job.hue_red, 1.25f);
  // -400 is held at -180 and 99 at 10, the same units and ranges as the plain option keys.
  EXPECT_FLOAT_EQ(job.hue_master, -180.0f);  // stored forms keep the plain keys' units and ranges
  EXPECT_FLOAT_EQ(job.level_blue, 10.0f);
  EXPECT_EQ(job.watermark_text, "Internal");

  JobArgs stranger = args;
  stranger.user = "no-such-user-xyz";
  // A user with no local account gets no overrides at all, and not even the custom watermark text
  // from the job options.
  PsJob other = ps_collect_options(options, stranger);
  ps_apply_user_config(other, stranger, load_job_config(stranger, DebugRuns::Ignored));
  EXPECT_EQ(other.cover_mode, 0);
  EXPECT_EQ(other.job.accounting_flag, 0);
  EXPECT_EQ(other.watermark_text, "");
}

TEST(UserConfig, BuiltInWatermarkNamesAreNoCustomText) {
  // Each built-in watermark name yields no custom text; only a value with the "Custom." prefix
  // does.
  for (const char* name : {"Confidential", "Original", "Copy", "DoNotPhotoCopy", "Draft", "Final", "Proof"}) {
    JobArgs args{"NoConfigPrinter", "7", current_user(), "t", "1", std::string("Wtxt=") + name};
    PsJob job;
    ps_apply_user_config(job, args, load_job_config(args, DebugRuns::Ignored));
    EXPECT_EQ(job.watermark_text, "") << name;
  }
  JobArgs args{"NoConfigPrinter", "7", current_user(), "t", "1", "Wtxt=Custom.Top\\ Secret"};
  PsJob job;
  ps_apply_user_config(job, args, load_job_config(args, DebugRuns::Ignored));
  EXPECT_EQ(job.watermark_text, "Top Secret");
}

TEST(WatermarkMarker, AnExistingMarkerSwitchesTheWatermarkOffOnceAndIsRemoved) {
  const std::string title = "marker-test-" + std::to_string(getpid());
  // The marker is /tmp/<job id>_<title>, here with the process id in the title so parallel runs do
  // not collide.
  const std::string marker = "/tmp/99_" + title;
  std::ofstream(marker) << "x";
  JobArgs args{"P", "99", "u", title, "1", "Wren=True"};
  OptionList options(args.options);
  // An existing marker switches the watermark off for this job and is deleted; the second
  // collection finds none, so the watermark is on again.
  EXPECT_FALSE(ps_collect_options(options, args).watermark_on);
  EXPECT_NE(access(marker.c_str(), F_OK), 0);
  EXPECT_TRUE(ps_collect_options(options, args).watermark_on);  // the marker is gone now
}

// Anyone can create files in /tmp: only a regular file of the filter's own account counts.
// Anything else leaves the watermark on and stays where it is.
TEST(WatermarkMarker, OnlyARegularFileOfTheFiltersOwnAccountCounts) {
  struct passwd* other = getpwnam("nobody");
  ASSERT_NE(other, nullptr) << "the test needs the account nobody";
  // Both a different account and the right to give files to it are needed; the asserts stop the
  // test otherwise.
  ASSERT_NE(other->pw_uid, geteuid());
  const std::string pid = std::to_string(getpid());
  const std::string target = "/tmp/marker-target-" + pid;
  std::ofstream(target) << "keep";

  struct Case {
    const char* name;
    std::function<void(const std::string&)> plant;
  };
  // Four kinds of planted entry; none of them may switch the watermark off or be removed.
  const Case cases[] = {
      {"file of another account",
       [&](const std::string& path) {
         std::ofstream(path) << "x";
         ASSERT_EQ(chown(path.c_str(), other->pw_uid, other->pw_gid), 0);
       }},
      {"link to a file of ours", [&](const std::string& path) { ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0); }},
      {"FIFO", [&](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"directory", [&](const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string title = "planted-" + pid;
    const std::string path = "/tmp/98_" + title;
    c.plant(path);
    JobArgs args{"P", "98", "u", title, "1", "Wren=True"};
    OptionList options(args.options);
    EXPECT_TRUE(ps_collect_options(options, args).watermark_on);
    struct stat st;
    // lstat checks the entry itself, so a planted link is found even when its target is left
    // alone.
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << "the planted entry was removed";
    // Cleanup tries the entry as a directory first and otherwise unlinks it.
    if (rmdir(path.c_str()) != 0) unlink(path.c_str());
  }
  // The link's target must be untouched, so the filter neither wrote it nor removed it through the
  // link.
  EXPECT_EQ(read_text(target), "keep");
  unlink(target.c_str());

  // A title with "/" builds no path.
  const std::string dir = "/tmp/99_d" + pid, victim = "/tmp/victim" + pid;
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  std::ofstream(victim) << "keep";
  // With "/" and ".." the title would lead from the directory to the victim file; the filter
  // builds no path from it, so the watermark stays on and the victim stays.
  JobArgs escaping{"P", "99", "u", "d" + pid + "/../victim" + pid, "1", "Wren=True"};
  OptionList options(escaping.options);
  EXPECT_TRUE(ps_collect_options(options, escaping).watermark_on);
  EXPECT_EQ(access(victim.c_str(), F_OK), 0);
  unlink(victim.c_str());
  rmdir(dir.c_str());
}

}  // namespace
