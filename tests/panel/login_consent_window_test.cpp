// The User Login page and the usage-data question, offscreen, as the user nobody, against the
// private scheduler. The page is driven through its widgets on the shipped models of the three
// paths: Apply -> configuration file -> a job of this user -> the exact device-login lines. The
// question is checked in each of the six languages, with the filters' reading of the Settings
// file, the directory made only on OK, and a failed write reported.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>

#include "AboutDialog.h"
#include "AccountIdDialogs.h"
#include "ComboBoxEx.h"
#include "JobTab.h"
#include "NorCheckBoxButton.h"
#include "NorTabWidget.h"
#include "TelemetryDialog.h"
#include "UserLoginTab.h"
#include "harness.h"
#include "settings_file.h"
#include "stored_value.h"
#include "window_support.h"

using namespace window_test;

namespace {

const std::string kWork = PANEL_LOGIN_WORK;
const QString kModels = QStringLiteral(PANEL_MODELS);

struct Model {
  const char* queue;
  const char* ppd;
  const char* lineEnd;  // the PJL lines of the raster path end with CR LF
};
const Model kThreePaths[] = {{"LoginC4ps", "nvc4ps.ppd", "\n"}, {"LoginC4ras", "nvc4ras.ppd", "\r\n"},
                             {"LoginC4pdf", "nvc4pdf.ppd", "\n"}};

const QString kLogin = QString::fromUtf8("dom\\anna");
const QString kPassword = QString::fromUtf8("p\xc3\xa4\\ss");

UserLoginTab* loginPage(NorDialog& dialog) {
  auto* page = dialog.findChild<UserLoginTab*>();
  if (!page) qFatal("no User Login page");
  return page;
}

// Types `text` key by key, each key press carrying its text (QTest's key table knows ASCII
// only), so the field's validator and handlers see what a keyboard sends.
void type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &release);
  }
}

template <typename T>
T* child(QWidget& parent, const char* name) {
  T* w = parent.findChild<T*>(name);
  if (!w) qFatal("no widget %s", name);
  return w;
}

bool applyOk(NorDialog& dialog) {
  if (!dialog.applyButton()->isEnabled()) return false;
  messages().clear();
  QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
  return messages().size() == 1 && messages().first().title == "Success";
}

QString configValue(const QByteArray& cfg, const char* key) {
  for (const QByteArray& line : cfg.split('\n'))
    if (line.startsWith(QByteArray(key) + "=")) return QString::fromUtf8(line.mid(qstrlen(key) + 1));
  return QString();
}

int tabIndex(NorDialog& dialog, Tab* page) {
  for (int i = 0; i < dialog.tabList().size(); ++i)
    if (dialog.tabList()[i] == page) return i;
  return -1;
}

void saveShot(QWidget& w, const QString& name) {
  const QString directory = QString::fromStdString(kWork) + "/home/screenshots";  // nobody's
  QDir().mkpath(directory);
  QImage image(w.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  w.render(&image);
  if (!image.save(directory + "/" + name)) qFatal("cannot save %s", qPrintable(name));
}

}  // namespace

class LoginConsentWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // As nobody through the page's widgets, on each path: the stored form is the Job page's one
  // (UTF-8, backslash doubled, encrypted), and the device receives each value once-escaped.
  void loginPageReachesEveryPath_data() {
    QTest::addColumn<int>("model");
    for (int m = 0; m < 3; ++m) QTest::newRow(kThreePaths[m].queue) << m;
  }
  void loginPageReachesEveryPath() {
    QFETCH(int, model);
    const Model& m = kThreePaths[model];
    resetUser(m.queue);
    auto dialog = openPanel();
    selectPrinter(*dialog, m.queue);
    UserLoginTab* page = loginPage(*dialog);
    QVERIFY(page->isAvailable());
    QVERIFY(dialog->tabWidget()->isTabEnabled(tabIndex(*dialog, page)));
    auto* on = child<QCheckBox>(*page, "chkBxUserLogin");
    QVERIFY(!on->isChecked());
    QVERIFY(!child<QLineEdit>(*page, "lnEditUserLoginName")->isEnabled());
    on->click();
    QVERIFY(child<QLineEdit>(*page, "lnEditUserLoginName")->isEnabled());
    type(child<QLineEdit>(*page, "lnEditUserLoginName"), kLogin);
    type(child<QLineEdit>(*page, "lnEditUserLoginPass"), kPassword);
    QCOMPARE(child<QLineEdit>(*page, "lnEditUserLoginName")->text(), kLogin);
    // The Job page shows the same login: one record, one writer.
    auto* job = dialog->findChild<JobTab*>();
    QVERIFY(child<NorCheckBoxButton>(*job, "chkButUserLogin")->isChecked());
    QCOMPARE(child<QLineEdit>(*job, "lnEditLoginUserName")->text(), kLogin);
    QCOMPARE(child<QLineEdit>(*job, "lnEditLoginPassword")->text(), kPassword);
    QVERIFY(applyOk(*dialog));

    const QByteArray cfg = fileText(userDir() + m.queue + ".cfg");
    QVERIFY2(cfg.contains("\nUserLogin=True\n") || cfg.startsWith("UserLogin=True\n"), cfg.constData());
    QCOMPARE(cfg.count("UserLoginName="), 1);
    QCOMPARE(cfg.count("UserLoginPass="), 1);
    QCOMPARE(QString::fromStdString(
                 norvik::decrypt_stored_value(configValue(cfg, "UserLoginName").toStdString()).value_or("?")),
             QString::fromUtf8("dom\\\\anna"));
    QCOMPARE(QString::fromStdString(
                 norvik::decrypt_stored_value(configValue(cfg, "UserLoginPass").toStdString()).value_or("?")),
             QString::fromUtf8("p\xc3\xa4\\\\ss"));
    QVERIFY(!cfg.contains(kLogin.toUtf8()));

    std::vector<std::pair<std::string, std::string>> options;
    const QMap<QString, QString> defaults = cupsDefaults(m.queue);
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
      if (dialog->session()->option(it.key()) && dialog->session()->option(it.key())->isPpdOption())
        options.emplace_back(it.key().toStdString(), it.value().toStdString());
    harness::PrintedJob printed;
    try {
      printed = harness::printFile(m.queue, harness::fixturePath("docs/sample.txt"), options, "Login job", 240);
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    QVERIFY2(printed.completed, printed.errorLogTail.c_str());
    const QString lines = "@PJL SET KLOGINID=\"" + kLogin + "\"" + m.lineEnd + "@PJL SET KLOGINPWD=\"" + kPassword +
                          "\"" + m.lineEnd;
    const QString out = QString::fromUtf8(printed.output.data(), static_cast<int>(printed.output.size()));
    QVERIFY2(out.contains(lines), qPrintable(out.left(2000)));
    QCOMPARE(out.count("KLOGINID="), 1);
    QVERIFY(!out.contains("dom\\\\anna"));

    // Loaded again: both pages show it.
    dialog.reset();
    dialog = openPanel();
    selectPrinter(*dialog, m.queue);
    QVERIFY(child<QCheckBox>(*loginPage(*dialog), "chkBxUserLogin")->isChecked());
    QCOMPARE(child<QLineEdit>(*loginPage(*dialog), "lnEditUserLoginName")->text(), kLogin);
    QCOMPARE(child<QLineEdit>(*loginPage(*dialog), "lnEditUserLoginPass")->text(), kPassword);
  }

  // What the page refuses, what it keeps, and what blocks it.
  void loginChecksAndBlocks() {
    const char* queue = kThreePaths[0].queue;
    resetUser(queue);
    {
      auto dialog = openPanel();
      selectPrinter(*dialog, queue);
      UserLoginTab* page = loginPage(*dialog);
      child<QCheckBox>(*page, "chkBxUserLogin")->click();
      // Switched on without a name: shown and Apply blocked.
      QVERIFY(!dialog->applyButton()->isEnabled());
      QCOMPARE(page->errorLine()->text(), QString("User name must be at least one character long."));
      QVERIFY(page->errorLine()->isVisible() || !page->isVisible());
      // A double quote cannot be typed.
      type(child<QLineEdit>(*page, "lnEditUserLoginName"), "an\"na");
      QCOMPARE(child<QLineEdit>(*page, "lnEditUserLoginName")->text(), QString("anna"));
      QVERIFY(dialog->applyButton()->isEnabled());
      QVERIFY(page->errorLine()->isHidden());
      // Without a password: stored with the name, the switch stays on.
      QVERIFY(applyOk(*dialog));
      const QByteArray cfg = fileText(userDir() + queue + ".cfg");
      QVERIFY2(cfg.contains("UserLogin=True\n") && cfg.contains("UserLoginName="), cfg.constData());
      QVERIFY2(!cfg.contains("UserLoginPass="), cfg.constData());
    }
    {
      auto dialog = openPanel();
      selectPrinter(*dialog, queue);
      UserLoginTab* page = loginPage(*dialog);
      QVERIFY(child<QCheckBox>(*page, "chkBxUserLogin")->isChecked());
      QCOMPARE(child<QLineEdit>(*page, "lnEditUserLoginName")->text(), QString("anna"));
      QVERIFY(child<QLineEdit>(*page, "lnEditUserLoginPass")->text().isEmpty());
      QVERIFY(dialog->applyButton()->isEnabled());

      // A Ledgerline connection blocks the login (through the option model: the switch is set
      // there as the Ledgerline page sets it).
      kOption* qlv = dialog->session()->option("QLVToggle");
      QVERIFY(qlv && qlv->findChoice("On"));
      qlv->markChoice(qlv->findChoice("On"));
      dialog->setConstraints();
      QVERIFY(!child<QCheckBox>(*page, "chkBxUserLogin")->isChecked());
      QVERIFY(!child<QCheckBox>(*page, "chkBxUserLogin")->isEnabled());
      QVERIFY(!child<QLineEdit>(*page, "lnEditUserLoginName")->isEnabled());
      auto* job = dialog->findChild<JobTab*>();
      QVERIFY(!child<NorCheckBoxButton>(*job, "chkButUserLogin")->isChecked());
      QVERIFY(!dialog->collectAllSettings().contains({"UserLogin", "True"}));
      QVERIFY(dialog->collectAllSettings().contains({"UserLogin", "False"}));
      qlv->markChoice(qlv->findChoice("Off"));
      dialog->setConstraints();
      QVERIFY(child<QCheckBox>(*page, "chkBxUserLogin")->isEnabled());
    }
    // A stored value that does not decrypt: the user is asked to enter it again, and nothing
    // is written in its place until then.
    QByteArray cfg = fileText(userDir() + queue + ".cfg");
    cfg.replace(configValue(cfg, "UserLoginName").toUtf8(), "00112233");
    QVERIFY(writeWholeFile(userDir() + queue + ".cfg", cfg));
    {
      auto dialog = openPanel();
      selectPrinter(*dialog, queue);
      UserLoginTab* page = loginPage(*dialog);
      QVERIFY(child<QCheckBox>(*page, "chkBxUserLogin")->isChecked());
      QVERIFY(!dialog->applyButton()->isEnabled());
      QCOMPARE(page->errorLine()->text(),
               QString("The stored user login cannot be read. Enter the name and password again."));
      type(child<QLineEdit>(*page, "lnEditUserLoginName"), "berta");
      QVERIFY(dialog->applyButton()->isEnabled());
      QVERIFY(applyOk(*dialog));
      const QByteArray now = fileText(userDir() + queue + ".cfg");
      QCOMPARE(QString::fromStdString(
                   norvik::decrypt_stored_value(configValue(now, "UserLoginName").toStdString()).value_or("?")),
               QString("berta"));
    }
  }

  // The question in each language: its texts and policy translated, the answer preselected by
  // the filters' reading of the file, and the write keeping the Ledgerline lines.
  void consentInEveryLanguage_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("policyStart");
    QTest::newRow("en") << "english" << "Data Collection" << "Yes, I want to help improve your products"
                        << "PRIVACY POLICY\n\nWhen you agree";
    QTest::newRow("fr") << "french" << QString::fromUtf8("Collecte de données")
                        << QString::fromUtf8("Oui, je veux aider à améliorer vos produits")
                        << QString::fromUtf8("POLITIQUE DE CONFIDENTIALITÉ\n\nSi vous acceptez");
    QTest::newRow("de") << "german" << "Datenerfassung" << QString::fromUtf8("Ja, ich möchte helfen, Ihre Produkte zu verbessern")
                        << QString::fromUtf8("DATENSCHUTZERKLÄRUNG\n\nWenn Sie zustimmen");
    QTest::newRow("it") << "italian" << "Raccolta dati" << QString::fromUtf8("Sì, voglio aiutare a migliorare i vostri prodotti")
                        << "INFORMATIVA SULLA PRIVACY\n\nSe acconsentite";
    QTest::newRow("pt") << "portuguese" << "Recolha de dados" << "Sim, quero ajudar a melhorar os vossos produtos"
                        << QString::fromUtf8("POLÍTICA DE PRIVACIDADE\n\nSe concordar");
    QTest::newRow("es") << "spanish" << QString::fromUtf8("Recopilación de datos")
                        << QString::fromUtf8("Sí, quiero ayudar a mejorar sus productos")
                        << QString::fromUtf8("POLÍTICA DE PRIVACIDAD\n\nSi acepta");
  }
  void consentInEveryLanguage() {
    QFETCH(QString, catalogue);
    QFETCH(QString, title);
    QFETCH(QString, yes);
    QFETCH(QString, policyStart);
    QTranslator translator;
    QVERIFY(translator.load(":/strings/" + catalogue));
    qApp->installTranslator(&translator);
    // The last Telemetry line is False, and an unrelated value holds "Telemetry=True": the
    // filters send nothing, so No is shown.
    const QByteArray before =
        "QLV_server=ll.example\nTelemetry=True\nQLV_username=Telemetry=True\nTelemetry=False\nQLV_port=8443\n";
    QVERIFY(writeWholeFile(userDir() + "Settings", before));
    {
      TelemetryDialog dialog("nobody", userDir());
      dialog.preselect();
      QCOMPARE(dialog.windowTitle(), title);
      QCOMPARE(dialog.yesButton()->text(), yes);
      QVERIFY2(dialog.policyText().startsWith(policyStart), qPrintable(dialog.policyText().left(80)));
      QVERIFY(dialog.policyText().contains("norpanel --telemetry False"));
      QVERIFY(dialog.noButton()->isChecked());
      if (catalogue == "english" || catalogue == "german") {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        saveShot(dialog, QString("consent-%1.png").arg(QTest::currentDataTag()));
      }
      dialog.yesButton()->click();
      QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    const QByteArray after = fileText(userDir() + "Settings");
    for (const char* line : {"QLV_server=ll.example\n", "QLV_username=Telemetry=True\n", "QLV_port=8443\n"})
      QVERIFY2(after.contains(line), after.constData());
    QCOMPARE(after.count("Telemetry=True\n"), 2);  // the answer and the unrelated value
    QVERIFY(!after.contains("Telemetry=False"));
    QVERIFY(norvik::read_usage_consent("nobody"));
    {
      TelemetryDialog dialog("nobody", userDir());
      dialog.preselect();
      QVERIFY(dialog.yesButton()->isChecked());
    }
    qApp->removeTranslator(&translator);
  }

  // Nothing is made before OK; Cancel writes nothing; a failed write is reported and the
  // dialog stays open; the first start asks once, answered by the test hook.
  void consentWrites() {
    // A directory that does not exist yet is asked for on OK only (this machine has no polkit
    // for the privileged helper, so asking fails and says so); opening and Cancel ask nothing.
    const QString missing = QStringLiteral(NORVIK_DATA_ROOT) + "/nobody-missing/";
    QVERIFY(!QFileInfo::exists(missing));
    {
      messages().clear();
      TelemetryDialog dialog("nobody", missing);
      dialog.preselect();
      dialog.show();
      QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
      QVERIFY(messages().isEmpty());
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    {
      TelemetryDialog dialog("nobody", missing);
      dialog.preselect();
      dialog.show();
      QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
      QCOMPARE(messages().size(), 1);
      QCOMPARE(messages().first().title, QString("Error"));
      QVERIFY2(messages().first().text.contains("nobody-missing"), qPrintable(messages().first().text));
      QVERIFY(dialog.isVisible());
      QVERIFY(!QFileInfo::exists(missing));
    }
    // No Settings file: No is preselected, and OK writes the answer (with a client identifier).
    QDir(userDir()).removeRecursively();  // its content: the directory is made by the helper
    {
      TelemetryDialog dialog("nobody", userDir());
      dialog.preselect();
      QVERIFY(dialog.noButton()->isChecked());
      QVERIFY(!QFileInfo::exists(userDir() + "Settings"));
      QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      const QByteArray text = fileText(userDir() + "Settings");
      QVERIFY2(QRegularExpression("^Telemetry=False\nUsageClientId=[0-9a-f]{32}\n$").match(QString(text)).hasMatch(),
               text.constData());
    }
    // The Settings name taken by a directory: the write fails and says so.
    QFile::remove(userDir() + "Settings");
    QVERIFY(QDir().mkdir(userDir() + "Settings"));
    {
      TelemetryDialog dialog("nobody", userDir());
      dialog.preselect();
      dialog.show();
      messages().clear();
      QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
      QCOMPARE(messages().size(), 1);
      QCOMPARE(messages().first().title, QString("Error"));
      QVERIFY(messages().first().text.contains(userDir() + "Settings"));
      QVERIFY(dialog.isVisible());
      QVERIFY(dialog.result() != QDialog::Accepted);
    }
    QVERIFY(QDir().rmdir(userDir() + "Settings"));

    // First start: the hook answers; a second start does not ask again.
    QDir(userDir()).removeRecursively();
    qputenv("NORPANEL_FIRST_START_ANSWER", "True");
    openPanel().reset();
    const QByteArray first = fileText(userDir() + "Settings");
    QVERIFY2(first.startsWith("Telemetry=True\n"), first.constData());
    qputenv("NORPANEL_FIRST_START_ANSWER", "False");
    openPanel().reset();
    QCOMPARE(fileText(userDir() + "Settings"), first);
    QDir(userDir()).removeRecursively();
    qputenv("NORPANEL_FIRST_START_ANSWER", "Cancel");
    openPanel().reset();
    QVERIFY(!QFileInfo::exists(userDir() + "Settings"));
  }

  // About's "Data collection" asks again, showing what the filters read now; the answer keeps
  // the Ledgerline lines.
  void consentFromAbout() {
    QVERIFY(writeWholeFile(userDir() + "Settings", "Telemetry=True\nQLV_server=ll.example\n"));
    auto dialog = openPanel();
    bool shownWithYes = false;
    QTimer::singleShot(0, [&] {
      AboutDialog* about = dialog->aboutDialog();
      QTimer::singleShot(0, [&, about] {
        TelemetryDialog* question = dialog->usageDataDialog();
        shownWithYes = question && question->isVisible() && question->yesButton()->isChecked();
        if (question) {
          question->noButton()->click();
          QTest::mouseClick(question->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }
        about->reject();
      });
      QTest::mouseClick(about->dataCollectionButton(), Qt::LeftButton);
    });
    dialog->showAbout();
    QVERIFY(shownWithYes);
    const QByteArray text = fileText(userDir() + "Settings");
    QVERIFY2(text.startsWith("Telemetry=False\nQLV_server=ll.example\n"), text.constData());
    QVERIFY(!norvik::read_usage_consent("nobody"));
  }

  // The Job page's account ID list: add, refuse a taken ID, edit (renaming), delete, Cancel
  // dropping the working copy, OK saving it; the chosen ID keeps its leading zeros to the file
  // and the CUPS defaults, and everything loads back.
  void accountIdList() {
    const char* queue = kThreePaths[0].queue;
    resetUser(queue);
    {
      auto dialog = openPanel();
      selectPrinter(*dialog, queue);
      auto* job = dialog->findChild<JobTab*>();
      child<NorCheckBoxButton>(*job, "chkButKmManagment")->checkBox()->click();
      child<ComboBoxEx>(*job, "cmbBxKmManagment")->setCurrentIndex(1);
      QVERIFY(!dialog->applyButton()->isEnabled());  // no ID in the list yet
      auto* open = child<QPushButton>(*job, "butAccountID");
      QVERIFY(open->isEnabled() && !open->isHidden());
      QTest::mouseClick(open, Qt::LeftButton);
      auto* list = job->findChild<AccountIdListDialog*>();
      QVERIFY(list && list->isVisible());
      QCOMPARE(list->table()->rowCount(), 0);
      QVERIFY(!child<QPushButton>(*list, "butEditCustomAccountID")->isEnabled());
      AccountIdEntryDialog* entry = list->entryDialog();
      auto enter = [&](const char* button, const QString& id, const QString& description) {
        QTest::mouseClick(child<QPushButton>(*list, button), Qt::LeftButton);
        QVERIFY(entry->isVisible());
        type(entry->idField(), id);
        type(entry->descriptionField(), description);
        messages().clear();
        QTest::mouseClick(entry->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
      };
      enter("butNewCustomAccountID", "00123", "Sales");
      QVERIFY(!entry->isVisible());
      QCOMPARE(list->table()->rowCount(), 1);
      QCOMPARE(entry->windowTitle(), QString("New Account ID"));
      enter("butNewCustomAccountID", "00123", "Again");
      QCOMPARE(messages().size(), 1);
      QCOMPARE(messages().first().title, QString("Account ID Error"));
      QCOMPARE(messages().first().text, QString("This Account ID already exists."));
      QVERIFY(entry->isVisible());
      QCOMPARE(list->workingCopy().value("00123"), QString("Sales"));
      // Letters are not typed into the ID, and a description stops at 31 characters.
      type(entry->idField(), "12ab3");
      QCOMPARE(entry->idField()->text(), QString("123"));
      type(entry->descriptionField(), QString(40, 'd'));
      QCOMPARE(entry->descriptionField()->text(), QString(31, 'd'));
      QTest::mouseClick(entry->buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
      QCOMPARE(list->table()->rowCount(), 1);
      // Edit renames the entry.
      list->table()->selectRow(0);
      QVERIFY(child<QPushButton>(*list, "butEditCustomAccountID")->isEnabled());
      enter("butEditCustomAccountID", "456", "Moved");
      QCOMPARE(entry->windowTitle(), QString("Edit Account ID"));
      QCOMPARE(list->workingCopy().keys(), QStringList({"456"}));
      // Cancel drops the working copy: the saved list stays empty.
      QTest::mouseClick(child<QDialogButtonBox>(*list, "butBoxCustomAccountID")->button(QDialogButtonBox::Cancel),
                        Qt::LeftButton);
      QCOMPARE(itemNames(child<ComboBoxEx>(*job, "cmbBxAccountID")), QStringList());
      QTest::mouseClick(open, Qt::LeftButton);
      QCOMPARE(list->table()->rowCount(), 0);
      enter("butNewCustomAccountID", "7", "Seven");
      enter("butNewCustomAccountID", "00123", "Sales");
      enter("butNewCustomAccountID", "00042", "Lab=North");
      enter("butNewCustomAccountID", "999", "Gone soon");
      list->table()->selectRow(3);
      QTest::mouseClick(child<QPushButton>(*list, "butDeleteCustomAccountID"), Qt::LeftButton);
      QCOMPARE(list->workingCopy().keys(), QStringList({"00042", "00123", "7"}));
      QTest::mouseClick(child<QDialogButtonBox>(*list, "butBoxCustomAccountID")->button(QDialogButtonBox::Ok),
                        Qt::LeftButton);
      QVERIFY(!list->isVisible());
      auto* ids = child<ComboBoxEx>(*job, "cmbBxAccountID");
      QCOMPARE(itemNames(ids), QStringList({"00042", "00123", "7"}));
      choose(ids, "00042");
      QVERIFY(applyOk(*dialog));
      const QByteArray cfg = fileText(userDir() + queue + ".cfg");
      for (const char* line : {"CustomAccountIDStore=00042=Lab=North\n", "CustomAccountIDStore=00123=Sales\n",
                               "CustomAccountIDStore=7=Seven\n", "CustomAccountID=00042\n", "KmManagment=00042\n"})
        QVERIFY2(cfg.contains(line), cfg.constData());
      QCOMPARE(cfg.count("CustomAccountIDStore="), 3);
      QCOMPARE(cupsDefaults(queue).value("KmManagment"), QString("00042"));
    }
    auto dialog = openPanel();
    selectPrinter(*dialog, queue);
    auto* job = dialog->findChild<JobTab*>();
    QCOMPARE(child<ComboBoxEx>(*job, "cmbBxKmManagment")->currentIndex(), 1);
    QCOMPARE(child<ComboBoxEx>(*job, "cmbBxAccountID")->currentData().toString(), QString("00042"));
    QTest::mouseClick(child<QPushButton>(*job, "butAccountID"), Qt::LeftButton);
    auto* list = job->findChild<AccountIdListDialog*>();
    QCOMPARE(list->workingCopy().value("00042"), QString("Lab=North"));
    QCOMPARE(list->table()->rowCount(), 3);
    list->reject();
  }

  // Pictures of the page in English and German (artefacts in PANEL_LOGIN_WORK/home/screenshots).
  void screenshots() {
    for (const QString language : {"en", "de"}) {
      QTranslator german;
      if (language == "de") {
        QVERIFY(german.load(":/strings/german"));
        qApp->installTranslator(&german);
      }
      resetUser(kThreePaths[0].queue);
      {
        auto dialog = openPanel();
        selectPrinter(*dialog, kThreePaths[0].queue);
        UserLoginTab* page = loginPage(*dialog);
        QCOMPARE(page->title(), QString(language == "de" ? "Anmeldung" : "User Login"));
        child<QCheckBox>(*page, "chkBxUserLogin")->click();
        type(child<QLineEdit>(*page, "lnEditUserLoginName"), "anna");
        type(child<QLineEdit>(*page, "lnEditUserLoginPass"), "secret");
        dialog->tabWidget()->setCurrentIndex(tabIndex(*dialog, page));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::qWait(50);
        saveShot(*dialog, "panel-userlogin-" + language + ".png");
        auto* job = dialog->findChild<JobTab*>();
        dialog->tabWidget()->setCurrentIndex(tabIndex(*dialog, job));
        QTest::qWait(50);
        saveShot(*dialog, "panel-job-" + language + ".png");
        // (the login and accounting exclude each other: accounting is shown on a fresh window)
      }
      resetUser(kThreePaths[0].queue);
      {
        auto dialog = openPanel();
        selectPrinter(*dialog, kThreePaths[0].queue);
        auto* job = dialog->findChild<JobTab*>();
        child<NorCheckBoxButton>(*job, "chkButKmManagment")->checkBox()->click();
        child<ComboBoxEx>(*job, "cmbBxKmManagment")->setCurrentIndex(1);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::mouseClick(child<QPushButton>(*job, "butAccountID"), Qt::LeftButton);
        auto* list = job->findChild<AccountIdListDialog*>();
        for (const auto& [id, description] : {std::pair{"00042", "Lab"}, {"00123", "Sales"}}) {
          QTest::mouseClick(child<QPushButton>(*list, "butNewCustomAccountID"), Qt::LeftButton);
          type(list->entryDialog()->idField(), id);
          type(list->entryDialog()->descriptionField(), description);
          QTest::mouseClick(list->entryDialog()->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }
        QVERIFY(QTest::qWaitForWindowExposed(list));
        saveShot(*list, "account-list-" + language + ".png");
        list->table()->selectRow(1);
        QTest::mouseClick(child<QPushButton>(*list, "butEditCustomAccountID"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(list->entryDialog()));
        saveShot(*list->entryDialog(), "account-entry-" + language + ".png");
        list->entryDialog()->reject();
        list->reject();
      }
      if (language == "de") qApp->removeTranslator(&german);
    }
  }
};

int main(int argc, char** argv) {
  std::vector<QueueSpec> queues;
  for (const Model& m : kThreePaths) queues.push_back({m.queue, (kModels + "/" + m.ppd).toStdString(), {}});
  QDir().mkpath(QString::fromStdString(kWork));
  if (!addQueuesAsRoot(kWork, queues)) return 1;
  if (!becomeNobody(kWork, NORVIK_DATA_ROOT)) return 1;
  QApplication app(argc, argv);
  startTestApplication(app);
  LoginConsentWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "login_consent_window_test.moc"
