/*
 * Builds the monochrome adjustment dialog and keeps two states apart: on_ and positions_ hold the
 * committed values, while the checkbox and sliders hold edits in progress. load fills the
 * committed state from the session's stored values, and showState copies it into the widgets. exec
 * calls showState first, so edits dropped by Cancel never reappear. saveSettings copies the
 * widgets back and accepts.
 */
#include "MonoDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "AdjustmentSlider.h"
#include "PanelSession.h"

namespace {
const QString kV3 = QStringLiteral("-?([0-9]|[1-9][0-9]|100)?");
}

MonoDialog::MonoDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("monoDialog");
  setWindowTitle(tr("Adjustment Settings"));
  setWindowIcon(QIcon(":/icons/adjustment"));
  auto* column = new QVBoxLayout(this);
  custom_ = new QCheckBox(tr("Custom"), this);
  custom_->setObjectName("chkBxMonoCustom");
  column->addWidget(custom_);
  const QMap<QString, QString> texts = {{"Malt", tr("Brightness")}, {"Mact", tr("Contrast")}};
  for (const AdjustmentKey& k : monoAdjustmentKeys()) {
    // The edit shows the slider's position (-100 to 100); the job option is a tenth of it.
    auto* slider = new AdjustmentSlider(k, texts.value(k.key), 1, kV3, 6, this);
    column->addWidget(slider);
    sliders_.insert(k.key, slider);
    // Every key starts at position 0, so positions_ has one entry per slider; resetStates zeroes
    // only existing entries and therefore covers all of them.
    positions_.insert(k.key, 0);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  column->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &MonoDialog::saveSettings);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The sliders follow the checkbox at once, before OK, so unchecking greys them out while their
  // positions stay.
  connect(custom_, &QCheckBox::toggled, this, [this](bool on) {
    for (AdjustmentSlider* s : sliders_) s->setEnabled(on);
  });
  showState();
}

void MonoDialog::load(const PanelSession& session) {
  on_ = session.storedValue("Madj") == "True";
  for (const AdjustmentKey& k : monoAdjustmentKeys()) {
    const QString stored = session.storedValue(QString("f") + k.key);
    // A stored value under the key prefixed with "f" wins and is converted with storedDivisor;
    // otherwise the plain key's value is converted with divisor.
    positions_.insert(k.key, stored.isNull() ? adjustmentSlider(session.storedValue(k.key), k.divisor, k)
                                             : adjustmentSlider(stored, k.storedDivisor, k));
  }
  showState();
}

void MonoDialog::showState() {
  custom_->setChecked(on_);
  for (auto it = sliders_.begin(); it != sliders_.end(); ++it) {
    it.value()->setValue(positions_.value(it.key()));
    it.value()->setEnabled(on_);
  }
}

int MonoDialog::exec() {
  showState();
  return QDialog::exec();
}

void MonoDialog::saveSettings() {
  on_ = custom_->isChecked();
  for (auto it = sliders_.begin(); it != sliders_.end(); ++it) positions_.insert(it.key(), it.value()->value());
  accept();
}

void MonoDialog::resetStates() {
  on_ = false;
  for (auto it = positions_.begin(); it != positions_.end(); ++it) it.value() = 0;
  showState();
}
