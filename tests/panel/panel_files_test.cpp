// The panel's per-user files: reads through the trusted reader, the whole-file write that the
// filters trust, the user directory that must belong to the user, and the usage-data line.
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ConfigValues.h"
#include "Language.h"
#include "UserFiles.h"
#include "user_config.h"

namespace {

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

// The running account's own directory in the test data root (root-owned, 0755): made by the
// privileged helper, which the panel runs directly when it runs as root.
class UserDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = QStringLiteral(NORVIK_DATA_ROOT);
    struct passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    account_ = pw->pw_name;
    dir_ = userDirectoryFor(account_);
    clear();
  }
  void TearDown() override { clear(); }
  // Removes our directory (a link in its place too) and everything moved aside for us.
  void clear() {
    const QByteArray path = QFile::encodeName(root_ + "/" + account_);
    struct stat st {};
    if (lstat(path.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(path.constData());
    QDir(dir_).removeRecursively();
    for (const QString& aside : QDir(root_).entryList({"." + account_ + ".moved-aside.*"}, QDir::AllEntries | QDir::Hidden | QDir::System)) {
      const QString full = root_ + "/" + aside;
      if (QFileInfo(full).isSymLink() || !QFileInfo(full).isDir()) QFile::remove(full);
      else QDir(full).removeRecursively();
    }
  }
  QStringList movedAside() const {
    return QDir(root_).entryList({"." + account_ + ".moved-aside.*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
  }
  QString root_, account_, dir_;
};

TEST_F(UserDirectory, WrittenFilesAreOnesTheFiltersTrust) {
  ASSERT_EQ(dir_, root_ + "/" + account_ + "/");
  const QString path = dir_ + "Office.cfg";
  ASSERT_TRUE(writeOptionFile(path, {{"PageSize", "A4"}, {"CustomJobName", "two\nlines"}, {"CustomAccountID", "7"},
                                     {"CustomAccountID", "8"}}));
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(dir_).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 02750u);
  EXPECT_EQ(st.st_uid, geteuid());
  struct group* lp = getgrnam("lp");
  ASSERT_NE(lp, nullptr);
  EXPECT_EQ(st.st_gid, lp->gr_gid);
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(readAll(path), "PageSize=A4\nCustomJobName=two lines\nCustomAccountID=7\nCustomAccountID=8\n");
  // The filters' reader, with the ownership rule, sees the same values.
  norvik::UserFileRead status;
  auto config = norvik::UserConfig::read(path.toStdString(), account_.toStdString(), &status);
  EXPECT_EQ(status, norvik::UserFileRead::Read);
  EXPECT_EQ(config.get("PageSize").value_or(""), "A4");
  // A second write replaces the whole file.
  ASSERT_TRUE(writeOptionFile(path, {{"Duplex", "None"}}));
  EXPECT_EQ(readAll(path), "Duplex=None\n");
  EXPECT_EQ(QDir(dir_).entryList(QDir::Files | QDir::Hidden), QStringList({"Office.cfg"}));
}

// Whatever another user put where our directory belongs (their directory, a link to a directory
// of theirs or of ours, a file) is moved aside by the helper and never followed: the panel
// writes into a fresh directory of ours, and the link's target is left as it was.
TEST_F(UserDirectory, PlantedEntriesAreMovedAsideAndNeverFollowed) {
  struct passwd* other = getpwnam("daemon");
  ASSERT_NE(other, nullptr);
  QTemporaryDir targets;
  ASSERT_EQ(chmod(QFile::encodeName(targets.path()).constData(), 0755), 0);
  const QByteArray theirs = QFile::encodeName(targets.path() + "/theirs");
  const QByteArray ours = QFile::encodeName(targets.path() + "/ours");
  ASSERT_EQ(mkdir(theirs.constData(), 0777), 0);
  ASSERT_EQ(chown(theirs.constData(), other->pw_uid, other->pw_gid), 0);
  ASSERT_EQ(mkdir(ours.constData(), 0700), 0);
  const QByteArray planted = QFile::encodeName(root_ + "/" + account_);

  struct Case {
    const char* what;
    std::function<void()> plant;
    QByteArray target;  // a link's target, which must stay empty and unchanged
  } cases[] = {
      {"another user's directory",
       [&] {
         ASSERT_EQ(mkdir(planted.constData(), 02777), 0);
         ASSERT_EQ(chown(planted.constData(), other->pw_uid, other->pw_gid), 0);
       },
       {}},
      {"link to another user's directory", [&] { ASSERT_EQ(symlink(theirs.constData(), planted.constData()), 0); }, theirs},
      {"link to a directory of ours", [&] { ASSERT_EQ(symlink(ours.constData(), planted.constData()), 0); }, ours},
      {"a file", [&] { ASSERT_TRUE(QFile(QFile::decodeName(planted)).open(QIODevice::WriteOnly)); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    struct stat target_before {};
    if (!c.target.isEmpty()) {
      ASSERT_EQ(stat(c.target.constData(), &target_before), 0);
    }
    c.plant();
    EXPECT_EQ(userDirectoryState(dir_), UserDirectoryState::ForeignOwner);
    QString error;
    ASSERT_TRUE(writeOptionFile(dir_ + "Office.cfg", {{"PageSize", "A4"}}, {}, &error)) << error.toStdString();
    EXPECT_EQ(userDirectoryState(dir_), UserDirectoryState::Ready);
    struct stat st {};
    ASSERT_EQ(lstat(planted.constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_EQ(movedAside().size(), 1) << "the planted entry is kept aside, not deleted";
    if (!c.target.isEmpty()) {
      struct stat target_after {};
      ASSERT_EQ(stat(c.target.constData(), &target_after), 0);
      EXPECT_EQ(target_after.st_mode, target_before.st_mode);
      EXPECT_EQ(target_after.st_uid, target_before.st_uid);
      EXPECT_TRUE(QDir(QFile::decodeName(c.target)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
  }
}

TEST_F(UserDirectory, UnsafeUserNamesBuildNoPath) {
  for (const char* name : {"", "../etc", "a/b", ".hidden", "ppd5"}) EXPECT_TRUE(userDirectoryFor(name).isEmpty()) << name;
  EXPECT_EQ(userDirectoryState(userDirectoryFor("a/b")), UserDirectoryState::Unusable);
}

TEST_F(UserDirectory, UsageConsentChangesOnlyItsLine) {
  ASSERT_TRUE(ensureUserDirectory(dir_));
  const QString settings = dir_ + "Settings";
  // A new file gets the single line.
  ASSERT_TRUE(writeUsageConsent(settings, true));
  EXPECT_TRUE(QString(readAll(settings)).contains(QRegularExpression("^Telemetry=True\nUsageClientId=[0-9a-f]{32}\n$")))
      << readAll(settings).toStdString();
  // An existing one keeps the Ledgerline connection.
  QFile f(settings);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("QLV_server=ledger.example\nTelemetry=True\nQLV_port=8443\n");
  f.close();
  ASSERT_TRUE(writeUsageConsent(settings, false));
  EXPECT_TRUE(QString(readAll(settings))
                  .contains(QRegularExpression("^QLV_server=ledger.example\nTelemetry=False\nQLV_port=8443\n"
                                               "UsageClientId=[0-9a-f]{32}\n$")))
      << readAll(settings).toStdString();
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
