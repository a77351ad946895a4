/*
 * Builds a titled row of checkable icon buttons held in an exclusive QButtonGroup. The title label
 * and a hidden error icon sit in grid row 0, and the buttons in row 1, one column each. buttons_
 * and iconPaths_ are appended together, so one index names both a button and its image. A click
 * first runs setButton, which swaps icons and retitles, then emit_buttonClicked re-emits it as a
 * button and as an index. Enabling, title colour and the error marker are handled apart from the
 * selection.
 */
#include "NorButtonGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace {
const QString kTooltipStyle =
    QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");
}  // namespace

NorButtonGroup::NorButtonGroup(const QString& title, QWidget* parent)
    : QFrame(parent), title_(title), titleLabel_(new QLabel(title, this)), marker_(new QLabel(this)),
      group_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
  normalColor_ = titleLabel_->palette().color(QPalette::WindowText);
  // With exclusivity on, checking one button unchecks the others, so at most one is checked.
  group_->setExclusive(true);
  setStyleSheet("QPushButton{ border: none; outline: none; }");
  setAccessibleName(title);
  marker_->setPixmap(QIcon(":/icons/error").pixmap(16, 16));
  marker_->setStyleSheet(kTooltipStyle);
  marker_->hide();
  auto* titleRow = new QHBoxLayout();
  titleRow->setContentsMargins(0, 0, 0, 0);
  titleRow->addWidget(titleLabel_);
  titleRow->addWidget(marker_);
  titleRow->addStretch(1);
  layout_->setSpacing(3);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->addLayout(titleRow, 0, 0, 1, -1);
  // Connected before the re-emitting slot, so listeners already see the new icons and title.
  connect(group_, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
          qOverload<QAbstractButton*>(&NorButtonGroup::setButton));
  connect(group_, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this, &NorButtonGroup::emit_buttonClicked);
}

void NorButtonGroup::setTitle(const QString& title) {
  title_ = title;
  setAccessibleName(title);
  constructLabel();
}

QPushButton* NorButtonGroup::addButton(const QString& text, const QString& iconPath, const QStringList& names) {
  auto* button = new QPushButton(this);
  button->setAccessibleName(text);
  button->setToolTip(text);
  // The PPD choice names the button stands for, read back by choiceNames.
  button->setProperty("choices", names);
  button->setIcon(QIcon(iconPath));
  button->setIconSize(QSize(50, 50));
  button->setCheckable(true);
  button->setFocusPolicy(Qt::StrongFocus);
  group_->addButton(button);
  // Row 0 holds the title, so buttons go in row 1 at the next free column.
  layout_->addWidget(button, 1, buttonCount_);
  // The buttons stay together at the left; the column after the last one takes the rest.
  layout_->setColumnStretch(buttonCount_, 0);
  layout_->setColumnStretch(++buttonCount_, 1);
  buttons_.append(button);
  iconPaths_.append(iconPath);
  return button;
}

void NorButtonGroup::selectIndex(int index) {
  if (buttons_.isEmpty()) return;
  // An out-of-range index checks the first button instead of leaving the group unchanged.
  if (index < 0 || index >= buttons_.size()) index = 0;
  for (int i = 0; i < buttons_.size(); ++i) {
    // Every button gets its plain image and the chosen one its "-selected" image.
    buttons_[i]->setIcon(QIcon(iconPaths_[i] + (i == index ? "-selected" : "")));
    if (i == index) buttons_[i]->setChecked(true);
  }
  constructLabel();
}

void NorButtonGroup::clearSelection() {
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
  // while all buttons are cleared.
  group_->setExclusive(false);
  for (int i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setChecked(false);
    buttons_[i]->setIcon(QIcon(iconPaths_[i]));
  }
  group_->setExclusive(true);
  constructLabel();
}

// Gives -1 when no button is checked.
int NorButtonGroup::checkedIndex() const { return buttons_.indexOf(static_cast<QPushButton*>(group_->checkedButton())); }

QString NorButtonGroup::checkedText() const {
  QAbstractButton* b = group_->checkedButton();
  return b ? b->accessibleName() : QString();
}

QStringList NorButtonGroup::choiceNames(int index) const {
  if (index < 0 || index >= buttons_.size()) return {};
  return buttons_[index]->property("choices").toStringList();
}

void NorButtonGroup::setButton(int buttonIndex) {
  if (buttonIndex >= 0 && buttonIndex < buttons_.size()) selectIndex(buttonIndex);
}

void NorButtonGroup::setButton(QAbstractButton* button) {
  const int index = buttons_.indexOf(static_cast<QPushButton*>(button));
  if (index >= 0) selectIndex(index);
}

void NorButtonGroup::enableButton(QAbstractButton* button, bool enabled) {
  // Ignored while the whole frame is disabled, so button states are not changed then.
  if (!isEnabled() || !button) return;
  button->setEnabled(enabled);
}

void NorButtonGroup::enableButton(int index, bool enabled) {
  if (index >= 0 && index < buttons_.size()) enableButton(buttons_[index], enabled);
}

void NorButtonGroup::constructLabel() {
  const QString checked = checkedText();
  // Example: title "Staple" with the checked button "Left" shows "Staple Left"; with none checked,
  // only the title.
  titleLabel_->setText(checked.isEmpty() ? title_ : title_ + " " + checked);
}

void NorButtonGroup::emit_buttonClicked(QAbstractButton* button) {
  emit buttonClicked(button);
  // The index is -1 for a button that is not in buttons_.
  emit buttonClicked(buttons_.indexOf(static_cast<QPushButton*>(button)));
}

void NorButtonGroup::paintTitle(const QColor& color) {
  QPalette p = titleLabel_->palette();
  p.setColor(QPalette::WindowText, color);
  titleLabel_->setPalette(p);
}

void NorButtonGroup::setGroupEnabled(bool enabled) {
  setEnabled(enabled);
  // A disabled group greys its title; enabling restores the colour read from the label at
  // construction.
  paintTitle(enabled ? normalColor_ : QColor("#9f9e9e"));
}

void NorButtonGroup::restoreTitleColor() { paintTitle(normalColor_); }

void NorButtonGroup::showErrorMarker(const QString& tooltip) {
  marker_->setToolTip(tooltip);
  // Falls back to the accessible name "Conflict" when there is no tooltip, so screen readers still
  // announce the marker.
  marker_->setAccessibleName(tooltip.isEmpty() ? tr("Conflict") : tooltip);
  marker_->show();
}

void NorButtonGroup::clearErrorMarker() {
  marker_->setToolTip(QString());
  marker_->hide();
}

// Uses isHidden rather than isVisible, so the marker counts as shown even while the group itself
// is not visible.
bool NorButtonGroup::hasErrorMarker() const { return !marker_->isHidden(); }
