/*
 * Turns a stored profile into grouped rows for display. The profile text is parsed into key
 * values, a fixed group table chooses which keys appear and in what order, and each value gets a
 * display text from the printer model's option choices or from a few fixed rules. For a generic
 * model, the groups not marked generic are dropped. Keys without a stored value are skipped, and a
 * group that ends with no rows is left out.
 */
#include "ProfileDetails.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>

#include "ConfigValues.h"
#include "ProfileFormat.h"
#include "kOptionSet.h"

namespace {

// A text marked with QT_TRANSLATE_NOOP in the table below, translated.
QString translated(const char* text) { return QCoreApplication::translate("ProfileDetails", text); }

// A null label is used only by the last group and is shown as "Ledgerline".
struct KeyLabel {
  const char* key;
  const char* label;
};

struct GroupTable {
  const char* title;
  QVector<KeyLabel> keys;
  bool generic;  // shown for a generic model too
};

// The groups in the order they are shown, each with its keys in row order. Texts are marked
// for translation here and translated when shown.
const QVector<GroupTable>& groups() {
  // Built once, on the first call. The texts stay untranslated here, so each call of
  // profileDetails shows them in the language current at that time.
  static const QVector<GroupTable> table = {
      {QT_TRANSLATE_NOOP("ProfileDetails", "Profiles"),
       {{"ProfileDescription", QT_TRANSLATE_NOOP("ProfileDetails", "Description")}}, true},
      {QT_TRANSLATE_NOOP("ProfileDetails", "Basic"),
       {{"Duplex", QT_TRANSLATE_NOOP("ProfileDetails", "Duplex")},
        {"InputSlot", QT_TRANSLATE_NOOP("ProfileDetails", "Source")},
        {"OutputBin", QT_TRANSLATE_NOOP("ProfileDetails", "Destination")},
        {"Coll", QT_TRANSLATE_NOOP("ProfileDetails", "Collate")},
        {"MediaType", QT_TRANSLATE_NOOP("ProfileDetails", "Media type")},
        {"PageSize", QT_TRANSLATE_NOOP("ProfileDetails", "Print size")}},
       true},
      {QT_TRANSLATE_NOOP("ProfileDetails", "Layout"), {{"KCBooklet", QT_TRANSLATE_NOOP("ProfileDetails", "Booklet")}}, true},
      {QT_TRANSLATE_NOOP("ProfileDetails", "Finishing"),
       {{"Rotate", QT_TRANSLATE_NOOP("ProfileDetails", "Rotate")},
        {"Sep", QT_TRANSLATE_NOOP("ProfileDetails", "Separation")},
        {"FldA", QT_TRANSLATE_NOOP("ProfileDetails", "Folding mode")},
        {"FldB", QT_TRANSLATE_NOOP("ProfileDetails", "Folding side")},
        {"FldC", QT_TRANSLATE_NOOP("ProfileDetails", "Folding direction")},
        {"FldD", QT_TRANSLATE_NOOP("ProfileDetails", "Folding method")},
        {"Stpl", QT_TRANSLATE_NOOP("ProfileDetails", "Staple")},
        {"Scnt", QT_TRANSLATE_NOOP("ProfileDetails", "Staple method")},
        {"Pnch", QT_TRANSLATE_NOOP("ProfileDetails", "Punch")}},
       true},
      {QT_TRANSLATE_NOOP("ProfileDetails", "Imaging"),
       {{"GBTn", QT_TRANSLATE_NOOP("ProfileDetails", "Print grays with black toner")},
        {"CIE", QT_TRANSLATE_NOOP("ProfileDetails", "CIE optimization")},
        {"KSCREENMODE", QT_TRANSLATE_NOOP("ProfileDetails", "Halftone screen")},
        {"Resolution", QT_TRANSLATE_NOOP("ProfileDetails", "Resolution")},
        {"Ecop", QT_TRANSLATE_NOOP("ProfileDetails", "DorEzuva")},
        {"CaColorSpace", QT_TRANSLATE_NOOP("ProfileDetails", "HSL/Color Balance")},
        {"Cadj", QT_TRANSLATE_NOOP("ProfileDetails", "Color adjustment")},
        {"Madj", QT_TRANSLATE_NOOP("ProfileDetails", "Monochrome adjustment")},
        {"ColorModel", QT_TRANSLATE_NOOP("ProfileDetails", "Color mode")},
        {"Crep", QT_TRANSLATE_NOOP("ProfileDetails", "Color reproduction")},
        {"RCM", QT_TRANSLATE_NOOP("ProfileDetails", "Color conversion")},
        {"Smoothing", QT_TRANSLATE_NOOP("ProfileDetails", "KIR")},
        {"KCGlossmode", QT_TRANSLATE_NOOP("ProfileDetails", "Gloss mode")},
        {"Trap", QT_TRANSLATE_NOOP("ProfileDetails", "Trapping")}},
       true},
      {QT_TRANSLATE_NOOP("ProfileDetails", "Job"),
       {{"UserLogin", QT_TRANSLATE_NOOP("ProfileDetails", "User login")},
        {"KCCollate1", QT_TRANSLATE_NOOP("ProfileDetails", "Job settings")},
        {"KmManagment", QT_TRANSLATE_NOOP("ProfileDetails", "Job accounting")},
        {"CustomJobName", QT_TRANSLATE_NOOP("ProfileDetails", "Job name")},
        {"EMailNotification", QT_TRANSLATE_NOOP("ProfileDetails", "Job e-mail notification")}},
       false},
      {QT_TRANSLATE_NOOP("ProfileDetails", "Watermark"),
       {{"Wren", QT_TRANSLATE_NOOP("ProfileDetails", "Watermark")}, {"Wtxt", QT_TRANSLATE_NOOP("ProfileDetails", "Text")}},
       false},
      // The product name, not translated.
      {nullptr, {{"QLV_enabled", nullptr}}, false},
  };
  return table;
}

QString onOff(bool on) { return on ? QCoreApplication::translate("ProfileDetails", "On") : QCoreApplication::translate("ProfileDetails", "Off"); }

// The display text of one stored value, first rule that applies.
QString displayText(const QString& key, const QString& value, const kOptionSet* model) {
  // Without a model, every key reads "ERROR 3", even one that a fixed rule below would handle.
  if (!model) return QStringLiteral("ERROR 3");
  if (const kOption* option = model->findOption(key)) {
    // A value that the model knows shows the model's text for that choice.
    if (const kChoice* choice = option->findChoice(value)) return choice->text();
    // These cover stored values that the model has no choice for: job storage Custom1 and Custom2,
    // accounting Default, and any watermark text, which is never shown itself.
    if (key == "KCCollate1" && value == "Custom1") return QCoreApplication::translate("ProfileDetails", "Private print");
    if (key == "KCCollate1" && value == "Custom2") return QCoreApplication::translate("ProfileDetails", "Custom box");
    if ((key == "KmManagment" && value == "Default") || (key == "JobName" && value == "off")) return QCoreApplication::translate("ProfileDetails", "On");
    if (key == "Wtxt") return QCoreApplication::translate("ProfileDetails", "Custom watermark");
    // A key the model has, with a value none of the rules knows, reads "ERROR 1".
    return QStringLiteral("ERROR 1");
  }
  // These are keys the model lacks. The enabled flags compare with "True" and QLV_enabled with
  // "ON", both case-sensitively, so "on" reads Off.
  if (key == "KmCoverModeEnabled" || key == "KmPageInsertEnabled" || key == "KmIntLvEnabled" || key == "UserLogin")
    return onOff(value == "True");
  if (key == "ProfileDescription") return profile::decodeDescription(value);
  // Any value other than "off" is shown as stored.
  if (key == "EMailNotification") return value == "off" ? QCoreApplication::translate("ProfileDetails", "Off") : value;
  if (key == "CustomJobName") return QCoreApplication::translate("ProfileDetails", "On");
  if (key == "QLV_enabled") return onOff(value == "ON");
  // ColorModel reaches this line only when the model has no ColorModel option, and it then reads
  // Black & white whatever was stored.
  if (key == "ColorModel") return QCoreApplication::translate("ProfileDetails", "Black & white");
  return QStringLiteral("ERROR 2");
}

}  // namespace

QVector<ProfileDetailGroup> profileDetails(const QByteArray& profileText, const kOptionSet* model) {
  const ConfigValues values = ConfigValues::parse(profileText);
  // A model name containing "Generic" hides the Job, Watermark and Ledgerline groups.
  const bool generic = profile::modelOf(profileText).contains("Generic");
  QVector<ProfileDetailGroup> shown;
  for (const GroupTable& entry : groups()) {
    if (generic && !entry.generic) continue;
    ProfileDetailGroup group{entry.title ? translated(entry.title) : QStringLiteral("Ledgerline"), {}};
    for (const KeyLabel& k : entry.keys) {
      const QString value = values.value(k.key);
      // Only null values are skipped, so an empty non-null value still makes a row.
      if (value.isNull()) continue;
      QString label = k.label ? translated(k.label) : QStringLiteral("Ledgerline");
      // Rotation is named as the model's Finishing page names it.
      if (QString(k.key) == "Rotate" && model && model->findOption("Rotate")) label = model->findOption("Rotate")->text();
      group.rows.append({k.key, label, displayText(k.key, value, model)});
    }
    if (!group.rows.isEmpty()) shown.append(group);
  }
  return shown;
}
