/*
 * Builds the Basic page from two binding tables, with lists in a form and button groups in a
 * column below it. collectSettings copies the page size to four related keys. afterEnforce and
 * afterReload force the colour group to Black & white when the printer has a single colour choice
 * or no colour option.
 */
#include "GeneralTab.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "NorButtonGroup.h"
#include "PanelSession.h"
#include "kOption.h"

namespace {
const char* kGroupStyle =
    "NorButtonGroup{ none; margin-top: 8px; margin-bottom: 8px } QPushButton { border: none; outline: } ";
// CUPS renames a page size choice "Custom" to "_Custom"; neither can be given here.
const QStringList kCustom = {"Custom", "_Custom"};
}  // namespace

GeneralTab::GeneralTab(PanelSession* session, QWidget* parent) : Tab(session, parent) {
  // Size, source and destination keep the page's own labels; the media type shows the PPD's.
  const QVector<Binding> lists = {
      {"PageSize", BindingKind::List, "cmbBxPageSize", tr("&Print size"), {}, kCustom, {}, true},
      {"MediaType", BindingKind::List, "cmbBxMediaType", tr("Media &type"), {}, kCustom, {}, false},
      {"InputSlot", BindingKind::List, "cmbBxInputSlot", tr("S&ource"), {}, kCustom, {}, true},
      {"OutputBin", BindingKind::List, "cmbBxOutputBin", tr("D&estination"), {}, kCustom, {}, true},
  };
  // Each button maps to one or more choice names; Color, for example, shows Full color for CMYK or
  // RGB and Black & white for Gray or Mono.
  const QVector<Binding> groups = {
      {"Coll", BindingKind::Buttons, "butGroupCol", tr("Collate"),
       {{tr("Off"), {"False"}, ":/icons/collate-off"}, {tr("On"), {"True"}, ":/icons/collate-on"}}, {}, {}},
      {"Duplex", BindingKind::Buttons, "butGroupDuplex", tr("Duplex"),
       {{tr("Off"), {"None"}, ":/icons/duplex-off"},
        {tr("Long edge"), {"DuplexNoTumble"}, ":/icons/duplex-long"},
        {tr("Short edge"), {"DuplexTumble"}, ":/icons/duplex-short"}},
       {}, {}},
      {"ColorModel", BindingKind::Buttons, "butGroupColorModelGeneral", tr("Color"),
       {{tr("Full color"), {"CMYK", "RGB"}, ":/icons/color"},
        {tr("Black & white"), {"Gray", "Mono"}, ":/icons/monochrome"}},
       {}, {}},
  };
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  column->addLayout(form);
  for (const Binding& b : lists) {
    QWidget* combo = bind(b);
    form->addRow(labelCell(b.keyword), combo);
  }
  for (const Binding& b : groups) {
    QWidget* group = bind(b);
    // Collate keeps the default look; Duplex and Color get the group style sheet.
    if (b.keyword != "Coll") group->setStyleSheet(kGroupStyle);
    column->addWidget(group);
  }
  column->addStretch(1);
}

void GeneralTab::afterEnforce(const Bound& bound, kOption& option) {
  if (bound.binding.keyword != "ColorModel" || option.choiceCount() != 1) return;
  auto* group = static_cast<NorButtonGroup*>(bound.widget);
  // Index 1 is the Black & white button in the groups table.
  group->selectIndex(1);
  group->setGroupEnabled(false);
  group->restoreTitleColor();
}

// Without a colour option the group shows "Black & white" (read-only, nothing to collect).
void GeneralTab::afterReload() {
  if (option("ColorModel")) return;
  auto* group = static_cast<NorButtonGroup*>(widgetFor("ColorModel"));
  group->selectIndex(1);
  group->restoreTitleColor();
}

QMap<QString, QString> GeneralTab::collectSettings() {
  QMap<QString, QString> settings = Tab::collectSettings();
  if (settings.contains("PageSize")) {
    const QString size = settings.value("PageSize");
    // Each key receives the same choice name: PageSize "A4" also sends PageRegion, ImageableArea,
    // PaperDimension and MediaSize as "A4". Without a PageSize entry none of them are added.
    for (const char* key : {"PageRegion", "ImageableArea", "PaperDimension", "MediaSize"}) settings.insert(key, size);
  }
  return settings;
}
