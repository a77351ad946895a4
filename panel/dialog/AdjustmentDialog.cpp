/*
 * Edits the colour adjustment settings: a "Custom" switch, a mode (HSL or colour balance) and one
 * slider position per key from colourAdjustmentKeys. The kept state in on_, mode_ and positions_
 * is separate from the widgets. load fills it from the session, showState pushes it into the
 * widgets, and OK (saveSettings) copies the widgets back. Cancel leaves the kept state unchanged,
 * and exec re-shows it, so cancelled edits are dropped. While updating_ is set, the slider and
 * mode handlers make no cascading changes, so programmatic updates are not treated as user edits.
 */
#include "AdjustmentDialog.h"

#include <algorithm>
#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "AdjustmentSlider.h"
#include "PanelSession.h"

namespace {
// Both patterns are passed to the sliders. The first accepts whole numbers from -180 to 180. The
// second accepts an optional sign, at most one integer digit and up to two decimals, or exactly
// ±10.
const QString kV1 = QStringLiteral("-?(([0-9]|[0-9][0-9]|1[0-7][0-9])?)|180|-180");
const QString kV2 = QStringLiteral("-?([0-9])?(\\.([0-9]|[0-9][0-9]))?|10|-10");
// These entries are in the same order as the Modify combo items, so combo index i shows the slider
// kHues[i].
const char* const kHues[] = {"CaHueMaster", "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm"};
const char* const kHsl[] = {"CaHueMaster", "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm", "Cast", "Cabt", "Cact"};
const char* const kBalance[] = {"CaCR", "CaMG", "CaYB"};
}  // namespace

AdjustmentDialog::AdjustmentDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("adjustmentDialog");
  setWindowTitle(tr("Adjustment Settings"));
  setWindowIcon(QIcon(":/icons/adjustment"));
  auto* column = new QVBoxLayout(this);
  custom_ = new QCheckBox(tr("Custom"), this);
  custom_->setObjectName("chkBxCustom");
  hsl_ = new QRadioButton(tr("HSL(hue, saturation and lightness)"), this);
  hsl_->setObjectName("rdButHSL");
  balance_ = new QRadioButton(tr("Color balance"), this);
  balance_->setObjectName("rdButColorBalance");
  column->addWidget(custom_);
  column->addWidget(hsl_);
  column->addWidget(balance_);

  const QMap<QString, QString> texts = {
      {"Cast", tr("Saturation")}, {"Cabt", tr("Lightness")},       {"Cact", tr("Contrast")},
      {"CaCR", tr("Cyan to Red")}, {"CaMG", tr("Magenta to Green")}, {"CaYB", tr("Yellow to Blue")},
  };
  hslPage_ = new QGroupBox(tr("Hue Adjustment"), this);
  auto* hslColumn = new QVBoxLayout(hslPage_);
  modify_ = new QComboBox(hslPage_);
  modify_->setObjectName("cmbBxModify");
  modify_->setAccessibleName(tr("Modify"));
  for (const QString& hue : {tr("Master"), tr("Red"), tr("Yellow"), tr("Green"), tr("Cyan"), tr("Blue"), tr("Magenta")})
    modify_->addItem(hue);
  auto* modifyLabel = new QLabel(tr("Modify"), hslPage_);
  modifyLabel->setBuddy(modify_);
  hslColumn->addWidget(modifyLabel);
  hslColumn->addWidget(modify_);
  balancePage_ = new QGroupBox(tr("Color levels"), this);
  auto* balanceColumn = new QVBoxLayout(balancePage_);
  for (const AdjustmentKey& k : colourAdjustmentKeys()) {
    const QString key = k.key;
    const bool master = key == "CaHueMaster";
    const bool level = key == "CaCR" || key == "CaMG" || key == "CaYB";
    const bool hue = std::find(std::begin(kHues), std::end(kHues), key) != std::end(kHues);
    QWidget* parentPage = level ? balancePage_ : hslPage_;
    // All hue keys share the label "Hue" because only one hue slider is visible at a time. Any key
    // missing from texts gets an empty label.
    auto* slider = new AdjustmentSlider(k, hue ? tr("Hue") : texts.value(key), master ? 1 : 100, master ? kV1 : kV2,
                                        master ? 7 : 6, parentPage);
    (level ? balanceColumn : hslColumn)->addWidget(slider);
    sliders_.insert(key, slider);
    // The key is captured by value, so each slider reports its own key to valueMoved.
    connect(slider, &AdjustmentSlider::valueChanged, this, [this, key](int position) { valueMoved(key, position); });
  }
  column->addWidget(hslPage_);
  column->addWidget(balancePage_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  column->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &AdjustmentDialog::saveSettings);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(custom_, &QCheckBox::toggled, this, &AdjustmentDialog::modeChanged);
  connect(hsl_, &QRadioButton::toggled, this, &AdjustmentDialog::modeChanged);
  connect(modify_, qOverload<int>(&QComboBox::currentIndexChanged), this, &AdjustmentDialog::hueSelectedChanged);
  // The toggled connections already exist, so this call runs modeChanged once and zeroes the
  // balance sliders.
  hsl_->setChecked(true);
  for (const AdjustmentKey& k : colourAdjustmentKeys()) positions_.insert(k.key, 0);
  showState();
}

