// Constraint enforcement decided on the option model alone, without widgets, a display or a
// scheduler: which items of a list stay selectable, which value a switch or a row of buttons
// is forced to, and what is marked in the model. Each case starts from a small model with
// nothing marked but the listed choices.
#include <gtest/gtest.h>

#include "ConstraintEngine.h"
#include "kOptionSet.h"

namespace {

using Marks = std::vector<std::pair<const char*, const char*>>;

// A model with the priorities of the real one: Option17 0, ColorModel 2, MediaType 3,
// Duplex 5, cStpl 6, cJobStore 7, OutputBin 9.
std::unique_ptr<kOptionSet> model(const Marks& marks) {
  // Builds a fresh model for each case, in three steps: all options with their choices, then all
  // constraints, then the listed marks. Each choice's text is its name plus " text", so a check
  // that compares names can never pass by matching a text.
  auto set = std::make_unique<kOptionSet>();
  auto add = [&](const char* keyword, QStringList choices, int priority) {
    auto o = std::make_unique<kOption>(keyword, keyword, true);
    for (const QString& c : choices) o->addChoice(c, c + " text");
    o->setPriority(priority);
    set->insert(std::move(o));
  };
  // In the cases below, a constraint takes effect only on the option with the higher priority
  // number. Option17 (0) constrains ColorModel, Duplex, cStpl and cJobStore. MediaType (3)
  // constrains OutputBin and Duplex but not ColorModel (2).
  add("Option17", {"False", "True"}, 0);
  add("ColorModel", {"RGB", "CMYK", "Gray", "Mono"}, 2);
  add("MediaType", {"Plain", "Labels", "Transparency"}, 3);
  add("Duplex", {"None", "DuplexNoTumble", "DuplexTumble"}, 5);
  add("cStpl", {"False", "True"}, 6);
  add("cJobStore", {"False", "True"}, 7);
  add("OutputBin", {"Top", "FaceUp", "Side"}, 9);
  // Labels blocks the Top and FaceUp bins and leaves Side free. Transparency blocks all three
  // bins, which gives the all-blocked list case.
  set->addConstraint("MediaType", "Labels", "OutputBin", "FaceUp");
  set->addConstraint("MediaType", "Labels", "OutputBin", "Top");
  set->addConstraint("MediaType", "Transparency", "OutputBin", "Top");
  set->addConstraint("MediaType", "Transparency", "OutputBin", "FaceUp");
  set->addConstraint("MediaType", "Transparency", "OutputBin", "Side");
  set->addConstraint("MediaType", "Labels", "Duplex", "DuplexNoTumble");
  set->addConstraint("MediaType", "Labels", "Duplex", "DuplexTumble");
  // Option17=False blocks DuplexTumble and cStpl=True. Option17=True blocks cJobStore=False and,
  // below, every ColorModel choice, which gives the every-choice-blocked button case.
  set->addConstraint("Option17", "False", "Duplex", "DuplexTumble");
  set->addConstraint("Option17", "False", "cStpl", "True");
  set->addConstraint("Option17", "True", "cJobStore", "False");
  set->addConstraint("MediaType", "Transparency", "ColorModel", "CMYK");  // weaker side: no effect
  set->addConstraint("Option17", "True", "ColorModel", "CMYK");
  set->addConstraint("Option17", "True", "ColorModel", "RGB");
  set->addConstraint("Option17", "True", "ColorModel", "Gray");
  set->addConstraint("Option17", "True", "ColorModel", "Mono");
  // Marks are applied in the order listed, after every constraint exists.
  for (const auto& [keyword, choice] : marks) set->markChoice(keyword, choice);
  return set;
}

// "-" stands for an option with nothing marked, as for cStpl when a case never marks it.
QString marked(const kOptionSet& set, const char* keyword) {
  kChoice* c = set.findOption(keyword)->markedChoice();
  return c ? c->name() : QString("-");
}

// items are the entries the list widget shows, which may be fewer than the option's choices.
// current is the shown entry. select is the index the list must move to, or -1 to stay. forced
// says whether the model's mark was changed.
struct ListCase {
  const char* what;
  Marks marks;
  const char* keyword;
  QStringList items;
  const char* current;
  std::vector<bool> selectable;
  int select;
  bool forced;
  const char* markedAfter;
};

TEST(ConstraintEngine, Lists) {
  const ListCase cases[] = {
      {"nothing blocked", {{"OutputBin", "Top"}}, "OutputBin", {"Top", "FaceUp", "Side"}, "Top",
       {true, true, true}, -1, false, "Top"},
      {"blocked items greyed, free current kept", {{"MediaType", "Labels"}, {"OutputBin", "Side"}}, "OutputBin",
       {"Top", "FaceUp", "Side"}, "Side", {false, false, true}, -1, false, "Side"},
      {"blocked current gives way to the first free item",
       {{"OutputBin", "FaceUp"}, {"MediaType", "Labels"}}, "OutputBin", {"Top", "FaceUp", "Side"}, "FaceUp",
       {false, false, true}, 2, true, "Side"},
      {"all blocked: item 0 shown, nothing forced",
       {{"OutputBin", "Top"}, {"MediaType", "Transparency"}}, "OutputBin", {"Top", "FaceUp", "Side"}, "Top",
       {false, false, false}, 0, false, "Top"},
      {"a weaker option never blocks a stronger one", {{"ColorModel", "CMYK"}, {"MediaType", "Transparency"}},
       "ColorModel", {"RGB", "CMYK", "Gray"}, "CMYK", {true, true, true}, -1, false, "CMYK"},
      {"items hidden from the list are not offered", {{"MediaType", "Labels"}, {"OutputBin", "FaceUp"}},
       "OutputBin", {"FaceUp", "Side"}, "FaceUp", {false, true}, 1, true, "Side"},
  };
  for (const ListCase& c : cases) {
    auto set = model(c.marks);
    // Example: with Labels marked and FaceUp current, Top and FaceUp are blocked. That gives
    // selectable {false,false,true}, select 2 and forced, and Side becomes the marked choice.
    const ListDecision d = enforceList(*set->findOption(c.keyword), c.items, c.current);
    // Copied into std::vector<bool> so the decision's container can be compared with the case's
    // expectation.
    EXPECT_EQ(std::vector<bool>(d.selectable.begin(), d.selectable.end()), c.selectable) << c.what;
    EXPECT_EQ(d.select, c.select) << c.what;
    EXPECT_EQ(d.forced, c.forced) << c.what;
    EXPECT_EQ(marked(*set, c.keyword), c.markedAfter) << c.what;
  }
}

// checked is the switch's state before enforcement; checkedAfter and enabled are what the switch
// must show afterwards.
struct SwitchCase {
  const char* what;
  Marks marks;
  const char* keyword;
  bool checked;
  bool enabled, checkedAfter, forced;
  const char* markedAfter;
};

TEST(ConstraintEngine, Switches) {
  const SwitchCase cases[] = {
      {"free switch stays as it is", {{"Option17", "True"}, {"cStpl", "True"}}, "cStpl", true, true, true, false,
       "True"},
      {"True blocked while on: switched off and marked False", {{"cStpl", "True"}, {"Option17", "False"}}, "cStpl",
       true, false, false, true, "False"},
      {"True blocked while off: disabled, nothing to force", {{"cStpl", "False"}, {"Option17", "False"}}, "cStpl",
       false, false, false, false, "False"},
      {"only False blocked while off: switched on and marked True", {{"cJobStore", "False"}, {"Option17", "True"}},
       "cJobStore", false, false, true, true, "True"},
      {"only False blocked while on: stays on, disabled", {{"cJobStore", "True"}, {"Option17", "True"}}, "cJobStore",
       true, false, true, false, "True"},
  };
  for (const SwitchCase& c : cases) {
    auto set = model(c.marks);
    // Example: cJobStore off while Option17=True blocks only False. The switch is disabled, turned
    // on and forced, and True is marked.
    const SwitchDecision d = enforceSwitch(*set->findOption(c.keyword), c.checked);
    EXPECT_EQ(d.enabled, c.enabled) << c.what;
    EXPECT_EQ(d.checked, c.checkedAfter) << c.what;
    EXPECT_EQ(d.forced, c.forced) << c.what;
    EXPECT_EQ(marked(*set, c.keyword), c.markedAfter) << c.what;
  }
}

// Each binding pairs a button text with the choice names it stands for; the third member is left
// empty in every row here.
const QVector<ChoiceBinding> kDuplexButtons = {
    {"Off", {"None"}, {}}, {"Long edge", {"DuplexNoTumble"}, {}}, {"Short edge", {"DuplexTumble"}, {}}};
const QVector<ChoiceBinding> kColourButtons = {{"Full color", {"CMYK", "RGB"}, {}},
                                               {"Black & white", {"Gray", "Mono"}, {}}};
const QVector<ChoiceBinding> kCollateButtons = {{"Off", {"False"}, {}}, {"On", {"True"}, {}}};

// checked is the index of the button checked before enforcement. enabled holds 1 or 0 per button.
// groupEnabled is false in the cases below where at most one button can be used.
struct ButtonsCase {
  const char* what;
  Marks marks;
  const char* keyword;
  QVector<ChoiceBinding> buttons;
  int checked;
  std::vector<int> enabled;
  bool groupEnabled;
  int select;
  bool forced;
  const char* markedAfter;
};

TEST(ConstraintEngine, ButtonRows) {
  const ButtonsCase cases[] = {
      {"all free", {{"Option17", "True"}, {"Duplex", "DuplexNoTumble"}}, "Duplex", kDuplexButtons, 1, {1, 1, 1}, true,
       -1, false, "DuplexNoTumble"},
      {"one blocked, marked free", {{"Option17", "False"}, {"Duplex", "DuplexNoTumble"}}, "Duplex", kDuplexButtons, 1,
       {1, 1, 0}, true, -1, false, "DuplexNoTumble"},
      {"marked blocked: first free button takes over", {{"Duplex", "DuplexTumble"}, {"Option17", "False"}}, "Duplex",
       kDuplexButtons, 2, {1, 1, 0}, true, 0, true, "None"},
      {"one free button: group read-only showing it", {{"Duplex", "DuplexNoTumble"}, {"MediaType", "Labels"}},
       "Duplex", kDuplexButtons, 1, {1, 0, 0}, false, 0, true, "None"},
      {"a button stands for either of its choices", {{"ColorModel", "RGB"}}, "ColorModel", kColourButtons, 0, {1, 1},
       true, -1, false, "RGB"},
      {"every choice blocked: first choice marked, its button shown",
       {{"ColorModel", "Gray"}, {"Option17", "True"}}, "ColorModel", kColourButtons, 1, {0, 0}, false, 0, true,
       "RGB"},
      {"a switch option shown as buttons, nothing marked", {{"Option17", "True"}}, "cStpl", kCollateButtons, 0,
       {1, 1}, true, -1, false, "-"},
  };
  for (const ButtonsCase& c : cases) {
    auto set = model(c.marks);
    // Example, one free button: Labels blocks both tumble choices, so only Off is free. The group
    // becomes read-only, button 0 is selected, and None is marked.
    const ButtonsDecision d = enforceButtons(*set->findOption(c.keyword), c.buttons, c.checked);
    EXPECT_EQ(std::vector<int>(d.buttonEnabled.begin(), d.buttonEnabled.end()), c.enabled) << c.what;
    EXPECT_EQ(d.groupEnabled, c.groupEnabled) << c.what;
    EXPECT_EQ(d.select, c.select) << c.what;
    EXPECT_EQ(d.forced, c.forced) << c.what;
    EXPECT_EQ(marked(*set, c.keyword), c.markedAfter) << c.what;
  }
  // A row whose buttons name choices the option lacks: those buttons can do nothing.
  auto set = model({});
  // Spot names no ColorModel choice, so its button is disabled. Only one usable button is left, so
  // the group is disabled as well.
  const QVector<ChoiceBinding> partial = {{"Full color", {"CMYK", "RGB"}, {}}, {"Spot", {"Spot"}, {}}};
  const ButtonsDecision d = enforceButtons(*set->findOption("ColorModel"), partial, 0);
  EXPECT_EQ(std::vector<int>(d.buttonEnabled.begin(), d.buttonEnabled.end()), std::vector<int>({1, 0}));
  EXPECT_FALSE(d.groupEnabled);
}

}  // namespace
