// The "Printer" page: the scheduler's queues that the suite drives with their device and
// state, the choice of the queue whose settings the other pages edit, and that printer's
// installable options, changed through the privileged writer (polkit, or sudo with the user's
// own password) when the machine has one of them; read-only otherwise.
#pragma once

#include "OptionsWriter.h"
#include "Tab.h"

class QGridLayout;
class QLineEdit;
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
  QPushButton* installedApplyButton() const { return installedApply_; }
  QLineEdit* passwordField() const { return password_; }
  OptionsWriter* optionsWriter() const { return writer_; }
  // How installed options are changed here (polkit, sudo, or not at all); tests may set it.
  void setWriteMethod(OptionsWriter::Method method);
  // The installed options whose shown choice differs from the queue's own: keyword, choice.
  OptionsWriter::Changes installedChanges() const;

 protected:
  void beforeReload() override;
  void afterEnforce(const Bound& bound, kOption& option) override;

 private:
  void fillTable();
  void rowChanged(int row, int column, int previousRow, int previousColumn);
  void buildInstalledOptions();
  void changeInstalledOptions();
  void installedOptionsWritten(bool ok, const QString& error);
  void updateInstalledControls();

  QTableWidget* table_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QWidget* installedBox_ = nullptr;
  QGridLayout* installedLayout_ = nullptr;
  QLabel* installedHeading_ = nullptr;
  QLabel* rootWarning_ = nullptr;
  QPushButton* installedApply_ = nullptr;
  QLabel* passwordLabel_ = nullptr;
  QLineEdit* password_ = nullptr;
  OptionsWriter* writer_ = nullptr;
  OptionsWriter::Method method_ = OptionsWriter::Method::None;
  QString installedFor_;
  bool listed_ = false;
};
