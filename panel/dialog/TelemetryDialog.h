// The usage-data question: may the driver send anonymous usage data of this user's jobs? The
// answer is the Telemetry line of the user's Settings file, which the filters read at print
// time. The main window asks it at the first start (no Settings file yet); "norpanel -t" records
// it without a display.
//
// The answer shown first is what the filters make of the file now (their own reading of the
// Telemetry line), so the dialog never shows Yes while the jobs send nothing, or the reverse.
// Nothing is made or written before OK: OK makes the user's directory when it is missing and
// changes only the Telemetry line of the Settings file (the Ledgerline lines stay). A failed
// write is reported and the dialog stays open.
#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

class TelemetryDialog : public QDialog {
  Q_OBJECT
 public:
  // `user` is the account whose consent is asked, `userDirectory` its directory ("<root>/<user>/").
  TelemetryDialog(const QString& user, const QString& userDirectory, QWidget* parent = nullptr);

  // Selects the answer the filters currently read from the Settings file.
  void preselect();
  // Preselects, then runs the dialog modally.
  int exec() override;
  // OK: stores the selected answer; on failure shows the error and stays open.
  void accept() override;

  QRadioButton* yesButton() const { return yes_; }
  QRadioButton* noButton() const { return no_; }
  QDialogButtonBox* buttonBox() const { return buttons_; }
  QString policyText() const;
  QString settingsPath() const { return directory_ + "Settings"; }

 private:
  QString user_;
  QString directory_;
  QLabel* intro_;
  QLabel* noPersonalData_;
  QLabel* readPolicy_;
  QPlainTextEdit* policy_;
  QRadioButton* yes_;
  QRadioButton* no_;
  QDialogButtonBox* buttons_;
};

// The answer a test (or an unattended start) gives to the first-start question instead of a
// person: the environment variable NORPANEL_FIRST_START_ANSWER with "True" or "False" (OK with
// that answer) or "Cancel". Empty when the question is to be asked.
QString firstStartAnswerHook();
