// The "Printer" page: the scheduler's queues that the suite drives with their device and
// state, the choice of the queue whose settings the other pages edit, and that printer's
// installable options (shown read-only; they are changed through the privileged writer).
#pragma once

#include "Tab.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;

class PrinterTab : public Tab {
  Q_OBJECT
 public:
  explicit PrinterTab(PanelSession* session, QWidget* parent = nullptr);

  QString title() const override { return tr("Printer"); }
  QIcon icon() const override { return QIcon(":/icons/tab-printer"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-printer-constraint"); }
  bool isAvailable() const override { return true; }
  bool collectsSettings() const override { return false; }
  void onDisabled() override;

  QTableWidget* printerTable() const { return table_; }
  QLabel* serviceStatus() const { return status_; }
  QPushButton* refreshButton() const { return refresh_; }
  QLabel* rootWarning() const { return rootWarning_; }

 protected:
  void beforeReload() override;
  void afterEnforce(const Bound& bound, kOption& option) override;

 private:
  void fillTable();
  void rowChanged(int row, int column, int previousRow, int previousColumn);
  void buildInstalledOptions();

  QTableWidget* table_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QWidget* installedBox_ = nullptr;
  QGridLayout* installedLayout_ = nullptr;
  QLabel* installedHeading_ = nullptr;
  QLabel* rootWarning_ = nullptr;
  QString installedFor_;
  bool listed_ = false;
};
