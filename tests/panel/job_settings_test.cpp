// The Job page's values without a display: what Apply writes for each state of the page, what
// loads back from it, and the input rules of the fields.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <functional>

#include "ConfigValues.h"
#include "JobSettings.h"
#include "stored_value.h"

namespace {

// Returns the value of the first pair whose key matches, or an empty string when none does, so an
// expected "" cannot tell a missing key from an empty value; the absent lists cover that case.
QString valueOf(const SettingsList& list, const QString& key) {
  for (const auto& [k, v] : list)
    if (k == key) return v;
  return QString();
}

// Keeps every key in write order, repeats included, so the absent checks see any key that was
// written at all.
QStringList keysOf(const SettingsList& list) {
  QStringList keys;
  for (const auto& entry : list) keys << entry.first;
  return keys;
}

// Turns the pairs into key=value lines in UTF-8, the form a configuration file has, so reload goes
// through the same parser a stored file would.
QByteArray fileText(const SettingsList& list) {
  QByteArray text;
  for (const auto& [k, v] : list) text += (k + "=" + v + "\n").toUtf8();
  return text;
}

// Round trip through text: parse it, then hand the loader a single-key lookup, every
// CustomAccountIDStore value (the key repeats, one per saved account) and the model's accounting
// default. For example, "Custom.00450" here loads as account 00450.
JobPageValues reload(const SettingsList& written, const QString& ppdAccountDefault = "Default") {
  ConfigValues config = ConfigValues::parse(fileText(written));
  return loadJobPageValues([&](const QString& key) { return config.value(key); }, config.values("CustomAccountIDStore"),
                           ppdAccountDefault);
}

// Each state of the page: the keys it must write with their values, and keys it must not write.
TEST(JobSettings, ApplyWritesEachStateAndLoadsItBack) {
  // set changes a default-made JobPageValues; written pairs must match exactly, and absent keys
  // must not appear with any value.
  struct Case {
    const char* name;
    std::function<void(JobPageValues&)> set;
    QVector<std::pair<QString, QString>> written;
    QStringList absent;
  } cases[] = {
      {"private print", [](JobPageValues& v) { v.storageOn = true; v.storage = kPrivatePrintEntry; v.accessCode = "4321"; },
       {{"PrivatePrint", "True"}, {"KCCollate1", "Custom1"}, {"AccessCode", "4321"}}, {"JobStorage", "CustomBox"}},
      {"the raster models' private print choice",
       [](JobPageValues& v) { v.storageOn = true; v.storage = "PrivatePrint"; v.accessCode = "0042"; },
       {{"PrivatePrint", "True"}, {"KCCollate1", "PrivatePrint"}, {"AccessCode", "0042"}}, {"JobStorage"}},
      {"job storage without a code", [](JobPageValues& v) { v.storageOn = true; v.storage = "JobStorage"; },
       {{"JobStorage", "True"}, {"KCCollate1", "JobStorage"}}, {"AccessCode", "PrivatePrint"}},
      {"user box 7", [](JobPageValues& v) { v.storageOn = true; v.storage = kCustomBoxEntry; v.boxNumber = "7"; v.boxPassword = "2468"; },
       {{"CustomBox", "0007"}, {"CustomBoxPassword", "2468"}, {"KCCollate1", "Custom2"}}, {"AccessCode"}},
      {"storage off", [](JobPageValues& v) { v.storageOn = false; v.storage = "JobStorage"; v.accessCode = "1111"; },
       {{"KCCollate1", "None"}}, {"JobStorage", "AccessCode"}},
      {"application's job name with the date", [](JobPageValues& v) { v.customName = false; },
       {{"JobName", "off"}, {"JobDate", "true"}}, {"CustomJobName", "ReplaceJob"}},
      {"custom name replacing the stored job",
       [](JobPageValues& v) { v.customName = true; v.jobName = "Q3 r\xc3\xa9sum\xc3\xa9"; v.replaceJob = true; },
       {{"CustomJobName", "Q3 r\xc3\xa9sum\xc3\xa9"}, {"ReplaceJob", "true"}, {"JobDate", "false"}}, {"JobName"}},
      {"e-mail on", [](JobPageValues& v) { v.emailOn = true; v.email = "anna.berg@example.com"; },
       {{"EMailNotification", "anna.berg@example.com"}, {"Email", "anna.berg@example.com"}}, {}},
      {"e-mail off", [](JobPageValues& v) { v.emailOn = false; v.email = "x@y.z"; },
       {{"EMailNotification", "off"}, {"Email", "off"}}, {}},
      {"login off", [](JobPageValues& v) { v.loginOn = false; v.loginName = "anna"; },
       {{"UserLogin", "False"}}, {"UserLoginName", "UserLoginPass"}},
      {"login without a password", [](JobPageValues& v) { v.loginOn = true; v.loginName = "anna"; },
       {{"UserLogin", "True"}}, {"UserLoginPass"}},
      {"accounting off", [](JobPageValues& v) { v.accountingAvailable = true; v.accountingOn = false; v.accountId = "0042"; },
       {{"KmManagment", "Default"}}, {"CustomAccountID"}},
      {"account ID with leading zeros",
       [](JobPageValues& v) { v.accountingAvailable = true; v.accountingOn = true; v.accountId = "00123"; },
       {{"CustomAccountID", "00123"}, {"KmManagment", "00123"}}, {}},
      {"account from the list",
       [](JobPageValues& v) {
         // The account list holds one description containing "=" and one empty description; the
         // written store line joins ID, "=" and description.
         v.accountingAvailable = true; v.accountingOn = true; v.accountFromList = true; v.selectedAccount = "0007";
         // valueOf checks only the first CustomAccountIDStore line, so only the entry for 0007 is
         // compared here.
         v.accounts = {{"0007", "Sales=North"}, {"12", ""}};
       },
       {{"CustomAccountID", "0007"}, {"KmManagment", "0007"}, {"CustomAccountIDStore", "0007=Sales=North"}}, {}},
  };
  for (const auto& c : cases) {
    // Tags each failure with the case's name, since all cases share one test body.
    SCOPED_TRACE(c.name);
    JobPageValues v;
    c.set(v);
    SettingsList out;
    // A false return is fatal and ends the whole test, so the cases after it do not run.
    ASSERT_TRUE(jobSettings(v, out));
    for (const auto& [key, value] : c.written) EXPECT_EQ(valueOf(out, key), value) << key.toStdString();
    for (const auto& key : c.absent) EXPECT_FALSE(keysOf(out).contains(key)) << key.toStdString();

    // What was written loads back as the same state.
    JobPageValues back = reload(out);
    SettingsList again;
    ASSERT_TRUE(jobSettings(back, again));
    for (const auto& [key, value] : c.written) EXPECT_EQ(valueOf(again, key), value) << "reloaded " << key.toStdString();
  }
}

// The description of a saved account is everything after the first "=" (IDs are digits).
TEST(JobSettings, AccountListKeepsDescriptionsWithEqualsSigns) {
  // Splits at the first "=" only; "17=" gives an empty description, not a missing one.
  EXPECT_EQ(accountEntry("0042=Cost=centre=7"), std::make_pair(QString("0042"), QString("Cost=centre=7")));
  EXPECT_EQ(accountEntry("17="), std::make_pair(QString("17"), QString("")));
  // KmManagment and CustomAccountID agree and the ID is in the store, which is what loads as list
  // mode with that ID selected.
  JobPageValues v = reload({{"KmManagment", "0042"}, {"CustomAccountID", "0042"},
                            {"CustomAccountIDStore", "0042=Cost=centre=7"}, {"CustomAccountIDStore", "9=Nine"}});
  EXPECT_TRUE(v.accountingOn);
  EXPECT_TRUE(v.accountFromList);
  EXPECT_EQ(v.selectedAccount, "0042");
  EXPECT_EQ(v.accounts.value("0042"), "Cost=centre=7");
  EXPECT_EQ(v.accounts.size(), 2);
  // A stored ID without CustomAccountID: accounting off, list mode; the PPD's default otherwise.
  EXPECT_FALSE(reload({{"KmManagment", "0042"}}).accountingOn);
  // With nothing stored, the model's default decides: both the "Custom." and the "MG" forms give
  // the digits as the ID, with leading zeros kept.
  JobPageValues fromPpd = reload({}, "Custom.00450");
  EXPECT_TRUE(fromPpd.accountingOn);
  EXPECT_EQ(fromPpd.accountId, "00450");
  EXPECT_EQ(reload({}, "MG1234").accountId, "1234");
  // A model whose off choice is not "Default" loads with accounting off, not with a bad ID.
  JobPageValues offChoice = reload({}, "Off");
  EXPECT_FALSE(offChoice.accountingOn);
  EXPECT_EQ(accountingProblem(offChoice), "");
}

// The device login: one stored form, UTF-8, read back once-escaped; older values written
// without the doubling read the same; a value that does not decrypt is reported, not dropped.
TEST(JobSettings, DeviceLoginHasOneStoredForm) {
  SettingsList out;
  // A name holding a backslash and a non-ASCII letter, and a password with a multi-byte character
  // and a backslash, test the escaping and the encoding together.
  ASSERT_TRUE(loginSettings(true, QString::fromUtf8("dom\\j\xc3\xb6rg"), QString::fromUtf8("p\xe2\x82\xac\\1"), out));
  const QString name = valueOf(out, "UserLoginName");
  EXPECT_EQ(QString::fromStdString(norvik::decrypt_stored_value(name.toStdString()).value()),
            QString::fromUtf8("dom\\\\j\xc3\xb6rg"));  // UTF-8, backslash doubled
  // Loading undoes the doubling: "dom\\\\jörg" in the file becomes "dom\\jörg" on the page again.
  JobPageValues v = reload(out);
  EXPECT_TRUE(v.loginOn);
  EXPECT_FALSE(v.loginUnreadable);
  EXPECT_EQ(v.loginName, QString::fromUtf8("dom\\j\xc3\xb6rg"));
  EXPECT_EQ(v.loginPassword, QString::fromUtf8("p\xe2\x82\xac\\1"));

  // A value encrypted with a single backslash loads unchanged, so loading does not halve a lone
  // backslash.
  const QString older = QString::fromStdString(norvik::encrypt_stored_value("dom\\anna").value());
  EXPECT_EQ(reload({{"UserLoginName", older}}).loginName, "dom\\anna");

  // "00112233" does not decrypt, while the password is a valid encrypted value; the login still
  // loads as on, flagged unreadable rather than cleared.
  JobPageValues broken = reload({{"UserLoginName", "00112233"}, {"UserLoginPass", name}});
  EXPECT_TRUE(broken.loginOn);
  EXPECT_TRUE(broken.loginUnreadable);
  // A missing password keeps the switch and the name.
  JobPageValues noPassword = reload({{"UserLogin", "True"}, {"UserLoginName", name}});
  EXPECT_TRUE(noPassword.loginOn);
  EXPECT_EQ(noPassword.loginName, QString::fromUtf8("dom\\j\xc3\xb6rg"));
}

// hasMatch also accepts a match inside the text, so the 65-character and leading-space cases pass
// only if the patterns anchor both ends themselves.
TEST(JobSettings, FieldRulesAreRangesNotExactLengths) {
  struct Case {
    QString pattern;
    QString text;
    bool accepted;
  } cases[] = {
      {jobNamePattern(), "Q", true},
      {jobNamePattern(), QString(64, 'x'), true},
      {jobNamePattern(), QString(65, 'x'), false},
      {jobNamePattern(), " leading", false},
      {jobNamePattern(), "say \"hi\"", false},
      {emailPattern(), "a@b.c", true},
      {emailPattern(), QString(64, 'a'), true},
      {emailPattern(), QString(65, 'a'), false},
      {accountDescriptionPattern(), "", true},
      {accountDescriptionPattern(), QString(31, 'd'), true},
      {accountDescriptionPattern(), QString(32, 'd'), false},
      {boxPasswordPattern(), "2468", true},
      {boxPasswordPattern(), "24\"68", false},
      {boxPasswordPattern(), "24\t68", false},
      {boxPasswordPattern(), QString(17, '1'), false},
      {loginPasswordPattern(), QString::fromUtf8("p\xc3\xa4\\ss"), true},
      {loginPasswordPattern(), "a\nb", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QRegularExpression(c.pattern).match(c.text).hasMatch(), c.accepted)
        << c.pattern.toStdString() << " on " << c.text.toStdString();
}

TEST(JobSettings, ChecksBeforeApply) {
  // Builds a default JobPageValues and applies one change, so each check differs from the defaults
  // only where it says.
  auto with = [](std::function<void(JobPageValues&)> set) {
    JobPageValues v;
    set(v);
    return v;
  };
  const QString code = "Access code must be 4 numbers in length.";
  // Three digits fail the four-digit access code rule.
  EXPECT_EQ(jobStorageProblem(with([](auto& v) { v.storageOn = true; v.storage = kPrivatePrintEntry; v.accessCode = "123"; })), code);
  // Job storage without an access code is accepted.
  EXPECT_EQ(jobStorageProblem(with([](auto& v) { v.storageOn = true; v.storage = "JobStorage"; })), "");
  // 1001 is one past the top of the box range 1 to 1000.
  EXPECT_EQ(jobStorageProblem(with([](auto& v) { v.storageOn = true; v.storage = kCustomBoxEntry; v.boxNumber = "1001"; })),
            "Enter a custom box number between 1 and 1000.");
  EXPECT_EQ(jobStorageProblem(with([](auto& v) {
              v.storageOn = true; v.storage = kCustomBoxEntry; v.boxNumber = "12"; v.boxPassword = "a\"b";
            })),
            "Value cannot contain the double quote (\") character.");
  // The checks take the switch, the name and the password; with the switch off, an empty name is
  // accepted.
  EXPECT_EQ(userLoginProblem(true, "", "x"), "User name must be at least one character long.");
  EXPECT_EQ(userLoginProblem(true, "a\"", "x"), "Value cannot contain the double quote (\") character.");
  EXPECT_EQ(userLoginProblem(false, "", ""), "");
  const QString format = "Enter the e-mail address in a valid format.\nFor example: user@example.com";
  struct Mail {
    const char* address;
    QString message;
  } mails[] = {
      {"anna.berg@example.com", ""},        {"", "Enter a valid e-mail address."},
      {"anna.example.com", format},         {"anna berg@example.com", "E-mail address cannot contain any spaces."},
      {"j\xc3\xb6rg@example.com", "E-mail address should use only ASCII characters."},
      {"anna@example", format},             {".anna@example.com", format},
      {"anna@@example.com", format},        {"anna@example.com.", format},
      {"an..na@example.com", format},
  };
  for (const auto& m : mails)
    EXPECT_EQ(emailProblem(with([&](auto& v) { v.emailOn = true; v.email = QString::fromUtf8(m.address); })), m.message)
        << m.address;
  // An empty ID fails the 1-to-8-digit rule while accounting is on.
  EXPECT_EQ(accountingProblem(with([](auto& v) { v.accountingAvailable = v.accountingOn = true; v.accountId = ""; })),
            "Account ID must be 1 to 8 numbers in length");
  // List mode with no saved accounts is refused before any ID is checked.
  EXPECT_EQ(accountingProblem(with([](auto& v) {
              v.accountingAvailable = v.accountingOn = v.accountFromList = true;
            })),
            "You must add an account ID to the list.");
}

// The list dialog's changes to the working copy: each step of a table on one list, with the
// list after it (IDs keep their leading zeros; a refused step changes nothing).
TEST(JobSettings, AccountListChanges) {
  // One list is carried through all steps, so each step starts from the list left by the one
  // before.
  QMap<QString, QString> list;
  struct Step {
    // Empty means a new entry; otherwise it is the key of the entry being edited, which a changed
    // ID renames.
    const char* editing;
    QString id;
    QString description;
    QString message;
    QStringList after;  // "id=description", in the list's order
  } steps[] = {
      {"", "00123", "Sales", "", {"00123=Sales"}},
      {"", "00123", "Again", "This Account ID already exists.", {"00123=Sales"}},
      {"", "123", "No zeros", "", {"00123=Sales", "123=No zeros"}},
      {"", "", "Empty", "Account ID must be 1 to 8 numbers in length", {"00123=Sales", "123=No zeros"}},
      {"", "123456789", "Nine", "Account ID must be 1 to 8 numbers in length", {"00123=Sales", "123=No zeros"}},
      {"", "12a", "Letter", "Account ID must be 1 to 8 numbers in length", {"00123=Sales", "123=No zeros"}},
      {"", "7", QString(32, 'd'), "The description must be at most 31 characters long.", {"00123=Sales", "123=No zeros"}},
      {"", "7", QString(31, 'd'), "", {"00123=Sales", "123=No zeros", "7=" + QString(31, 'd')}},
      {"00123", "00123", "Cost=centre", "", {"00123=Cost=centre", "123=No zeros", "7=" + QString(31, 'd')}},
      {"00123", "456", "Moved", "", {"123=No zeros", "456=Moved", "7=" + QString(31, 'd')}},
      {"456", "123", "Taken", "This Account ID already exists.", {"123=No zeros", "456=Moved", "7=" + QString(31, 'd')}},
  };
  // The expected message must match, and a refused step leaves the list exactly as the step before
  // left it.
  for (const Step& s : steps) {
    EXPECT_EQ(putAccountEntry(list, s.editing, s.id, s.description), s.message) << qPrintable(s.id);
    QStringList after;
    // QMap walks keys in string order, not number order: "00123" < "123" < "456" < "7".
    for (auto it = list.cbegin(); it != list.cend(); ++it) after << it.key() + "=" + it.value();
    EXPECT_EQ(after, s.after) << qPrintable(s.id);
  }
  // What the list writes loads back whole, the description after the first "=".
  JobPageValues v;
  v.accountingAvailable = true;
  v.accounts = list;
  // Re-adds 00123, whose description holds "=", to the list of 123, 456 and 7 left by the steps.
  v.accounts.insert("00123", "Cost=centre");
  SettingsList out;
  ASSERT_TRUE(jobSettings(v, out));
  // The whole map must come back equal, so no ID loses its zeros and no description is cut at a
  // later "=".
  EXPECT_EQ(reload(out).accounts, v.accounts);
}

}  // namespace

int main(int argc, char** argv) {
  // The application object exists for the whole run, before Google Test reads its own flags.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // RUN_ALL_TESTS returns zero only when every test passed, and that becomes the exit status.
  return RUN_ALL_TESTS();
}
