// The monochrome adjustment dialog ("Adjustment Settings"): the "Custom" switch (Madj) with
// brightness (Malt) and contrast (Mact). OK keeps the edits, Cancel drops them.
#pragma once

#include <QDialog>
#include <QMap>

#include "AdjustmentValues.h"

class AdjustmentSlider;
class PanelSession;
class QCheckBox;

class MonoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MonoDialog(QWidget* parent = nullptr);

  void load(const PanelSession& session);
  bool isOn() const { return on_; }
  const AdjustmentPositions& positions() const { return positions_; }
  QVector<std::pair<QString, QString>> settings() const { return monoAdjustmentSettings(on_, positions_); }

 public slots:
  int exec() override;
  void saveSettings();
  void resetStates();

 private:
  void showState();

  bool on_ = false;
  AdjustmentPositions positions_;
  QCheckBox* custom_;
  QMap<QString, AdjustmentSlider*> sliders_;
};
