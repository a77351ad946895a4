// The option model built from test PPDs: which options exist, their priorities, and which
// choices the pair and three-entry constraints block once other choices are marked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "PpdReader.h"
#include "kOptionSet.h"

namespace {

// The fixture directory comes from the PANEL_FIXTURES macro, which must expand to a string
// literal. Every fixture path below is this directory plus "/" and a relative name, so names such
// as "../option_model_test.cpp" step outside it.
const QString kFixtures = QStringLiteral(PANEL_FIXTURES);

// Returns null instead of a partly filled set when loadOptionSetFromFile reports failure, so every
// caller can ASSERT_TRUE on the pointer before using it.
std::unique_ptr<kOptionSet> load(const QString& name) {
  auto set = std::make_unique<kOptionSet>();
  if (!loadOptionSetFromFile(kFixtures + "/" + name, *set)) return nullptr;
  return set;
}

// Yields nullptr when either the option keyword or the choice name is unknown. The tests assert on
// that result so that a misspelled pair is reported by name.
kChoice* choice(const kOptionSet& set, const QString& keyword, const QString& name) {
  kOption* o = set.findOption(keyword);
  return o ? o->findChoice(name) : nullptr;
}

// Turns a choice's pair conflicts into "keyword choice" strings, for example "MediaType Labels"
// for cHole True. A null choice gives an empty list.
QStringList conflictNames(kChoice* c) {
  QStringList names;
  if (c)
    for (const kChoiceRef& pair : c->conflicts()) names << pair.option->keyword() + " " + pair.choice->name();
  // Sorting makes the comparisons independent of the order in which conflicts were recorded, so
  // the four QLVDuplex On entries can be compared with one alphabetical list.
  names.sort();
  return names;
}

// Marked choices, then whether one choice ends up blocked. Every case starts from a set with
// all blocking withdrawn and nothing but the listed choices marked, as a full reload does.
struct BlockCase {
  // Label streamed only when the expectation fails, to tell apart instances that share one test
  // body.
  const char* what;
  // Keyword and choice pairs, marked in the listed order. Some cases differ only in this order.
  std::vector<std::pair<const char*, const char*>> marks;
  const char* keyword;
  const char* choice;
  bool blocked;
};

// Empty parameterized fixture: each BlockCase value runs the test body below as a separate
// instance.
class Blocking : public ::testing::TestWithParam<BlockCase> {};

TEST_P(Blocking, FollowsConstraintsAndPriorities) {
  const BlockCase& c = GetParam();
  auto set = load("panel-c500-ps.ppd");
  ASSERT_TRUE(set);
  // releaseAll withdraws blocks but keeps marks, as the marking test further down shows. Clearing
  // each option's mark with markChoice(nullptr) is therefore also needed to start from nothing
  // marked.
  set->releaseAll();
  for (kOption* o : set->options()) o->markChoice(nullptr);
  for (const auto& m : c.marks) {
    // Checks the pair exists before marking it by name, so a misspelled fixture name fails here
    // with the pair printed rather than showing up as a wrong blocked result.
    ASSERT_NE(choice(*set, m.first, m.second), nullptr) << m.first << " " << m.second;
    set->markChoice(m.first, m.second);
  }
  kChoice* target = choice(*set, c.keyword, c.choice);
  ASSERT_NE(target, nullptr) << c.keyword << " " << c.choice;
  EXPECT_EQ(target->isConstrained(), c.blocked) << c.what;
}

// The directions follow the Priorities table, where a lower number is the stronger side. Option17
// (0) blocks PageSize A3 (3) but not the reverse, and Duplex (5) blocks Coll (10) but not the
// reverse. Ecop and Duplex both have 5 and block each other.
INSTANTIATE_TEST_SUITE_P(
    Cases, Blocking,
    ::testing::Values(
        BlockCase{"a stronger option blocks a weaker one", {{"Option17", "False"}}, "PageSize", "A3", true},
        BlockCase{"a weaker option never blocks a stronger one", {{"PageSize", "A3"}}, "Option17", "False", false},
        BlockCase{"equal priorities block one way", {{"Ecop", "On"}}, "Duplex", "DuplexTumble", true},
        BlockCase{"equal priorities block the other way", {{"Duplex", "DuplexTumble"}}, "Ecop", "On", true},
        BlockCase{"collation and job storage never constrain", {{"Coll", "False"}}, "KCCollate1", "Custom1", false},
        BlockCase{"job storage does not block collation", {{"KCCollate1", "Custom1"}}, "Coll", "False", false},
        BlockCase{"duplex blocks weaker collation", {{"Duplex", "DuplexTumble"}}, "Coll", "False", true},
        BlockCase{"collation does not block stronger duplex", {{"Coll", "False"}}, "Duplex", "DuplexTumble", false},
        BlockCase{"three entries complete block the weakest",
                  {{"KCBooklet", "Left"}, {"Duplex", "None"}}, "cStpl", "True", true},
        BlockCase{"three entries, one condition unmet",
                  {{"KCBooklet", "Left"}, {"Duplex", "DuplexTumble"}}, "cStpl", "True", false},
        BlockCase{"three entries marked in the other order",
                  {{"Duplex", "None"}, {"KCBooklet", "Left"}}, "cStpl", "True", true},
        BlockCase{"built-in booklet rule with the stapler missing",
                  {{"Option22", "False"}, {"KCBooklet", "Right"}, {"Duplex", "DuplexTumble"}}, "cStpl", "True", true},
        BlockCase{"built-in booklet rule with the stapler installed",
                  {{"Option22", "True"}, {"KCBooklet", "Right"}, {"Duplex", "DuplexTumble"}}, "cStpl", "True", false},
        BlockCase{"built-in small-page rule", {{"KCBooklet", "None"}, {"PageSize", "A5"}}, "cStpl", "True", true},
        BlockCase{"equal-priority triple blocks the third given",
                  {{"Resolution", "1200dpi"}, {"Ecop", "On"}}, "KCBooklet", "Right", true},
        BlockCase{"equal-priority triple never blocks the first given",
                  {{"Ecop", "On"}, {"KCBooklet", "Right"}}, "Resolution", "1200dpi", false},
        BlockCase{"a two-entry cupsUIConstraints has no effect", {{"Coll", "False"}}, "Duplex", "None", false},
        BlockCase{"punch switch blocked by what blocks every position",
                  {{"MediaType", "Labels"}}, "cHole", "True", true},
        BlockCase{"punch switch free of what blocks one position",
                  {{"MediaType", "Transparency"}}, "cHole", "True", false},
        BlockCase{"staple switch: an intersection that became empty stays empty",
                  {{"MediaType", "Transparency"}}, "cStpl", "True", false},
        BlockCase{"media types other than transparency block interleaving",
                  {{"MediaType", "Labels"}}, "cIntBut", "True", true},
        BlockCase{"transparency allows interleaving", {{"MediaType", "Transparency"}}, "cIntBut", "True", false},
        BlockCase{"Ledgerline off blocks its net duplex", {{"QLVToggle", "Off"}}, "QLVDuplex", "On", true},
        BlockCase{"net duplex blocks simplex", {{"QLVDuplex", "On"}}, "Duplex", "None", true},
        BlockCase{"job accounting and user login exclude each other",
                  {{"cJobAccount", "True"}}, "cUserLogin", "True", true},
        BlockCase{"no storage device blocks quick copy", {{"Option18", "None"}}, "KCCollate1", "QuickCopy", true},
        BlockCase{"no storage device blocks the custom box switch",
                  {{"Option18", "None"}}, "cCustomBox", "True", true}));

// The loader adds switches such as cStpl itself. They report isPpdOption false and stay out of
// ppdKeywords, while PageSize comes from the PPD.
TEST(OptionModel, OptionsOfTheTestModel) {
  auto set = load("panel-c500-ps.ppd");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->modelName(), "Norvik C500 MFP");
  EXPECT_FALSE(set->directPrint());
  // Own switches exist exactly under their conditions.
  const std::vector<std::pair<const char*, bool>> present = {
      {"cStpl", true},       {"cHole", true},      {"cBiFld", false},     {"cCovBut", true},
      {"cIntPrn", true},     {"cJobStore", true},  {"cJobAccount", true}, {"cUserLogin", true},
      {"cPrivatePrint", false}, {"cCustomBox", true}, {"cEmail", false},  {"cJobName", false},
      {"cSuper", false},     {"QLVToggle", true},  {"QLVColorMode", true}
  };
  // Presence is compared as a bool, so a switch listed as false must be absent from the set
  // entirely, not just unmarked.
  for (const auto& [keyword, expected] : present) EXPECT_EQ(set->findOption(keyword) != nullptr, expected) << keyword;
  kOption* stpl = set->findOption("cStpl");
  ASSERT_TRUE(stpl);
  EXPECT_FALSE(stpl->isPpdOption());
  ASSERT_EQ(stpl->choiceCount(), 2);
  EXPECT_EQ(stpl->choices()[0]->name(), "False");
  // The default name is checked on its own, apart from the choice list: the first choice is False,
  // yet the default name is cStplNULL.
  EXPECT_EQ(stpl->defaultChoiceName(), "cStplNULL");
  EXPECT_EQ(set->findOption("QLVToggle")->choices()[0]->name(), "Off");
  EXPECT_EQ(set->findOption("PageSize")->defaultChoiceName(), "A4");
  EXPECT_TRUE(set->findOption("PageSize")->isPpdOption());
  // Only the first six keywords are pinned, in this exact order. Later entries are not checked.
  EXPECT_EQ(set->ppdKeywords().mid(0, 6),
            QStringList({"Option17", "Option18", "Option22", "Option8", "PageSize", "PageRegion"}));
  EXPECT_FALSE(set->ppdKeywords().contains("cStpl"));
}

