// Profiles through the panel's own dialogs, offscreen, as the user nobody, against the private
// scheduler: real files in nobody's directory, the installed model PPDs in the test data root.
// Save, list, details, load, rename and delete round trips; the names the panel keeps for
// itself (the scheduler's queues among them); planted files; the profile in use deleted; the
// replace question at the 25-profile limit; loading drops the stand-in CUPS defaults.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "ComboBoxEx.h"
#include "ProfileDialog.h"
#include "ProfileEditDialog.h"
#include "ProfileFiles.h"
#include "ProfileFormat.h"
#include "ProfileSaveDialog.h"
#include "harness.h"
#include "window_support.h"

using namespace window_test;

namespace {

const std::string kWork = PANEL_PROFILES_WORK;
const std::string kModels = PANEL_MODELS;
const char* kPrinter = "ProfC4ps";
// A queue of the scheduler whose PPD is not in /etc/cups/ppd (the private scheduler keeps its
// own): only asking the scheduler finds it.
const char* kOffice = "Office";

QString profileFile(const QString& name) { return userDir() + name + ".cfg"; }

QStringList lines(const QByteArray& text) { return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts); }

// Runs `act` on the next modal window of class T once it is up (a question box, a dialog run
// with exec()), as a user answering it would.
template <typename T>
void onNextModal(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act]() {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(w);
    }
  });
  timer->start();
}

QStringList listed(ProfileDialog* dialog) {
  QStringList names;
  for (int row = 0; row < dialog->table()->rowCount(); ++row) names << dialog->table()->item(row, 0)->text();
  return names;
}

// The details shown: "group/label" -> text.
QMap<QString, QString> shownDetails(ProfileDialog* dialog) {
  QMap<QString, QString> shown;
  QTreeWidget* tree = dialog->details();
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* group = tree->topLevelItem(i);
    for (int j = 0; j < group->childCount(); ++j)
      shown.insert(group->text(0) + "/" + group->child(j)->text(0), group->child(j)->text(1));
  }
  return shown;
}

ProfileDialog* openProfiles(NorDialog& dialog) {
  QTest::mouseClick(dialog.profilesButton(), Qt::LeftButton);
  return dialog.profileDialog();
}

void highlight(ProfileDialog* profiles, const QString& name) {
  const int row = rowOf(profiles->table(), name);
  if (row < 0) qFatal("profile %s not listed", qPrintable(name));
  profiles->table()->setCurrentCell(row, 0);
}

QPushButton* roleButton(QDialogButtonBox* box, QDialogButtonBox::ButtonRole role) {
  for (QAbstractButton* b : box->buttons())
    if (box->buttonRole(b) == role) return qobject_cast<QPushButton*>(b);
  qFatal("no button of that role");
}

// Save As... in the main window, the name and description typed in; true when OK could be
// pressed.
bool saveAs(NorDialog& dialog, const QString& name, const QString& description = QString()) {
  QTest::mouseClick(dialog.saveAsButton(), Qt::LeftButton);
  ProfileSaveDialog* save = dialog.profileSaveDialog();
  QTest::keyClicks(save->nameField(), name);
  save->descriptionField()->setPlainText(description);
  if (!save->okButton()->isEnabled()) {
    save->reject();
    return false;
  }
  QTest::mouseClick(save->okButton(), Qt::LeftButton);
  return true;
}

QString choiceText(NorDialog& dialog, const char* keyword, const char* choice) {
  return dialog.session()->option(keyword)->findChoice(choice)->text();
}

}  // namespace

class ProfilesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    messages().clear();
    // nobody's directory is emptied, never removed (nobody cannot make it again).
    QDir dir(userDir());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) QFile::remove(dir.filePath(name));
    runStatus("lpoptions", {"-x", kPrinter});
    runStatus("lpoptions", {"-x", kOffice});
  }

  // Save -> file with the exact header -> listed with readable details -> loaded back into the
  // pages -> renamed (new file first, only the description line changed) -> deleted.
  void saveListLoadRenameDelete() {
    auto dialog = openPanel();
    selectPrinter(*dialog, kPrinter);
    QVERIFY(dialog->saveAsButton()->isEnabled());
    auto* media = widget<ComboBoxEx>(*dialog, "cmbBxMediaType");
    auto* size = widget<ComboBoxEx>(*dialog, "cmbBxPageSize");
    choose(media, "Labels");
    choose(size, "A5");
    QVERIFY(saveAs(*dialog, "Draft work", "first line\nsecond line"));
    QVERIFY2(messages().isEmpty(), messages().isEmpty() ? "" : qPrintable(messages()[0].text));

    const QByteArray saved = fileText(profileFile("Draft work"));
    const QStringList savedLines = lines(saved);
    QVERIFY2(savedLines.size() > 4, saved.constData());
    QCOMPARE(savedLines[0], QString("[Profile]"));
    QCOMPARE(savedLines[1], "[" + dialog->session()->optionSet()->modelName() + "]");
    QCOMPARE(savedLines[2], QString("ProfileDescription=first line\\nsecond line"));
    QVERIFY(savedLines.contains("MediaType=Labels"));
    QVERIFY(savedLines.contains("PageSize=A5"));
    QFileInfo info(profileFile("Draft work"));
    QCOMPARE(info.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());

    // Listed after the factory default, with its settings as the model names them.
    ProfileDialog* profiles = openProfiles(*dialog);
    QCOMPARE(listed(profiles), QStringList({"Factory Default", "Draft work"}));
    QVERIFY(!profiles->deleteButton()->isEnabled());  // row 0 stays
    highlight(profiles, "Draft work");
    QVERIFY(profiles->deleteButton()->isEnabled() && profiles->editButton()->isEnabled());
    const QMap<QString, QString> details = shownDetails(profiles);
    QCOMPARE(details.value("Profiles/Description"), QString("first line\nsecond line"));
    QCOMPARE(details.value("Basic/Media type"), choiceText(*dialog, "MediaType", "Labels"));
    QCOMPARE(details.value("Basic/Print size"), choiceText(*dialog, "PageSize", "A5"));
    // The installed model was found by its model name and knows every shown key.
    for (auto it = details.begin(); it != details.end(); ++it) {
      QVERIFY2(it.value() != "ERROR 3" && it.value() != "ERROR 2", qPrintable(it.key() + " " + it.value()));
      if (it.key().startsWith("Basic/")) QVERIFY2(!it.value().startsWith("ERROR"), qPrintable(it.key()));
    }

    // The pages change; OK loads the profile back into them.
    choose(media, "Plain");
    choose(size, "A4");
    QTest::mouseClick(roleButton(profiles->buttonBox(), QDialogButtonBox::AcceptRole), Qt::LeftButton);
    QCOMPARE(media->currentData().toString(), QString("Labels"));
    QCOMPARE(size->currentData().toString(), QString("A5"));
    QCOMPARE(marked(*dialog, "MediaType"), QString("Labels"));
    QCOMPARE(dialog->session()->profilePath(), profileFile("Draft work"));
    // Apply stores the loaded settings for the printer; the profile stays as it was.
    messages().clear();
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].text, QString("Settings applied."));
    QVERIFY(fileText(userDir() + kPrinter + ".cfg").contains("MediaType=Labels\n"));
    QCOMPARE(cupsDefaults(kPrinter).value("MediaType"), QString("Labels"));
    QCOMPARE(fileText(profileFile("Draft work")), saved);

    // Rename: a job name that holds the word ProfileDescription is no description line.
    const QByteArray planted = saved + "CustomJobName=ProfileDescription=draft\n";
    QVERIFY(writeWholeFile(profileFile("Draft work"), planted));
    openProfiles(*dialog);
    highlight(profiles, "Draft work");
    onNextModal<ProfileEditDialog>([](ProfileEditDialog* edit) {
      QCOMPARE(edit->nameField()->text(), QString("Draft work"));
      QCOMPARE(edit->descriptionField()->toPlainText(), QString("first line\nsecond line"));
      edit->nameField()->setText("Final work");
      edit->descriptionField()->setPlainText("one\ntwo");
      QTest::mouseClick(edit->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(profiles->editButton(), Qt::LeftButton);
    QVERIFY(!QFile::exists(profileFile("Draft work")));
    QByteArray expected = planted;
    expected.replace("ProfileDescription=first line\\nsecond line\n", "ProfileDescription=one\\ntwo\n");
    QCOMPARE(fileText(profileFile("Final work")), expected);
    QCOMPARE(listed(profiles), QStringList({"Factory Default", "Final work"}));
    QCOMPARE(profiles->table()->currentItem()->text(), QString("Final work"));
    // The loaded profile followed its new name.
    QCOMPARE(dialog->session()->profilePath(), profileFile("Final work"));

    // Renaming onto an existing profile replaces nothing: both files stay as they were.
    QVERIFY(saveAs(*dialog, "Other"));
    const QByteArray other = fileText(profileFile("Other"));
    openProfiles(*dialog);
    highlight(profiles, "Final work");
    onNextModal<ProfileEditDialog>([](ProfileEditDialog* edit) {
      edit->nameField()->setText("Other");
      QTest::mouseClick(edit->okButton(), Qt::LeftButton);
      edit->reject();
    });
    messages().clear();
    QTest::mouseClick(profiles->editButton(), Qt::LeftButton);
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].text, QString("The name Other is already in use."));
    QCOMPARE(fileText(profileFile("Other")), other);
    QCOMPARE(fileText(profileFile("Final work")), expected);

    // Delete removes the file and the row.
    highlight(profiles, "Other");
    QTest::mouseClick(profiles->deleteButton(), Qt::LeftButton);
    QVERIFY(!QFile::exists(profileFile("Other")));
    QCOMPARE(listed(profiles), QStringList({"Factory Default", "Final work"}));
    profiles->reject();
  }

  // Deleting the profile in use: the printer's own file is the source again, so reloading
  // (the profile dialog's Apply) shows the printer's stored values, not a deleted file's.
  void deletingTheProfileInUseFallsBackToThePrinterFile() {
    QVERIFY(writeWholeFile(userDir() + kPrinter + ".cfg", "MediaType=Transparency\n"));
    QVERIFY(writeOptionFile(profileFile("Labels"), {{"MediaType", "Labels"}}, profile::headerLines("x", "")));
    auto dialog = openPanel();
    selectPrinter(*dialog, kPrinter);
    auto* media = widget<ComboBoxEx>(*dialog, "cmbBxMediaType");
    QCOMPARE(media->currentData().toString(), QString("Transparency"));
    ProfileDialog* profiles = openProfiles(*dialog);
    highlight(profiles, "Labels");
    QTest::mouseClick(roleButton(profiles->buttonBox(), QDialogButtonBox::AcceptRole), Qt::LeftButton);
    QCOMPARE(media->currentData().toString(), QString("Labels"));

    openProfiles(*dialog);
    highlight(profiles, "Labels");
    QTest::mouseClick(profiles->deleteButton(), Qt::LeftButton);
    QVERIFY(!QFile::exists(profileFile("Labels")));
    QCOMPARE(dialog->session()->source(), PanelSession::Source::PrinterFile);
    QTest::mouseClick(roleButton(profiles->buttonBox(), QDialogButtonBox::ApplyRole), Qt::LeftButton);
    QCOMPARE(media->currentData().toString(), QString("Transparency"));
    // Deleting a profile that is not in use leaves the source alone.
    QVERIFY(writeOptionFile(profileFile("Spare"), {{"MediaType", "Labels"}}, profile::headerLines("x", "")));
    openProfiles(*dialog);
    highlight(profiles, "Spare");
    QTest::mouseClick(profiles->deleteButton(), Qt::LeftButton);
    QCOMPARE(dialog->session()->source(), PanelSession::Source::PrinterFile);
    QVERIFY(dialog->session()->profilePath().isEmpty());
    profiles->reject();
  }

  // The names the panel keeps for itself, typed into Save As: OK stays disabled for each.
  void reservedAndInvalidNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a scheduler queue, other case") << "office" << false;
    QTest::newRow("a scheduler queue, blanks around") << "  OFFICE " << false;
    QTest::newRow("the selected printer") << "profc4ps" << false;
    QTest::newRow("factory default, English") << "Factory Default" << false;
    QTest::newRow("factory default, German in any case") << "werkseinstellung " << false;
    QTest::newRow("factory default, Portuguese") << QString::fromUtf8("PADRÃO DE FÁBRICA") << false;
    QTest::newRow("hidden") << ".profile" << false;
    QTest::newRow("a path") << "../escape" << false;
    QTest::newRow("a quote") << "a\"b" << false;
    QTest::newRow("a semicolon") << "a;b" << false;
    QTest::newRow("a backquote") << "a`b" << false;
    QTest::newRow("252 bytes") << QString(126, QChar(0xe9)) << false;
    QTest::newRow("251 bytes") << QString(125, QChar(0xe9)) + "x" << true;
    QTest::newRow("a queue name inside a longer name") << "Office 2" << true;
    QTest::newRow("not a queue") << "Offices" << true;
  }
  void reservedAndInvalidNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    auto dialog = openPanel();
    selectPrinter(*dialog, kPrinter);
    QTest::mouseClick(dialog->saveAsButton(), Qt::LeftButton);
    ProfileSaveDialog* save = dialog->profileSaveDialog();
    save->nameField()->setText(name);
    QCOMPARE(save->okButton()->isEnabled(), accepted);
    save->reject();
  }

  // The same rules in the edit dialog.
  void renameRefusesReservedNames() {
    QVERIFY(writeOptionFile(profileFile("Mine"), {{"MediaType", "Labels"}}, profile::headerLines("x", "")));
    auto dialog = openPanel();
    selectPrinter(*dialog, kPrinter);
    ProfileDialog* profiles = openProfiles(*dialog);
    highlight(profiles, "Mine");
    QStringList refused;
    onNextModal<ProfileEditDialog>([&refused](ProfileEditDialog* edit) {
      for (const char* name : {"office", "Werkseinstellung", "../Mine", "a/b", ".x"}) {
        edit->nameField()->setText(name);
        if (!edit->okButton()->isEnabled()) refused << name;
      }
      edit->reject();
    });
    QTest::mouseClick(profiles->editButton(), Qt::LeftButton);
    QCOMPARE(refused, QStringList({"office", "Werkseinstellung", "../Mine", "a/b", ".x"}));
    QVERIFY(QFile::exists(profileFile("Mine")));
    profiles->reject();
  }

  // Planted files: a model line that climbs out of the model directories reads no file and
  // shows "ERROR 3"; hidden names, links and printer files are not listed; stored secrets are
  // never shown.
  void plantedProfiles() {
    QVERIFY(writeWholeFile(profileFile("Climb"),
                           "[Profile]\n[../../../../../etc/passwd]\nProfileDescription=planted\nMediaType=Labels\n"
                           "UserLoginPass=00112233445566778899aabbccddeeff\nAccessCodeValue=4711\n"));
    QVERIFY(writeWholeFile(profileFile(".hidden"), "[Profile]\n[x]\nMediaType=Labels\n"));
    QVERIFY(writeWholeFile(userDir() + "Plain.cfg", "MediaType=Labels\n[Profile]\n"));
    QVERIFY(QFile::link(profileFile("Climb"), profileFile("Linked")));
    auto dialog = openPanel();
    selectPrinter(*dialog, kPrinter);
    ProfileDialog* profiles = openProfiles(*dialog);
    QCOMPARE(listed(profiles), QStringList({"Factory Default", "Climb"}));
    highlight(profiles, "Climb");
    const QMap<QString, QString> details = shownDetails(profiles);
    QCOMPARE(details.value("Basic/Media type"), QString("ERROR 3"));
    for (const QString& text : details) {
      QVERIFY(!text.contains("0011223344"));
      QVERIFY(!text.contains("4711"));
    }
    QCOMPARE(profile::modelOf("[Profile]\n[../ppd5/nvc4ps]\n"), QString());
    QCOMPARE(profile::modelOf("[Profile]\n[a/b]\n"), QString());
    profiles->reject();
  }

  // A queue added under the name of an existing profile: the profile is not the printer's
  // file, Apply refuses to overwrite it, and the user's CUPS defaults stand in for stored
  // values until a profile or the factory default is loaded, which drops them.
  void applyNeverOverwritesAProfileAndLoadingDropsSeededValues() {
    const QByteArray text = "[Profile]\n[x]\nProfileDescription=kept\nMediaType=Labels\n";
    QVERIFY(writeWholeFile(profileFile(kOffice), text));
    QCOMPARE(runStatus("lpoptions", {"-p", kOffice, "-o", "MediaType=Transparency"}), 0);
    auto dialog = openPanel();
    selectPrinter(*dialog, kOffice);
    QVERIFY(dialog->session()->configIsProfile());
    auto* media = widget<ComboBoxEx>(*dialog, "cmbBxMediaType");
    QCOMPARE(media->currentData().toString(), QString("Transparency"));
    messages().clear();
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    QCOMPARE(messages().size(), 1);
    QVERIFY2(messages()[0].text.contains("holds a profile"), qPrintable(messages()[0].text));
    QCOMPARE(fileText(profileFile(kOffice)), text);

    // The factory default shows the model's default, not the stand-in CUPS default.
    const QString ppdDefault = dialog->session()->option("MediaType")->defaultChoice()->name();
    QVERIFY(ppdDefault != "Transparency");
    ProfileDialog* profiles = openProfiles(*dialog);
    highlight(profiles, "Factory Default");
    QTest::mouseClick(roleButton(profiles->buttonBox(), QDialogButtonBox::AcceptRole), Qt::LeftButton);
    QCOMPARE(dialog->session()->source(), PanelSession::Source::FactoryDefault);
    QCOMPARE(media->currentData().toString(), ppdDefault);

    // So does a profile that stores no media type (after the stand-in is back: select again).
    selectPrinter(*dialog, kPrinter);
    selectPrinter(*dialog, kOffice);
    QCOMPARE(media->currentData().toString(), QString("Transparency"));
    QVERIFY(writeOptionFile(profileFile("NoMedia"), {{"PageSize", "A5"}}, profile::headerLines("x", "")));
    openProfiles(*dialog);
    highlight(profiles, "NoMedia");
    QTest::mouseClick(roleButton(profiles->buttonBox(), QDialogButtonBox::AcceptRole), Qt::LeftButton);
    QCOMPARE(media->currentData().toString(), ppdDefault);
  }

  // At 25 profiles a new name is refused with the limit message, but saving over an existing
  // one still works, and like any save over a name it asks first.
  void replacingAsksAlsoAtTheLimit() {
    for (int i = 0; i < profile::kMaxProfiles; ++i)
      QVERIFY(writeOptionFile(profileFile(QString("P%1").arg(i, 2, 10, QChar('0'))), {{"MediaType", "Plain"}},
                              profile::headerLines("x", "")));
    const QByteArray before = fileText(profileFile("P07"));
    auto dialog = openPanel();
    selectPrinter(*dialog, kPrinter);
    choose(widget<ComboBoxEx>(*dialog, "cmbBxMediaType"), "Labels");

    messages().clear();
    QVERIFY(saveAs(*dialog, "P25"));
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].text,
             QString("The profile could not be added. A maximum profile count of 25 has been reached."));
    QVERIFY(!QFile::exists(profileFile("P25")));
    dialog->profileSaveDialog()->reject();

    QString asked;
    onNextModal<QMessageBox>([&asked](QMessageBox* box) {
      asked = box->text();
      box->button(QMessageBox::No)->click();
    });
    QVERIFY(saveAs(*dialog, "P07"));
    QCOMPARE(asked, QString("A profile named P07 already exists. Do you want to replace it?"));
    QCOMPARE(fileText(profileFile("P07")), before);
    QVERIFY(dialog->profileSaveDialog()->isVisible());  // still open for another name
    dialog->profileSaveDialog()->reject();

    onNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    QVERIFY(saveAs(*dialog, "P07"));
    QVERIFY(fileText(profileFile("P07")).contains("MediaType=Labels\n"));
    QVERIFY(!dialog->profileSaveDialog()->isVisible());
    QCOMPARE(listProfiles(userDir(), "nobody").size(), profile::kMaxProfiles);
  }

  // Pictures of the main window with its profile buttons, the profile list and the save
  // dialog, in English and German (artefacts in the build tree's artefacts/profiles). The
  // listed profile stores a login value that must not show.
  void screenshots() {
    const QString directory = PANEL_ARTEFACTS "/profiles";
    QVERIFY(QDir(directory).exists());
    for (const QString language : {"en", "de"}) {
      QTranslator german;
      if (language == "de") {
        QVERIFY(german.load(":/strings/german"));
        qApp->installTranslator(&german);
      }
      {
        auto dialog = openPanel();
        selectPrinter(*dialog, kPrinter);
        QVERIFY(writeOptionFile(profileFile("Monthly report"),
                                {{"MediaType", "Labels"}, {"PageSize", "A5"}, {"UserLogin", "True"},
                                 {"UserLoginPass", "00112233445566778899aabbccddeeff"}},
                                profile::headerLines(dialog->session()->optionSet()->modelName(),
                                                     "Labels for the monthly report")));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QString window = QString("%1/panel-window-%2.png").arg(directory, language);
        QVERIFY2(dialog->grab().toImage().save(window), qPrintable(window));
        ProfileDialog* profiles = openProfiles(*dialog);
        QVERIFY(QTest::qWaitForWindowExposed(profiles));
        highlight(profiles, "Monthly report");
        QTest::qWait(50);
        for (const QString& text : shownDetails(profiles)) QVERIFY(!text.contains("0011223344"));
        const QString list = QString("%1/profiles-%2.png").arg(directory, language);
        QVERIFY2(profiles->grab().toImage().save(list), qPrintable(list));
        profiles->reject();
        QTest::mouseClick(dialog->saveAsButton(), Qt::LeftButton);
        ProfileSaveDialog* save = dialog->profileSaveDialog();
        QVERIFY(QTest::qWaitForWindowExposed(save));
        QTest::keyClicks(save->nameField(), "Draft");
        save->descriptionField()->setPlainText("Duplex drafts");
        const QString saveShot = QString("%1/profile-save-%2.png").arg(directory, language);
        QVERIFY2(save->grab().toImage().save(saveShot), qPrintable(saveShot));
        save->reject();
      }
      if (language == "de") qApp->removeTranslator(&german);
    }
  }
};

