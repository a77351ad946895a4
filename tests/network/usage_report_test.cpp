// The usage hits: parameter encoding and limits, the events of a report, batching.
#include <gtest/gtest.h>

#include "usage_report.h"

namespace norvik {
namespace {

// The shared prefix of a hit when no language is given, so it has no ul parameter, unlike the
// prefix built in the next tests.
const std::string kCommon = "v=1&aip=1&t=event&tid=UA-1&cid=c1d&an=Norvik%20Linux%20Printer%20Driver&av=5.0.0";

TEST(UsageHits, ParameterEncodingAndLimits) {
  struct Case {
    const char* name;
    std::string value;
    size_t limit;
    std::string expected;
  } cases[] = {
      {"unreserved stay", "Az09-_.~", 0, "&p=Az09-_.~"},
      {"blank and slash", "Norvik C400/PS", 0, "&p=Norvik%20C400%2FPS"},
      {"reserved bytes", "a&b=c+d%", 0, "&p=a%26b%3Dc%2Bd%25"},
      {"UTF-8 bytes upper-case hex", "\xc3\xa9", 0, "&p=%C3%A9"},
      {"cut below the limit", std::string(30, 'x'), 20, "&p=" + std::string(19, 'x')},
      {"value exactly one under the limit", std::string(19, 'x'), 20, "&p=" + std::string(19, 'x')},
      {"escape triple never split", std::string(17, 'x') + " y", 20, "&p=" + std::string(17, 'x')},
      {"triple that fits", std::string(16, 'x') + " y", 20, "&p=" + std::string(16, 'x') + "%20"},
      // A two-byte character (6 encoded characters) is kept or left out whole.
      {"UTF-8 sequence never split", std::string(10, 'x') + "\xc3\xa9" + "z", 20, "&p=" + std::string(10, 'x') + "%C3%A9z"},
      {"UTF-8 sequence left out whole", std::string(14, 'x') + "\xc3\xa9", 20, "&p=" + std::string(14, 'x')},
      {"broken UTF-8 byte by byte", std::string(15, 'x') + "\xc3" + "z", 20, "&p=" + std::string(15, 'x') + "%C3z"},
  };
  // A limit of 0 leaves the value whole; otherwise the encoded value stays under the limit. With
  // limit 20, seventeen x plus "%20" would reach 20, so the blank and all after it go, while
  // sixteen x plus "%20" make 19 and fit, and the y that follows would reach 20.
  for (const auto& c : cases) EXPECT_EQ(hit_parameter("p", c.value, c.limit), c.expected) << c.name;
}

TEST(UsageHits, EventsOfAReport) {
  UsageReport report;
  report.user = "kim";
  report.model = "Norvik C400/PS";
  report.duplex = 1;
  report.colour = 0;
  report.eco = 1;
  report.language = 0;
  report.staple = 0;
  report.punch = 1;
  report.accounting = 0;
  report.user_login = 1;
  // The events come in a fixed order: Driver, OS, then one Preferences event per known field. Each
  // value turns into its label, such as duplex 1 into TWOSIDEDLONGEDGE and colour 0 into COLOR,
  // and the language is encoded into ul, with ':' as %3A.
  auto hits = usage_hits(report, "UA-1", "c1d", "de_DE:en");
  const std::string common = "v=1&aip=1&t=event&tid=UA-1&cid=c1d&ul=de_DE%3Aen&an=Norvik%20Linux%20Printer%20Driver&av=5.0.0";
  const std::vector<std::string> expected = {
      common + "&ec=Print&ea=Driver&el=Norvik%20C400%2FPS",
      common + "&ec=Print&ea=OS&el=Linux%20-%20Unknown",
      common + "&ec=Print&ea=Preferences&el=Duplex%3ATWOSIDEDLONGEDGE",
      common + "&ec=Print&ea=Preferences&el=ColorMode%3ACOLOR",
      common + "&ec=Print&ea=Preferences&el=DorEzuva%3AON",
      common + "&ec=Print&ea=Preferences&el=PDL%3AVPDL",
      common + "&ec=Print&ea=Preferences&el=Staple%3AOFF",
      common + "&ec=Print&ea=Preferences&el=Punch%3AON",
      common + "&ec=Print&ea=Preferences&el=JobAccounting%3AOFF",
      common + "&ec=Print&ea=Preferences&el=UserLogin%3AON",
  };
  EXPECT_EQ(hits, expected);
}

// Fields with a value that has no label (duplex 3) or kUsageUnknown send no event at all, so only
// three hits remain. The 600-byte model is cut to 499 bytes, one under its limit.
TEST(UsageHits, UnknownFieldsLongLabelsAndNoLanguage) {
  UsageReport report;
  report.model = std::string(600, 'M');
  report.duplex = 3;      // not a listed value
  report.colour = kUsageUnknown;
  report.language = 2;
  auto hits = usage_hits(report, "UA-1", "c1d", nullptr);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0], kCommon + "&ec=Print&ea=Driver&el=" + std::string(499, 'M'));
  EXPECT_EQ(hits[1], kCommon + "&ec=Print&ea=OS&el=Linux%20-%20Unknown");
  EXPECT_EQ(hits[2], kCommon + "&ec=Print&ea=Preferences&el=PDL%3APDF");

