/*
 * Installs NorTabBar as the bar and, after normal painting, shades in half-transparent black the
 * strip from the lowest tab's bottom to the widget's bottom edge.
 */
#include "NorTabWidget.h"

#include <QPainter>

#include "NorTabBar.h"

NorTabWidget::NorTabWidget(QWidget* parent) : QTabWidget(parent), bar_(new NorTabBar(this)) { setTabBar(bar_); }

void NorTabWidget::paintEvent(QPaintEvent* event) {
  QTabWidget::paintEvent(event);
  QPainter painter(this);
  const QRect bar = bar_->geometry();
  int bottom = bar.top();
  for (int i = 0; i < bar_->count(); ++i) bottom = std::max(bottom, bar.top() + bar_->tabRect(i).bottom() + 1);
  const QRect strip(bar.left(), bottom, bar.width(), height() - bottom);
  if (strip.height() > 0) painter.fillRect(strip, QColor(0, 0, 0, 127));
}