// Lower values win in the Blocking cases, so Option17 and QLVToggle (0) are the strongest here.
// PageRegion and KmManagment share 99.
TEST(OptionModel, Priorities) {
  auto set = load("panel-c500-ps.ppd");
  ASSERT_TRUE(set);
  const std::vector<std::pair<const char*, int>> table = {
      {"Option17", 0}, {"QLVToggle", 0}, {"Option8", 1}, {"InputSlot", 2}, {"ColorModel", 2}, {"PageSize", 3},
      {"MediaType", 3}, {"QLVDuplex", 4}, {"Duplex", 5}, {"cStpl", 6}, {"KCCollate1", 7}, {"cCovPOBI", 8},
      {"OutputBin", 9}, {"Coll", 10}, {"PageRegion", 99}, {"KmManagment", 99},
  };
  for (const auto& [keyword, priority] : table) EXPECT_EQ(set->findOption(keyword)->priority(), priority) << keyword;
}

TEST(OptionModel, ConflictListsAndDerivedConstraints) {
  auto set = load("panel-c500-ps.ppd");
  ASSERT_TRUE(set);
  // Pair constraints are recorded on both sides, once, whatever their priorities.
  EXPECT_TRUE(conflictNames(choice(*set, "Coll", "False")).contains("Duplex DuplexTumble"));
  EXPECT_TRUE(conflictNames(choice(*set, "Duplex", "DuplexTumble")).contains("Coll False"));
  // Agrees with the Blocking case "collation and job storage never constrain": this pair appears
  // on neither side.
  EXPECT_FALSE(conflictNames(choice(*set, "Coll", "False")).contains("KCCollate1 Custom1"));
  EXPECT_EQ(conflictNames(choice(*set, "cHole", "True")), QStringList({"MediaType Labels"}));
  // cStpl True has no pair conflicts, yet the Blocking cases show it blocked. Those blocks
  // therefore come from three-entry groups and built-in rules, not from this list.
  EXPECT_EQ(conflictNames(choice(*set, "cStpl", "True")), QStringList());
  // Malformed or incomplete entries record nothing.
  EXPECT_FALSE(conflictNames(choice(*set, "PageSize", "Letter")).join(",").contains("Duplex"));
  EXPECT_FALSE(conflictNames(choice(*set, "PageSize", "A4")).join(",").contains("NoSuchOption"));
  // Net duplex takes over what duplex printing excludes among weaker options.
  EXPECT_EQ(conflictNames(choice(*set, "QLVDuplex", "On")), QStringList({"Coll False", "Duplex None", "Ecop On", "QLVToggle Off"}));
  // A missing storage device excludes what excludes non-collated output, and stored jobs.
  const QStringList noStorage = conflictNames(choice(*set, "Option18", "None"));
  for (const char* expected : {"Duplex DuplexTumble", "KCCollate1 QuickCopy", "KCCollate1 Custom1", "cCustomBox True",
                               "cJobStore True"})
    EXPECT_TRUE(noStorage.contains(expected)) << expected << " in " << noStorage.join(",").toStdString();
  // Only the collation choices that a missing storage device excludes are listed. KCCollate1 None
  // stays free, while QuickCopy and Custom1 are excluded.
  EXPECT_FALSE(noStorage.contains("KCCollate1 None"));
}

