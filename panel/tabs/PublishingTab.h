// The "Publishing" page: covers, inserted sheets and transparency interleaving. The three media
// are bound like any option; the rest is kept in the printer configuration file, where the
// PostScript filter reads it.
#pragma once

#include "Tab.h"

class NorCheckBoxButton;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class PublishingTab : public Tab {
  Q_OBJECT
 public:
  explicit PublishingTab(PanelSession* session, QWidget* parent = nullptr);

  QString title() const override { return tr("Publishing"); }
  QIcon icon() const override { return QIcon(":/icons/tab-publishing"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-publishing-constraint"); }
  SettingsList extraSettings() override;
  void beforeConstraintCheck() override;

  QLabel* pageError() const { return pageError_; }

 protected:
  void afterLoad() override;
  void afterReload() override;

 private:
  void coverModeToggled();
  void coverRadioButtonSelectionChanged();
  void pageInsertToggled();
  void interleaveToggled();
  void checkPageInsertInputText();
  void markSwitches();
  void userChanged();
  int coverValue() const;
  NorCheckBoxButton* section(const char* keyword) const;

  QRadioButton* front_;
  QRadioButton* frontBack_;
  QCheckBox* frontOut_;
  QCheckBox* frontIn_;
  QCheckBox* backOut_;
  QCheckBox* backIn_;
  QCheckBox* insertFront_;
  QCheckBox* insertBack_;
  QLineEdit* pages_;
  QLabel* pageError_;
  QCheckBox* backing_;
  QString acceptedPages_;
  bool pagesValid_ = true;
};
