// The colour adjustment dialog ("Adjustment Settings"): the "Custom" switch (Cadj), HSL or
// colour balance (CaColorSpace), and the hue, saturation, lightness, contrast and colour level
// values. It holds the values the Imaging page collects; OK keeps the edits, Cancel drops them.
#pragma once

#include <QDialog>
#include <QMap>

#include "AdjustmentValues.h"

class AdjustmentSlider;
class PanelSession;
class QCheckBox;
class QComboBox;
class QRadioButton;

class AdjustmentDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AdjustmentDialog(QWidget* parent = nullptr);

  // The stored values of the selected printer (stored forms first, then the job options).
  void load(const PanelSession& session);
  bool isOn() const { return on_; }
  int mode() const { return on_ ? mode_ : -1; }
  const AdjustmentPositions& positions() const { return positions_; }
  QVector<std::pair<QString, QString>> settings() const { return colourAdjustmentSettings(on_, mode_, positions_); }

 public slots:
  int exec() override;
  void saveSettings();
  // Adjustment off and every value 0.
  void resetStates();

 private:
  void showState();
  void hueSelectedChanged(int index);
  void valueMoved(const QString& key, int position);
  void modeChanged();

  bool on_ = false;
  int mode_ = 0;
  AdjustmentPositions positions_;
  bool updating_ = false;
  QCheckBox* custom_;
  QRadioButton* hsl_;
  QRadioButton* balance_;
  QComboBox* modify_;
  QMap<QString, AdjustmentSlider*> sliders_;
  QWidget* hslPage_;
  QWidget* balancePage_;
};