TEST(OptionModel, MarkingAChoiceOfAnotherOptionKeepsTheOldChoiceWithoutEffect) {
  auto set = load("panel-c500-ps.ppd");
  ASSERT_TRUE(set);
  set->releaseAll();
  kOption* o17 = set->findOption("Option17");
  o17->markChoice(o17->findChoice("False"));
  ASSERT_TRUE(choice(*set, "PageSize", "A3")->isConstrained());
  // Passes a choice that belongs to PageSize to Option17. The mark stays on False, yet the block
  // that False placed on PageSize A3 is withdrawn.
  o17->markChoice(choice(*set, "PageSize", "A4"));
  EXPECT_EQ(o17->markedChoice(), o17->findChoice("False"));
  EXPECT_FALSE(choice(*set, "PageSize", "A3")->isConstrained());
  // Marking it again restores the effect; releaseAll withdraws every block but keeps the marks.
  o17->markChoice(o17->findChoice("False"));
  EXPECT_TRUE(choice(*set, "PageSize", "A3")->isConstrained());
  set->releaseAll();
  EXPECT_FALSE(choice(*set, "PageSize", "A3")->isConstrained());
  EXPECT_EQ(o17->markedChoice(), o17->findChoice("False"));
}

TEST(OptionModel, DeviceOptionsInTheirFixedOrder) {
  auto set = load("panel-c500-ps.ppd");
  ASSERT_TRUE(set);
  // Slots are fixed by position. Index 3 is null instead of later options moving up, so callers
  // must check each entry for null. Slots 4 to 6 and 8 to 10 are not checked.
  const QVector<kOption*> device = set->deviceOptions();
  ASSERT_EQ(device.size(), 11);
  EXPECT_EQ(device[0], set->findOption("Option17"));
  EXPECT_EQ(device[1], set->findOption("Option8"));
  EXPECT_EQ(device[2], set->findOption("Option18"));
  EXPECT_EQ(device[7], set->findOption("Option22"));
  EXPECT_EQ(device[3], nullptr);
}

