/*
 * Builds a row of a label, a slider and an edit, and keeps the slider and the edit in step.
 * Dragging rewrites the edit through adjustmentText, typing moves the slider through
 * adjustmentSlider, and valueChanged reports the slider position.
 */
#include "AdjustmentSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>

AdjustmentSlider::AdjustmentSlider(const AdjustmentKey& key, const QString& text, int displayDivisor,
                                   const QString& pattern, int maxLength, QWidget* parent)
    : QWidget(parent), key_(key), displayDivisor_(displayDivisor) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  label_ = new QLabel(text, this);
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QString("sld") + key.key);
  slider_->setRange(key.minimum, key.maximum);
  slider_->setAccessibleName(text);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QString("lnEdit") + key.key);
  edit_->setMaximumWidth(45);
  edit_->setMaxLength(maxLength);
  // The caller's pattern is wrapped in a group and anchored, so the whole text must match it.
  edit_->setValidator(new QRegularExpressionValidator(QRegularExpression("^(?:" + pattern + ")$"), edit_));
  edit_->setAccessibleName(text);
  edit_->setText("0");
  label_->setBuddy(slider_);
  row->addWidget(label_);
  row->addWidget(slider_, 1);
  row->addWidget(edit_);
  connect(slider_, &QSlider::valueChanged, this, [this](int position) {
    // The edit follows the slider unless the user is typing a value that stands for it.
    if (adjustmentSlider(edit_->text(), displayDivisor_, key_) != position || edit_->text().isEmpty())
      edit_->setText(adjustmentText(position, displayDivisor_));
    emit valueChanged(position);
  });
  // textEdited fires only for user typing, not for setText, so the two handlers do not call each
  // other in a loop.
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    slider_->setValue(adjustmentSlider(typed, displayDivisor_, key_));
  });
}

int AdjustmentSlider::value() const { return slider_->value(); }

void AdjustmentSlider::setValue(int position) {
  slider_->setValue(position);
  // Reads the position back because QSlider clamps it to the key's range, so the edit shows the
  // clamped value.
  edit_->setText(adjustmentText(slider_->value(), displayDivisor_));
}
