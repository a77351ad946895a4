// The "Layout" page: booklet binding and booklet fold.
#pragma once

#include "Tab.h"

class LayoutTab : public Tab {
  Q_OBJECT
 public:
  explicit LayoutTab(PanelSession* session, QWidget* parent = nullptr);

  QString title() const override { return tr("Layout"); }
  QIcon icon() const override { return QIcon(":/icons/tab-layout"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-layout-constraint"); }
};
