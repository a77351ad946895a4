/*
 * Builds a frame with the title label across row 0 and checkable icon buttons in row 1, held in an
 * exclusive QButtonGroup. A click first reaches setButton, which calls selectByText. That method
 * swaps each button's icon between its plain and "-selected" image, then rewrites the title as the
 * title plus the checked text. After that, emit_buttonClicked re-emits the click both as a button
 * and as an index. The error marker is a rich-text image appended to the title, and constructLabel
 * keeps it when it rewrites the title.
 */
#include "NorButtonGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kMarker = QStringLiteral(" <img src=':/icons/error'> ");
// The marker without its leading space, used to detect and remove a marker that is present.
const QString kMarkerTail = QStringLiteral("<img src=':/icons/error'> ");
const QString kTooltipStyle =
    QStringLiteral("QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");
}  // namespace

NorButtonGroup::NorButtonGroup(const QString& title, QWidget* parent)
    : QFrame(parent), title_(title), titleLabel_(new QLabel(title, this)), group_(new QButtonGroup(this)),
      layout_(new QGridLayout(this)) {
  // Taken before any palette change, so restoreTitleColor and re-enabling can return to the
  // original colour.
  normalColor_ = titleLabel_->palette().color(QPalette::WindowText);
  group_->setExclusive(true);
  setStyleSheet("QPushButton{ border: none; outline: none; }");
  layout_->setSpacing(3);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->addWidget(titleLabel_, 0, 0, 1, -1);
  // Connected before the re-emitting slot, so the icons and title are updated before listeners see
  // buttonClicked.
  connect(group_, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
          qOverload<QAbstractButton*>(&NorButtonGroup::setButton));
  connect(group_, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this, &NorButtonGroup::emit_buttonClicked);
}

QPushButton* NorButtonGroup::addButton(const QString& text, const QString& iconPath) {
  auto* button = new QPushButton(this);
  button->setAccessibleName(text);
  button->setToolTip(text);
  button->setIcon(QIcon(iconPath));
  button->setIconSize(QSize(50, 50));
  button->setCheckable(true);
  button->setFocusPolicy(Qt::StrongFocus);
  group_->addButton(button);
  layout_->addWidget(button, 1, buttonCount_);
  // The buttons stay together at the left; the column after the last one takes the rest.
  layout_->setColumnStretch(buttonCount_, 0);
  // After three buttons, columns 0 to 2 have stretch 0 and column 3 has stretch 1, so the spare
  // width goes to the right of the buttons.
  layout_->setColumnStretch(++buttonCount_, 1);
  buttons_.append(button);
  iconPaths_.append(iconPath);
  return button;
}

void NorButtonGroup::selectByText(const QString& text) {
  bool matched = false;
  for (int i = 0; i < buttons_.size(); ++i) {
    // Only the first button with a matching text is selected; any duplicates get the plain icon.
    if (!matched && buttons_[i]->accessibleName() == text) {
      buttons_[i]->setIcon(QIcon(iconPaths_[i] + "-selected"));
      buttons_[i]->setChecked(true);
      matched = true;
    } else {
      buttons_[i]->setIcon(QIcon(iconPaths_[i]));
    }
  }
  if (!matched && !buttons_.isEmpty()) {
    buttons_[0]->setIcon(QIcon(iconPaths_[0] + "-selected"));
    buttons_[0]->setChecked(true);
  }
  // With no buttons nothing is checked, so the title is left unchanged.
  if (group_->checkedButton()) constructLabel();
}

// Gives -1 when no button is checked.
int NorButtonGroup::checkedIndex() const { return buttons_.indexOf(static_cast<QPushButton*>(group_->checkedButton())); }

QString NorButtonGroup::checkedText() const {
  QAbstractButton* b = group_->checkedButton();
  return b ? b->accessibleName() : QString();
}

QStringList NorButtonGroup::buttonTexts() const {
  QStringList texts;
  for (QPushButton* b : buttons_) texts << b->accessibleName();
  return texts;
}

void NorButtonGroup::setButton(int buttonIndex) {
  if (buttonIndex >= 0 && buttonIndex < buttons_.size()) selectByText(buttons_[buttonIndex]->accessibleName());
}

void NorButtonGroup::setButton(QAbstractButton* button) {
  if (button) selectByText(button->accessibleName());
}

void NorButtonGroup::enableButton(QAbstractButton* button, bool enabled) {
  // Calls made while the whole frame is disabled are dropped, so a button's own enabled state does
  // not change then.
  if (!isEnabled() || !button) return;
  button->setEnabled(enabled);
}

void NorButtonGroup::enableButton(int index, bool enabled) {
  if (index >= 0 && index < buttons_.size()) enableButton(buttons_[index], enabled);
}

void NorButtonGroup::constructLabel() {
  // Checks for the marker before rewriting the title, so a shown error marker survives a change of
  // choice.
  const bool marked = titleLabel_->text().contains(kMarkerTail);
  QString text = title_ + " " + checkedText();
  if (marked) text += kMarker;
  titleLabel_->setText(text);
}

void NorButtonGroup::emit_buttonClicked(QAbstractButton* button) {
  emit buttonClicked(button);
  // The index is -1 for a button that was not added through addButton.
  emit buttonClicked(buttons_.indexOf(static_cast<QPushButton*>(button)));
}

void NorButtonGroup::paintTitle(const QColor& color) {
  QPalette p = titleLabel_->palette();
  p.setColor(QPalette::WindowText, color);
  titleLabel_->setPalette(p);
}

void NorButtonGroup::setGroupEnabled(bool enabled) {
  setEnabled(enabled);
  paintTitle(enabled ? normalColor_ : QColor("#9f9e9e"));
}

void NorButtonGroup::restoreTitleColor() { paintTitle(normalColor_); }

void NorButtonGroup::showErrorMarker(const QString& tooltip) {
  titleLabel_->setTextFormat(Qt::RichText);
  QString text = titleLabel_->text();
  // Any marker already present is removed first, so repeated calls leave only one marker.
  text.remove(kMarker);
  titleLabel_->setText(text + kMarker);
  titleLabel_->setToolTip(tooltip);
  titleLabel_->setStyleSheet(kTooltipStyle);
}

void NorButtonGroup::clearErrorMarker() {
  QString text = titleLabel_->text();
  text.remove(kMarkerTail);
  titleLabel_->setText(text);
  titleLabel_->setToolTip(QString());
}
