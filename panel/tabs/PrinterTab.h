// The "Printer" page: the scheduler's queues that the suite drives, the choice of the queue
// whose settings the other pages edit, and that printer's installable options. It owns the
// option model of the selected printer.
#pragma once

#include <QMap>
#include <memory>

#include "Tab.h"

class QLabel;
class QTableWidget;
class QGridLayout;
class kOptionSet;

class PrinterTab : public Tab {
  Q_OBJECT
 public:
  explicit PrinterTab(NorDialog* mainDialog);
  ~PrinterTab() override;

  enum Selection { SelectFirst, KeepSelection, SelectNone };
  // (Re)loads the list of queues. KeepSelection keeps the selected printer by name, without
  // reloading it, so unsaved edits stay; it is cleared only when the printer is gone.
  void loadPrinters(Selection selection);
  // Refreshes the state column.
  void refreshStates();
  // Clears the selection and the option model.
  void clearPrinterSelection();
  QString selectedPrinter() const;
  QTableWidget* printerTable() const { return table_; }
  // True when an installable option differs from the value the PPD has.
  bool deviceOptionsChanged() const { return deviceChanged_; }
  QMap<QString, QString> deviceSettings() const;

  void setTabName() override;
  void buildWidgets() override;
  bool isAvailable() const override { return true; }
  QIcon icon() const override { return QIcon(":/icons/tab-printer"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-printer-constraint"); }
  void bindComboBox(ComboBoxEx* combo) override;
  void bindCheckBox(QCheckBox* checkBox) override;
  void reload() override;
  // Installable options are enforced like any other, but stay read-only.
  bool enableOptions() override;

 signals:
  void currentCellChanged(int row, int column, int previousRow, int previousColumn);

 private slots:
  void changePrinter(int row, int column, int previousRow, int previousColumn);
  void checkForChanges(int);

 private:
  void releaseOptionSet();
  void clearInstalledOptions();
  void buildInstalledOptions();
  QString installedValue(QWidget* widget) const;

  QTableWidget* table_ = nullptr;
  QWidget* installedBox_ = nullptr;
  QGridLayout* installedLayout_ = nullptr;
  QLabel* rootWarning_ = nullptr;
  std::unique_ptr<kOptionSet> optionSet_;
  QMap<QString, QString> remembered_;
  bool deviceChanged_ = false;
};
