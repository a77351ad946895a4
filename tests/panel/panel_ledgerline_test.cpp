// The Ledgerline page of the Print Panel against the HTTPS test server and a test CA, as the
// user nobody, with a job through the private scheduler: the panel verifies credentials with
// the filters' own request and rules and the same trust, what it stores is what the filters use,
// untrusted servers are refused as in the filters, and only rejected credentials block Apply.
//
// The program starts as root: it adds the queue, makes the test CA and the certificates, starts
// the servers and writes the build's system settings (CABundle); a child process then becomes
// nobody and runs the tests, and the parent cleans up after it.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "AboutDialog.h"
#include "LedgerlineAddress.h"
#include "LedgerlineTab.h"
#include "NorButtonGroup.h"
#include "NorCheckBoxButton.h"
#include "NorDialog.h"
#include "NorTabWidget.h"
#include "PanelApplication.h"
#include "PanelMessages.h"
#include "PanelPages.h"
#include "PanelServices.h"
#include "PanelSession.h"
#include "PrinterTab.h"
#include "harness.h"
#include "ledgerline_login.h"
#include "network_fixtures.h"
#include "stored_value.h"
#include "window_support.h"

namespace {

using network_testing::HttpsServer;
using network_testing::login_reply;

const QString kQueue = QStringLiteral("LedgerPanel");
const QString kPassword = QStringLiteral("a&b=c+%");
const char* kEncodedBody = "userID=ll_user&userPWD=a%26b%3Dc%2B%25";
// A queue of the shipped colour PostScript model with its storage device installed, for the
// policy's constraints and the jobs that show them.
const QString kPolicyQueue = QStringLiteral("LedgerPolicy");
const std::string kPolicyWork = PANEL_TEST_WORK "/ledgerline-policy";

struct Message {
  QString title;
  QString text;
};
QList<Message> messages;

// What the root part set up for the tests.
struct Servers {
  std::unique_ptr<network_testing::TestCa> ca;
  std::unique_ptr<HttpsServer> valid;       // certificate of the test CA for 127.0.0.1
  std::unique_ptr<HttpsServer> selfSigned;  // its own certificate, for 127.0.0.1
  std::unique_ptr<HttpsServer> wrongHost;   // certificate of the test CA for another name
  std::unique_ptr<network_testing::SilentServer> silent;
  std::unique_ptr<network_testing::SystemSettings> settings;
  std::unique_ptr<harness::TempDir> selfSignedDir;
};
Servers* servers = nullptr;

QString userDir() { return QStringLiteral(NORVIK_DATA_ROOT) + "/nobody/"; }

QByteArray fileText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMap<QString, QString> keyValues(const QByteArray& text) {
  QMap<QString, QString> values;
  for (const QByteArray& line : text.split('\n')) {
    const int eq = line.indexOf('=');
    if (eq > 0) values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
  }
  return values;
}

std::unique_ptr<NorDialog> openPanel(const QString& queue = kQueue) {
  auto dialog = std::make_unique<NorDialog>(makeCupsServices(), "nobody");
  addPanelPages(*dialog);
  dialog->setPollInterval(0);
  dialog->start();
  QTableWidget* table = qobject_cast<PrinterTab*>(dialog->tabList().at(0))->printerTable();
  for (int row = 0; row < table->rowCount(); ++row)
    if (table->item(row, 0)->text() == queue) table->setCurrentCell(row, 0);
  if (dialog->session()->printer() != queue) qFatal("queue %s not selectable", qPrintable(queue));
  return dialog;
}

LedgerlineTab* page(NorDialog& dialog) {
  for (Tab* tab : dialog.tabList())
    if (auto* p = qobject_cast<LedgerlineTab*>(tab)) return p;
  qFatal("no Ledgerline page");
  return nullptr;
}

template <typename T>
T* widget(NorDialog& dialog, const char* name) {
  T* w = dialog.findChild<T*>(name);
  if (!w) qFatal("no widget %s", name);
  return w;
}

// Types into a field as a user does (textEdited follows).
void type(NorDialog& dialog, const char* name, const QString& text) {
  auto* edit = widget<QLineEdit>(dialog, name);
  edit->selectAll();
  edit->del();
  QTest::keyClicks(edit, text);
}

// Switches the connection on and fills in the fields.
void fillIn(NorDialog& dialog, int port, const QString& user, const QString& password,
            const QString& server = "127.0.0.1") {
  widget<QRadioButton>(dialog, "rdButQLVOn")->click();
  type(dialog, "lnEditQLVServer", server);
  type(dialog, "lnEditQLVPort", QString::number(port));
  type(dialog, "lnEditQLVUser", user);
  type(dialog, "lnEditQLVPassword", password);
}

// Clicks Verify and waits (bounded) until the check has ended.
void verifyAndWait(NorDialog& dialog) {
  widget<QPushButton>(dialog, "butQLVVerify")->click();
  QTRY_VERIFY_WITH_TIMEOUT(!page(dialog)->verifier()->running(), 20000);
}

bool applyAllowed(NorDialog& dialog) { return dialog.buttonBox()->button(QDialogButtonBox::Apply)->isEnabled(); }

QString marked(NorDialog& dialog, const char* keyword) { return window_test::marked(dialog, keyword); }

// Whether the tab of `page` shows `iconPath` (compared as images; a missing image never matches).
bool tabShows(NorDialog& dialog, Tab* page, const QString& iconPath) {
  const int index = dialog.tabList().indexOf(page);
  const QImage shown = dialog.tabWidget()->tabIcon(index).pixmap(28, 28).toImage();
  const QImage wanted = QIcon(iconPath).pixmap(28, 28).toImage();
  return !wanted.isNull() && shown == wanted;
}

// The part of a PostScript job before its first page: the PJL header, the prolog and the setup.
QString jobHead(const harness::PrintedJob& job) {
  const size_t end = job.output.find("%%Page:");
  return QString::fromStdString(job.output.substr(0, end));
}

// The PJL lines and the device features of a job's head, for a failure message.
QByteArray featureLines(const QString& head) {
  QStringList lines = head.split('\n');
  QStringList kept;
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i].startsWith("@PJL") || lines[i].startsWith("%%BeginFeature"))
      kept << lines[i] << (lines[i].startsWith("%%BeginFeature") && i + 1 < lines.size() ? lines[i + 1] : QString());
  return kept.join('\n').toUtf8();
}

}  // namespace

class PanelLedgerlineTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    messages.clear();
    QFile::remove(userDir() + kQueue + ".cfg");
    QFile::remove(userDir() + "Settings");
  }

  void qtSpeaksTls() { QVERIFY2(QSslSocket::supportsSsl(), "Qt has no TLS library: the page cannot verify"); }

  // The password with form characters, verified by the panel, stored as a stored value, then
  // used by the filter of a job of this user: the server sees the same request twice.
  void verifiedPasswordLogsInAJob() {
    auto dialog = openPanel();
    fillIn(*dialog, servers->valid->port(), "ll_user", kPassword);
    QCOMPARE(page(*dialog)->markText(), QString("You must click Verify after making changes."));
    QVERIFY(!applyAllowed(*dialog));
    const size_t before = servers->valid->requests().size();
    verifyAndWait(*dialog);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.startsWith("Server and user credentials have been authenticated"), qPrintable(messages[0].text));
    QVERIFY(page(*dialog)->markText().isEmpty());
    QVERIFY(applyAllowed(*dialog));
    auto requests = servers->valid->requests();
    QCOMPARE(requests.size(), before + 1);
    const HttpsServer::Request panelRequest = requests.back();
    QCOMPARE(QString::fromStdString(panelRequest.path), QString(norvik::kLedgerlineLoginPath));
    QCOMPARE(QByteArray::fromStdString(panelRequest.body), QByteArray(kEncodedBody));
    QCOMPARE(QString::fromStdString(panelRequest.headers.at("content-type")), QString("application/x-www-form-urlencoded"));
    QCOMPARE(QString::fromStdString(panelRequest.headers.at("user-agent")), QString("RUD"));

    messages.clear();
    dialog->slotButtonApply();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QString("Settings applied."));
    // The printer configuration and the Settings file hold the connection, the password only
    // as a stored value.
    for (const QString& file : {userDir() + kQueue + ".cfg", userDir() + "Settings"}) {
      const QByteArray text = fileText(file);
      QVERIFY2(!text.contains(kPassword.toUtf8()), text.constData());
      const auto values = keyValues(text);
      QCOMPARE(values.value("QLV_enabled"), QString("ON"));
      QCOMPARE(values.value("QLV_server"), QString("127.0.0.1"));
      QCOMPARE(values.value("QLV_port"), QString::number(servers->valid->port()));
      QCOMPARE(values.value("QLV_username"), QString("ll_user"));
      auto clear = norvik::decrypt_stored_value(values.value("QLV_password").toStdString());
      QVERIFY(clear);
      QCOMPARE(QString::fromStdString(*clear), kPassword);
    }
    QCOMPARE(fileText(userDir() + "Settings").count("QLV_password="), 1);

    // A job of this user through the scheduler: its filter logs in with what the panel verified.
    harness::PrintedJob job;
    try {
      job = harness::printFile(kQueue.toStdString(), harness::fixturePath("docs/sample-3page.ps"), {}, "Ledgerline job");
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    requests = servers->valid->requests();
    QCOMPARE(requests.size(), before + 2);
    QCOMPARE(requests.back().body, panelRequest.body);
    QCOMPARE(requests.back().path, panelRequest.path);
    QVERIFY2(job.output.find("@PJL SET KLOGINPWD=\"tok-panel\"") != std::string::npos, job.output.substr(0, 600).c_str());
  }

  // Replies the filters refuse a job for are failures in the panel too, and block Apply; only a
  // server that cannot be reached lets the printer be set up offline, with a warning.
  void repliesAndServersBlockAsTheFiltersRefuse() {
    struct Case {
      const char* name;
      std::function<int()> port;
      const char* user;
      QString server;
      bool blocks;
      QString mark;
    };
    const QString untrusted = "The server's certificate was not accepted: the connection is not safe.";
    const QVector<Case> cases = {
        {"rejected credentials", [] { return servers->valid->port(); }, "bad_pass", "127.0.0.1", true,
         "Login failed. The user name or password you entered is incorrect."},
        {"HTML 500 page", [] { return servers->valid->port(); }, "html500", "127.0.0.1", true,
         "The server did not answer with a printing policy; jobs would be refused."},
        {"reply invalid", [] { return servers->valid->port(); }, "invalid", "127.0.0.1", true,
         "The server did not answer with a printing policy; jobs would be refused."},
        {"wrapped invalid", [] { return servers->valid->port(); }, "wrapped_invalid", "127.0.0.1", true,
         "The server did not answer with a printing policy; jobs would be refused."},
        {"self-signed server", [] { return servers->selfSigned->port(); }, "ll_user", "127.0.0.1", true, untrusted},
        {"certificate for another host", [] { return servers->wrongHost->port(); }, "ll_user", "127.0.0.1", true,
         untrusted},
        {"nobody listening", [] { return network_testing::closed_port(); }, "ll_user", "127.0.0.1", false,
         "Unable to connect to the server."},
        {"server that never answers", [] { return servers->silent->port(); }, "ll_user", "127.0.0.1", false,
         "Unable to connect to the server."},
    };
    for (const Case& c : cases) {
      messages.clear();
      auto dialog = openPanel();
      page(*dialog)->verifier()->setTimeout(3000);
      const int port = c.port();
      fillIn(*dialog, port, c.user, kPassword, c.server);
      QElapsedTimer clock;
      clock.start();
      verifyAndWait(*dialog);
      QVERIFY2(clock.elapsed() < 10000, c.name);
      QCOMPARE(page(*dialog)->markText(), c.mark);
      QVERIFY2(applyAllowed(*dialog) == !c.blocks, c.name);
      QVERIFY2(!messages.isEmpty() && messages.back().text.startsWith(c.mark.left(20)), c.name);

      // The filters' login with the same values and the same trust fails as well.
      norvik::LedgerlineSettings settings;
      settings.enabled = true;
      settings.server = c.server.toStdString();
      settings.port = std::to_string(port);
      settings.username = c.user;
      settings.password = kPassword.toStdString();
      settings.job_user = "nobody";
      QVERIFY2(!norvik::ledgerline_login(settings), c.name);

      // An offline set-up is applied; the connection is stored.
      if (!c.blocks) {
        messages.clear();
        dialog->slotButtonApply();
        QVERIFY2(!messages.isEmpty() && messages.back().text == "Settings applied.", c.name);
        QCOMPARE(keyValues(fileText(userDir() + kQueue + ".cfg")).value("QLV_enabled"), QString("ON"));
      }
    }
  }

  // The check runs in the background: the window answers while the server keeps silent, and a
  // reply to values the user has since changed is not taken for the new values.
  void windowStaysResponsiveAndOldRepliesAreIgnored() {
    auto dialog = openPanel();
    page(*dialog)->verifier()->setTimeout(4000);
    fillIn(*dialog, servers->silent->port(), "ll_user", kPassword);
    QElapsedTimer clock;
    clock.start();
    widget<QPushButton>(*dialog, "butQLVVerify")->click();
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(page(*dialog)->verifier()->running());
    QCOMPARE(page(*dialog)->markText(), QString("Checking the connection to the server..."));
    QVERIFY(!applyAllowed(*dialog));
    // The user edits meanwhile: the old check is dropped and never reported.
    type(*dialog, "lnEditQLVPort", QString::number(servers->valid->port()));
    QVERIFY(!page(*dialog)->verifier()->running());
    QTest::qWait(4500);
    QVERIFY(messages.isEmpty());
    QCOMPARE(page(*dialog)->markText(), QString("You must click Verify after making changes."));
    verifyAndWait(*dialog);
    QVERIFY(page(*dialog)->markText().isEmpty());
  }

  // What is written: the switch state (not its translated text), the password as a stored
  // value also when an older panel left it in clear, and nothing when the Settings file cannot
  // be written.
  void storedValuesWhatEverTheLanguage() {
    QTranslator german;
    QVERIFY(german.load(":/strings/german"));
    qApp->installTranslator(&german);
    {
      QVERIFY(writeWholeFile(userDir() + kQueue + ".cfg",
                             "QLV_enabled=ON\nQLV_notify=ON\nQLV_blocking=ON\nQLV_server=127.0.0.1\nQLV_port=" +
                                 QByteArray::number(servers->valid->port()) +
                                 "\nQLV_username=ll_user\nQLV_password=" + kPassword.toUtf8() + "\n"));
      auto dialog = openPanel();
      QCOMPARE(widget<QRadioButton>(*dialog, "rdButQLVOn")->text(), QString("Ein"));
      QCOMPARE(widget<QLineEdit>(*dialog, "lnEditQLVPassword")->text(), kPassword);
      QVERIFY(widget<QRadioButton>(*dialog, "rdButQLVCancel")->isChecked());
      // The quiet check of the stored values.
      QTRY_VERIFY_WITH_TIMEOUT(!page(*dialog)->verifier()->running(), 20000);
      QVERIFY(page(*dialog)->markText().isEmpty());
      QVERIFY(messages.isEmpty());
      dialog->slotButtonApply();
      const auto values = keyValues(fileText(userDir() + kQueue + ".cfg"));
      QCOMPARE(values.value("QLV_enabled"), QString("ON"));
      QCOMPARE(values.value("QLV_notify"), QString("ON"));
      QCOMPARE(values.value("QLV_blocking"), QString("ON"));
      QVERIFY(values.value("QLV_password") != kPassword);
      QCOMPARE(QString::fromStdString(norvik::decrypt_stored_value(values.value("QLV_password").toStdString()).value_or("")),
               kPassword);

      // Switched off: "OFF", and "Cancel printing" is never stored without its check box.
      widget<QRadioButton>(*dialog, "rdButQLVOff")->click();
      QVERIFY(!widget<QRadioButton>(*dialog, "rdButQLVCancel")->isEnabled());
      dialog->slotButtonApply();
      const auto off = keyValues(fileText(userDir() + kQueue + ".cfg"));
      QCOMPARE(off.value("QLV_enabled"), QString("OFF"));
      QCOMPARE(off.value("QLV_blocking"), QString("OFF"));
    }
    qApp->removeTranslator(&german);

    // The Settings file cannot be written (a directory holds its name): no success.
    QFile::remove(userDir() + "Settings");
    QVERIFY(QDir().mkpath(userDir() + "Settings"));
    {
      auto dialog = openPanel();
      fillIn(*dialog, servers->valid->port(), "ll_user", kPassword);
      verifyAndWait(*dialog);
      messages.clear();
      dialog->slotButtonApply();
      QCOMPARE(messages.size(), 1);
      QCOMPARE(messages[0].text, QString("The Ledgerline settings could not be written."));
    }
    QVERIFY(QDir(userDir() + "Settings").removeRecursively());
  }

  // About: the version of this build, our licence and the others' notices, reachable from the
  // keyboard (the logo button takes focus, F1 opens it); a missing font falls back to the
  // application's.
  void aboutShowsTheBuildAndOurLicence() {
    QCOMPARE(panelVersion(), QString(TEST_PROJECT_VERSION));
    const QFont fallback = fontOrApplicationFont("No Such Font Family Anywhere", 9);
    QCOMPARE(fallback.family(), QApplication::font().family());
    QCOMPARE(fallback.pointSize(), 9);

    auto dialog = openPanel();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->logoButton()->focusPolicy(), Qt::StrongFocus);
    int opened = 0;
    auto closeWhenShown = [&] {
      QTimer::singleShot(50, [&] {
        AboutDialog* about = dialog->aboutDialog();
        if (about && about->isVisible()) {
          ++opened;
          about->reject();
        }
      });
    };
    closeWhenShown();
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    QCOMPARE(opened, 1);
    dialog->logoButton()->setFocus();
    QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->logoButton()));
    closeWhenShown();
    QTest::keyClick(dialog->logoButton(), Qt::Key_Space);
    QCOMPARE(opened, 2);

    AboutDialog* about = dialog->aboutDialog();
    QVERIFY(widget<QLabel>(*dialog, "lblAboutPicture")->accessibleName().endsWith(" " + panelVersion()));
    const QString licence = about->licenseDialog()->text();
    for (const char* part : {"Copyright 2026 Norvik driver team", "Apache License, Version 2.0", "Third-party software",
                             "Qt 5", "CUPS", "OpenSSL", "libcurl", "cJSON"})
      QVERIFY2(licence.contains(part), part);
    // Artefacts: the About window and the Ledgerline page.
    const QString shots = QString(PANEL_TEST_WORK) + "/screenshots";
    QDir().mkpath(shots);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(about->grab().toImage().save(shots + "/about.png"));
    about->hide();
    fillIn(*dialog, servers->valid->port(), "ll_user", kPassword);
    verifyAndWait(*dialog);
    for (int i = 0; i < dialog->tabWidget()->count(); ++i)
      if (dialog->tabWidget()->tabText(i) == "Ledgerline") dialog->tabWidget()->setCurrentIndex(i);
    QTest::qWait(50);
    QVERIFY(dialog->grab().toImage().save(shots + "/ledgerline-page.png"));
  }

  // A verified policy constrains the other pages through the option model: a colour
  // restriction leaves only black and white, a duplex restriction forbids one-sided printing, a
  // DorEzuva restriction forbids DorEzuva off; the widgets refuse the forbidden choice. Apply
  // stores the constrained choices as the user's CUPS defaults, and a job the user prints with
  // lp (which applies them) carries them. "Cancel printing" makes the filter refuse a job that
  // breaks the policy instead of mending it, so the job prints only because the defaults
  // comply, and the same job asking for the forbidden choice is refused. Switching the
  // connection off releases the constraints.
  void policyConstrainsThePagesAndTheJob() {
    struct Case {
      const char* user;
      bool colour, duplex, dorezuva;                     // the policy's restrictions
      QMap<QString, QString> defaults;                   // the user's CUPS defaults after Apply
      QStringList lines, absent;                         // in the job's head
      std::vector<std::pair<std::string, std::string>> forbidden;  // a job asking for it is refused
    };
    const QString gray = "%%BeginFeature: *ColorModel Gray\n<</ProcessColorModel /DeviceGray>> setpagedevice";
    const QString cmyk = "%%BeginFeature: *ColorModel CMYK\n<</ProcessColorModel /DeviceCMYK>> setpagedevice";
    const QString longEdge = "%%BeginFeature: *Duplex DuplexNoTumble\nstatusdict begin true setduplexmode false settumble end\n";
    const QString oneSided = "%%BeginFeature: *Duplex None\nstatusdict begin false setduplexmode false settumble end\n";
    // The filter labels any DorEzuva that is on "None" and keeps the level's code.
    const QString level3 = "%%BeginFeature: *Ecop None\n<</EconoMode true>> setpagedevice userdict /EcoprintLevel 3 put";
    const QString ecoOff = "%%BeginFeature: *Ecop Off\n<</EconoMode false>> setpagedevice";
    const QVector<Case> cases = {
        {"pol_color", true, false, false, {{"ColorModel", "Gray"}, {"Duplex", "None"}, {"Ecop", "Off"}},
         {gray, oneSided, ecoOff}, {cmyk}, {{"ColorModel", "CMYK"}}},
        {"pol_duplex", false, true, false, {{"ColorModel", "CMYK"}, {"Duplex", "DuplexNoTumble"}, {"Ecop", "Off"}},
         {cmyk, longEdge, ecoOff}, {oneSided}, {{"Duplex", "None"}}},
        {"pol_dorezuva", false, false, true, {{"ColorModel", "CMYK"}, {"Duplex", "None"}, {"Ecop", "Level3"}},
         {cmyk, oneSided, level3}, {ecoOff}, {{"Ecop", "Off"}}},
        {"pol_none", false, false, false, {{"ColorModel", "CMYK"}, {"Duplex", "None"}, {"Ecop", "Off"}},
         {cmyk, oneSided, ecoOff}, {gray, longEdge}, {}},
    };
    for (const Case& c : cases) {
      const QByteArray what = QByteArray("policy of ") + c.user;
      messages.clear();
      QFile::remove(userDir() + kPolicyQueue + ".cfg");
      QFile::remove(userDir() + "Settings");
      window_test::runStatus("lpoptions", {"-x", kPolicyQueue});
      auto dialog = openPanel(kPolicyQueue);
      LedgerlineTab* ledgerline = page(*dialog);
      const struct {
        const char* group;
        bool restricted;
        const char* keyword;
        const char* forced;  // the choice the restriction leaves
      } groups[] = {
          {"butGroupColorModelGeneral", c.colour, "ColorModel", "Gray"},
          {"butGroupColorModel", c.colour, "ColorModel", "Gray"},
          {"butGroupDuplex", c.duplex, "Duplex", "DuplexNoTumble"},
          {"butGroupEcop", c.dorezuva, "Ecop", "Level3"},
      };
      // The model's defaults (colour, one-sided, DorEzuva off), every choice free.
      for (const auto& g : groups) {
        auto* group = widget<NorButtonGroup>(*dialog, g.group);
        QVERIFY2(group->checkedIndex() == 0 && group->buttons()[0]->isEnabled(), what + " " + g.group);
      }
      fillIn(*dialog, servers->valid->port(), c.user, kPassword);
      QVERIFY(tabShows(*dialog, ledgerline, ":/icons/tab-qlv-constraint"));  // not verified yet
      QVERIFY(widget<QCheckBox>(*dialog, "chkBxQLVConflict")->isChecked());
      widget<QRadioButton>(*dialog, "rdButQLVCancel")->click();
      QSignalSpy colourChanges(ledgerline, &LedgerlineTab::colorchanged);
      verifyAndWait(*dialog);
      QVERIFY2(ledgerline->markText().isEmpty(), what + " " + ledgerline->markText().toUtf8());
      QVERIFY(tabShows(*dialog, ledgerline, ":/icons/tab-qlv"));
      QCOMPARE(colourChanges.count(), c.colour ? 1 : 0);
      QCOMPARE(marked(*dialog, "QLVToggle"), QString("On"));
      QCOMPARE(marked(*dialog, "QLVColorMode"), QString(c.colour ? "On" : "Off"));
      QCOMPARE(marked(*dialog, "QLVDuplex"), QString(c.duplex ? "On" : "Off"));
      QCOMPARE(marked(*dialog, "QLVDorezuva"), QString(c.dorezuva ? "On" : "Off"));

      // Each page shows the choice the policy leaves, and a click on the forbidden one is
      // refused (a group left with one choice is shown read-only); the pages the policy does
      // not touch keep their choice.
      for (const auto& g : groups) {
        auto* group = widget<NorButtonGroup>(*dialog, g.group);
        const QByteArray where = what + " " + g.group;
        QVERIFY2(group->checkedIndex() == (g.restricted ? 1 : 0), where);
        QVERIFY2(group->buttons()[0]->isEnabled() == !g.restricted, where);
        QVERIFY2(group->buttons()[1]->isEnabled() == (!g.restricted || group->buttons().size() > 2), where);
        if (!g.restricted) continue;
        QCOMPARE(marked(*dialog, g.keyword), QString(g.forced));
        group->buttons()[0]->click();
        QVERIFY2(group->checkedIndex() == 1, where);
        QCOMPARE(marked(*dialog, g.keyword), QString(g.forced));
      }

      QVERIFY2(applyAllowed(*dialog), what);
      messages.clear();
      dialog->slotButtonApply();
      QVERIFY2(messages.size() == 1 && messages[0].text == "Settings applied.", what);
      const auto cfg = keyValues(fileText(userDir() + kPolicyQueue + ".cfg"));
      QCOMPARE(cfg.value("QLVToggle"), QString("On"));
      QCOMPARE(cfg.value("QLV_blocking"), QString("ON"));
      const QMap<QString, QString> defaults = window_test::cupsDefaults(kPolicyQueue);
      for (auto it = c.defaults.begin(); it != c.defaults.end(); ++it)
        QVERIFY2(defaults.value(it.key()) == it.value(),
                 what + ": CUPS default " + it.key().toUtf8() + "=" + defaults.value(it.key()).toUtf8());

      // A window opened later checks the stored connection quietly and holds the pages to the
      // same policy.
      {
        auto again = openPanel(kPolicyQueue);
        QTRY_VERIFY_WITH_TIMEOUT(!page(*again)->verifier()->running(), 20000);
        QVERIFY2(page(*again)->markText().isEmpty(), what);
        QCOMPARE(marked(*again, "QLVColorMode"), QString(c.colour ? "On" : "Off"));
        QCOMPARE(marked(*again, "QLVDuplex"), QString(c.duplex ? "On" : "Off"));
        QCOMPARE(marked(*again, "QLVDorezuva"), QString(c.dorezuva ? "On" : "Off"));
        for (const auto& g : groups) {
          auto* group = widget<NorButtonGroup>(*again, g.group);
          QVERIFY2(group->checkedIndex() == (g.restricted ? 1 : 0) && group->buttons()[0]->isEnabled() == !g.restricted,
                   what + " reopened " + g.group);
        }
      }

      // A job of this user through lp, with the defaults lp applies.
      const size_t loginsBefore = servers->valid->requests().size();
      harness::PrintedJob job;
      try {
        job = harness::printWithLp(kPolicyQueue.toStdString(), harness::fixturePath("docs/sample-3page.ps"), {},
                                   "Policy job", 120);
      } catch (const std::exception& e) {
        QFAIL(e.what());
      }
      QVERIFY2(job.completed, what + "\n" + job.errorLogTail.c_str());
      QCOMPARE(servers->valid->requests().size(), loginsBefore + 1);  // the filter logged in
      const QString head = jobHead(job);
      for (const QString& line : c.lines)
        QVERIFY2(head.contains(line), what + ": no " + line.toUtf8() + "\n" + featureLines(head));
      for (const QString& line : c.absent)
        QVERIFY2(!head.contains(line), what + ": " + line.toUtf8() + "\n" + featureLines(head));
      if (!c.forbidden.empty()) {
        harness::PrintedJob refused;
        try {
          refused = harness::printWithLp(kPolicyQueue.toStdString(), harness::fixturePath("docs/sample-3page.ps"),
                                         c.forbidden, "Forbidden job", 120);
        } catch (const std::exception& e) {
          QFAIL(e.what());
        }
        QVERIFY2(!refused.completed && refused.jobId > 0, what + ": the forbidden job printed\n" + refused.errorLogTail.c_str());
      }

      // Switched off: the policy no longer holds, every choice is free again.
      widget<QRadioButton>(*dialog, "rdButQLVOff")->click();
      QCOMPARE(marked(*dialog, "QLVToggle"), QString("Off"));
      for (const char* keyword : {"QLVColorMode", "QLVDuplex", "QLVDorezuva"}) QCOMPARE(marked(*dialog, keyword), QString("Off"));
      QCOMPARE(colourChanges.count(), c.colour ? 2 : 0);
      for (const auto& g : groups) {
        auto* group = widget<NorButtonGroup>(*dialog, g.group);
        QVERIFY2(group->buttons()[0]->isEnabled() && group->buttons()[1]->isEnabled(), what + " off " + g.group);
        group->buttons()[0]->click();
        QVERIFY2(group->checkedIndex() == 0, what + " off " + g.group);
      }
      QCOMPARE(marked(*dialog, "ColorModel"), QString("CMYK"));
      QCOMPARE(marked(*dialog, "Duplex"), QString("None"));
      QCOMPARE(marked(*dialog, "Ecop"), QString("Off"));
      QVERIFY(applyAllowed(*dialog));
      dialog->slotButtonApply();
      QCOMPARE(keyValues(fileText(userDir() + kPolicyQueue + ".cfg")).value("QLVToggle"), QString("Off"));
    }
  }

  // A connection excludes job accounting, user login, job storage and the cover, insert and
  // interleave modes: switched on, their switches are turned off and cannot be turned on;
  // switched off, they can again. The other pages keep working meanwhile.
  void connectionExcludesJobSwitches() {
    QFile::remove(userDir() + kPolicyQueue + ".cfg");
    window_test::runStatus("lpoptions", {"-x", kPolicyQueue});
    auto dialog = openPanel(kPolicyQueue);
    // Interleaving needs transparencies.
    window_test::choose(widget<QComboBox>(*dialog, "cmbBxMediaType"), "Transparency");
    const struct {
      const char* section;
      const char* keyword;
    } sections[] = {
        {"chkButKCCollate1", "cJobStore"}, {"chkButKmManagment", "cJobAccount"}, {"chkButUserLogin", "cUserLogin"},
        {"chkButCvr", "cCovBut"},          {"chkButPins", "cInsBut"},           {"chkButTint", "cIntBut"},
    };
    // Each can be switched on without a connection (accounting and login exclude each other,
    // so each is tried alone and switched off again).
    for (const auto& s : sections) {
      auto* section = widget<NorCheckBoxButton>(*dialog, s.section);
      QVERIFY2(section->isEnabled(), s.section);
      section->iconButton()->click();
      QVERIFY2(section->isChecked(), s.section);
      QCOMPARE(marked(*dialog, s.keyword), QString("True"));
      section->iconButton()->click();
      QVERIFY2(!section->isChecked(), s.section);
    }
    widget<NorCheckBoxButton>(*dialog, "chkButKmManagment")->iconButton()->click();
    widget<NorCheckBoxButton>(*dialog, "chkButCvr")->iconButton()->click();
    QCOMPARE(marked(*dialog, "cJobAccount"), QString("True"));
    QCOMPARE(marked(*dialog, "cCovBut"), QString("True"));

    widget<QRadioButton>(*dialog, "rdButQLVOn")->click();
    for (const auto& s : sections) {
      auto* section = widget<NorCheckBoxButton>(*dialog, s.section);
      QVERIFY2(!section->isChecked() && !section->isEnabled(), s.section);
      QCOMPARE(marked(*dialog, s.keyword), QString("False"));
      section->iconButton()->click();
      QVERIFY2(!section->isChecked(), s.section);
    }
    // Only the unverified connection blocks Apply, with its own mark.
    QCOMPARE(page(*dialog)->markText(), QString("Server, Port, and Login user information must be filled out."));

    widget<QRadioButton>(*dialog, "rdButQLVOff")->click();
    for (const auto& s : sections) QVERIFY2(widget<NorCheckBoxButton>(*dialog, s.section)->isEnabled(), s.section);
    QVERIFY(applyAllowed(*dialog));
  }

  // The server field builds the URL from its parts; anything that would change the request
  // beyond host and port is refused.
  void addressesAreBuiltFromTheirParts() {
    struct Case {
      QString server, port;
      bool valid;
      QString stored, url;
    } cases[] = {
        {"127.0.0.1", "9094", true, "127.0.0.1", "https://127.0.0.1:9094"},
        {"print.example.com", "443", true, "print.example.com", "https://print.example.com:443"},
        {"::1", "9094", true, "[::1]", "https://[::1]:9094"},
        {"[fe80::1]", "1", true, "[fe80::1]", "https://[fe80::1]:1"},
        {"host", "65535", true, "host", "https://host:65535"},
        {"host", "0", false, {}, {}},
        {"host", "65536", false, {}, {}},
        {"host", "", false, {}, {}},
        {"host", "-1", false, {}, {}},
        {"host/path", "9094", false, {}, {}},
        {"user@host", "9094", false, {}, {}},
        {"host?x=1", "9094", false, {}, {}},
        {"host#x", "9094", false, {}, {}},
        {"host:80", "9094", false, {}, {}},
        {"[host]", "9094", false, {}, {}},
        {"ho st", "9094", false, {}, {}},
        {"", "9094", false, {}, {}},
        {QString(261, 'a'), "9094", false, {}, {}},
    };
    for (const auto& c : cases) {
      const LedgerlineAddress a = ledgerlineAddress(c.server, c.port);
      QVERIFY2(a.valid() == c.valid, qPrintable(c.server + " " + c.port));
      if (!c.valid) continue;
      QCOMPARE(a.server, c.stored);
      QCOMPARE(a.baseUrl.toString(), c.url);
    }
    QVERIFY(validLedgerlineUser("a"));
    QVERIFY(validLedgerlineUser("Anne Marie_2"));
    QVERIFY(validLedgerlineUser("a" + QString(63, 'b')));
    QVERIFY(!validLedgerlineUser("a" + QString(64, 'b')));
    QVERIFY(!validLedgerlineUser(" anne"));
    QVERIFY(!validLedgerlineUser("anne&x"));
    QVERIFY(!validLedgerlineUser(""));
  }
};

