// The Print Panel window, driven through its widgets on the offscreen platform, as an
// unprivileged user, against the private CUPS scheduler: the printer list, the Basic page and
// its constraints, Apply with the real lpoptions, and a job through the scheduler that reaches
// norfilter with the applied options.
//
// The program starts as root to add the queues, then becomes the user nobody for good before
// the application object exists.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <cups/cups.h>

#include "ComboBoxEx.h"
#include "CupsPrinters.h"
#include "GeneralTab.h"
#include "Language.h"
#include "NorButtonGroup.h"
#include "NorCheckBoxButton.h"
#include "NorDialog.h"
#include "NorTabWidget.h"
#include "PanelApplication.h"
#include "PanelMessages.h"
#include "PanelState.h"
#include "PrinterTab.h"
#include "PpdReader.h"
#include "harness.h"
#include "kOptionSet.h"
#include "user_config.h"

namespace {

const QString kDataRoot = QStringLiteral(NORVIK_DATA_ROOT);
const QString kWork = QStringLiteral(PANEL_TEST_WORK);
const QString kFixtures = QStringLiteral(PANEL_FIXTURES);

struct Message {
  QString title;
  QString text;
};
QList<Message> messages;

QString userDir() { return kDataRoot + "/nobody/"; }

QByteArray fileText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The user's CUPS defaults for a queue as lpoptions prints them.
QString lpoptionsOf(const QString& queue) {
  QString out = runCupsProgram("lpoptions", {"-p", queue});
  return out.trimmed();
}

int rowOf(QTableWidget* table, const QString& name) {
  for (int row = 0; row < table->rowCount(); ++row)
    if (table->item(row, 0)->text() == name) return row;
  return -1;
}

template <typename T>
T* widget(NorDialog& dialog, const char* name) {
  T* w = dialog.findChild<T*>(name);
  if (!w) qFatal("no widget %s", name);
  return w;
}

QStringList itemTexts(QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

bool itemEnabled(QComboBox* combo, const QString& text) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  const int i = combo->findText(text);
  return i >= 0 && model && (model->item(i)->flags() & Qt::ItemIsEnabled);
}

void choose(QComboBox* combo, const QString& text) {
  const int i = combo->findText(text);
  if (i < 0) qFatal("no item %s", qPrintable(text));
  combo->setCurrentIndex(i);
}

void selectPrinter(NorDialog& dialog, const QString& name) {
  QTableWidget* table = dialog.printerTab()->printerTable();
  const int row = rowOf(table, name);
  if (row < 0) qFatal("printer %s not listed", qPrintable(name));
  table->setCurrentCell(row, 0);
}

// A page that always forces a value, or declares a conflict, to drive the dialog's check.
class ProbeTab : public Tab {
 public:
  explicit ProbeTab(NorDialog* dialog) : Tab(dialog) {}
  void setTabName() override { tabName_ = "Probe"; }
  void buildWidgets() override {}
  bool isAvailable() const override { return true; }
  bool enableOptions() override {
    ++enforcements;
    return forceAlways;
  }
  void beforeConstraintCheck() override {
    if (conflicting) conflictWidgets.insert("probe", this);
    else conflictWidgets.clear();
  }
  bool forceAlways = false;
  bool conflicting = false;
  int enforcements = 0;
};

}  // namespace

class PanelWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    messages.clear();
    QDir(userDir()).removeRecursively();
    runCupsProgram("lpoptions", {"-x", "PanelC500"});
    runCupsProgram("lpoptions", {"-x", "PanelC400"});
    qputenv("USER", "nobody");
  }

  void listsTheSuitesQueuesWithTheirState() {
    NorDialog dialog;
    QTableWidget* table = dialog.printerTab()->printerTable();
    for (const char* listed : {"PanelC500", "PanelC400", "PanelMono", "PanelBare"}) {
      const int row = rowOf(table, listed);
      QVERIFY2(row >= 0, listed);
      QVERIFY(table->item(row, 1)->text().startsWith("file://"));
      QCOMPARE(table->item(row, 2)->text(), QString("Idle"));
    }
    for (const char* hidden : {"PanelForeign", "PanelNoId", "PanelRaw"}) QVERIFY2(rowOf(table, hidden) < 0, hidden);
    QCOMPARE(dialog.knownPrinters(), installedPrinterNames());
    // The first row is selected and loaded.
    QCOMPARE(table->currentRow(), 0);
    QVERIFY(panel::currentOptionSet);
    QCOMPARE(panel::currentOptionSet->printerName(), table->item(0, 0)->text());
    QVERIFY(dialog.windowTitle().endsWith(" - " + table->item(0, 0)->text()));
  }

  void lpstatStatesAreClassified() {
    const std::pair<QString, QString> cases[] = {
        {"printer X is idle.  enabled since today", "Idle"},
        {"Drucker X ist deaktiviert, druckt nichts", "Paused"},
        {"printer X now printing X-12.", "Printing"},
        {"line one\nline two", "line one\nline two"},
    };
    for (const auto& [output, state] : cases) QCOMPARE(classifyPrinterState(output), state);
  }

  void firstSelectionKeepsTheUsersCupsDefaults() {
    // Defaults the user set with another tool before the panel ever saw the printer.
    QVERIFY(runLpoptionsCall({"-p", "PanelC500", "-o", "MediaType=Labels", "-o", "Duplex=DuplexNoTumble"}));
    NorDialog dialog;
    selectPrinter(dialog, "PanelC500");
    const QString cfg = userDir() + "PanelC500.cfg";
    QVERIFY(QFile::exists(cfg));
    const QByteArray text = fileText(cfg);
    QVERIFY2(text.contains("MediaType=Labels\n"), text.constData());
    QVERIFY2(text.contains("Duplex=DuplexNoTumble\n"), text.constData());
    QVERIFY(text.contains("PageSize=A4\nPageRegion=A4\n") || text.contains("PageSize=A4\n"));
    const QString defaults = lpoptionsOf("PanelC500");
    QVERIFY2(defaults.contains("MediaType=Labels") && defaults.contains("Duplex=DuplexNoTumble") &&
                 defaults.contains("PageSize=A4") && defaults.contains("ColorModel=CMYK"),
             qPrintable(defaults));
    QVERIFY(!defaults.contains("ImageableArea") && !defaults.contains("MediaSize"));
    // Files the filters trust: the user's directory 2750, the file 0640.
    struct stat st {};
    // Group lp and the set-group-id bit come from the data root.
    QCOMPARE(stat(QFile::encodeName(userDir()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, 02750u);
    struct stat root {};
    QCOMPARE(stat(QFile::encodeName(kDataRoot).constData(), &root), 0);
    QCOMPARE(st.st_gid, root.st_gid);
    QCOMPARE(stat(QFile::encodeName(cfg).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, 0640u);
    norvik::UserFileRead status;
    norvik::UserConfig::read(cfg.toStdString(), "nobody", &status);
    QCOMPARE(status, norvik::UserFileRead::Read);
    QVERIFY(messages.isEmpty());
  }

  void basicPageFollowsThePpd() {
    NorDialog dialog;
    selectPrinter(dialog, "PanelC500");
    auto* size = widget<ComboBoxEx>(dialog, "cmbBxPageSize");
    QCOMPARE(itemTexts(size).join(","), QString("A4,Letter,A5,Statement,A3"));
    QVERIFY(!itemTexts(widget<ComboBoxEx>(dialog, "cmbBxMediaType")).contains("Custom Media"));
    QCOMPARE(widget<QLabel>(dialog, "lblPageSize")->text(), QString("Print size:"));
    QCOMPARE(widget<QLabel>(dialog, "lblMediaType")->text(), QString("Media Type:"));
    QCOMPARE(widget<QLabel>(dialog, "lblOutputBin")->text(), QString("Destination:"));
    auto* color = widget<NorButtonGroup>(dialog, "butGroupColorModelGeneral");
    QCOMPARE(color->checkedText(), QString("Full color"));
    QVERIFY(color->isEnabled());
    // The installed stapler and the missing feeder: A3 needs the feeder.
    QVERIFY(!itemEnabled(size, "A3"));
    QVERIFY(itemEnabled(size, "A5"));
    // The printer page shows the installable options read-only.
    QVERIFY(dialog.findChild<QCheckBox*>("chkBxOption17"));
    QVERIFY(!dialog.findChild<QCheckBox*>("chkBxOption17")->isEnabled());
    QCOMPARE(dialog.findChild<ComboBoxEx*>("cmbBxOption18")->currentText(), QString("None"));
    QVERIFY(!dialog.findChild<ComboBoxEx*>("cmbBxOption18")->isEnabled());

    // A printer with no output bin and a colour option offering Gray only.
    selectPrinter(dialog, "PanelMono");
    QVERIFY(!dialog.findChild<QCheckBox*>("chkBxOption17"));  // the previous printer's widgets are gone
    QVERIFY(!widget<ComboBoxEx>(dialog, "cmbBxOutputBin")->isEnabled());
    QCOMPARE(widget<QLabel>(dialog, "lblOutputBin")->text(), QString("Destination:"));
    QCOMPARE(color->checkedText(), QString("Black & white"));
    QVERIFY(!color->isEnabled());
    const QStringList collected = settingKeys(dialog);
    QVERIFY(!collected.contains("OutputBin"));
    QVERIFY(collected.contains("ColorModel"));

    // A printer without any option: the Basic page is unavailable, nothing is collected.
    selectPrinter(dialog, "PanelBare");
    QVERIFY(panel::currentOptionSet);
    QVERIFY(!dialog.generalTab()->isAvailable());
    QVERIFY(!dialog.tabWidget()->isTabEnabled(dialog.tabWidget()->indexOf(dialog.generalTab())));
    QVERIFY(dialog.collectAllSettings().isEmpty());
  }

  void constraintsForceBlockedValues() {
    NorDialog dialog;
    selectPrinter(dialog, "PanelC500");
    auto* media = widget<ComboBoxEx>(dialog, "cmbBxMediaType");
    auto* bin = widget<ComboBoxEx>(dialog, "cmbBxOutputBin");
    auto* slot = widget<ComboBoxEx>(dialog, "cmbBxInputSlot");
    choose(bin, "Face Up Tray");
    QCOMPARE(dialog.lastConstraintPasses(), 1);
    // Labels (stronger) block the face-up tray: the bin gives way and the check runs again.
    choose(media, "Labels");
    QCOMPARE(bin->currentText(), QString("Top Tray"));
    QVERIFY(!itemEnabled(bin, "Face Up Tray"));
    QCOMPARE(dialog.lastConstraintPasses(), 2);
    QCOMPARE(panel::currentOptionSet->findOption("OutputBin")->markedChoice()->name(), QString("Top"));
    // Manual feed (stronger still) blocks labels in turn.
    choose(slot, "Manual Feed");
    QCOMPARE(media->currentText(), QString("Plain"));
    QVERIFY(!itemEnabled(media, "Labels"));
    QVERIFY(itemEnabled(bin, "Face Up Tray"));
    // Without a storage device short-edge duplex is blocked (a constraint derived from
    // collation); long edge is free and clicking it marks it.
    auto* duplex = widget<NorButtonGroup>(dialog, "butGroupDuplex");
    QVERIFY(!duplex->buttons()[2]->isEnabled());
    QVERIFY(duplex->buttons()[1]->isEnabled());
    duplex->buttons()[1]->click();
    QCOMPARE(duplex->checkedText(), QString("Long edge"));
    QCOMPARE(panel::currentOptionSet->findOption("Duplex")->markedChoice()->name(), QString("DuplexNoTumble"));
    QVERIFY(widget<NorButtonGroup>(dialog, "butGroupCol")->isEnabled());
    QVERIFY(dialog.applyAllowed());
    QVERIFY(dialog.applyButton()->isEnabled());
  }

  void theCheckStopsAfterElevenForcingPasses() {
    NorDialog dialog;
    selectPrinter(dialog, "PanelC500");
    auto* probe = new ProbeTab(&dialog);
    dialog.appendTab(probe);
    probe->forceAlways = true;
    dialog.setConstraints();
    QCOMPARE(dialog.lastConstraintPasses(), 11);
    QCOMPARE(probe->enforcements, 11);
    probe->forceAlways = false;
    probe->enforcements = 0;
    dialog.setConstraints();
    QCOMPARE(dialog.lastConstraintPasses(), 1);
    // A page's own conflict disables OK, Apply and Save As, and shows the page's conflict icon.
    probe->conflicting = true;
    dialog.setConstraints();
    QVERIFY(!dialog.applyAllowed());
    QVERIFY(!dialog.applyButton()->isEnabled() && !dialog.okButton()->isEnabled());
    QVERIFY(!dialog.saveAsButton()->isEnabled());
    // Choosing the printer again keeps the check's verdict.
    selectPrinter(dialog, "PanelMono");
    QVERIFY(!dialog.applyButton()->isEnabled());
    probe->conflicting = false;
    dialog.setConstraints();
    QVERIFY(dialog.applyButton()->isEnabled() && dialog.okButton()->isEnabled() && dialog.saveAsButton()->isEnabled());
  }

  void applyReachesTheFilter() {
    NorDialog dialog;
    selectPrinter(dialog, "PanelC400");
    choose(widget<ComboBoxEx>(dialog, "cmbBxPageSize"), "A5");
    choose(widget<ComboBoxEx>(dialog, "cmbBxInputSlot"), "Cassette 1");
    choose(widget<ComboBoxEx>(dialog, "cmbBxMediaType"), "Thick");
    messages.clear();
    QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QString("Success"));
    QCOMPARE(messages[0].text, QString("Settings applied."));
    // Edits and selection survive the list refresh of Apply.
    QCOMPARE(dialog.printerTab()->selectedPrinter(), QString("PanelC400"));
    QCOMPARE(widget<ComboBoxEx>(dialog, "cmbBxPageSize")->currentText(), QString("A5"));

    const QByteArray cfg = fileText(userDir() + "PanelC400.cfg");
    for (const char* line : {"PageSize=A5\n", "PageRegion=A5\n", "ImageableArea=A5\n", "PaperDimension=A5\n",
                             "MediaSize=A5\n", "InputSlot=Tray1\n", "MediaType=Thick\n"})
      QVERIFY2(cfg.contains(line), line);
    const QString defaults = lpoptionsOf("PanelC400");
    for (const char* option : {"PageSize=A5", "PageRegion=A5", "InputSlot=Tray1", "MediaType=Thick"})
      QVERIFY2(defaults.contains(option), qPrintable(defaults));
    QVERIFY2(!defaults.contains("MediaSize") && !defaults.contains("ImageableArea"), qPrintable(defaults));

    // A job of this user takes the user's CUPS defaults, as lp does, and norfilter gets them.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, "PanelC400", nullptr);
    QVERIFY(dest);
    std::vector<std::pair<std::string, std::string>> options;
    for (int i = 0; i < dest->num_options; ++i) {
      const std::string name = dest->options[i].name;
      if (name == "PageSize" || name == "InputSlot" || name == "MediaType" || name == "PageRegion")
        options.emplace_back(name, dest->options[i].value);
    }
    cupsFreeDests(1, dest);
    QCOMPARE(options.size(), size_t(4));
    harness::PrintedJob job;
    try {
      job = harness::printFile("PanelC400", harness::fixturePath("docs/sample-3page.ps"), options, "Panel job");
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    for (const char* feature : {"%%BeginFeature: *PageSize A5", "%%BeginFeature: *InputSlot Tray1",
                                "%%BeginFeature: *MediaType Thick"})
      QVERIFY2(job.output.find(feature) != std::string::npos, feature);
    QVERIFY(job.output.find("@PJL SET USERNAME=\"nobody\"") != std::string::npos);
  }

  void applyWithoutPrinterOrWithFailingLpoptions() {
    NorDialog dialog;
    selectPrinter(dialog, "PanelC500");
    // lpoptions that exits non-zero: an error box only, never the success box.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(kWork + "/failing-bin") + ":" + path);
    messages.clear();
    dialog.slotButtonApply();
    qputenv("PATH", path);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QString("Error"));
    QCOMPARE(messages[0].text, QString("Error: Printer does not exist or lpoptions failed."));
    QCOMPARE(dialog.tabWidget()->currentIndex(), 0);
    // No printer selected.
    dialog.unselectPrinters();
    QVERIFY(!panel::currentOptionSet);
    QVERIFY(!dialog.applyButton()->isEnabled());
    messages.clear();
    dialog.slotButtonApply();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QString("Select a printer."));
  }

  void unreadablePpdAtApplyWritesNothing() {
    NorDialog dialog;
    selectPrinter(dialog, "PanelC500");
    QFile::remove(userDir() + "PanelRaw.cfg");
    // A queue without a PPD stands for one whose PPD cannot be fetched.
    kOptionSet* set = panel::currentOptionSet;
    set->setPrinterName("PanelRaw");
    messages.clear();
    QVERIFY(!dialog.writeTolpoptions());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QString("The printer's PPD file could not be read. No settings were saved."));
    QVERIFY(!QFile::exists(userDir() + "PanelRaw.cfg"));
    QVERIFY(!lpoptionsOf("PanelRaw").contains("PageSize"));
    set->setPrinterName("PanelC500");
  }

  void deletedQueueIsDetected() {
    addQueueAsUser("PanelGone", kFixtures + "/panel-c500-ps.ppd");
    NorDialog dialog;
    selectPrinter(dialog, "PanelGone");
    QVERIFY(panel::currentOptionSet);
    QCOMPARE(runCupsProgramStatus("lpadmin", {"-x", "PanelGone"}), 0);
    messages.clear();
    // The next constraint check (any widget change) notices it, clears the selection and reloads.
    choose(widget<ComboBoxEx>(dialog, "cmbBxPageSize"), "Letter");
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QString("It looks like your installed printers have changed.\nReloading list now."));
    QVERIFY(!panel::currentOptionSet);
    QVERIFY(rowOf(dialog.printerTab()->printerTable(), "PanelGone") < 0);
    QCOMPARE(dialog.printerTab()->printerTable()->currentRow(), -1);
    QVERIFY(!dialog.applyButton()->isEnabled());
    QCOMPARE(dialog.knownPrinters(), installedPrinterNames());
    // A queue added elsewhere while a printer stays selected: the list follows, the selection stays.
    selectPrinter(dialog, "PanelC500");
    kOptionSet* before = panel::currentOptionSet;
    addQueueAsUser("PanelNew", kFixtures + "/panel-c500-ps.ppd");
    messages.clear();
    dialog.setConstraints();
    QVERIFY(messages.isEmpty());
    QVERIFY(rowOf(dialog.printerTab()->printerTable(), "PanelNew") >= 0);
    QCOMPARE(dialog.printerTab()->selectedPrinter(), QString("PanelC500"));
    QCOMPARE(panel::currentOptionSet, before);
    runCupsProgramStatus("lpadmin", {"-x", "PanelNew"});
  }

  void storedValuesAndBadInput() {
    QVERIFY(QDir().mkpath(userDir()));
    chmod(QFile::encodeName(userDir()).constData(), 02750);
    QFile f(userDir() + "PanelC500.cfg");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("garbage line\n\x00\x01\xff binary\nNoSuchOption=1\nPageSize=Letter\nMediaType=NotAChoice\n"
                       "=\n===PageSize=A3\n",
                       86));
    f.close();
    NorDialog dialog;
    selectPrinter(dialog, "PanelC500");
    QCOMPARE(widget<ComboBoxEx>(dialog, "cmbBxPageSize")->currentText(), QString("Letter"));
    QCOMPARE(widget<ComboBoxEx>(dialog, "cmbBxMediaType")->currentText(), QString("Plain"));  // PPD default
    // An existing file is not rewritten by selecting the printer.
    QVERIFY(fileText(userDir() + "PanelC500.cfg").startsWith("garbage line\n"));
    // Selecting another column of the same row changes nothing.
    kOptionSet* set = panel::currentOptionSet;
    QTableWidget* table = dialog.printerTab()->printerTable();
    table->setCurrentCell(table->currentRow(), 2);
    QCOMPARE(panel::currentOptionSet, set);
  }

  void missingUserAndForeignDirectory() {
    // Without USER the account of the process names the directory.
    qunsetenv("USER");
    {
      NorDialog dialog;
      QCOMPARE(panel::userDirectory, userDir());
    }
    // A directory of that name owned by someone else is never written to.
    qputenv("USER", "panel-foreign-owner");
    NorDialog dialog;
    messages.clear();
    selectPrinter(dialog, "PanelC500");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.contains("cannot be made yours"), qPrintable(messages[0].text));
    QVERIFY(!QFile::exists(kDataRoot + "/panel-foreign-owner/PanelC500.cfg"));
    QVERIFY(!lpoptionsOf("PanelC500").contains("PageSize"));
  }

  void colourGroupsAreMirrored() {
    NorDialog dialog;
    NorButtonGroup imaging("Imaging");
    imaging.addButton("Full color", ":/icons/color");
    imaging.addButton("Black & white", ":/icons/monochrome");
    dialog.setImagingColorGroup(&imaging);
    selectPrinter(dialog, "PanelC500");
    auto* general = widget<NorButtonGroup>(dialog, "butGroupColorModelGeneral");
    general->buttons()[1]->click();
    QCOMPARE(imaging.checkedIndex(), 1);
    QCOMPARE(panel::currentOptionSet->findOption("ColorModel")->markedChoice()->name(), QString("Gray"));
    general->buttons()[0]->click();
    QCOMPARE(imaging.checkedIndex(), 0);
  }

  void languageIsChosenFromTheLocale() {
    // Start-up set the Fusion style and the window icon.
    QCOMPARE(qApp->style()->objectName().toLower(), QString("fusion"));
    QVERIFY(!qApp->windowIcon().isNull());
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "Allgemein"}, {"fr_FR", "Général"}, {"it_IT", "Generale"}, {"pt_BR", "Básico"},
        {"es_ES", "Básico"},    {"en_GB", "Basic"},   {"nl_NL", "Basic"},
    };
    for (const auto& [locale, basic] : cases) {
      QTranslator translator;
      QVERIFY(translator.load(catalogueForLocale(locale)));
      const QString text = translator.translate("GeneralTab", "Basic");
      QCOMPARE(text.isEmpty() ? QString("Basic") : text, QString::fromUtf8(basic));
    }
    // The whole window in German.
    QTranslator german;
    QVERIFY(german.load(":/strings/german"));
    qApp->installTranslator(&german);
    {
      NorDialog dialog;
      selectPrinter(dialog, "PanelC500");
      QCOMPARE(widget<QLabel>(dialog, "lblPageSize")->text(), QString::fromUtf8("Druckformat:"));
      QCOMPARE(dialog.tabWidget()->tabText(1), QString("Allgemein"));
    }
    qApp->removeTranslator(&german);
  }

  void screenshotOfTheWindow() {
    NorDialog dialog;
    selectPrinter(dialog, "PanelC500");
    dialog.tabWidget()->setCurrentWidget(dialog.generalTab());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString shot = kWork + "/home/panel-window.png";
    QImage image = dialog.grab().toImage();
    QCOMPARE(image.size(), QSize(800, 735));
    QVERIFY(image.save(shot));
    QVERIFY(QFileInfo(shot).size() > 10000);
    dialog.tabWidget()->setCurrentWidget(dialog.printerTab());
    QVERIFY(dialog.grab().save(kWork + "/home/panel-window-printers.png"));
  }

 private:
  static bool runLpoptionsCall(const QStringList& args) { return runLpoptions(args); }
  static int runCupsProgramStatus(const QString& program, const QStringList& args) {
    int status = -1;
    runCupsProgram(program, args, &status);
    return status;
  }
  static void addQueueAsUser(const QString& name, const QString& ppd) {
    const int status = runCupsProgramStatus(
        "lpadmin", {"-p", name, "-E", "-v", "file:///dev/null", "-P", ppd});
    if (status != 0) qFatal("lpadmin for %s failed", qPrintable(name));
  }
  static QStringList settingKeys(NorDialog& dialog) {
    QStringList keys;
    for (const auto& entry : dialog.collectAllSettings()) keys << entry.first;
    return keys;
  }
};

