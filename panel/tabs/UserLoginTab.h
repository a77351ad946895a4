// The "User Login" page: the login name and password a device that requires a login receives
// with every job of this printer. It shows the same device login as the Job page's login
// section: both edit the session's one record, and the Job page's writer stores it (the one
// stored form of the login values), so the two pages can never write two different logins.
//
// The switch is the option model's cUserLogin, so the constraint check reaches it (a
// Ledgerline connection blocks it). Its check blocks Apply: a double quote or control character,
// an empty name, or a stored value that no longer decrypts (the user enters it again instead of
// having it replaced silently). A missing password is allowed and keeps the name.
#pragma once

#include "Tab.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class UserLoginTab : public Tab {
  Q_OBJECT
 public:
  explicit UserLoginTab(PanelSession* session, QWidget* parent = nullptr);

  QString title() const override { return tr("User Login"); }
  QIcon icon() const override { return QIcon(":/icons/tab-userlogin"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-userlogin-constraint"); }

  void onDisabled() override;
  bool enforce() override;
  void beforeConstraintCheck() override;
  void showModelValue(const QString& keyword) override;

  QLabel* errorLine() const { return error_; }

 protected:
  void afterReload() override;

 private:
  void showLogin();
  void updateFields();
  void fieldEdited();

  QCheckBox* switch_;
  QLabel* nameLabel_;
  QLabel* passwordLabel_;
  QLineEdit* name_;
  QLineEdit* password_;
  QLabel* error_;
};