void AdjustmentDialog::load(const PanelSession& session) {
  // Custom is on only for the exact text "True", and balance mode only for "1". Anything else,
  // including a missing value, gives off and HSL.
  on_ = session.storedValue("Cadj") == "True";
  mode_ = session.storedValue("CaColorSpace") == "1" ? 1 : 0;
  for (const AdjustmentKey& k : colourAdjustmentKeys()) {
    QString text = session.storedValue(QString("f") + k.key);
    // The "f"-prefixed value takes precedence, and the plain key is read only when that value is
    // null. The text is then turned into a slider position using the key's divisor.
    if (text.isNull()) text = session.storedValue(k.key);
    positions_.insert(k.key, adjustmentSlider(text, k.divisor, k));
  }
  showState();
}

// The widgets show the kept values.
void AdjustmentDialog::showState() {
  // Without this guard, the setValue and setChecked calls below would trigger valueMoved and
  // modeChanged. Those could zero the loaded hue values or sliders of the other mode.
  updating_ = true;
  custom_->setChecked(on_);
  (mode_ == 1 ? balance_ : hsl_)->setChecked(true);
  for (auto it = sliders_.begin(); it != sliders_.end(); ++it) it.value()->setValue(positions_.value(it.key()));
  updating_ = false;
  // modeChanged runs unguarded here, so it also sets the sliders of the unselected mode to 0 in
  // the widgets. Only the selected mode's values are shown, and only those survive a later OK.
  modeChanged();
  hueSelectedChanged(modify_->currentIndex());
}

int AdjustmentDialog::exec() {
  showState();
  return QDialog::exec();
}

// OK keeps what the widgets show.
void AdjustmentDialog::saveSettings() {
  on_ = custom_->isChecked();
  mode_ = balance_->isChecked() ? 1 : 0;
  for (auto it = sliders_.begin(); it != sliders_.end(); ++it) positions_.insert(it.key(), it.value()->value());
  accept();
}

// Resets only the kept state and the widgets; nothing is written to the session.
void AdjustmentDialog::resetStates() {
  on_ = false;
  mode_ = 0;
  for (auto it = positions_.begin(); it != positions_.end(); ++it) it.value() = 0;
  modify_->setCurrentIndex(0);
  showState();
}

void AdjustmentDialog::hueSelectedChanged(int index) {
  for (int i = 0; i < 7; ++i) sliders_.value(kHues[i])->setVisible(i == index);
}

// The master hue and the per-colour hues exclude each other.
void AdjustmentDialog::valueMoved(const QString& key, int position) {
  // For example, moving Red to 30 sets the master hue to 0, and moving the master to -20 zeroes
  // all six per-colour hues. A move to 0 cannot clash, so it is ignored. Keys outside kHues, such
  // as Cast or CaCR, change nothing.
  if (updating_ || position == 0) return;
  updating_ = true;
  if (key == "CaHueMaster") {
    for (int i = 1; i < 7; ++i) sliders_.value(kHues[i])->setValue(0);
  } else if (std::find(std::begin(kHues), std::end(kHues), key) != std::end(kHues)) {
    sliders_.value("CaHueMaster")->setValue(0);
  }
  updating_ = false;
}

// Switching the mode returns the other mode's values to 0; the values are editable only while
// "Custom" is on.
void AdjustmentDialog::modeChanged() {
  const bool on = custom_->isChecked();
  hsl_->setEnabled(on);
  balance_->setEnabled(on);
  hslPage_->setEnabled(on && hsl_->isChecked());
  balancePage_->setEnabled(on && balance_->isChecked());
  // The enabling above always runs. The zeroing below is skipped while another handler or
  // showState holds the guard.
  if (updating_) return;
  updating_ = true;
  if (hsl_->isChecked()) {
    for (const char* key : kBalance) sliders_.value(key)->setValue(0);
  } else {
    for (const char* key : kHsl) sliders_.value(key)->setValue(0);
    // Returning to Master also makes hueSelectedChanged show the master slider when HSL is chosen
    // again.
    modify_->setCurrentIndex(0);
  }
  updating_ = false;
}
