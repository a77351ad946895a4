// The "Basic" page: paper size, media type, source, destination, collation, two-sided
// printing and colour mode, declared as a table of bindings.
#pragma once

#include "Tab.h"

class GeneralTab : public Tab {
  Q_OBJECT
 public:
  explicit GeneralTab(PanelSession* session, QWidget* parent = nullptr);

  QString title() const override { return tr("Basic"); }
  QIcon icon() const override { return QIcon(":/icons/tab-basic"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-basic-constraint"); }
  // The page size also goes out as the region, imageable area, paper dimension and media size.
  QMap<QString, QString> collectSettings() override;

 protected:
  // A printer whose colour option offers one choice (or none) shows "Black & white", read-only.
  void afterEnforce(const Bound& bound, kOption& option) override;
  void afterReload() override;
};