// Adds the queues as root, prepares the user's home and a stand-in lpoptions that fails, then
// becomes nobody for the rest of the run.

// The page framework and the custom widgets, on a page of the test's own bound to the selected
// printer's option model.
class FrameworkPage : public Tab {
 public:
  explicit FrameworkPage(NorDialog* dialog) : Tab(dialog) {
    buildWidgets();
    connectSignals();
  }
  void setTabName() override { tabName_ = "Framework"; }
  void buildWidgets() override {
    staple = new QCheckBox("staple", this);
    storage = new QCheckBox("storage", this);
    duplex = new NorButtonGroup("Duplex", this);
    duplex->addButton("Off", ":/icons/duplex-off");
    duplex->addButton("Long edge", ":/icons/duplex-long");
    duplex->addButton("Short edge", ":/icons/duplex-short");
    media = new ComboBoxEx(this);
    hue = new QSlider(this);
    strength = new QSlider(this);
    section = new NorCheckBoxButton(":/icons/color", this);
    section->addChild(media, "no_default");
    optionWidgets.insert("cStpl", staple);
    optionWidgets.insert("cJobStore", storage);
    optionWidgets.insert("Duplex", duplex);
    optionWidgets.insert("MediaType", media);
    optionWidgets.insert("CaHueMaster", hue);
    optionWidgets.insert("Cast", strength);
    checkButtons.append(section);
  }
  bool isAvailable() const override { return true; }
  QCheckBox* staple = nullptr;
  QCheckBox* storage = nullptr;
  NorButtonGroup* duplex = nullptr;
  ComboBoxEx* media = nullptr;
  QSlider* hue = nullptr;
  QSlider* strength = nullptr;
  NorCheckBoxButton* section = nullptr;
};

class FrameworkTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { qputenv("USER", "nobody"); }

  void buttonGroupSelectionAndMarkers() {
    NorButtonGroup group("Duplex");
    group.addButton("Off", ":/icons/duplex-off");
    group.addButton("Long edge", ":/icons/duplex-long");
    group.selectByText("Long edge");
    QCOMPARE(group.checkedIndex(), 1);
    QCOMPARE(group.titleLabel()->text(), QString("Duplex Long edge"));
    group.selectByText("Sideways");
    QCOMPARE(group.checkedIndex(), 0);
    // A disabled group ignores enableButton until it is enabled again.
    group.setGroupEnabled(false);
    group.enableButton(1, false);
    group.setGroupEnabled(true);
    QVERIFY(group.buttons()[1]->isEnabled());
    group.enableButton(1, false);
    QVERIFY(!group.buttons()[1]->isEnabled());
    group.showErrorMarker("conflict");
    group.showErrorMarker("conflict");
    QCOMPARE(group.titleLabel()->text().count("<img"), 1);
    QCOMPARE(group.titleLabel()->toolTip(), QString("conflict"));
    group.clearErrorMarker();
    QVERIFY(!group.titleLabel()->text().contains("<img"));
  }

  void comboPopupIsAsWideAsItsItems() {
    ComboBoxEx ten, eleven;
    for (int i = 0; i < 10; ++i) {
      ten.addItem(QString("Media type number %1 with a long name").arg(i));
      eleven.addItem(QString("Media type number %1 with a long name").arg(i));
    }
    eleven.addItem("Media type number 0 with a long name");
    QCOMPARE(eleven.popupWidth() - ten.popupWidth(), eleven.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    QVERIFY(ten.popupWidth() > QFontMetrics(ten.font()).horizontalAdvance("Media type number 0 with a long name"));
  }

  void checkButtonWithAnEmptyChild() {
    NorCheckBoxButton button(":/icons/color");
    ComboBoxEx empty, full, keep;
    full.addItems({"Off", "Plain", "Labels"});
    keep.addItems({"Off", "Plain"});
    button.addChild(&full, "Off");
    button.addChild(&keep, "no_default");
    button.setChecked(true);
    button.refresh();
    QCOMPARE(full.count(), 2);  // the pair-text item is gone
    QCOMPARE(keep.count(), 2);  // "no_default" keeps every item
    QVERIFY(button.isChecked() && button.isEnabled());
    button.addChild(&empty, "Off");
    button.refresh();
    QVERIFY(!button.isChecked());
    QVERIFY(!button.isEnabled());
    QVERIFY(!full.isEnabled() && !keep.isEnabled() && !empty.isEnabled());
  }

  void pageBindsMarksAndEnforces() {
    NorDialog dialog;
    selectPrinter(dialog, "PanelC500");
    kOptionSet* set = panel::currentOptionSet;
    QVERIFY(set);
    // Own slider options, so the choice names built from slider values can be checked.
    auto hueOption = std::make_unique<kOption>("CaHueMaster", "Hue", false);
    for (const char* n : {"0", "30", "-20"}) hueOption->addChoice(n, n);
    set->insert(std::move(hueOption));
    auto castOption = std::make_unique<kOption>("Cast", "Strength", false);
    for (const char* n : {"0", "5.0", "-3.0"}) castOption->addChoice(n, n);
    set->insert(std::move(castOption));
    auto* page = new FrameworkPage(&dialog);
    dialog.appendTab(page);
    // Connecting again makes no second connection.
    page->connectSignals();
    QVERIFY(QObject::disconnect(page->media, qOverload<int>(&QComboBox::currentIndexChanged), page,
                                qOverload<int>(&Tab::markOption)));
    QVERIFY(!QObject::disconnect(page->media, qOverload<int>(&QComboBox::currentIndexChanged), page,
                                 qOverload<int>(&Tab::markOption)));
    page->connectSignals();
    dialog.profileChanged();
    dialog.setConstraints();

    // Sliders: 0 gives "0", 5 gives "5.0", the hue slider 3 gives "30".
    page->hue->setRange(-10, 10);
    page->strength->setRange(-10, 10);
    const std::pair<QSlider*, std::pair<int, const char*>> sliders[] = {
        {page->strength, {0, "0"}}, {page->strength, {5, "5.0"}}, {page->strength, {-3, "-3.0"}}, {page->hue, {3, "30"}}};
    for (const auto& [slider, c] : sliders) {
      slider->setValue(c.first);
      QCOMPARE(page->widgetValue(slider, set->findOption(page->keywordOf(slider))), QString(c.second));
      QCOMPARE(set->findOption(page->keywordOf(slider))->markedChoice()->name(), QString(c.second));
    }

    // Staple switch: its "True" blocked by booklet and simplex, so it is unchecked and disabled.
    page->staple->setChecked(true);
    QCOMPARE(set->findOption("cStpl")->markedChoice()->name(), QString("True"));
    set->markChoice("KCBooklet", "Left");
    set->markChoice("Duplex", "None");
    QVERIFY(page->enableOptions());
    QVERIFY(!page->staple->isChecked() && !page->staple->isEnabled());
    QCOMPARE(set->findOption("cStpl")->markedChoice()->name(), QString("False"));
    QVERIFY(!page->enableOptions());  // nothing left to force
    set->markChoice("KCBooklet", "None");
    page->enableOptions();
    QVERIFY(page->staple->isEnabled());

    // Job storage switch: only its "False" blocked, so it is checked and disabled.
    set->addConstraint("Ecop", "On", "cJobStore", "False");
    page->storage->setChecked(false);
    set->markChoice("Ecop", "On");
    QVERIFY(page->enableOptions());
    QVERIFY(page->storage->isChecked() && !page->storage->isEnabled());
    QCOMPARE(set->findOption("cJobStore")->markedChoice()->name(), QString("True"));
    set->markChoice("Ecop", "Off");

    // Duplex group: with one free choice it is disabled showing it; with none free the first
    // choice is marked and the first button selected.
    set->addConstraint("Option18", "None", "Duplex", "DuplexNoTumble");
    set->findOption("Option18")->markChoice(set->findOption("Option18")->findChoice("None"));
    page->duplex->selectByText("Long edge");
    set->markChoice("Duplex", "DuplexNoTumble");
    QVERIFY(page->enableOptions());
    QVERIFY(!page->duplex->isEnabled());
    QCOMPARE(page->duplex->checkedText(), QString("Off"));
    QCOMPARE(set->findOption("Duplex")->markedChoice()->name(), QString("None"));
    set->addConstraint("Option17", "False", "Duplex", "None");
    set->findOption("Option17")->markChoice(set->findOption("Option17")->findChoice("False"));
    page->enableOptions();
    QVERIFY(!page->duplex->isEnabled());
    QCOMPARE(page->duplex->checkedIndex(), 0);
    QCOMPARE(set->findOption("Duplex")->markedChoice()->name(), QString("None"));

    // A section switched off with "no_default" leaves its child's option as the child shows it.
    page->section->setEnabled(true);
    page->section->setChecked(true);
    page->media->setEnabled(true);
    choose(page->media, "Transparency");
    QCOMPARE(set->findOption("MediaType")->markedChoice()->name(), QString("Transparency"));
    page->section->setChecked(false);
    QCOMPARE(set->findOption("MediaType")->markedChoice()->name(), QString("Transparency"));
    QVERIFY(!page->media->isEnabled());
    QVERIFY(page->collectSettings().contains("MediaType"));
  }
};

