// The "Basic" page: paper size, media type, source, destination, collation, two-sided
// printing and colour mode.
#pragma once

#include "Tab.h"

class QLabel;

class GeneralTab : public Tab {
  Q_OBJECT
 public:
  explicit GeneralTab(NorDialog* mainDialog);

  NorButtonGroup* colorGroup() const { return colorGroup_; }

  void setTabName() override;
  void buildWidgets() override;
  bool isAvailable() const override;
  QIcon icon() const override { return QIcon(":/icons/tab-basic"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-basic-constraint"); }
  void reload() override;
  // Every choice but "Custom": a custom size or media needs values this page cannot give.
  void addComboItems(ComboBoxEx* combo, kOption* option) override;
  // The page size also goes out as the region, imageable area, paper dimension and media size.
  QMap<QString, QString> collectSettings() override;
  void clearConstraintMarkers() override;

 public slots:
  bool enableOptionsForButtonGroup(NorButtonGroup* group, kOption* option) override;

 private:
  void setFixedLabels();
  void applyColorRule();

  QLabel* pageSizeLabel_ = nullptr;
  QLabel* inputSlotLabel_ = nullptr;
  QLabel* outputBinLabel_ = nullptr;
  NorButtonGroup* colorGroup_ = nullptr;
};
