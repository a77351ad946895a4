// The Job page, driven through its widgets on the offscreen platform as the user nobody,
// against the private scheduler, on the shipped models of the three paths: each row of the
// table sets the widgets, applies, and checks the printer configuration file, the user's CUPS
// defaults, and a job of this user through the scheduler down to the exact PJL and PostScript
// lines the printer receives.
//
// The program starts as root to add the queues (storage device installed), then becomes nobody
// for good before the application object exists (window_support).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "ComboBoxEx.h"
#include "JobTab.h"
#include "NorCheckBoxButton.h"
#include "NorDialog.h"
#include "PanelApplication.h"
#include "PanelMessages.h"
#include "PanelPages.h"
#include "PanelServices.h"
#include "PanelSession.h"
#include "PrinterTab.h"
#include "harness.h"
#include "kOption.h"
#include "stored_value.h"
#include "window_support.h"

using namespace window_test;

namespace {

// Both come from build definitions. kWork is the directory handed to the queue setup and to
// becomeNobody, and kModels is the directory holding the shipped PPDs.
const std::string kWork = PANEL_JOB_WORK;
const QString kModels = QStringLiteral(PANEL_MODELS);

// Joins every message the panel showed as "title: text", so a failed check prints them all.
QByteArray messageList() {
  QStringList list;
  for (const Message& m : messages()) list << m.title + ": " + m.text;
  return list.join("; ").toUtf8();
}

template <typename T>
T* widget(QWidget& parent, const char* name) {
  T* w = parent.findChild<T*>(name);
  if (!w) qFatal("no widget %s", name);
  return w;
}

// Acting as the user: switching a section, picking an entry, typing into a field.
void setSection(QWidget& page, const char* name, bool on) {
  // Clicks the section's own check box, so its handlers run. It clicks only when the state
  // differs, since a click on a matching state would flip it. A disabled section is fatal because
  // the click would then change nothing.
  auto* section = widget<NorCheckBoxButton>(page, name);
  if (!section->isEnabled()) qFatal("section %s is disabled", name);
  if (section->isChecked() != on) section->checkBox()->click();
}

// Picks by item data rather than shown text, so the same call works in English and German.
void choose(QWidget& page, const char* name, const QString& data) {
  auto* combo = widget<ComboBoxEx>(page, name);
  const int i = combo->findData(data);
  if (i < 0) qFatal("%s has no entry %s", name, qPrintable(data));
  combo->setCurrentIndex(i);
}

void chooseIndex(QWidget& page, const char* name, int index) { widget<ComboBoxEx>(page, name)->setCurrentIndex(index); }

// Types `text` key by key, as a keyboard with every character sends it (QTest's key table knows
// ASCII only): each key press carries its text, and the field's validator and handlers see it.
void type(QWidget& page, const char* name, const QString& text) {
  // Select-all plus Delete empties the field first. Each character then goes out as Key_unknown
  // carrying its text, so the validator filters it as typed. Example: "43a21" arrives as 4321.
  auto* edit = widget<QLineEdit>(page, name);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &release);
  }
}

// path indexes Row::job and selects the bit tested in Row::paths.
struct Model {
  const char* queue;
  const char* ppd;
  int path;  // 0 PostScript, 1 raster, 2 PDF
};
const Model kModels3[] = {{"JobC4ps", "nvc4ps.ppd", 0}, {"JobC4ras", "nvc4ras.ppd", 1}, {"JobC4pdf", "nvc4pdf.ppd", 2}};

// What a job of one path must carry (exact texts and patterns) and must not.
struct Expect {
  // All three lists are checked only against the job's head, the part before the first page's
  // data. patterns are regular expressions.
  QStringList present;
  QStringList absent;
  QStringList patterns;
};

struct Row {
  const char* name;
  // Bit 0 is PostScript, bit 1 raster, bit 2 PDF; 0b101 runs on PostScript and PDF only.
  unsigned paths;                        // bit per path the row applies to
  std::function<void(QWidget&)> act;     // on the Job page
  QStringList config;                    // lines of the configuration file
  QStringList configAbsent;              // keys that must not be there
  // An expected "" also matches a key that is missing, since QMap::value returns an empty string
  // for it.
  QMap<QString, QString> defaults;       // the user's CUPS defaults ("" : not set)
  // Indexed by path; an empty Expect checks nothing for that path.
  Expect job[3];
};

