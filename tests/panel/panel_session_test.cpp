// The session of a panel window against stand-in services (no scheduler, no display, no
// files): Apply both or neither, options no longer set removed from the CUPS defaults, the
// user's CUPS defaults standing in before the first Apply, and a scheduler that goes away.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "PanelSession.h"
#include "PpdReader.h"
#include "kOptionSet.h"

namespace {

const QString kPpd = QStringLiteral(PANEL_FIXTURES "/panel-twins.ppd");

class FakeServices : public PanelServices {
 public:
  QueueList queues{true, {{"Office", "file:///dev/null", 3}, {"Other", "ipp://x/", 3}}};
  QStringList forgotten;
  QMap<QString, QString> defaults;
  bool lpoptionsOk = true;
  QList<QStringList> lpoptionsRuns;
  QMap<QString, QByteArray> files;

  QueueList listQueues() override { return queues; }
  bool isFamilyQueue(const QString& queue) override { return queue == "Office"; }
  std::unique_ptr<kOptionSet> loadOptionSet(const QString& queue) override {
    auto set = std::make_unique<kOptionSet>();
    if (!loadOptionSetFromFile(kPpd, *set)) return nullptr;
    set->setPrinterName(queue);
    return set;
  }
  void forgetQueue(const QString& queue) override { forgotten << queue; }
  QMap<QString, QString> userDefaults(const QString&) override { return defaults; }
  bool runLpoptions(const QStringList& arguments, QString* error) override {
    lpoptionsRuns << arguments;
    if (!lpoptionsOk && error) *error = "refused";
    return lpoptionsOk;
  }
  UserFileStatus readUserFile(const QString& path, const QString&, QByteArray& text) override {
    if (!files.contains(path)) return UserFileStatus::Missing;
    text = files.value(path);
    return UserFileStatus::Read;
  }
  UserDirectoryState userDirectoryState(const QString&) override { return UserDirectoryState::Ready; }
  bool ensureUserDirectory(const QString&, QString*) override { return true; }
  bool writeOptionFile(const QString& path, const SettingsList& settings, QString*) override {
    QByteArray bytes;
    for (const auto& entry : settings) bytes += (entry.first + "=" + entry.second + "\n").toUtf8();
    files[path] = bytes;
    return true;
  }
  bool restoreFile(const QString& path, const QByteArray* previous) override {
    if (previous) files[path] = *previous;
    else files.remove(path);
    return true;
  }
};

struct Session {
  FakeServices* services;
  std::unique_ptr<PanelSession> session;
  Session() {
    auto fake = std::make_unique<FakeServices>();
    services = fake.get();
    session = std::make_unique<PanelSession>(std::move(fake), "someone");
  }
  QString file() const { return session->userDirectory() + "Office.cfg"; }
};

TEST(PanelSession, ApplyIsBothOrNeither) {
  Session s;
  s.services->files[s.file()] = "PageSize=A4\nResolution=1200dpi\n";
  s.session->selectPrinter("Office");
  ASSERT_TRUE(s.session->optionSet());
  EXPECT_EQ(s.session->storedValue("Resolution"), "1200dpi");
  s.services->lpoptionsOk = false;
  QString error;
  EXPECT_FALSE(s.session->apply({{"PageSize", "Letter"}, {"CustomJobName", "Q 4"}}, &error));
  EXPECT_EQ(error, "refused");
  EXPECT_EQ(s.services->files.value(s.file()), "PageSize=A4\nResolution=1200dpi\n");
  s.services->lpoptionsOk = true;
  ASSERT_TRUE(s.session->apply({{"PageSize", "Letter"}, {"CustomJobName", "Q 4"}}, &error));
  EXPECT_EQ(s.services->files.value(s.file()), "PageSize=Letter\nCustomJobName=Q 4\n");
  // Resolution was in the last file and is no longer collected: removed, not left in force.
  EXPECT_EQ(s.services->lpoptionsRuns.last(),
            QStringList({"-p", "Office", "-o", "PageSize=Letter", "-r", "Resolution"}));
  // The next Apply starts from what was just written.
  ASSERT_TRUE(s.session->apply({{"CustomJobName", "x"}}, &error));
  EXPECT_EQ(s.services->lpoptionsRuns.last(), QStringList({"-p", "Office", "-r", "PageSize"}));
}

TEST(PanelSession, NewFileIsRemovedWhenLpoptionsFails) {
  Session s;
  s.session->selectPrinter("Office");
  s.services->lpoptionsOk = false;
  EXPECT_FALSE(s.session->apply({{"PageSize", "A4"}}, nullptr));
  EXPECT_FALSE(s.services->files.contains(s.file()));
  EXPECT_FALSE(s.session->configExists());
}

TEST(PanelSession, CupsDefaultsStandInBeforeTheFirstApply) {
  Session s;
  s.services->defaults = {{"Duplex", "DuplexNoTumble"}, {"ColorModel", "NoSuchChoice"}, {"CustomJobName", "x"},
                          {"Resolution", "1200dpi"}};
  s.session->selectPrinter("Office");
  EXPECT_FALSE(s.session->configExists());
  EXPECT_EQ(s.session->storedValue("Duplex"), "DuplexNoTumble");
  EXPECT_TRUE(s.session->storedValue("ColorModel").isNull());     // not a choice of the printer
  EXPECT_TRUE(s.session->storedValue("CustomJobName").isNull());  // not a PPD option
  s.session->markRecordedChoices();
  EXPECT_EQ(s.session->option("Duplex")->markedChoice()->name(), "DuplexNoTumble");
  EXPECT_EQ(s.session->option("ColorModel")->markedChoice()->name(), "CMYK");  // the default
  // A stored file wins over them.
  Session t;
  t.services->defaults = {{"Duplex", "DuplexNoTumble"}};
  t.services->files[t.file()] = "Duplex=DuplexTumble\n";
  t.session->selectPrinter("Office");
  EXPECT_EQ(t.session->storedValue("Duplex"), "DuplexTumble");
}

TEST(PanelSession, PrinterListFollowsTheScheduler) {
  Session s;
  int announced = 0;
  QObject::connect(s.session.get(), &PanelSession::printersChanged, [&] { ++announced; });
  ASSERT_TRUE(s.session->refreshPrinters());
  ASSERT_EQ(s.session->printers().size(), 1);
  EXPECT_EQ(s.session->printers()[0].name, "Office");
  EXPECT_EQ(announced, 1);
  // Nothing changed: nothing announced.
  s.session->refreshPrinters();
  EXPECT_EQ(announced, 1);
  // The scheduler goes away: the list stays as it was, and that is announced once.
  s.services->queues = {false, {}};
  EXPECT_FALSE(s.session->refreshPrinters());
  EXPECT_FALSE(s.session->schedulerReachable());
  EXPECT_EQ(s.session->printers().size(), 1);
  EXPECT_EQ(announced, 2);
  // Back, without "Other": what was kept of it is dropped.
  s.services->queues = {true, {{"Office", "file:///dev/null", 5}}};
  EXPECT_TRUE(s.session->refreshPrinters());
  EXPECT_EQ(s.services->forgotten, QStringList({"Other"}));
  EXPECT_EQ(s.session->printers()[0].state, 5);
  EXPECT_EQ(announced, 3);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
