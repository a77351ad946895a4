// The panel's per-user files: reads through the trusted reader, the whole-file write that the
// filters trust, the user directory that must belong to the user, and the usage-data line.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ConfigValues.h"
#include "Language.h"
#include "UserFiles.h"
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

TEST(ConfigValues, FirstLineOfTheKeyCounts) {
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
  for (const ValueCase& c : cases) {
    const QString value = ConfigValues::parse(c.text).value(c.key);
    EXPECT_EQ(value.isNull(), c.expected.isNull()) << c.what;
    EXPECT_EQ(value, c.expected) << c.what;
  }
  const ConfigValues multi = ConfigValues::parse("CustomAccountID=1\nOther=x\nCustomAccountID=\nCustomAccountID=2\n");
  EXPECT_EQ(multi.values("CustomAccountID"), QStringList({"1", "2"}));
  EXPECT_EQ(multi.keys(), QStringList({"CustomAccountID", "Other"}));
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

// "su -c" keeps the caller's USER: the panel must still work for the account it runs as.
TEST(UserName, IsTheAccountOfTheProcessWhateverUserSays) {
  const QByteArray saved = qgetenv("USER");
  struct passwd* pw = getpwuid(geteuid());
  ASSERT_NE(pw, nullptr);
  for (const char* user : {"someone", ""}) {
    qputenv("USER", user);
    EXPECT_EQ(panelUserName(), QString::fromLocal8Bit(pw->pw_name)) << user;
  }
  qunsetenv("USER");
  EXPECT_EQ(panelUserName(), QString::fromLocal8Bit(pw->pw_name));
  if (saved.isNull()) qunsetenv("USER");
  else qputenv("USER", saved);
}

}  // namespace

namespace {

// Reads go through the trusted reader: whatever is planted under a printer's name, the read
// returns at once and reads nothing it should not.
TEST_F(UserDirectory, OnlyOwnRegularFilesAreRead) {
  ASSERT_TRUE(ensureUserDirectory(dir_));
  struct passwd* pw = getpwuid(geteuid());
  ASSERT_NE(pw, nullptr);
  const QString user = QString::fromLocal8Bit(pw->pw_name);
  const QByteArray d = QFile::encodeName(dir_);
  ASSERT_TRUE(writeOptionFile(dir_ + "Own.cfg", {{"PageSize", "A4"}}));
  ASSERT_EQ(mkfifo(d + "Fifo.cfg", 0600), 0);
  ASSERT_EQ(symlink(d + "Own.cfg", d + "Link.cfg"), 0);
  {
    QFile open(dir_ + "Open.cfg");
    ASSERT_TRUE(open.open(QIODevice::WriteOnly));
    open.write("PageSize=A3\n");
  }
  ASSERT_EQ(chmod(d + "Open.cfg", 0666), 0);
  struct Case {
    const char* file;
    UserFileStatus status;
    QByteArray text;
  };
  const Case cases[] = {
      {"Own.cfg", UserFileStatus::Read, "PageSize=A4\n"},
      {"Fifo.cfg", UserFileStatus::Untrusted, ""},
      {"Link.cfg", UserFileStatus::Untrusted, ""},
      {"Open.cfg", UserFileStatus::Untrusted, ""},
      {"Missing.cfg", UserFileStatus::Missing, ""},
  };
  // A FIFO opened for reading would wait for a writer: an alarm ends a hanging test.
  signal(SIGALRM, SIG_DFL);
  alarm(10);
  for (const Case& c : cases) {
    QByteArray text = "stale";
    EXPECT_EQ(readTrustedFile(dir_ + c.file, user, text), c.status) << c.file;
    EXPECT_EQ(text, c.text) << c.file;
  }
  alarm(0);
}

}  // namespace