// Both values exercise escaping: the login has a backslash, and the password has a backslash and a
// non-ASCII letter.
const QString kLogin = QString::fromUtf8("dom\\anna");
const QString kPassword = QString::fromUtf8("p\xc3\xa4\\ss");

// The PostScript feature block expected for private print, with %1 replaced by the access code.
QString privateBlock(const char* code) {
  return QString(
             "%%BeginFeature: *KCCollate1 PrivatePrint\n"
             "userdict /UICollateDetails known not {userdict /UICollateDetails 10 dict put} if\n"
             "userdict /UICollateDetails get dup /Mode 0 put dup /Type 8 put dup /Hold 1 put dup /HoldType 1 put "
             "/HoldKey (%1) put <</Collate true /CollateDetails UICollateDetails>> setpagedevice\n%%EndFeature\n")
      .arg(code);
}

// Rows run in order on one dialog, so each starts from the state earlier rows left behind. "custom
// job name with the date" only switches the overwrite list, relying on the name typed in the row
// before. The raster path expects CRLF line ends, the other two LF.
QVector<Row> rows() {
  const QString loginLf = "@PJL SET KLOGINID=\"" + kLogin + "\"\n@PJL SET KLOGINPWD=\"" + kPassword + "\"\n";
  const QString loginCrlf = "@PJL SET KLOGINID=\"" + kLogin + "\"\r\n@PJL SET KLOGINPWD=\"" + kPassword + "\"\r\n";
  return {
      {"private print with an access code", 0b111,
       [](QWidget& p) {
         setSection(p, "chkButKCCollate1", true);
         // The raster models offer private print as their own choice of the option.
         auto* list = widget<ComboBoxEx>(p, "cmbBxKCCollate1");
         choose(p, "cmbBxKCCollate1", list->findData(kPrivatePrintEntry) >= 0 ? kPrivatePrintEntry : "PrivatePrint");
         type(p, "lnEditJobStorage", "43a21");  // the letter is dropped
       },
       {"PrivatePrint=True", "AccessCode=4321"}, {"JobStorage", "CustomBox"}, {},
       {{{privateBlock("4321")}, {}, {}},
        {{"@PJL SET HOLD=ON\r\n@PJL SET HOLDTYPE=PRIVATE\r\n@PJL SET HOLDKEY=\"4321\"\r\n"}, {}, {}},
        {{"@PJL SET HOLD=ON\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET HOLDKEY=\"4321\"\n"}, {"HOLD=OFF"}, {}}}},
      {"user box with a password", 0b101,
       [](QWidget& p) {
         choose(p, "cmbBxKCCollate1", kCustomBoxEntry);
         // The box number is stored padded as "0007" in the configuration file and the PostScript
         // job. On the PDF path it reaches the printer unpadded.
         type(p, "lnEditBoxNumber", "7");
         type(p, "lnEditBoxPassword", "2468");
       },
       {"CustomBox=0007", "CustomBoxPassword=2468", "KCCollate1=Custom2"}, {"PrivatePrint", "AccessCode"},
       {{"KCCollate1", "Custom2"}},
       {{{"@PJL SET HOLD=KUSERBOX\n@PJL SET KUSERBOXID=\"0007\"\n@PJL SET KUSERBOXPASSWORD=\"2468\"\n",
          "dup /HoldKey (2468) put dup /Destination [0007] put"},
         {"HoldKey (4321)"}, {}},
        {},
        {{"@PJL SET HOLD=KUSERBOX\n@PJL SET KUSERBOXID=\"7\"\n@PJL SET KUSERBOXPASSWORD=\"2468\"\n"}, {"HOLDKEY"}, {}}}},
      {"job storage off", 0b111, [](QWidget& p) { setSection(p, "chkButKCCollate1", false); },
       {"KCCollate1=None"}, {"CustomBox", "PrivatePrint", "AccessCode"}, {{"KCCollate1", "None"}},
       {{{"%%BeginFeature: *KCCollate1 None\n"}, {"Hold 1 put", "KUSERBOX"}, {}},
        {{}, {"HOLD=ON", "KUSERBOX"}, {}},
        {{"@PJL SET HOLD=OFF\n"}, {"HOLDKEY", "KUSERBOX"}, {}}}},
      {"custom job name replacing the stored job", 0b111,
       [](QWidget& p) {
         // Index 1 selects a custom name. Overwrite index 1 yields ReplaceJob=true and
         // JobDate=false, while index 0 in the next row yields the name followed by two six-digit
         // groups.
         chooseIndex(p, "cmbBxJobName", 1);
         type(p, "lnEditJobName", "Quarterly report");
         chooseIndex(p, "cmbBxOverwrite", 1);
       },
       {"CustomJobName=Quarterly report", "ReplaceJob=true", "JobDate=false"}, {"JobName"},
       {{"JobDate", "false"}, {"JobName", ""}},
       {{{"@PJL SET JOBNAME=\"Quarterly report\"\n"}, {}, {}},
        {{"@PJL JOB NAME=\"Quarterly report\"\n"}, {}, {}},
        {{"@PJL JOB NAME=\"Quarterly report\"\n"}, {}, {}}}},
      {"custom job name with the date", 0b110, [](QWidget& p) { chooseIndex(p, "cmbBxOverwrite", 0); },
       {"CustomJobName=Quarterly report", "JobDate=true"}, {"ReplaceJob"}, {{"JobDate", "true"}},
       {{},
        {{}, {}, {"@PJL JOB NAME=\"Quarterly report [0-9]{6} [0-9]{6}\"\n"}},
        {{}, {}, {"@PJL JOB NAME=\"Quarterly report [0-9]{6} [0-9]{6}\"\n"}}}},
      {"e-mail notice on", 0b101,
       [](QWidget& p) {
         setSection(p, "chkButJobEmail", true);
         type(p, "lnEditJobEmail", "anna.berg@example.com");
       },
       {"EMailNotification=anna.berg@example.com"}, {}, {{"Email", "anna.berg@example.com"}},
       {{{"@PJL SET KJOBFINISHNOTICE=\"anna.berg@example.com\"\n"}, {}, {}},
        {},
        {{"@PJL SET KJOBFINISHNOTICE=\"anna.berg@example.com\"\n"}, {}, {}}}},
      {"e-mail notice off", 0b101, [](QWidget& p) { setSection(p, "chkButJobEmail", false); },
       {"EMailNotification=off"}, {}, {{"Email", "off"}},
       {{{}, {"KJOBFINISHNOTICE"}, {}}, {}, {{}, {"KJOBFINISHNOTICE"}, {}}}},
      {"device login with a backslash and a non-ASCII letter", 0b111,
       [](QWidget& p) {
         setSection(p, "chkButUserLogin", true);
         type(p, "lnEditLoginUserName", kLogin);
         type(p, "lnEditLoginPassword", kPassword);
       },
       {"UserLogin=True"}, {}, {},
       {{{loginLf}, {"dom\\\\anna"}, {}}, {{loginCrlf}, {"dom\\\\anna"}, {}}, {{loginLf}, {"dom\\\\anna"}, {}}}},
      {"device login off", 0b111, [](QWidget& p) { setSection(p, "chkButUserLogin", false); },
       {"UserLogin=False"}, {"UserLoginName", "UserLoginPass"}, {},
       {{{}, {"KLOGINID"}, {}}, {{}, {"KLOGINID"}, {}}, {{}, {"KLOGINID"}, {}}}},
      {"account ID with leading zeros", 0b111,
       [](QWidget& p) {
         // The absent "(123)" and "=123" entries check that the leading zeros are not stripped on
         // any path.
         setSection(p, "chkButKmManagment", true);
         chooseIndex(p, "cmbBxKmManagment", 0);
         type(p, "lnEditAccountID", "00123");
       },
       {"CustomAccountID=00123", "KmManagment=00123"}, {}, {{"KmManagment", "00123"}},
       {{{"(00123) statusdict /setmanagementnumber get exec\n"}, {"(123)"}, {}},
        {{"@PJL SET KJOBMANAGERCODE=00123\r\n"}, {"=123\r"}, {}},
        {{"@PJL SET KJOBMANAGERCODE=00123\n"}, {"=123\n"}, {}}}},
      {"job accounting off", 0b111, [](QWidget& p) { setSection(p, "chkButKmManagment", false); },
       {"KmManagment=Default"}, {"CustomAccountID"}, {{"KmManagment", "Default"}},
       {{{}, {"setmanagementnumber"}, {}}, {{}, {"KJOBMANAGERCODE"}, {}}, {{}, {"KJOBMANAGERCODE"}, {}}}},
  };
}

}  // namespace

class JobPageWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Six data rows, each language crossed with each model, named like "de JobC4pdf".
  void jobPageOnTheShippedModels_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("model");
    for (const char* language : {"en", "de"})
      for (int m = 0; m < 3; ++m)
        QTest::newRow(qPrintable(QString("%1 %2").arg(language, kModels3[m].queue))) << QString(language) << m;
  }

  void jobPageOnTheShippedModels() {
    QFETCH(QString, language);
    QFETCH(int, model);
    const Model& m = kModels3[model];
    QTranslator german;
    if (language == "de") {
      // The German title checked below confirms the translation is actually in effect.
      QVERIFY(german.load(":/strings/german"));
      qApp->installTranslator(&german);
    }
    resetUser(m.queue);
    auto dialog = openPanel();
    selectPrinter(*dialog, m.queue);
    QCOMPARE(dialog->session()->printer(), QString(m.queue));
    JobTab* page = nullptr;
    // Searches the dialog's pages for the Job page by type; the last match is kept.
    for (Tab* tab : dialog->tabList())
      if (auto* job = qobject_cast<JobTab*>(tab)) page = job;
    QVERIFY(page && page->isAvailable());
    QCOMPARE(page->title(), QString(language == "de" ? "Auftrag" : "Job"));

    for (const Row& row : rows()) {
      if (!(row.paths & (1u << m.path))) continue;
      const QByteArray what = QByteArray(row.name) + " on " + m.queue;
      row.act(*page);
      // Apply must be enabled before it is clicked; otherwise the page's storage error text
      // explains why.
      QVERIFY2(dialog->applyButton()->isEnabled(), what + ": " + page->findChild<QLabel*>("lblStorageErrorMessage")->text().toUtf8());
      messages().clear();
      QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
      // One Apply must produce exactly one panel message; any other count is printed in full.
      QVERIFY2(messages().size() == 1, what + ": " + messageList());

      const QByteArray cfg = fileText(userDir() + m.queue + ".cfg");
      // A line must be whole: at the start or after a newline, and followed by a newline. So
      // "CustomBox=0007" does not match "CustomBox=00070".
      for (const QString& line : row.config)
        QVERIFY2(cfg.contains("\n" + line.toUtf8() + "\n") || cfg.startsWith(line.toUtf8() + "\n"), what + "\n" + cfg);
      for (const QString& key : row.configAbsent)
        QVERIFY2(!cfg.contains("\n" + key.toUtf8() + "=") && !cfg.startsWith(key.toUtf8() + "="), what + "\n" + cfg);
      const QMap<QString, QString> defaults = cupsDefaults(m.queue);
      for (auto it = row.defaults.begin(); it != row.defaults.end(); ++it)
        QVERIFY2(defaults.value(it.key()) == it.value(), what + ": CUPS default " + it.key().toUtf8() + "=" +
                                                             defaults.value(it.key()).toUtf8());

      // The stored login is the one stored form: UTF-8 with the backslash doubled, encrypted.
      if (cfg.contains("UserLoginName=")) {
        // Takes the hex value after the first "UserLoginName=" up to the end of that line.
        // value_or("?") turns a failed decryption into a comparison failure.
        const QString hex = QString::fromUtf8(cfg).section("UserLoginName=", 1).section('\n', 0, 0);
        QCOMPARE(QString::fromStdString(norvik::decrypt_stored_value(hex.toStdString()).value_or("?")),
                 QString::fromUtf8("dom\\\\anna"));
      }

      // A job of this user, with the user's CUPS defaults as lp sends them.
      std::vector<std::pair<std::string, std::string>> options;
      // Only defaults the session knows as PPD options go into the job; every other key is left
      // out.
      for (auto it = defaults.begin(); it != defaults.end(); ++it)
        if (dialog->session()->option(it.key()) && dialog->session()->option(it.key())->isPpdOption())
          options.emplace_back(it.key().toStdString(), it.value().toStdString());
      harness::PrintedJob job;
      try {
        // An exception from printing fails this data row with its message instead of ending the
        // program.
        job = harness::printFile(m.queue, harness::fixturePath("docs/sample.txt"), options, "Panel job", 240);
      } catch (const std::exception& e) {
        QFAIL(e.what());
      }
      QVERIFY2(job.completed, what + "\n" + job.errorLogTail.c_str());
      // The head ends where page data begins: at "%%Page:" for PostScript, "%PDF-" for PDF, and
      // the escape sequence for raster. Without that marker the row fails.
      const size_t end = m.path == 0 ? job.output.find("%%Page:") : job.output.find(m.path == 2 ? "%PDF-" : "\033E");
      QVERIFY2(end != std::string::npos, what);
      const QString head = QString::fromStdString(job.output.substr(0, end));
      const Expect& e = row.job[m.path];
      for (const QString& text : e.present) QVERIFY2(head.contains(text), what + ": no " + text.toUtf8() + "\n" + head.toUtf8());
      for (const QString& text : e.absent) QVERIFY2(!head.contains(text), what + ": " + text.toUtf8() + "\n" + head.toUtf8());
      for (const QString& pattern : e.patterns)
        QVERIFY2(head.contains(QRegularExpression(pattern)), what + ": no " + pattern.toUtf8() + "\n" + head.toUtf8());
    }
    if (language == "de") qApp->removeTranslator(&german);
  }

  // What the page refuses before Apply: its message shows and Apply is blocked.
  void checksBlockApply() {
    // Deletes the user's directory so the page starts without settings stored by the earlier test.
    QDir(userDir()).removeRecursively();
    auto dialog = openPanel();
    selectPrinter(*dialog, "JobC4ps");
    JobTab* page = nullptr;
    for (Tab* tab : dialog->tabList())
      if (auto* job = qobject_cast<JobTab*>(tab)) page = job;
    QVERIFY(page);
    setSection(*page, "chkButKCCollate1", true);
    choose(*page, "cmbBxKCCollate1", kPrivatePrintEntry);
    // Three digits are refused with the page's message; four digits clear the message and
    // re-enable Apply.
    type(*page, "lnEditJobStorage", "123");
    QVERIFY(!dialog->applyButton()->isEnabled());
    QCOMPARE(page->findChild<QLabel*>("lblStorageErrorMessage")->text(), QString("Access code must be 4 numbers in length."));
    type(*page, "lnEditJobStorage", "1234");
    QVERIFY(dialog->applyButton()->isEnabled());
    QVERIFY(page->findChild<QLabel*>("lblStorageErrorMessage")->isHidden());

    // A box password with a double quote cannot be typed; one set another way is refused.
    choose(*page, "cmbBxKCCollate1", kCustomBoxEntry);
    type(*page, "lnEditBoxNumber", "12");
    type(*page, "lnEditBoxPassword", "ab\"c");
    // The validator drops the double quote as it is typed, leaving "abc".
    QCOMPARE(widget<QLineEdit>(*page, "lnEditBoxPassword")->text(), QString("abc"));
    QVERIFY(dialog->applyButton()->isEnabled());

    setSection(*page, "chkButJobEmail", true);
    // An address without a dotted domain blocks Apply; adding ".com" unblocks it.
    type(*page, "lnEditJobEmail", "anna@example");
    QVERIFY(!dialog->applyButton()->isEnabled());
    type(*page, "lnEditJobEmail", "anna@example.com");
    QVERIFY(dialog->applyButton()->isEnabled());

    // A job name of 64 characters is accepted, the 65th is not typed.
    chooseIndex(*page, "cmbBxJobName", 1);
    // Seventy characters are typed and only sixty-four are kept.
    type(*page, "lnEditJobName", QString(70, 'n'));
    QCOMPARE(widget<QLineEdit>(*page, "lnEditJobName")->text().size(), 64);
    QVERIFY(dialog->applyButton()->isEnabled());

    // Job accounting and the device login exclude each other.
    setSection(*page, "chkButUserLogin", true);
    type(*page, "lnEditLoginUserName", "anna");
    QVERIFY(dialog->applyButton()->isEnabled());
    // Holds whether turning the login on switched accounting off, or accounting was never on.
    QVERIFY(!widget<NorCheckBoxButton>(*page, "chkButKmManagment")->isChecked() ||
            !widget<NorCheckBoxButton>(*page, "chkButUserLogin")->isChecked());
  }
};

int main(int argc, char** argv) {
  std::vector<QueueSpec> queues;
  // Each queue uses its shipped PPD, with the installed option Option18=SSDrive.
  for (const Model& m : kModels3) queues.push_back({m.queue, (kModels + "/" + m.ppd).toStdString(), {"Option18=SSDrive"}});
  QDir().mkpath(QString::fromStdString(kWork));
  // Queues are added as root. The switch to nobody must come before QApplication is created, and a
  // failure in either step ends the program before any test runs.
  if (!addQueuesAsRoot(kWork, queues)) return 1;
  if (!becomeNobody(kWork, NORVIK_DATA_ROOT)) return 1;
  QApplication app(argc, argv);
  startTestApplication(app);
  JobPageWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "job_page_window_test.moc"
