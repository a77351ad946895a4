// The Job page's values (job storage, job name, e-mail notice, device login and job accounting)
// as one record: how they are checked, how they become the lines of the printer configuration
// file (and, for the PPD options among them, the user's CUPS defaults), and how they are read
// back. The device login has one stored form for every page that keeps it (loginSettings).
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "ApplyPlan.h"

// Job storage entries that are no choice of the PPD option KCCollate1.
extern const QString kPrivatePrintEntry;
extern const QString kCustomBoxEntry;

struct JobPageValues {
  // Job storage: a KCCollate1 choice name, or one of the two entries above. The PPD's own
  // PrivatePrint choice (raster models) is private print like the panel's entry.
  bool storageOn = false;
  QString storage;
  QString accessCode;
  QString boxNumber;
  QString boxPassword;
  // Job name: the application's, or the user's own; with the date, or replacing the stored job.
  bool customName = false;
  QString jobName;
  bool replaceJob = false;
  // E-mail notice when the job is done.
  bool emailOn = false;
  QString email;
  // Device login.
  bool loginOn = false;
  QString loginName;
  QString loginPassword;
  bool loginUnreadable = false;  // a stored value did not decrypt: the user must enter it again
  // Job accounting (only when the printer has KmManagment).
  bool accountingAvailable = false;
  bool accountingOn = false;
  bool accountFromList = false;      // "Select account ID" instead of "Use specific account ID"
  QString accountId;                 // the specific ID
  QString selectedAccount;           // the ID chosen from the list
  QMap<QString, QString> accounts;   // the saved list: ID -> description
};

// Input rules of the fields (ranges, not exact lengths).
QString jobNamePattern();        // no double quote, no blank first, 1 to 64 characters
QString emailPattern();          // letters, digits, . _ % and "+" to "@", at most 64 characters
QString accountDescriptionPattern();  // at most 31 characters
QString boxPasswordPattern();    // at most 16 characters, no double quote or control character
QString loginPasswordPattern();  // at most 64 characters, no double quote or control character

// The checks run before Apply; each gives the untranslated message (context "JobTab"), or an
// empty text when the values pass.
QString jobStorageProblem(const JobPageValues& values);
QString jobNameProblem(const JobPageValues& values);
QString userLoginProblem(bool on, const QString& name, const QString& password);
QString emailProblem(const JobPageValues& values);
QString accountingProblem(const JobPageValues& values);

// The box number as it is stored: padded with leading zeros to 4 digits.
QString paddedBoxNumber(const QString& number);

// The device login lines (UserLogin, UserLoginName, UserLoginPass): each value in the stored
// form of encrypt_login_value, an empty value left out. False (with nothing added) when the
// cipher cannot be set up.
bool loginSettings(bool on, const QString& name, const QString& password, SettingsList& out);

// The device login as the Job page and the User login page share it: the switch, the two
// texts, and whether a stored value failed to decrypt (then the user must enter it again, and
// Apply is blocked until then rather than storing something else in its place).
struct DeviceLogin {
  bool on = false;
  QString name;
  QString password;
  bool unreadable = false;
};

// The device login from what is stored: on when a name is stored (a missing password leaves
// the switch on and the name kept).
DeviceLogin loadDeviceLogin(const std::function<QString(const QString&)>& stored);

// The check run before Apply by every page that shows the device login (context "JobTab"):
// a value that did not decrypt, a double quote or control character, an empty name, or a
// cipher that cannot be set up. Empty when the login can be stored.
QString deviceLoginProblem(const DeviceLogin& login);

// The page's settings for Apply. False when a login value cannot be stored (nothing is then
// applied).
bool jobSettings(const JobPageValues& values, SettingsList& out);

// A stored device login value, decrypted; a null text when it does not decrypt.
QString storedLoginText(const QString& hex);

// One change of the account ID list (the working copy the list dialog edits): a new entry when
// `editing` is empty, else the entry of that ID changed (renamed when `id` differs). Returns the
// untranslated message (context "JobTab") and changes nothing when the ID is not 1 to 8 digits,
// the description does not fit, or the ID is taken by another entry; else an empty text.
QString putAccountEntry(QMap<QString, QString>& list, const QString& editing, const QString& id,
                        const QString& description);

// One CustomAccountIDStore line: the ID before the first "=", the description after it.
std::pair<QString, QString> accountEntry(const QString& line);

// The page's values from what is stored: `stored` gives the value of a key (null when none),
// `accountLines` every CustomAccountIDStore value. `ppdAccountDefault` is the PPD's default
// choice of KmManagment (empty without the option).
JobPageValues loadJobPageValues(const std::function<QString(const QString&)>& stored, const QStringList& accountLines,
                                const QString& ppdAccountDefault);
