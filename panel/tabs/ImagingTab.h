// The "Imaging" page: resolution, smoothing, DorEzuva, gloss, colour mode, grey toner, the
// adjustment dialogs, halftone, colour reproduction and conversion, CIE and trapping.
#pragma once

#include "Tab.h"

class AdjustmentDialog;
class ComboBoxEx;
class MonoDialog;
class QPushButton;

class ImagingTab : public Tab {
  Q_OBJECT
 public:
  explicit ImagingTab(PanelSession* session, QWidget* parent = nullptr);

  QString title() const override { return tr("Imaging"); }
  QIcon icon() const override { return QIcon(":/icons/tab-imaging"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-imaging-constraint"); }
  QMap<QString, QString> collectSettings() override;
  SettingsList extraSettings() override;
  // Another page changed the colour mode: the other mode's adjustment is reset here too.
  void showModelValue(const QString& keyword) override;

  AdjustmentDialog* colourDialog() const { return colourDialog_; }
  MonoDialog* monoDialog() const { return monoDialog_; }
  ComboBoxEx* levelList() const { return levels_; }

 public slots:
  void showAdjustmentDialog();
  // Resets the adjustment of the colour mode that is not selected.
  void clearDialogSettings();

 protected:
  void afterEnforce(const Bound& bound, kOption& option) override;
  void afterReload() override;

 private:
  bool monochromeSelected() const;
  void dorezuvaButtonToggled();
  void dorezuvaLevelChanged();
  void updateAdjustmentButton();

  ComboBoxEx* levels_;
  ComboBoxEx* resolutionStandIn_;
  QPushButton* adjustment_;
  AdjustmentDialog* colourDialog_;
  MonoDialog* monoDialog_;
};
