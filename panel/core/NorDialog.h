// The panel's main window: the pages of options for the selected printer, the check of
// constraints across all pages, and Apply, which writes the printer configuration file that
// the filters read and sets the user's CUPS default options with lpoptions.
#pragma once

#include <QDialog>
#include <QList>
#include <QSet>

#include "SettingsCollector.h"

class GeneralTab;
class NorButtonGroup;
class NorTabWidget;
class PrinterTab;
class QDialogButtonBox;
class QPushButton;
class Tab;

class NorDialog : public QDialog {
  Q_OBJECT
 public:
  explicit NorDialog(QWidget* parent = nullptr);

  // Pages in the order they are shown and collected. Later pages are appended after the
  // general page; the printer page always comes first.
  const QList<Tab*>& tabList() const { return tabs_; }
  void appendTab(Tab* tab);
  PrinterTab* printerTab() const { return printerTab_; }
  GeneralTab* generalTab() const { return generalTab_; }
  // The imaging page's colour group, when that page exists; toggleColorMode mirrors into it.
  void setImagingColorGroup(NorButtonGroup* group) { imagingColorGroup_ = group; }
  NorTabWidget* tabWidget() const { return tabWidget_; }
  QDialogButtonBox* buttonBox() const { return buttonBox_; }
  QPushButton* saveAsButton() const { return saveAsButton_; }
  QPushButton* profilesButton() const { return profilesButton_; }
  QPushButton* applyButton() const;
  QPushButton* okButton() const;

  bool applyAllowed() const { return applyAllowed_; }
  SettingsList collectAllSettings() const { return collector_.collectAllSettings(); }
  // Printer names seen when the printer list was last loaded.
  const QSet<QString>& knownPrinters() const { return knownPrinters_; }
  void setKnownPrinters(const QSet<QString>& names) { knownPrinters_ = names; }
  // Passes the last constraint check made (at most 11).
  int lastConstraintPasses() const { return lastPasses_; }
  bool configExists(const QString& printer) const;
  void checkInstalledPrinters();

 public slots:
  void printerChanged(int row, int collumn, int previousRow, int previousColumn);
  void profileChanged();
  void setConstraints();
  void slotButtonApply();
  void accept() override;
  bool writeTolpoptions();
  void unselectPrinters();
  void toggleColorMode();

 private:
  bool constraintPass();
  void updatePageStates();
  void setActionsEnabled(bool enabled);
  void showError(const QString& text);

  QList<Tab*> tabs_;
  SettingsCollector collector_{&tabs_};
  PrinterTab* printerTab_ = nullptr;
  GeneralTab* generalTab_ = nullptr;
  NorButtonGroup* imagingColorGroup_ = nullptr;
  NorTabWidget* tabWidget_ = nullptr;
  QDialogButtonBox* buttonBox_ = nullptr;
  QPushButton* saveAsButton_ = nullptr;
  QPushButton* profilesButton_ = nullptr;
  QPushButton* logoButton_ = nullptr;
  QSet<QString> knownPrinters_;
  bool applyAllowed_ = false;
  bool reloading_ = false;
  bool closeAllowed_ = true;
  bool checking_ = false;
  bool checkingPrinters_ = false;
  int lastPasses_ = 0;
};
