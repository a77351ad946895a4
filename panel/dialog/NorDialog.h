// The panel's main window: it owns the session (the selected printer, its option model and
// stored values), the list of pages and the constraint check across them, and carries out
// Apply. It knows pages only through the Tab interface; they are added by the program.
#pragma once

#include <QDialog>
#include <QList>
#include <QTimer>
#include <memory>

#include "ApplyPlan.h"
#include "PanelServices.h"

class AboutDialog;
class TelemetryDialog;
class NorTabWidget;
class PanelSession;
class ProfileDialog;
class ProfileSaveDialog;
class QDialogButtonBox;
class QPushButton;
class Tab;

class NorDialog : public QDialog {
  Q_OBJECT
 public:
  // The services reach the scheduler and the files; `user` is the account whose directory the
  // panel edits.
  NorDialog(std::unique_ptr<PanelServices> services, const QString& user, QWidget* parent = nullptr);
  ~NorDialog() override;

  PanelSession* session() const { return session_; }
  // Pages in the order they are shown and collected.
  const QList<Tab*>& tabList() const { return tabs_; }
  void addPage(Tab* tab);
  NorTabWidget* tabWidget() const { return tabWidget_; }
  QDialogButtonBox* buttonBox() const { return buttonBox_; }
  QPushButton* applyButton() const;
  QPushButton* okButton() const;
  QPushButton* logoButton() const { return logoButton_; }
  QPushButton* saveAsButton() const { return saveAs_; }
  QPushButton* profilesButton() const { return profiles_; }
  ProfileDialog* profileDialog() const { return profileDialog_; }
  ProfileSaveDialog* profileSaveDialog() const { return profileSaveDialog_; }
  // The About window (made at its first showing, then kept); null before.
  AboutDialog* aboutDialog() const { return about_; }
  // The usage-data question opened from About (null before its first showing).
  TelemetryDialog* usageDataDialog() const { return telemetry_; }

  bool applyAllowed() const { return applyAllowed_; }
  SettingsList collectAllSettings() const;
  // Passes the last constraint check made (at most 11).
  int lastConstraintPasses() const { return lastPasses_; }
  // How often the scheduler is asked for added or removed queues while the window is open;
  // 0 stops it.
  void setPollInterval(int milliseconds);

 public slots:
  // The scheduler work of the start: the user directory check and the printer list. Runs once,
  // queued after the window is shown (a caller may run it earlier).
  void start();
  void printerChanged();
  // The configuration source changed (a profile or the factory default was loaded): every
  // page reloads from it, then one constraint check runs.
  void profileChanged();
  void setConstraints();
  void slotButtonApply();
  void accept() override;
  bool writeTolpoptions();
  void unselectPrinters();
  // Asks the scheduler for its queues again (the Refresh action and the periodic check).
  void checkInstalledPrinters();
  // Opens the About window (the logo button, F1); it is modal and reused.
  void showAbout();
  // The colour mode changed in the option model without a page's widget (the Ledgerline
  // policy): every page shows the model's choice again.
  void toggleColorMode();
  // Asks the usage-data question again (About's "Data collection"); the dialog is kept.
  void showUsageDataQuestion();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void pageChanged(const QString& keyword);
  void printersChanged();
  bool constraintPass();
  void updatePageStates();
  void setActionsEnabled(bool enabled);
  void showError(const QString& text);
  void askUsageConsentAtFirstStart();

  PanelSession* session_;
  QList<Tab*> tabs_;
  NorTabWidget* tabWidget_ = nullptr;
  QDialogButtonBox* buttonBox_ = nullptr;
  QPushButton* logoButton_ = nullptr;
  QPushButton* saveAs_ = nullptr;
  QPushButton* profiles_ = nullptr;
  ProfileDialog* profileDialog_ = nullptr;
  ProfileSaveDialog* profileSaveDialog_ = nullptr;
  AboutDialog* about_ = nullptr;
  TelemetryDialog* telemetry_ = nullptr;
  QTimer poll_;
  int pollMs_;
  bool started_ = false;
  bool applyAllowed_ = false;
  bool reloading_ = false;
  bool closeAllowed_ = true;
  bool checking_ = false;
  int lastPasses_ = 0;
};
