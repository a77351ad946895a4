/*
 * Paints each tab in two passes: the style draws the tab shape with its text and icon cleared,
 * then the text is drawn by hand in white 12-point Arial past the icon column, and the icon only
 * on enabled tabs.
 */
#include "NorTabBar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

NorTabBar::NorTabBar(QWidget* parent) : QTabBar(parent) {}

void NorTabBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab option;
    initStyleOption(&option, i);
    const QString text = option.text;
    const QIcon icon = option.icon;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_TabBarTab, option);
    // A fully transparent pen makes a disabled tab's text invisible.
    painter.setPen(isTabEnabled(i) ? QColor(Qt::white) : QColor(0, 0, 0, 0));
    painter.setFont(QFont("Arial", 12));
    const QRect textRect = option.rect.adjusted(iconSize().width() + 17, 3, 0, -3);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    if (!icon.isNull() && isTabEnabled(i)) {
      const QSize size = iconSize();
      const QRect iconRect(option.rect.left() + 7, option.rect.center().y() - size.height() / 2, size.width(),
                           size.height());
      icon.paint(&painter, iconRect, Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
}