TEST(OptionModel, UnusualPpds) {
  // No options and garbage constraint lines: only the Ledgerline switches remain.
  auto bare = load("panel-bare.ppd");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->directPrint());
  EXPECT_TRUE(bare->ppdKeywords().isEmpty());
  QStringList keywords;
  for (kOption* o : bare->options()) keywords << o->keyword();
  // Sorted before comparing because the order returned by options() is not part of what is
  // checked.
  keywords.sort();
  EXPECT_EQ(keywords, QStringList({"QLVColorMode", "QLVDorezuva", "QLVDuplex", "QLVToggle"}));
  // A colour option with Gray only, driven by the PDF filter.
  auto mono = load("panel-mono.ppd");
  ASSERT_TRUE(mono);
  EXPECT_TRUE(mono->directPrint());
  // A colour option keeps a single choice when the PPD offers Gray only.
  EXPECT_EQ(mono->findOption("ColorModel")->choiceCount(), 1);
  // Not a PPD at all.
  kOptionSet none;
  // This test's own source file sits one directory above the fixtures and must be rejected as a
  // PPD. The same kOptionSet is reused for a path that does not exist.
  EXPECT_FALSE(loadOptionSetFromFile(kFixtures + "/../option_model_test.cpp", none));
  EXPECT_FALSE(loadOptionSetFromFile(kFixtures + "/missing.ppd", none));
}

TEST(OptionModel, AddGroupConstraintNeedsThreeKnownEntries) {
  auto set = load("panel-c500-ps.ppd");
  ASSERT_TRUE(set);
  const int before = choice(*set, "Ecop", "On")->groups().size();
  // Rejected inputs: two entries, an unknown choice (Coll Maybe), and four entries. The group
  // count must stay at its starting value.
  set->addGroupConstraint({{"Ecop", "On"}, {"Duplex", "None"}});
  set->addGroupConstraint({{"Ecop", "On"}, {"Duplex", "None"}, {"Coll", "Maybe"}});
  set->addGroupConstraint({{"Ecop", "On"}, {"Duplex", "None"}, {"Coll", "True"}, {"PageSize", "A4"}});
  EXPECT_EQ(choice(*set, "Ecop", "On")->groups().size(), before);
  set->addGroupConstraint({{"Coll", "True"}, {"Ecop", "On"}, {"Duplex", "None"}});
  set->addGroupConstraint({{"Coll", "True"}, {"Ecop", "On"}, {"Duplex", "None"}});
  ASSERT_EQ(choice(*set, "Ecop", "On")->groups().size(), before + 1);
  // Ordered by priority: Ecop and Duplex (5) keep their order, Coll (10) is the one blocked.
  const kConstraintGroup g = choice(*set, "Ecop", "On")->groups().last();
  EXPECT_EQ(g[0].option->keyword(), "Ecop");
  EXPECT_EQ(g[1].option->keyword(), "Duplex");
  EXPECT_EQ(g[2].option->keyword(), "Coll");
}