  // A default report has every field unknown and an empty model, so only the Driver and OS events
  // remain.
  UsageReport unknown;  // every field unknown: two events
  EXPECT_EQ(usage_hits(unknown, "UA-1", "c1d", nullptr).size(), 2u);
  // An empty model sends the Driver event without a label.
  EXPECT_EQ(usage_hits(unknown, "UA-1", "c1d", nullptr)[0], kCommon + "&ec=Print&ea=Driver");
  // A language longer than its limit is cut to 19 characters.
  EXPECT_NE(usage_hits(unknown, "UA-1", "c1d", "abcdefghijklmnopqrstuvwxyz")[0].find("&ul=abcdefghijklmnopqrs&an="),
            std::string::npos);
}

// The whole encoded hit is checked against a size limit: with an 8000-byte tid every hit is
// dropped, while 7800 bytes still keeps both hits.
TEST(UsageHits, HitOverTheSizeLimitIsDropped) {
  UsageReport report;
  std::string tid(8000, 't');  // the tracking identifier has no limit of its own
  EXPECT_TRUE(usage_hits(report, tid, "c1d", nullptr).empty());
  EXPECT_EQ(usage_hits(report, std::string(7800, 't'), "c1d", nullptr).size(), 2u);
}

// Hits are joined with "\r\n" into batches of at most twenty, so 45 hits give batches of 20, 20
// and 5.
TEST(UsageBatches, SplitAtTwentyHitsAndAtTheByteLimit) {
  std::vector<std::string> small;
  for (int i = 0; i < 45; i++) small.push_back("hit" + std::to_string(i));
  auto batches = usage_batches(small);
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].substr(0, 11), "hit0\r\nhit1\r");
  EXPECT_EQ(batches[0].substr(batches[0].size() - 5), "hit19");
  EXPECT_EQ(batches[1].substr(0, 5), "hit20");
  EXPECT_EQ(batches[2], "hit40\r\nhit41\r\nhit42\r\nhit43\r\nhit44");

  // Hits of 5332 bytes: three need 3 * 5333 = 15999 bytes and fit; a fourth goes to the next batch.
  std::vector<std::string> big(4, std::string(5332, 'b'));
  batches = usage_batches(big);
  ASSERT_EQ(batches.size(), 2u);
  // Three hits plus two two-byte separators make 16000 bytes in the first batch.
  EXPECT_EQ(batches[0].size(), 3 * 5332 + 2 * 2u);
  EXPECT_EQ(batches[1], big[3]);
  // One byte more and only two fit.
  std::vector<std::string> bigger(3, std::string(5333, 'b'));
  // With 5333-byte hits, only two fit in a batch, so three hits need two batches; no hits give no
  // batches.
  EXPECT_EQ(usage_batches(bigger).size(), 2u);
  EXPECT_TRUE(usage_batches({}).empty());
}

}  // namespace
}  // namespace norvik
