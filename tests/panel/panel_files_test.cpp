// The panel's per-user files: reading stored values, the whole-file write that the filters
// trust, the user directory that must belong to the user, and the usage-data line.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CupsPrinters.h"
#include "Language.h"
#include "PanelFiles.h"
#include "user_config.h"

namespace {

QString writeText(const QTemporaryDir& dir, const QByteArray& text) {
  const QString path = dir.filePath("Printer.cfg");
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text);
  return path;
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

struct ValueCase {
  const char* what;
  QByteArray text;
  const char* key;
  QString expected;  // null: nothing stored
};

TEST(ConfigValues, FirstNonEmptyLineOfTheKeyCounts) {
  const ValueCase cases[] = {
      {"value holding equals signs", "CustomJobName=a=b\n", "CustomJobName", "a=b"},
      {"empty value is nothing", "CustomJobName=\n", "CustomJobName", QString()},
      {"keys are case-sensitive", "customjobname=x\n", "CustomJobName", QString()},
      {"first of two lines", "PageSize=A4\nPageSize=Letter\n", "PageSize", "A4"},
      {"last line without line feed", "Duplex=None\nPageSize=A5", "PageSize", "A5"},
      {"garbage lines around", "garbage\n\n==\nPageSize=A3\n\x01\x02", "PageSize", "A3"},
      {"binary content", QByteArray("\x00\xff\xfePageSize=A4\x00\n", 13), "PageSize", QString()},
      {"key not present", "Duplex=None\n", "PageSize", QString()},
      {"long line cut at 1024 characters", "PageSize=" + QByteArray(2000, 'x') + "\n", "PageSize",
       QString(1024 - 9, 'x')},
  };
  QTemporaryDir dir;
  for (const ValueCase& c : cases) {
    const QString path = writeText(dir, c.text);
    const QString value = readConfigValue(path, c.key);
    EXPECT_EQ(value.isNull(), c.expected.isNull()) << c.what;
    EXPECT_EQ(value, c.expected) << c.what;
  }
  EXPECT_TRUE(readConfigValue(dir.filePath("missing.cfg"), "PageSize").isNull());
  const QString multi = writeText(dir, "CustomAccountID=1\nOther=x\nCustomAccountID=\nCustomAccountID=2\n");
  EXPECT_EQ(readConfigValues(multi, "CustomAccountID"), QStringList({"1", "2"}));
}

class UserDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = QStringLiteral(NORVIK_DATA_ROOT);
    dir_ = userDirectoryFor("panel-files-test");
    QDir(dir_).removeRecursively();
  }
  void TearDown() override { QDir(dir_).removeRecursively(); }
  QString root_, dir_;
};

TEST_F(UserDirectory, WrittenFilesAreOnesTheFiltersTrust) {
  ASSERT_EQ(dir_, root_ + "/panel-files-test/");
  const QString path = dir_ + "Office.cfg";
  ASSERT_TRUE(writeOptionFile(path, {{"PageSize", "A4"}, {"CustomJobName", "two\nlines"}, {"CustomAccountID", "7"},
                                     {"CustomAccountID", "8"}}));
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(dir_).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 02750u);
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(readAll(path), "PageSize=A4\nCustomJobName=two lines\nCustomAccountID=7\nCustomAccountID=8\n");
  // The filters' reader, with the ownership rule, sees the same values.
  struct passwd* pw = getpwuid(geteuid());
  ASSERT_NE(pw, nullptr);
  norvik::UserFileRead status;
  auto config = norvik::UserConfig::read(path.toStdString(), pw->pw_name, &status);
  EXPECT_EQ(status, norvik::UserFileRead::Read);
  EXPECT_EQ(config.get("PageSize").value_or(""), "A4");
  // A second write replaces the whole file.
  ASSERT_TRUE(writeOptionFile(path, {{"Duplex", "None"}}));
  EXPECT_EQ(readAll(path), "Duplex=None\n");
  EXPECT_EQ(QDir(dir_).entryList(QDir::Files), QStringList({"Office.cfg"}));
}

TEST_F(UserDirectory, DirectoryOfAnotherOwnerIsNeverUsed) {
  ASSERT_EQ(mkdir(QFile::encodeName(dir_).constData(), 0755), 0);
  struct passwd* other = getpwnam("daemon");
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(chown(QFile::encodeName(dir_).constData(), other->pw_uid, other->pw_gid), 0);
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(dir_).constData(), &before), 0);
  EXPECT_EQ(userDirectoryState(dir_), UserDirectoryState::ForeignOwner);
  QString error;
  EXPECT_FALSE(writeOptionFile(dir_ + "Office.cfg", {{"PageSize", "A4"}}, {}, &error));
  EXPECT_TRUE(error.contains("belongs to another user")) << error.toStdString();
  EXPECT_FALSE(QFile::exists(dir_ + "Office.cfg"));
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(dir_).constData(), &st), 0);
  EXPECT_EQ(st.st_uid, other->pw_uid);  // not repaired either
  EXPECT_EQ(st.st_mode, before.st_mode);
}

