// What Apply will write, built without writing anything: the configuration file's lines, the
// lpoptions options (PPD options only, in PPD order, quoted so lpoptions keeps them whole) and
// the removals of options the panel no longer sets; and how bound widgets name choices.
#include <gtest/gtest.h>

#include "ApplyPlan.h"
#include "Bindings.h"
#include "kOption.h"

namespace {

TEST(ApplyPlan, ConfigFileAndLpoptionsAreBuiltApart) {
  const QStringList ppd = {"PageSize", "PageRegion", "MediaType", "Duplex", "Empty", "Resolution"};
  const SettingsList settings = {
      {"MediaType", "Plain Paper"}, {"CustomJobName", "Quarterly report"}, {"PageSize", "A4"},
      {"Empty", ""}, {"Duplex", "None"}, {"PageRegion", "A4"}, {"CustomAccountID", "1"},
  };
  const ApplyPlan plan = buildApplyPlan(settings, ppd, {"Resolution", "PageSize", "CustomJobName"});
  // The file gets everything the pages collected, panel keys included.
  EXPECT_EQ(plan.configLines, settings);
  EXPECT_EQ(plan.setOptions,
            QStringList({"PageSize=A4", "PageRegion=A4", "MediaType=\"Plain Paper\"", "Duplex=None"}));
  // Resolution was set by the last Apply and is no longer collected: it is removed, not left
  // in force. A panel key (CustomJobName) is never an lpoptions option.
  EXPECT_EQ(plan.removeOptions, QStringList({"Resolution"}));
  EXPECT_EQ(plan.lpoptionsArguments("Print,Room"),
            QStringList({"-p", "Print,Room", "-o", "PageSize=A4", "-o", "PageRegion=A4", "-o",
                         "MediaType=\"Plain Paper\"", "-o", "Duplex=None", "-r", "Resolution"}));
  EXPECT_TRUE(buildApplyPlan({{"CustomJobName", "x"}}, ppd, {}).lpoptionsArguments("P").isEmpty());
}

TEST(ApplyPlan, ValuesReachLpoptionsWhole) {
  const std::pair<const char*, const char*> cases[] = {
      {"A4", "PageSize=A4"},
      {"Plain Paper", "PageSize=\"Plain Paper\""},
      {"Heavy \"Card\" Stock", "PageSize=\"Heavy \\\"Card\\\" Stock\""},
      {"back\\slash", "PageSize=\"back\\\\slash\""},
      {"a,b", "PageSize=\"a,b\""},
      {"it's", "PageSize=\"it's\""},
  };
  for (const auto& [value, option] : cases) EXPECT_EQ(lpoptionsOption("PageSize", value), option) << value;
}

TEST(Bindings, ButtonsStandForChoiceNames) {
  kOption colour("ColorModel", "Color Mode", true);
  // Two choices with the same text stay two choices.
  kChoice* rgb = colour.addChoice("RGB", "Color");
  kChoice* cmyk = colour.addChoice("CMYK", "Color");
  kChoice* gray = colour.addChoice("Gray", "Grayscale");
  const ChoiceBinding full{"Full color", {"CMYK", "RGB"}, {}};
  const ChoiceBinding mono{"Black & white", {"Gray", "Mono"}, {}};
  EXPECT_EQ(choiceForButton(colour, full), cmyk);  // first of its names
  colour.markChoice(rgb);
  EXPECT_EQ(choiceForButton(colour, full), rgb);  // the marked one, when the button stands for it
  EXPECT_EQ(choiceForButton(colour, mono), gray);
  kOption gone("ColorModel", "Color Mode", true);
  gone.addChoice("Gray", "Grayscale");
  EXPECT_EQ(choiceForButton(gone, full), nullptr);
  const QVector<ChoiceBinding> buttons = {full, mono};
  EXPECT_EQ(buttonForChoice(buttons, "RGB"), 0);
  EXPECT_EQ(buttonForChoice(buttons, "Mono"), 1);
  EXPECT_EQ(buttonForChoice(buttons, "Color"), -1);  // a text is never a name
  EXPECT_EQ(listChoices(colour, {"CMYK"}).size(), 2);
}

TEST(Bindings, SliderNames) {
  struct Case {
    SliderNaming naming;
    int value;
    const char* name;
  };
  const Case cases[] = {{SliderNaming::Decimal, 0, "0"},   {SliderNaming::Decimal, 5, "5.0"},
                        {SliderNaming::Decimal, -3, "-3.0"}, {SliderNaming::Tenfold, 3, "30"},
                        {SliderNaming::Tenfold, 0, "0"},   {SliderNaming::Tenfold, -2, "-20"}};
  for (const Case& c : cases) {
    EXPECT_EQ(sliderChoiceName(c.naming, c.value), c.name);
    int back = 99;
    EXPECT_TRUE(sliderValueForChoice(c.naming, c.name, &back)) << c.name;
    EXPECT_EQ(back, c.value) << c.name;
  }
  int v = 0;
  for (const char* bad : {"5", "0.0", "x.0", "35"})
    EXPECT_FALSE(sliderValueForChoice(bad == std::string("35") ? SliderNaming::Tenfold : SliderNaming::Decimal, bad, &v))
        << bad;
}

}  // namespace
