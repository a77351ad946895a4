// What a page declares about one bound widget: the option keyword it edits, the kind of
// widget, and for buttons the PPD choice names each button stands for. Widgets carry choice
// names, never display texts: texts are translated and differ between printer models, names
// are what the PPD, the configuration file, lpoptions and the filters use.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class kChoice;
class kOption;

enum class BindingKind {
  List,     // ComboBoxEx: one item per choice, the item data is the choice name
  Switch,   // QCheckBox for an option with the choices "True" and "False", or the two its
            // binding names (unticked first: "Low", "High" for gloss mode)
  Buttons,  // NorButtonGroup: one button per ChoiceBinding
  Section,  // NorCheckBoxButton: a switch ("True"/"False") over a section of widgets
  Slider,   // QSlider: the choice name is built from the value (SliderNaming)
};

// How a slider's value becomes a choice name.
enum class SliderNaming {
  Decimal,  // 0 gives "0", any other value v gives "v.0" (-3 gives "-3.0")
  Tenfold,  // v gives the decimal text of v x 10 (3 gives "30")
};

// One button of a button group: the (translated) text shown as its tool tip, title and
// accessible name, its image, and the choice names it stands for, in order of preference
// ("Full color" stands for CMYK or RGB).
struct ChoiceBinding {
  QString text;
  QStringList names;
  QString icon;
};

struct Binding {
  QString keyword;
  BindingKind kind = BindingKind::List;
  QString objectName;             // identifier of the widget (cmbBxPageSize, butGroupDuplex...)
  QString label;                  // translated label text; empty: the option's own text
  QVector<ChoiceBinding> choices{}; // Buttons; a Switch whose option has no "True"/"False": off, on
  QStringList hiddenChoices{};    // List only: choice names never offered (Custom sizes)
  SliderNaming naming = SliderNaming::Decimal;
  bool fixedLabel = false;        // the label stays as declared instead of the option's text
};

// The choice a button stands for on this printer: the option's marked choice when the button
// stands for it, else the first of the button's names the option has and does not block, else
// the first it has at all; null when the option has none of them.
kChoice* choiceForButton(const kOption& option, const ChoiceBinding& button);

// Index of the first button standing for the choice named `name`; -1 when none does.
int buttonForChoice(const QVector<ChoiceBinding>& buttons, const QString& name);

// The choice name a switch stands for, ticked (`on`) or not.
QString switchChoiceName(const Binding& binding, bool on);

// The choice name a slider value stands for.
QString sliderChoiceName(SliderNaming naming, int value);

// The choices a list offers, in PPD order, without the hidden ones.
QVector<kChoice*> listChoices(const kOption& option, const QStringList& hiddenChoices);

// The slider value that stands for a choice name (the reverse of sliderChoiceName); false when
// the name is not one a slider makes.
bool sliderValueForChoice(SliderNaming naming, const QString& name, int* value);