// Adds the queues on the private scheduler. Runs in a child process as root, so that this
// process keeps no CUPS state (user name, home directory) from before it becomes nobody.
int setUpScheduler() {
  try {
    harness::cupsServer();
    const std::string out = PANEL_TEST_WORK "/out";
    QDir().mkpath(QString::fromStdString(out));
    chmod(out.c_str(), 0755);
    const std::pair<const char*, std::string> queues[] = {
        {"PanelC500", std::string(PANEL_FIXTURES) + "/panel-c500-ps.ppd"},
        {"PanelC400", harness::fixturePath("ppd/norvik-c400-ps.ppd")},
        {"PanelMono", std::string(PANEL_FIXTURES) + "/panel-mono.ppd"},
        {"PanelBare", std::string(PANEL_FIXTURES) + "/panel-bare.ppd"},
        {"PanelForeign", std::string(PANEL_FIXTURES) + "/panel-foreign.ppd"},
        {"PanelNoId", std::string(PANEL_FIXTURES) + "/panel-no-deviceid.ppd"},
    };
    for (const auto& [name, ppd] : queues) {
      harness::addQueue(name, ppd, out + "/" + name + ".prn");
      chmod((out + "/" + name + ".prn").c_str(), 0666);  // printFile empties it as nobody
    }
    auto raw = harness::runProgram({"lpadmin", "-p", "PanelRaw", "-E", "-v", "file:///dev/null"});
    if (raw.status != 0) throw std::runtime_error("lpadmin PanelRaw: " + raw.err);
  } catch (const std::exception& e) {
    fprintf(stderr, "cannot set up the scheduler: %s\n", e.what());
    return 1;
  }
  return 0;
}