namespace {

// A certificate for 127.0.0.1 that signs itself.
std::pair<std::string, std::string> selfSignedCertificate(const harness::TempDir& dir) {
  const std::string cert = dir.file("self.pem"), key = dir.file("self.key");
  auto r = harness::runProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                                "-addext", "subjectAltName=IP:127.0.0.1"});
  if (r.status != 0) throw std::runtime_error("openssl (self-signed): " + r.err);
  return {cert, key};
}

int runTests(int argc, char** argv) {
  struct passwd* nobody = getpwnam("nobody");
  if (!nobody) {
    fprintf(stderr, "no user nobody\n");
    return 1;
  }
  const QByteArray home = PANEL_TEST_WORK "/ledgerline-home";
  QDir(home).removeRecursively();
  QDir().mkpath(home);
  if (chown(home.constData(), nobody->pw_uid, nobody->pw_gid) != 0) return 1;
  // The artefact folder is made here, while root: nobody cannot create it in the build tree.
  const QByteArray shots = PANEL_TEST_WORK "/screenshots";
  QDir().mkpath(shots);
  if (chown(shots.constData(), nobody->pw_uid, nobody->pw_gid) != 0) return 1;
  if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0 || getuid() == 0) {
    fprintf(stderr, "cannot become nobody\n");
    return 1;
  }
  qputenv("HOME", home);
  qputenv("XDG_RUNTIME_DIR", home);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("NORPANEL_FIRST_START_ANSWER", "Cancel");  // the first-start question never waits
  QApplication app(argc, argv);
  startPanelApplication(app, QString("en_US"));
  setPanelMessageHandler([](QMessageBox::Icon, const QString& title, const QString& text) {
    messages.append({title, text});
  });
  PanelLedgerlineTest test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  // The queue is added by a child process, so that this one keeps no CUPS state (user name)
  // from root into the tests, which run as nobody.
  {
    const pid_t child = fork();
    if (child == 0) {
      try {
        harness::cupsServer();
        const std::string out = PANEL_TEST_WORK "/ledgerline-out";
        QDir().mkpath(QString::fromStdString(out));
        chmod(out.c_str(), 0755);
        harness::addQueue(kQueue.toStdString(), std::string(PANEL_FIXTURES) + "/panel-c500-ps.ppd", out + "/job.prn");
        chmod((out + "/job.prn").c_str(), 0666);
      } catch (const std::exception& e) {
        fprintf(stderr, "cannot set up the scheduler: %s\n", e.what());
        _exit(1);
      }
      _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
  }
  if (!window_test::addQueuesAsRoot(kPolicyWork, {{kPolicyQueue.toStdString(), PANEL_MODELS "/nvc4ps.ppd",
                                                   {"Option17=DF200", "Option19=True", "Option18=HardDisk"}}})) {
    fprintf(stderr, "cannot add the queue of the shipped model\n");
    return 1;
  }
  Servers set;
  try {
    set.ca = std::make_unique<network_testing::TestCa>();
    const auto valid = set.ca->issue("localhost", "IP:127.0.0.1");
    const auto other = set.ca->issue("other", "DNS:other.example");
    set.selfSignedDir = std::make_unique<harness::TempDir>("norvik-self");
    const auto self = selfSignedCertificate(*set.selfSignedDir);
    const std::map<std::string, std::string> replies = {
        {"ll_user", login_reply("{\"DriverAccess.Username\":\"ll_user\",\"DriverAccess.PasswordToken\":\"tok-panel\"}")},
        {"pol_color", login_reply("{\"DriverAccess.PasswordToken\":\"tok-c\",\"JE.FullColorPrint\":\"ON\"}")},
        {"pol_duplex", login_reply("{\"DriverAccess.PasswordToken\":\"tok-d\",\"DR.DuplexRestriction\":\"PV.On\"}")},
        {"pol_dorezuva",
         login_reply("{\"DriverAccess.PasswordToken\":\"tok-e\",\"DR.DorEzuvaRestriction\":\"PV.On\"}")},
        {"pol_none", login_reply("{\"DriverAccess.PasswordToken\":\"tok-n\",\"JE.FullColorPrint\":\"OFF\"}")},
        {"bad_pass", "<?xml version=\"1.0\"?><string>INVALID_USER_NAME_OR_PASSWORD</string>"},
        {"html500", "<html><head><title>500 Internal Server Error</title></head><body>{ oops }</body></html>"},
        {"invalid", "invalid"},
        {"wrapped_invalid", "<string>invalid</string>"},
    };
    set.valid = std::make_unique<HttpsServer>(valid.first, valid.second, replies, std::map<std::string, int>{{"html500", 500}});
    set.selfSigned = std::make_unique<HttpsServer>(self.first, self.second, replies);
    set.wrongHost = std::make_unique<HttpsServer>(other.first, other.second, replies);
    set.silent = std::make_unique<network_testing::SilentServer>();
    set.settings = std::make_unique<network_testing::SystemSettings>("CABundle=" + set.ca->certificate() + "\n");

    // nobody's directory, as the privileged helper makes it (owner nobody, group lp, 2750).
    struct passwd* nobody = getpwnam("nobody");
    struct group* lp = getgrnam("lp");
    const QByteArray own = NORVIK_DATA_ROOT "/nobody";
    QDir(own).removeRecursively();
    if (!nobody || !lp || mkdir(own.constData(), 0700) != 0 || chown(own.constData(), nobody->pw_uid, lp->gr_gid) != 0 ||
        chmod(own.constData(), 02750) != 0)
      throw std::runtime_error("cannot make the directory of nobody");
  } catch (const std::exception& e) {
    fprintf(stderr, "cannot set up the servers: %s\n", e.what());
    return 1;
  }
  servers = &set;
  fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) _exit(runTests(argc, argv));
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return 1;
  QDir(NORVIK_DATA_ROOT "/nobody").removeRecursively();
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

#include "panel_ledgerline_test.moc"
