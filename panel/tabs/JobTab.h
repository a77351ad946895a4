// The "Job" page: job storage (private print, user boxes), the job name, the e-mail notice,
// the device login and job accounting. Four sections are switches of the option model
// (cJobStore, cEmail, cUserLogin, cJobAccount), so the constraint check reaches them; the
// values themselves are kept in the printer configuration file (JobSettings.h), a few also in
// the user's CUPS defaults.
#pragma once

#include "JobSettings.h"
#include "Tab.h"

class AccountIdListDialog;
class ComboBoxEx;
class QPushButton;
class QLineEdit;
class QLabel;
class NorCheckBoxButton;

class JobTab : public Tab {
  Q_OBJECT
 public:
  explicit JobTab(PanelSession* session, QWidget* parent = nullptr);

  QString title() const override { return tr("Job"); }
  QIcon icon() const override { return QIcon(":/icons/tab-job"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-job-constraint"); }

  // The page's own values go out through extraSettings; the section switches are collected
  // as model options, and the PPD options the page writes are not collected twice.
  QMap<QString, QString> collectSettings() override;
  SettingsList extraSettings() override;
  void beforeConstraintCheck() override;
  void onDisabled() override;
  void showModelValue(const QString& keyword) override;

  // What the widgets show, as the record Apply writes.
  JobPageValues currentValues() const;

 protected:
  void beforeReload() override;
  void afterReload() override;

 private:
  void fillStorageList();
  void showStorageFields();
  void showAccountMode();
  void showLogin();
  void fillAccountList(const QString& selected);
  void edited(const QString& section);
  bool sectionOn(const char* keyword) const;

  NorCheckBoxButton* storageSection_;
  NorCheckBoxButton* emailSection_;
  NorCheckBoxButton* loginSection_;
  NorCheckBoxButton* accountSection_;
  ComboBoxEx* storage_;
  QLineEdit* accessCode_;
  QLineEdit* boxNumber_;
  QLineEdit* boxPassword_;
  QLabel* accessCodeLabel_;
  QLabel* boxNumberLabel_;
  QLabel* boxPasswordLabel_;
  QLabel* storageError_;
  ComboBoxEx* jobNameMode_;
  QLineEdit* jobName_;
  ComboBoxEx* overwrite_;
  QLabel* jobNameError_;
  QLineEdit* email_;
  QLabel* emailError_;
  QLineEdit* loginName_;
  QLineEdit* loginPassword_;
  QLabel* loginError_;
  ComboBoxEx* accountMode_;
  QLineEdit* accountId_;
  ComboBoxEx* accountList_;
  QPushButton* accountListButton_;
  AccountIdListDialog* accountDialog_;
  QLabel* accountError_;
  QMap<QString, QString> accounts_;
};
