// The side tab bar of the main dialog: white text in Arial beside the page icon; disabled tabs
// are drawn invisible (their size collapses through the dialog's style sheet).
#pragma once

#include <QTabBar>

class NorTabBar : public QTabBar {
  Q_OBJECT
 public:
  explicit NorTabBar(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
