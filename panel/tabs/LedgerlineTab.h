// The "Ledgerline" page: the connection of the selected printer to the Ledgerline
// print-management server (switch, server, port, login user name, password, what to do on a
// policy conflict) and the check of the credentials against the server with the filters' own
// request and rules. Its values go to the printer configuration file (read by the filters at
// print time) and to the Settings file; the password only as a stored value.
//
// The page blocks Apply while its values would make the filters refuse every job: missing or
// invalid fields, changes not verified, credentials the server rejected, a reply without a
// policy, an untrusted server. A server that cannot be reached is only a warning, so that a
// printer can be set up offline.
//
// The switch is the option model's QLVToggle, and the policy of the last accepted reply sets
// QLVColorMode, QLVDuplex and QLVDorezuva, so the model's built-in constraints keep the other
// pages to what the policy allows (black and white, two-sided, DorEzuva on) and a connection
// excludes job accounting, user login, job storage and the cover and insert modes.
#pragma once

#include <QString>
#include <optional>

#include "LedgerlineVerifier.h"
#include "Tab.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class LedgerlineTab : public Tab {
  Q_OBJECT
 public:
  explicit LedgerlineTab(PanelSession* session, QWidget* parent = nullptr);

  QString title() const override { return tr("Ledgerline"); }
  QIcon icon() const override { return QIcon(":/icons/tab-qlv"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-qlv-constraint"); }
  bool isAvailable() const override;
  void onDisabled() override;
  void beforeConstraintCheck() override;
  SettingsList extraSettings() override;
  bool afterApply(QString* error) override;

  // The text of the page's current mark (empty when none) and whether it blocks Apply.
  QString markText() const { return mark_; }
  bool markBlocks() const { return blocks_; }
  LedgerlineVerifier* verifier() const { return verifier_; }

  // The page's keys with the values it stores (the password as a stored value); empty when the
  // password cannot be stored.
  SettingsList storedEntries() const;

 public slots:
  void verify();

 signals:
  // The policy changed what colour printing may be: the pages showing the colour mode follow.
  void colorchanged();

 protected:
  void afterReload() override;

 private:
  struct Fields {
    bool on = false;
    QString server, port, user, password;
    bool operator==(const Fields& o) const {
      return on == o.on && server == o.server && port == o.port && user == o.user && password == o.password;
    }
  };
  enum class State { NotChecked, Pending, Accepted, Rejected, Unusable, Untrusted, Unreachable };

  Fields fields() const;
  bool neverConnected() const;
  void toggleQLV();
  void toggleNotifications();
  void fieldEdited();
  void startVerification(bool userStarted);
  void verificationFinished(const LedgerlineVerification& result);
  void updateEnabled();
  void pageChanged();
  // Marks the switch and the policy options in the option model; true when QLVColorMode changed.
  bool markPolicy();

  QButtonGroup* switch_;
  QRadioButton* off_;
  QRadioButton* on_;
  QLineEdit* server_;
  QLineEdit* port_;
  QLineEdit* user_;
  QLineEdit* password_;
  QCheckBox* noNotify_;
  QRadioButton* continue_;
  QRadioButton* cancel_;
  QPushButton* verifyButton_;
  QLabel* status_;
  LedgerlineVerifier* verifier_;

  Fields checked_;  // the fields of the last verification (or those loaded)
  // The policy of the last accepted reply; none after a reply without one, kept when the
  // server could not be reached.
  std::optional<norvik::LedgerlinePolicy> policy_;
  State state_ = State::NotChecked;
  bool userStarted_ = false;
  QString mark_;
  bool blocks_ = false;
  bool loading_ = false;
};
