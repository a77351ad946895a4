/*
 * Checks the Job page values, turns them into configuration lines and reads them back. Each check
 * returns an untranslated message marked with QT_TRANSLATE_NOOP, or an empty text when the values
 * pass. jobSettings builds its lines in a local list and appends it to `out` only when every step
 * succeeds. loadJobPageValues reverses that mapping through a key lookup, sharing loadDeviceLogin
 * with other pages. Login values go through encrypt_login_value and decrypt_login_value, and their
 * plain text buffers are zeroed after use.
 */
#include "JobSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "stored_value.h"

// Panel-only storage entries, compared with the page's storage value and mapped to KCCollate1
// codes by jobSettings.
const QString kPrivatePrintEntry = QStringLiteral("@PrivatePrint");
const QString kCustomBoxEntry = QStringLiteral("@CustomBox");

namespace {

// Control characters are those below 0x20, plus DEL (0x7f).
bool hasControlCharacter(const QString& text) {
  for (QChar ch : text)
    if (ch.unicode() < 0x20 || ch.unicode() == 0x7f) return true;
  return false;
}

// The length is checked first, so min = max = 4 demands exactly four digits and an empty text
// fails any minimum of 1 or more.
bool allDigits(const QString& text, int minimum, int maximum) {
  if (text.size() < minimum || text.size() > maximum) return false;
  for (QChar ch : text)
    if (ch < '0' || ch > '9') return false;
  return true;
}

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The panel's "Private print" entry, or the PPD's own PrivatePrint choice (the raster models').
bool isPrivatePrint(const QString& storage) { return storage == kPrivatePrintEntry || storage == "PrivatePrint"; }

}  // namespace

// These patterns feed the input fields' validators; jobNameProblem and putAccountEntry also test
// against their patterns.
QString jobNamePattern() { return QStringLiteral("^[^\" ][^\"]{0,63}$"); }
QString emailPattern() { return QStringLiteral("^[A-Za-z0-9._%+-@]{0,64}$"); }
QString accountDescriptionPattern() { return QStringLiteral("^.{0,31}$"); }
QString boxPasswordPattern() { return QStringLiteral("^[^\"\\x00-\\x1f\\x7f]{0,16}$"); }
QString loginPasswordPattern() { return QStringLiteral("^[^\"\\x00-\\x1f\\x7f]{0,64}$"); }

QString jobStorageProblem(const JobPageValues& v) {
  if (!v.storageOn) return {};
  // For JobStorage the access code is optional and is only checked when given; private print
  // always requires four digits.
  if (v.storage == "JobStorage" && !v.accessCode.isEmpty() && !allDigits(v.accessCode, 4, 4))
    return QT_TRANSLATE_NOOP("JobTab", "Access code must be 4 numbers in length.");
  if (isPrivatePrint(v.storage) && !allDigits(v.accessCode, 4, 4))
    return QT_TRANSLATE_NOOP("JobTab", "Access code must be 4 numbers in length.");
  if (v.storage == kCustomBoxEntry) {
    // Text that is not 1 to 4 digits becomes 0 and fails the range. "0007" gives 7 and passes;
    // "1001" fails.
    const int box = allDigits(v.boxNumber, 1, 4) ? v.boxNumber.toInt() : 0;
    if (box < 1 || box > 1000) return QT_TRANSLATE_NOOP("JobTab", "Enter a custom box number between 1 and 1000.");
    // The device would receive the password differently on its PJL and PostScript lines.
    if (v.boxPassword.contains('"') || hasControlCharacter(v.boxPassword))
      return QT_TRANSLATE_NOOP("JobTab", "Value cannot contain the double quote (\") character.");
  }
  return {};
}

QString jobNameProblem(const JobPageValues& v) {
  if (!v.customName) return {};
  if (v.jobName.isEmpty())
    return QT_TRANSLATE_NOOP("JobTab", "The custom job name field requires a name within a 64 character limit.");
  // The pattern also rejects a leading blank or double quote and names over 64 characters.
  if (!QRegularExpression(jobNamePattern()).match(v.jobName).hasMatch())
    return QT_TRANSLATE_NOOP("JobTab", "The custom job name field requires a name within a 64 character limit.");
  return {};
}

QString userLoginProblem(bool on, const QString& name, const QString& password) {
  if (!on) return {};
  // The quote and control character test runs before the empty name test, so its message takes
  // precedence.
  if (name.contains('"') || password.contains('"') || hasControlCharacter(name) || hasControlCharacter(password))
    return QT_TRANSLATE_NOOP("JobTab", "Value cannot contain the double quote (\") character.");
  if (name.isEmpty()) return QT_TRANSLATE_NOOP("JobTab", "User name must be at least one character long.");
  return {};
}

QString emailProblem(const JobPageValues& v) {
  if (!v.emailOn) return {};
  const QString& a = v.email;
  const QString format = QT_TRANSLATE_NOOP("JobTab", "Enter the e-mail address in a valid format.\nFor example: user@example.com");
  // The tests run in a fixed order and the first failure decides the message: quote, empty,
  // missing "@", space, non-ASCII, then structure.
  if (a.contains('"')) return QT_TRANSLATE_NOOP("JobTab", "Value cannot contain the double quote (\") character.");
  if (a.isEmpty()) return QT_TRANSLATE_NOOP("JobTab", "Enter a valid e-mail address.");
  if (!a.contains('@')) return format;
  if (a.contains(' ')) return QT_TRANSLATE_NOOP("JobTab", "E-mail address cannot contain any spaces.");
  for (QChar ch : a)
    if (ch.unicode() > 0x7f) return QT_TRANSLATE_NOOP("JobTab", "E-mail address should use only ASCII characters.");
  const int at = a.indexOf('@');
  const QString local = a.left(at), domain = a.mid(at + 1);
  if (at == 0 || at == a.size() - 1 || domain.contains('@') || local.startsWith('.') || local.endsWith('.') ||
      a.contains("..") || !domain.contains('.') || a.endsWith('.') || domain.startsWith('.'))
    return format;
  return {};
}

QString accountingProblem(const JobPageValues& v) {
  // Nothing is checked when the printer lacks the option or accounting is switched off.
  if (!v.accountingAvailable || !v.accountingOn) return {};
  if (!v.accountFromList && !allDigits(v.accountId, 1, 8))
    return QT_TRANSLATE_NOOP("JobTab", "Account ID must be 1 to 8 numbers in length");
  if (v.accountFromList && v.selectedAccount.isEmpty())
    return QT_TRANSLATE_NOOP("JobTab", "You must add an account ID to the list.");
  return {};
}

// "7" becomes "0007"; a longer text is left as it is.
QString paddedBoxNumber(const QString& number) { return number.rightJustified(4, '0'); }

bool loginSettings(bool on, const QString& name, const QString& password, SettingsList& out) {
  if (!on) {
    // Off writes only UserLogin False, with no name or password lines.
    out.push_back({"UserLogin", "False"});
    return true;
  }
  // Lines are collected locally, so a failed encryption leaves `out` untouched.
  SettingsList lines = {{"UserLogin", "True"}};
  const std::pair<QString, QString> values[] = {{"UserLoginName", name}, {"UserLoginPass", password}};
  for (const auto& [key, text] : values) {
    if (text.isEmpty()) continue;
    std::string plain = utf8(text);
    auto hex = norvik::encrypt_login_value(plain);
    // The plain text copy is zeroed whether or not encryption worked.
    std::fill(plain.begin(), plain.end(), '\0');
    if (!hex) return false;
    lines.push_back({key, QString::fromStdString(*hex)});
  }
  out += lines;
  return true;
}

bool jobSettings(const JobPageValues& v, SettingsList& out) {
  SettingsList s;
  // Job storage: the PPD choice, or the panel's own entries, which the filters read from here.
  if (!v.storageOn) {
    // Storage switched off is written as KCCollate1 None, which loadJobPageValues reads back as
    // off.
    s.push_back({"KCCollate1", "None"});
  } else if (v.storage == "JobStorage") {
    s.push_back({"JobStorage", "True"});
    s.push_back({"KCCollate1", "JobStorage"});
    if (!v.accessCode.isEmpty()) s.push_back({"AccessCode", v.accessCode});
  } else if (isPrivatePrint(v.storage)) {
    s.push_back({"PrivatePrint", "True"});
    // The panel's entry is written as Custom1 while the PPD's own choice keeps its name;
    // loadJobPageValues restores the entry from PrivatePrint plus this code.
    s.push_back({"KCCollate1", v.storage == kPrivatePrintEntry ? "Custom1" : "PrivatePrint"});
    s.push_back({"AccessCode", v.accessCode});
  } else if (v.storage == kCustomBoxEntry) {
    // The box number is stored zero-padded, and KCCollate1 Custom2 marks a custom box.
    s.push_back({"CustomBox", paddedBoxNumber(v.boxNumber)});
    if (!v.boxPassword.isEmpty()) s.push_back({"CustomBoxPassword", v.boxPassword});
    s.push_back({"KCCollate1", "Custom2"});
  } else if (!v.storage.isEmpty()) {
    // Any other KCCollate1 choice name is written as it is.
    s.push_back({"KCCollate1", v.storage});
  }

  if (v.customName) s.push_back({"CustomJobName", v.jobName});
  else s.push_back({"JobName", "off"});
  if (v.replaceJob) s.push_back({"ReplaceJob", "true"});
  // JobDate is the inverse of replaceJob; loadJobPageValues reads replaceJob back as JobDate ==
  // "false".
  s.push_back({"JobDate", v.replaceJob ? "false" : "true"});

  // The address goes under two keys, both "off" when the notice is disabled; only
  // EMailNotification is read back.
  s.push_back({"EMailNotification", v.emailOn ? v.email : "off"});
  s.push_back({"Email", v.emailOn ? v.email : "off"});

  // A login that cannot be encrypted aborts the whole page, because `s` is never appended to
  // `out`.
  if (!loginSettings(v.loginOn, v.loginName, v.loginPassword, s)) return false;

  if (v.accountingAvailable) {
    // Off sends Default to the CUPS defaults as well, so no earlier ID stays in force.
    const QString id = !v.accountingOn ? QString() : v.accountFromList ? v.selectedAccount : v.accountId;
    if (id.isEmpty()) {
      s.push_back({"KmManagment", "Default"});
    } else {
      s.push_back({"CustomAccountID", id});
      s.push_back({"KmManagment", id});
    }
    // Each saved account is written as "ID=description", which accountEntry splits again on load.
    for (auto it = v.accounts.cbegin(); it != v.accounts.cend(); ++it)
      s.push_back({"CustomAccountIDStore", it.key() + "=" + it.value()});
  }
  out += s;
  return true;
}

QString storedLoginText(const QString& hex) {
  auto text = norvik::decrypt_login_value(hex.toStdString());
  if (!text) return QString();
  QString result = QString::fromUtf8(text->data(), static_cast<int>(text->size()));
  std::fill(text->begin(), text->end(), '\0');
  // A null result becomes an empty text, so a null return means only that decryption failed.
  return result.isNull() ? QString("") : result;
}

DeviceLogin loadDeviceLogin(const std::function<QString(const QString&)>& stored) {
  DeviceLogin login;
  const QString name = stored("UserLoginName");
  const QString password = stored("UserLoginPass");
  // Only a stored name switches the login on; a password on its own is still decrypted but leaves
  // the switch off.
  if (!name.isEmpty()) {
    login.on = true;
    login.name = storedLoginText(name);
    if (login.name.isNull()) login.unreadable = true;
  }
  if (!password.isEmpty()) {
    login.password = storedLoginText(password);
    if (login.password.isNull()) login.unreadable = true;
  }
  return login;
}

// The probe list is thrown away; it only tests whether the cipher can be set up for these values.
QString deviceLoginProblem(const DeviceLogin& login) {
  if (!login.on) return {};
  if (login.unreadable)
    return QT_TRANSLATE_NOOP("JobTab", "The stored user login cannot be read. Enter the name and password again.");
  const QString problem = userLoginProblem(true, login.name, login.password);
  if (!problem.isEmpty()) return problem;
  // The login is encrypted at Apply; a cipher that cannot be set up (system settings this user
  // may not read) must block Apply rather than let it report success without the login.
  SettingsList probe;
  if (!loginSettings(true, login.name, login.password, probe))
    return QT_TRANSLATE_NOOP("JobTab", "The user login cannot be stored: the system settings cannot be read.");
  return {};
}

QString putAccountEntry(QMap<QString, QString>& list, const QString& editing, const QString& id,
                        const QString& description) {
  if (!allDigits(id, 1, 8)) return QT_TRANSLATE_NOOP("JobTab", "Account ID must be 1 to 8 numbers in length");
  if (!QRegularExpression(accountDescriptionPattern()).match(description).hasMatch() || hasControlCharacter(description))
    return QT_TRANSLATE_NOOP("JobTab", "The description must be at most 31 characters long.");
  // Keeping the same ID while editing is allowed; only another entry's ID counts as taken.
  if (id != editing && list.contains(id)) return QT_TRANSLATE_NOOP("JobTab", "This Account ID already exists.");
  // A rename drops the old entry: editing "12" with id "34" removes 12 and inserts 34.
  if (!editing.isEmpty() && editing != id) list.remove(editing);
  list.insert(id, description);
  return {};
}

std::pair<QString, QString> accountEntry(const QString& line) {
  const int eq = line.indexOf('=');
  // With no "=", the whole line is the ID and the description is null. "12=Sales=East" gives "12"
  // and "Sales=East".
  if (eq < 0) return {line, QString()};
  return {line.left(eq), line.mid(eq + 1)};
}

JobPageValues loadJobPageValues(const std::function<QString(const QString&)>& stored, const QStringList& accountLines,
                                const QString& ppdAccountDefault) {
  JobPageValues v;
  const QString email = stored("EMailNotification");
  // An empty value, "False" and "off" all mean the notice is off.
  v.emailOn = !email.isEmpty() && email != "False" && email != "off";
  if (v.emailOn) v.email = email;

  const QString customName = stored("CustomJobName");
  const QString jobName = stored("JobName");
  if (!customName.isEmpty()) {
    v.customName = true;
    v.jobName = customName;
  } else if (!jobName.isEmpty() && jobName != "off") {
    v.customName = true;
    // "Custom.Report" gives "Report".
    v.jobName = jobName.startsWith("Custom.") ? jobName.mid(7) : jobName;
  }
  v.replaceJob = stored("JobDate") == "false";

  const QString collate = stored("KCCollate1");
  // JobStorage, PrivatePrint and CustomBox keys decide first. Otherwise KCCollate1 is taken as the
  // choice, except Custom1 and Custom2, which without their keys stand for nothing.
  if (!stored("JobStorage").isEmpty()) v.storage = "JobStorage";
  else if (!stored("PrivatePrint").isEmpty()) v.storage = collate == "PrivatePrint" ? collate : kPrivatePrintEntry;
  else if (!stored("CustomBox").isEmpty()) v.storage = kCustomBoxEntry;
  else if (collate != "Custom1" && collate != "Custom2") v.storage = collate;
  v.storageOn = !v.storage.isEmpty() && v.storage != "None";
  v.accessCode = stored("AccessCode");
  v.boxNumber = stored("CustomBox");
  v.boxPassword = stored("CustomBoxPassword");

  const DeviceLogin login = loadDeviceLogin(stored);
  v.loginOn = login.on;
  v.loginName = login.name;
  v.loginPassword = login.password;
  v.loginUnreadable = login.unreadable;

  // Accounting exists only when the PPD gives a default choice for KmManagment.
  v.accountingAvailable = !ppdAccountDefault.isEmpty();
  if (v.accountingAvailable) {
    for (const QString& line : accountLines) {
      auto [id, description] = accountEntry(line);
      // Lines with an empty ID are skipped.
      if (!id.isEmpty()) v.accounts.insert(id, description);
    }
    const QString storedCode = stored("KmManagment");
    // When nothing is stored, the PPD default decides; any stored code makes the base "Default".
    const QString base = storedCode.isEmpty() ? ppdAccountDefault : QString("Default");
    v.accountingOn = !storedCode.isEmpty() && storedCode != "Default";
    const QString custom = stored("CustomAccountID");
    // A stored custom ID picks list mode when the ID is in the saved list, and the specific ID
    // field otherwise.
    if (!custom.isEmpty()) {
      if (v.accounts.contains(custom)) {
        v.accountFromList = true;
        v.selectedAccount = custom;
      } else {
        v.accountId = custom;
      }
    } else if (base == "Default") {
      v.accountingOn = false;
      v.accountFromList = true;
    } else {
      // A default choice that names an ID ("MG" or "Custom." and digits) switches accounting on
      // with it; any other (a model's own "Off") leaves it off rather than offering a bad ID.
      QString id = base;
      // "Custom.123" gives 123 and switches accounting on. "MG0042" gives 0042 and switches it on.
      // "Off" leaves it off in list mode.
      id.remove("Custom.");
      if (id.startsWith("MG")) id = id.mid(2);
      v.accountingOn = allDigits(id, 1, 8);
      v.accountFromList = !v.accountingOn;
      if (v.accountingOn) v.accountId = id;
    }
  }
  return v;
}