// Prepares the user's home and a stand-in lpoptions that fails, then becomes nobody for the
// rest of the run.
int main(int argc, char** argv) {
  const pid_t child = fork();
  if (child == 0) _exit(setUpScheduler());
  int childStatus = 0;
  if (child < 0 || waitpid(child, &childStatus, 0) != child || !WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0)
    return 1;
  struct passwd* nobody = getpwnam("nobody");
  if (!nobody) {
    fprintf(stderr, "no user nobody\n");
    return 1;
  }
  const QByteArray home = PANEL_TEST_WORK "/home";
  QDir(home).removeRecursively();
  QDir().mkpath(home);
  chmod(home.constData(), 0700);
  if (chown(home.constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
    fprintf(stderr, "cannot give %s to nobody\n", home.constData());
    return 1;
  }
  QDir().mkpath(PANEL_TEST_WORK "/failing-bin");
  harness::writeFile(PANEL_TEST_WORK "/failing-bin/lpoptions", "#!/bin/sh\necho 'lpoptions: refused' >&2\nexit 3\n", 0755);
  // Per-user directories from earlier runs, and one that belongs to another account. The data
  // root is root's: nobody's own directory is made here as the privileged helper makes it
  // (owner nobody, group lp, 2750); the tests only empty it.
  QDir(QString(NORVIK_DATA_ROOT) + "/nobody").removeRecursively();
  {
    const QByteArray own = NORVIK_DATA_ROOT "/nobody";
    struct group* lp = getgrnam("lp");
    if (!lp || mkdir(own.constData(), 0700) != 0 || chown(own.constData(), nobody->pw_uid, lp->gr_gid) != 0 ||
        chmod(own.constData(), 02750) != 0) {
      fprintf(stderr, "cannot make %s for nobody\n", own.constData());
      return 1;
    }
  }
  const QByteArray foreign = NORVIK_DATA_ROOT "/panel-foreign-owner";
  QDir().mkpath(foreign);
  chmod(foreign.constData(), 0755);
  if (chown(foreign.constData(), 1, 1) != 0) {
    fprintf(stderr, "cannot give %s to another account\n", foreign.constData());
    return 1;
  }
  chmod(PANEL_TEST_WORK, 0755);

  if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0 || getuid() == 0) {
    fprintf(stderr, "cannot become nobody\n");
    return 1;
  }
  qputenv("HOME", home);
  qputenv("USER", "nobody");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_RUNTIME_DIR", home);
  QApplication app(argc, argv);
  QTranslator none;
  startPanelApplication(app, none, "en_US");
  setPanelMessageHandler([](QMessageBox::Icon, const QString& title, const QString& text) {
    messages.append({title, text});
  });
  PanelWindowTest window;
  FrameworkTest framework;
  int failures = QTest::qExec(&window, argc, argv);
  failures += QTest::qExec(&framework, argc, argv);
  return failures;
}

#include "panel_window_test.moc"