int main(int argc, char** argv) {
  QDir().mkpath(QString::fromStdString(kWork));
  // The installed models, where the package puts them: <data root>/ppd5, root's.
  const QString models = QStringLiteral(NORVIK_DATA_ROOT) + "/ppd5";
  QDir().mkpath(models);
  for (const QString& ppd : QDir(QString::fromStdString(kModels)).entryList({"*.ppd"})) {
    QFile::remove(models + "/" + ppd);
    if (!QFile::copy(QString::fromStdString(kModels) + "/" + ppd, models + "/" + ppd)) {
      fprintf(stderr, "cannot install the model %s\n", qPrintable(ppd));
      return 1;
    }
  }
  // The artefact folder, made while root and given to nobody.
  const QByteArray shots = QFile::encodeName(PANEL_ARTEFACTS "/profiles");
  struct passwd* nobody = getpwnam("nobody");
  if (!nobody || !QDir().mkpath(shots) || chown(shots.constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
    fprintf(stderr, "cannot make %s for nobody\n", shots.constData());
    return 1;
  }
  if (!addQueuesAsRoot(kWork, {{kPrinter, kModels + "/nvc4ps.ppd", {}}, {kOffice, kModels + "/nvm3ps.ppd", {}}}))
    return 1;
  if (!becomeNobody(kWork, NORVIK_DATA_ROOT)) return 1;
  QApplication app(argc, argv);
  startTestApplication(app);
  ProfilesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "profiles_window_test.moc"
