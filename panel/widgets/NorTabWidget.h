// The main dialog's tab widget with the side tab bar; the part of the tab column below the
// tabs is shaded.
#pragma once

#include <QTabWidget>

class NorTabBar;

class NorTabWidget : public QTabWidget {
  Q_OBJECT
 public:
  explicit NorTabWidget(QWidget* parent = nullptr);
  NorTabBar* norTabBar() const { return bar_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  NorTabBar* bar_;
};