TEST_F(UserDirectory, UnsafeUserNamesBuildNoPath) {
  for (const char* name : {"", "../etc", "a/b", ".hidden"}) EXPECT_TRUE(userDirectoryFor(name).isEmpty()) << name;
  EXPECT_EQ(userDirectoryState(userDirectoryFor("a/b")), UserDirectoryState::Unusable);
}

TEST_F(UserDirectory, UsageConsentChangesOnlyItsLine) {
  ASSERT_TRUE(ensureUserDirectory(dir_));
  const QString settings = dir_ + "Settings";
  // A new file gets the single line.
  ASSERT_TRUE(writeUsageConsent(settings, true));
  EXPECT_EQ(readAll(settings), "Telemetry=True\n");
  // An existing one keeps the Ledgerline connection.
  QFile f(settings);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("QLV_server=ledger.example\nTelemetry=True\nQLV_port=8443\n");
  f.close();
  ASSERT_TRUE(writeUsageConsent(settings, false));
  EXPECT_EQ(readAll(settings), "QLV_server=ledger.example\nTelemetry=False\nQLV_port=8443\n");
  EXPECT_FALSE(QFile::exists(dir_ + "Settings_tmp"));
}

TEST(Language, CatalogueByFirstPartOfTheLocaleName) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE", ":/strings/german"},     {"de_AT", ":/strings/german"},     {"fr_CA", ":/strings/french"},
      {"it_IT", ":/strings/italian"},    {"pt_BR", ":/strings/portuguese"}, {"es_ES", ":/strings/spanish"},
      {"en_US", ":/strings/english"},    {"nl_NL", ":/strings/english"},    {"C", ":/strings/english"},
      {"", ":/strings/english"},         {"pt", ":/strings/portuguese"},    {"DE_de", ":/strings/english"},
  };
  for (const auto& [locale, catalogue] : cases) EXPECT_EQ(catalogueForLocale(locale), catalogue) << locale;
}

TEST(UserName, FallsBackToTheProcessAccount) {
  const QByteArray saved = qgetenv("USER");
  qputenv("USER", "someone");
  EXPECT_EQ(panelUserName(), "someone");
  qunsetenv("USER");
  struct passwd* pw = getpwuid(geteuid());
  ASSERT_NE(pw, nullptr);
  EXPECT_EQ(panelUserName(), QString::fromLocal8Bit(pw->pw_name));
  qputenv("USER", "");
  EXPECT_EQ(panelUserName(), QString::fromLocal8Bit(pw->pw_name));
  if (saved.isNull()) qunsetenv("USER");
  else qputenv("USER", saved);
}

}  // namespace

namespace {

TEST(LpoptionsArguments, OneArgumentPerPpdOptionInPpdOrder) {
  const QStringList ppd = {"PageSize", "PageRegion", "MediaType", "Duplex", "Empty"};
  const SettingsList settings = {
      {"MediaType", "Heavy \"Card\" Stock"}, {"CustomJobName", "Quarterly report"}, {"PageSize", "A4"},
      {"Empty", ""}, {"Duplex", "None"}, {"PageRegion", "A4"}, {"CustomAccountID", "1"},
  };
  EXPECT_EQ(lpoptionsArguments("Office Printer", ppd, settings),
            QStringList({"-p", "Office Printer", "-o", "PageSize=A4", "-o", "PageRegion=A4", "-o",
                         "MediaType=Heavy \"Card\" Stock", "-o", "Duplex=None"}));
  EXPECT_EQ(lpoptionsArguments("P", {}, settings), QStringList({"-p", "P"}));
}

}  // namespace

namespace {

TEST(LpstatOutput, OneBlockPerPrinter) {
  const QString output =
      "printer Office is idle.  enabled since Sun 13 Dec\n"
      "\tForm mounted:\n"
      "Drucker Lager ist deaktiviert seit So 13 Dez\n"
      "\tPaused by admin\n"
      "printer Office2 now printing Office2-7.  enabled since today\n"
      "lpstat: Invalid destination name in list \"Gone\".\n";
  const QMap<QString, QString> blocks = splitLpstatOutput(output, {"Office", "Lager", "Office2", "Gone"});
  EXPECT_EQ(blocks.value("Office"), "printer Office is idle.  enabled since Sun 13 Dec\n\tForm mounted:\n");
  EXPECT_EQ(blocks.value("Lager"), "Drucker Lager ist deaktiviert seit So 13 Dez\n\tPaused by admin\n");
  EXPECT_EQ(blocks.value("Office2"), "printer Office2 now printing Office2-7.  enabled since today\n");
  EXPECT_FALSE(blocks.contains("Gone"));  // an error line is no state: that printer is asked alone
  EXPECT_EQ(classifyPrinterState(QString(blocks.value("Lager")).remove('\n')), "Paused");
  EXPECT_EQ(classifyPrinterState(QString(blocks.value("Office2")).remove('\n')), "Printing");
}

}  // namespace
