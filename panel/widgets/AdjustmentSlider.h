// One adjustment value: a label, a slider and a line edit beside it that shows the slider's
// position divided by the display divisor and moves the slider when a value is typed.
#pragma once

#include <QWidget>

#include "AdjustmentValues.h"

class QLabel;
class QLineEdit;
class QSlider;

class AdjustmentSlider : public QWidget {
  Q_OBJECT
 public:
  // `pattern`: the line edit's validator; `displayDivisor`: what the edit shows is slider / it.
  AdjustmentSlider(const AdjustmentKey& key, const QString& text, int displayDivisor, const QString& pattern,
                   int maxLength, QWidget* parent = nullptr);

  int value() const;
  void setValue(int position);
  QSlider* slider() const { return slider_; }
  QLineEdit* edit() const { return edit_; }
  QString key() const { return key_.key; }

 signals:
  void valueChanged(int position);

 private:
  AdjustmentKey key_;
  int displayDivisor_;
  QLabel* label_;
  QSlider* slider_;
  QLineEdit* edit_;
};
