/*
 * Widens the pop-up to popupWidth just before it opens, leaving the closed box's width to the
 * layout.
 */
#include "ComboBoxEx.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>

ComboBoxEx::ComboBoxEx(QWidget* parent) : QComboBox(parent) {}

int ComboBoxEx::popupWidth() const {
  const QFontMetrics metrics(font());
  int widest = 0;
  for (int i = 0; i < count(); ++i) {
    int w = metrics.horizontalAdvance(itemText(i));
    if (!itemIcon(i).isNull()) w += iconSize().width();
    widest = std::max(widest, w);
  }
  QStyleOptionComboBox option;
  initStyleOption(&option);
  int width = style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, height()), this).width();
  // A combo box shows 10 items by default before scrolling, so a longer list needs room for the
  // scroll bar.
  if (count() > 10) width += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return width;
}

void ComboBoxEx::showPopup() {
  const int width = popupWidth();
  // Fixed on the pop-up's window before the base class places and shows it.
  view()->window()->setFixedWidth(width);
  QComboBox::showPopup();
}
