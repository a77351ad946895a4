// The "Finishing" page: separation, tri-fold and bi-fold, hole punch, staple and rotation. The
// fold mode FldA has no widget: it follows the two fold switches.
#pragma once

#include "Tab.h"

class NorCheckBoxButton;

class FinishingTab : public Tab {
  Q_OBJECT
 public:
  explicit FinishingTab(PanelSession* session, QWidget* parent = nullptr);

  QString title() const override { return tr("Finishing"); }
  QIcon icon() const override { return QIcon(":/icons/tab-finishing"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-finishing-constraint"); }
  QMap<QString, QString> collectSettings() override;
  void beforeConstraintCheck() override;

  // The fold mode the two switches stand for: "Trifold", "Bifold" or "None" (both on: empty).
  QString foldMode() const;

 protected:
  void afterLoad() override;
  void afterReload() override;

 private:
  void markFold();
  void updateStapleMethod();
  NorCheckBoxButton* section(const char* keyword) const;
};
