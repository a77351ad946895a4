/*
 * Builds the Layout page as one column of two option-bound widgets: a three-button booklet choice
 * (off, left edge, right edge) and a fold switch. A final stretch keeps both at the top.
 */
#include "LayoutTab.h"

#include <QVBoxLayout>

LayoutTab::LayoutTab(PanelSession* session, QWidget* parent) : Tab(session, parent) {
  auto* column = new QVBoxLayout(this);
  column->addWidget(bind({"KCBooklet", BindingKind::Buttons, "butGroupKCBooklet", tr("Booklet"),
                          {{tr("Off"), {"None"}, ":/icons/booklet-off"},
                           {tr("Left edge binding"), {"Left"}, ":/icons/booklet-left"},
                           {tr("Right edge binding"), {"Right"}, ":/icons/booklet-right"}},
                          {}, {}, true}));
  // The raster and PDF models carry no Fold: the box is disabled there.
  column->addWidget(bind({"Fold", BindingKind::Switch, "chkBxFold", tr("Booklet fold"), {}, {}, {}, true}));
  column->addStretch(1);
}
