/*
 * Builds a section switch from an icon push button and a check box laid over the button's lower
 * left corner; a click on the icon toggles the box. Each toggle enables or disables every
 * registered child, re-emits the state as both toggled signals, and re-emits currentIndexChanged
 * on each ComboBoxEx child so listeners reread its value. children_list_ and pairChoices_ are
 * parallel lists sharing one index, and refresh() is meant to run once values are loaded.
 */
#include "NorCheckBoxButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "ComboBoxEx.h"

NorCheckBoxButton::NorCheckBoxButton(const QString& iconPath, QWidget* parent)
    : QFrame(parent), button_(new QPushButton(this)), checkBox_(new QCheckBox(this)) {
  button_->setIcon(QIcon(iconPath));
  button_->setIconSize(QSize(50, 50));
  button_->setStyleSheet("border: none; outline: none;");
  checkBox_->setStyleSheet("margin: 0px");
  setMinimumSize(50, 50);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(button_, 0, 0, Qt::AlignBottom);
  // Both widgets share cell 0,0, so the check box is drawn over the button rather than beside it.
  layout->addWidget(checkBox_, 0, 0, Qt::AlignBottom | Qt::AlignLeft);
  connect(button_, &QPushButton::clicked, checkBox_, &QCheckBox::toggle);
  // UniqueConnection keeps a repeated connect from doubling a call; the three slots run in
  // connection order, so children are enabled or disabled before the toggled signals and the index
  // re-emits go out.
  connect(checkBox_, &QCheckBox::toggled, this, &NorCheckBoxButton::set_enabled, Qt::UniqueConnection);
  connect(checkBox_, &QCheckBox::toggled, this, &NorCheckBoxButton::emit_toggled, Qt::UniqueConnection);
  connect(checkBox_, &QCheckBox::toggled, this, &NorCheckBoxButton::fire_signals, Qt::UniqueConnection);
}

bool NorCheckBoxButton::isChecked() const { return checkBox_->isChecked(); }

void NorCheckBoxButton::setChecked(bool checked) { checkBox_->setChecked(checked); }

void NorCheckBoxButton::setAccessibleTitle(const QString& title) {
  setAccessibleName(title);
  button_->setAccessibleName(title);
  checkBox_->setAccessibleName(title);
}

void NorCheckBoxButton::addChild(QWidget* widget, const QString& pairChoice) {
  children_list_.append(widget);
  pairChoices_.append(pairChoice);
}

QString NorCheckBoxButton::pairChoice(QWidget* widget) const {
  const int i = children_list_.indexOf(widget);
  return i < 0 ? QString() : pairChoices_[i];
}

void NorCheckBoxButton::refresh() {
  bool checked = isChecked();
  bool anyEmpty = false;
  for (int i = 0; i < children_list_.size(); ++i) {
    auto* combo = qobject_cast<ComboBoxEx*>(children_list_[i]);
    if (!combo) continue;
    // A child whose option the printer lacks is disabled and empty: it does not hold the section off.
    if (combo->count() == 0 && combo->isEnabled()) anyEmpty = true;
    // An empty pair choice gives -1 and removes nothing; a pair choice found at index 2 removes
    // item 2 from that combo box.
    const int item = pairChoices_[i].isEmpty() ? -1 : combo->findData(pairChoices_[i]);
    if (item >= 0) combo->removeItem(item);
  }
  if (anyEmpty) {
    setEnabled(false);
    checked = false;
  }
  // setChecked emits toggled only when the state changes, so when the box was already unchecked no
  // slot runs and the children are disabled by the explicit call below.
  checkBox_->setChecked(checked);
  if (!checked) set_enabled(false);
}

void NorCheckBoxButton::emit_toggled() {
  emit toggled(checkBox_->isChecked());
  emit toggled(static_cast<int>(checkBox_->checkState()));
}

void NorCheckBoxButton::fire_signals() {
  for (QWidget* child : children_list_)
    if (auto* combo = qobject_cast<ComboBoxEx*>(child)) emit combo->currentIndexChanged(combo->currentIndex());
}

void NorCheckBoxButton::set_enabled(bool toggle) {
  for (QWidget* child : children_list_) child->setEnabled(toggle);
}
