/*
 * Translates between widget values and PPD choice names: buttons to choices and back, slider
 * positions to names and back, switch states to names, and the choices a list offers. The
 * functions keep no state. Each one reads the option only through findChoice, markedChoice,
 * choices and isConstrained. sliderValueForChoice accepts exactly the names that sliderChoiceName
 * makes.
 */
#include "Bindings.h"

#include "kOption.h"

kChoice* choiceForButton(const kOption& option, const ChoiceBinding& button) {
  kChoice* marked = option.markedChoice();
  // The marked choice wins even when it is blocked, so a button keeps standing for what the option
  // currently holds.
  if (marked && button.names.contains(marked->name())) return marked;
  kChoice* present = nullptr;
  for (const QString& name : button.names) {
    kChoice* c = option.findChoice(name);
    if (!c) continue;
    // The first free name returns at once; a blocked one is only kept as a fallback. With names
    // {CMYK, RGB} and CMYK blocked, RGB is returned.
    if (!c->isConstrained()) return c;
    if (!present) present = c;
  }
  return present;
}

int buttonForChoice(const QVector<ChoiceBinding>& buttons, const QString& name) {
  for (int i = 0; i < buttons.size(); ++i)
    if (buttons[i].names.contains(name)) return i;
  return -1;
}

QString sliderChoiceName(SliderNaming naming, int value) {
  if (naming == SliderNaming::Tenfold) return QString::number(value * 10);
  // 0 gives "0" and 5 gives "5.0".
  return value == 0 ? QStringLiteral("0") : QString::number(value) + ".0";
}

QVector<kChoice*> listChoices(const kOption& option, const QStringList& hiddenChoices) {
  QVector<kChoice*> offered;
  for (kChoice* c : option.choices())
    if (!hiddenChoices.contains(c->name())) offered.append(c);
  return offered;
}

bool sliderValueForChoice(SliderNaming naming, const QString& name, int* value) {
  bool ok = false;
  if (naming == SliderNaming::Tenfold) {
    const int tenfold = name.toInt(&ok);
    // "35" is refused because 35 % 10 is 5; "30" gives 3.
    if (!ok || tenfold % 10 != 0) return false;
    *value = tenfold / 10;
    return true;
  }
  if (name == QLatin1String("0")) {
    *value = 0;
    return true;
  }
  if (!name.endsWith(QLatin1String(".0"))) return false;
  const int v = name.left(name.size() - 2).toInt(&ok);
  // Zero is refused here because "0.0" is never made; zero is only ever the plain "0" checked
  // above.
  if (!ok || v == 0) return false;
  *value = v;
  return true;
}

QString switchChoiceName(const Binding& binding, bool on) {
  const int index = on ? 1 : 0;
  // Entry 0 is the unticked state and entry 1 the ticked one; any other count falls back to
  // True/False.
  if (binding.choices.size() == 2 && !binding.choices[index].names.isEmpty()) return binding.choices[index].names.first();
  return on ? QStringLiteral("True") : QStringLiteral("False");
}