TEST(FamilyPpd, OnlyTheSuitesQueuesAreListed) {
  struct Case {
    const char* file;
    bool listed;
  };
  const Case cases[] = {
      {"panel-c500-ps.ppd", true}, {"panel-mono.ppd", true},         {"panel-bare.ppd", true},
      {"panel-foreign.ppd", false}, {"panel-no-deviceid.ppd", false},
      {"../../fixtures/ppd/norvik-c400-pdf.ppd", true},
  };
  for (const Case& c : cases) {
    PpdFamilyFacts facts;
    // Reading must succeed for every file, including the foreign one and the one without a device
    // ID. A file is left off the list only because isFamilyPpd returns false.
    ASSERT_TRUE(readPpdFamilyFacts(kFixtures + "/" + c.file, facts)) << c.file;
    EXPECT_EQ(isFamilyPpd(facts), c.listed) << c.file;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The QCoreApplication is created before any test runs and lives until RUN_ALL_TESTS returns.
  // The test defined after main still runs, because gtest registers TEST bodies during static
  // initialization.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// A three-entry constraint that names its blocked choice among its conditions too: marking the
// choice blocks it, and releasing everything must free it again (found by fuzzing). A group's
// last choice released on its own keeps the block its marked conditions hold.
TEST(OptionModel, ReleasingWithdrawsTheBlocksOfConditionsOnly) {
  // The PPD is written into a temporary directory that is removed when dir leaves scope.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("groups.ppd");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The first constraint names MediaType Recycled three times. The second is an ordinary group
  // whose conditions, MediaType Plain and InputSlot Tray1, block OutputBin Side.
  file.write("*PPD-Adobe: \"4.3\"\n"
             "*OpenUI *MediaType/Media Type: PickOne\n*DefaultMediaType: Plain\n"
             "*MediaType Plain/Plain: \"\"\n*MediaType Recycled/Recycled: \"\"\n*CloseUI: *MediaType\n"
             "*OpenUI *InputSlot/Source: PickOne\n*DefaultInputSlot: Auto\n"
             "*InputSlot Auto/Auto: \"\"\n*InputSlot Tray1/Tray 1: \"\"\n*CloseUI: *InputSlot\n"
             "*OpenUI *OutputBin/Output: PickOne\n*DefaultOutputBin: Top\n"
             "*OutputBin Top/Top: \"\"\n*OutputBin Side/Side: \"\"\n*CloseUI: *OutputBin\n"
             "*cupsUIConstraints: \"*MediaType Recycled *MediaType Recycled *MediaType Recycled\"\n"
             "*cupsUIConstraints: \"*MediaType Plain *InputSlot Tray1 *OutputBin Side\"\n");
  // Closed before loading so that the written bytes are flushed to the file the loader opens.
  file.close();
  kOptionSet set;
  ASSERT_TRUE(loadOptionSetFromFile(path, set));
  kChoice* recycled = choice(set, "MediaType", "Recycled");
  kChoice* side = choice(set, "OutputBin", "Side");
  ASSERT_TRUE(recycled && side);
  // Marking Recycled satisfies the first group and blocks Recycled itself. releaseAll must clear
  // that block even though Recycled stays marked.
  set.markChoice("MediaType", "Recycled");
  set.releaseAll();
  EXPECT_FALSE(recycled->isConstrained());

  set.markChoice("MediaType", "Plain");
  set.markChoice("InputSlot", "Tray1");
  ASSERT_TRUE(side->isConstrained());
  // Marking Side and then moving OutputBin back to Top releases only the group's last choice.
  // Plain and Tray1 are still marked, so Side stays blocked.
  set.markChoice("OutputBin", "Side");
  set.markChoice("OutputBin", "Top");
  EXPECT_TRUE(side->isConstrained());
  // Moving InputSlot from Tray1 to Auto breaks one condition, so the group's block on Side is
  // withdrawn.
  set.markChoice("InputSlot", "Auto");
  EXPECT_FALSE(side->isConstrained());
}
