// The Print Panel window, driven through its widgets on the offscreen platform, as an
// unprivileged user, against the private CUPS scheduler: the printer list, the Basic page on
// the shipped printer models in English and German, constraints, Apply with the real lpoptions
// and jobs through the scheduler that reach the filters with the applied choices, the
// keyboard, and files planted by another account.
//
// The program starts as root to add the queues and plant the other account's files, then
// becomes the user nobody for good before the application object exists.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <cups/cups.h>

#include "AboutDialog.h"
#include "ApplyPlan.h"
#include "ComboBoxEx.h"
#include "GeneralTab.h"
#include "Language.h"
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
#include "kOptionSet.h"
#include "user_config.h"
#include "window_support.h"

using namespace window_test;

namespace {

const QString kDataRoot = QStringLiteral(NORVIK_DATA_ROOT);
const QString kWork = QStringLiteral(PANEL_TEST_WORK);
const QString kFixtures = QStringLiteral(PANEL_FIXTURES);
const QString kModels = QStringLiteral(PANEL_MODELS);
const QString kForeignUser = QStringLiteral("panel-foreign-owner");

// Requests the private scheduler has logged so far.
int schedulerRequests() {
  return fileText(QString::fromStdString(harness::cupsStateDir()) + "/log/access_log").count('\n');
}

GeneralTab* basicPage(NorDialog& dialog) { return qobject_cast<GeneralTab*>(dialog.tabList().at(1)); }

// A page of the test's own: one widget of every kind, bound to options of the selected printer.
class ProbePage : public Tab {
 public:
  explicit ProbePage(PanelSession* session) : Tab(session) {
    colour = static_cast<NorButtonGroup*>(
        bind({"ColorModel", BindingKind::Buttons, "butGroupProbeColor", "Probe colour",
              {{"Full color", {"CMYK", "RGB"}, ":/icons/color"}, {"Black & white", {"Gray"}, ":/icons/monochrome"}},
              {}, {}, false}));
    staple = static_cast<QCheckBox*>(bind({"cStpl", BindingKind::Switch, "chkBxProbeStaple", "Staple", {}, {}, {}, false}));
    section = static_cast<NorCheckBoxButton*>(
        bind({"cProbe", BindingKind::Section, "sectionProbe", "Probe section", {}, {}, {}, false}));
    media = static_cast<ComboBoxEx*>(bind({"MediaType", BindingKind::List, "cmbBxProbeMedia", "Media", {}, {}, {}, false}));
    section->addChild(media, "Plain");
    strength = static_cast<QSlider*>(bind({"Cast", BindingKind::Slider, "sldProbeCast", "Strength", {}, {}, {}, false}));
    hue = static_cast<QSlider*>(
        bind({"CaHueMaster", BindingKind::Slider, "sldProbeHue", "Hue", {}, {}, SliderNaming::Tenfold, false}));
    strength->setRange(-10, 10);
    hue->setRange(-10, 10);
  }
  QString title() const override { return "Probe"; }
  bool collectsSettings() const override { return collects; }
  void beforeConstraintCheck() override {
    conflicts_.clear();
    if (conflicting) conflicts_.insert("MediaType");
  }
  bool enforce() override {
    ++enforcements;
    return Tab::enforce() || enforceAlways;
  }
  int enforcements = 0;
  bool enforceAlways = false;
  bool conflicting = false;
  bool collects = false;
  NorButtonGroup* colour;
  QCheckBox* staple;
  NorCheckBoxButton* section;
  ComboBoxEx* media;
  QSlider* strength;
  QSlider* hue;
};

// The shipped printer models: the queue name, the PPD built from the model definitions, the
// filter path it prints through.
struct Model {
  const char* queue;
  const char* ppd;
  const char* path;
};
const Model kModelQueues[] = {
    {"ModelC4ps", "nvc4ps.ppd", "ps"},   {"ModelC4ras", "nvc4ras.ppd", "ras"}, {"ModelC4pdf", "nvc4pdf.ppd", "pdf"},
    {"ModelM3ps", "nvm3ps.ppd", "ps"},   {"ModelM3ras", "nvm3ras.ppd", "ras"}, {"ModelM3pdf", "nvm3pdf.ppd", "pdf"},
};

// What a job of the filter path shows for a Duplex choice.
QByteArray duplexLine(const QString& path, const QString& choice) {
  const QByteArray eol = path == "ras" ? "\r\n" : "\n";
  if (choice == "DuplexNoTumble") return "@PJL SET DUPLEX=ON" + eol + "@PJL SET BINDING=LONGEDGE" + eol;
  if (choice == "DuplexTumble") return "@PJL SET DUPLEX=ON" + eol + "@PJL SET BINDING=SHORTEDGE" + eol;
  return "@PJL SET DUPLEX=OFF" + eol;
}

}  // namespace

class PanelWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    messages().clear();
    QDir(userDir()).removeRecursively();
    for (const char* q : {"PanelC500", "PanelTwins", "Print,Room"}) runStatus("lpoptions", {"-x", q});
  }

  void listsTheSuitesQueuesWithTheirState() {
    auto dialog = openPanel();
    QTableWidget* table = printerPage(*dialog)->printerTable();
    // "Print,Room" stands for a name that a comma-separated lpstat list would split.
    for (const char* listed : {"PanelC500", "PanelMono", "PanelBare", "Print,Room", "ModelC4ps", "ModelM3pdf"}) {
      const int row = rowOf(table, listed);
      QVERIFY2(row >= 0, listed);
      QVERIFY(table->item(row, 1)->text().startsWith("file://"));
      QCOMPARE(table->item(row, 2)->text(), QString("Idle"));
    }
    for (const char* hidden : {"PanelForeign", "PanelNoId", "PanelRaw"}) QVERIFY2(rowOf(table, hidden) < 0, hidden);
    QCOMPARE(table->currentRow(), 0);
    QVERIFY(dialog->session()->optionSet());
    QCOMPARE(dialog->session()->printer(), table->item(0, 0)->text());
    QVERIFY(dialog->windowTitle().endsWith(" - " + table->item(0, 0)->text()));
    QVERIFY(printerPage(*dialog)->serviceStatus()->text().isEmpty());
    // The comma name is selected and written whole.
    selectPrinter(*dialog, "Print,Room");
    QCOMPARE(dialog->session()->printer(), QString("Print,Room"));
    QVERIFY(QFile::exists(userDir() + "Print,Room.cfg"));
    QCOMPARE(cupsDefaults("Print,Room").value("PageSize"), QString("A4"));
    QVERIFY(messages().isEmpty());
  }

  void windowComesUpBeforeTheScheduler() {
    // Built and shown without a word to the scheduler; the list comes once the window is up.
    const int before = schedulerRequests();
    NorDialog dialog(makeCupsServices(), "nobody");
    addPanelPages(dialog);
    dialog.setPollInterval(0);
    QCOMPARE(schedulerRequests(), before);
    QCOMPARE(printerPage(dialog)->printerTable()->rowCount(), 0);
    dialog.show();
    QTRY_VERIFY(printerPage(dialog)->printerTable()->rowCount() > 0);
    // The pages become available only now, after the window was laid out with every page tab
    // but the printer list's disabled (a disabled tab has no size): each available page's tab
    // must still be laid out to hold its text, or only the first page can be reached.
    QTRY_VERIFY(dialog.session()->optionSet());
    QTabBar* bar = dialog.tabWidget()->tabBar();
    QTRY_VERIFY(bar->isTabEnabled(1));
    QApplication::processEvents();
    const int textHeight = bar->fontMetrics().height();
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabEnabled(i)) continue;
      const QRect tab = bar->tabRect(i);
      QVERIFY2(tab.height() >= textHeight && tab.width() >= bar->fontMetrics().horizontalAdvance(bar->tabText(i)) / 2,
               qPrintable(QString("tab %1 \"%2\" is %3x%4").arg(i).arg(bar->tabText(i)).arg(tab.width()).arg(tab.height())));
    }
  }

  // The first fault: a user's existing CUPS defaults, and a stored Duplex, survive the
  // first selection on the shipped models.
  void firstSelectionKeepsWhatTheUserHad() {
    resetUser("ModelC4ps");
    QCOMPARE(runStatus("lpoptions", {"-p", "ModelC4ps", "-o", "MediaType=Labels", "-o", "Duplex=DuplexNoTumble"}), 0);
    {
      auto dialog = openPanel();
      selectPrinter(*dialog, "ModelC4ps");
      const QByteArray text = fileText(userDir() + "ModelC4ps.cfg");
      QVERIFY2(text.contains("MediaType=Labels\n"), text.constData());
      QVERIFY2(text.contains("Duplex=DuplexNoTumble\n"), text.constData());
      QCOMPARE(widget<NorButtonGroup>(*dialog, "butGroupDuplex")->checkedIndex(), 1);
      const QMap<QString, QString> defaults = cupsDefaults("ModelC4ps");
      QCOMPARE(defaults.value("Duplex"), QString("DuplexNoTumble"));
      QCOMPARE(defaults.value("MediaType"), QString("Labels"));
      QCOMPARE(defaults.value("ColorModel"), QString("CMYK"));
      QVERIFY(!defaults.contains("ImageableArea") && !defaults.contains("MediaSize"));
      // Files the filters trust: the directory 2750 with group lp (the filters run as lp), the
      // file 0640.
      struct stat st {};
      QCOMPARE(stat(QFile::encodeName(userDir()).constData(), &st), 0);
      QCOMPARE(st.st_mode & 07777, 02750u);
      const struct group* lp = getgrnam("lp");
      QVERIFY(lp);
      QCOMPARE(st.st_gid, lp->gr_gid);
      norvik::UserFileRead status;
      norvik::UserConfig::read((userDir() + "ModelC4ps.cfg").toStdString(), "nobody", &status);
      QCOMPARE(status, norvik::UserFileRead::Read);
    }
    // A stored file is read and never rewritten by selecting the printer.
    QVERIFY(QFile::remove(userDir() + "ModelC4ps.cfg"));
    QVERIFY(writeWholeFile(userDir() + "ModelC4ps.cfg", "Duplex=DuplexNoTumble\nColorModel=Gray\n"));
    runStatus("lpoptions", {"-x", "ModelC4ps"});
    auto dialog = openPanel();
    selectPrinter(*dialog, "ModelC4ps");
    QCOMPARE(fileText(userDir() + "ModelC4ps.cfg"), QByteArray("Duplex=DuplexNoTumble\nColorModel=Gray\n"));
    QCOMPARE(marked(*dialog, "Duplex"), QString("DuplexNoTumble"));
    QCOMPARE(widget<NorButtonGroup>(*dialog, "butGroupColorModelGeneral")->checkedIndex(), 1);
    QVERIFY(messages().isEmpty());
  }

  // Every list entry and button of the Basic page on every shipped model, in English and
  // German: each click is applied and must reach the configuration file and the user's CUPS
  // defaults by choice name; a job then carries the last choices to the filter.
  void basicPageOnTheShippedModels_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("model");
    for (const char* language : {"en", "de"})
      for (int m = 0; m < int(std::size(kModelQueues)); ++m)
        QTest::newRow(qPrintable(QString("%1 %2").arg(language, kModelQueues[m].queue))) << QString(language) << m;
  }

  void basicPageOnTheShippedModels() {
    QFETCH(QString, language);
    QFETCH(int, model);
    const Model& m = kModelQueues[model];
    QTranslator german;
    if (language == "de") {
      QVERIFY(german.load(":/strings/german"));
      qApp->installTranslator(&german);
    }
    resetUser(m.queue);
    auto dialog = openPanel();
    selectPrinter(*dialog, m.queue);
    auto* duplex = widget<NorButtonGroup>(*dialog, "butGroupDuplex");
    QCOMPARE(duplex->buttons()[1]->accessibleName(), QString(language == "de" ? "Lange Kante" : "Long edge"));
    QMap<QString, QString> chosen;
    auto applyAndCheck = [&](const char* keyword, const QString& name) {
      QCOMPARE(marked(*dialog, keyword), name);
      messages().clear();
      QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
      QCOMPARE(messages().size(), 1);
      QCOMPARE(messages()[0].text, QString(language == "de" ? "Einstellungen übernommen." : "Settings applied."));
      const QByteArray cfg = fileText(userDir() + m.queue + ".cfg");
      QVERIFY2(cfg.contains(QString("%1=%2\n").arg(keyword, name).toUtf8()), cfg.constData());
      QCOMPARE(cupsDefaults(m.queue).value(keyword), name);
      chosen.insert(keyword, name);
    };
    int clicks = 0;
    for (const char* keyword : {"PageSize", "MediaType", "InputSlot", "OutputBin"}) {
      auto* combo = widget<ComboBoxEx>(*dialog, QByteArray("cmbBx") + keyword);
      if (!dialog->session()->option(keyword)) {
        QVERIFY(!combo->isEnabled());
        QCOMPARE(combo->count(), 0);
        continue;
      }
      for (int i = 0; i < combo->count(); ++i) {
        if (!itemEnabled(combo, i)) continue;
        const QString name = combo->itemData(i).toString();
        combo->setCurrentIndex(i);
        QCOMPARE(combo->currentData().toString(), name);
        applyAndCheck(keyword, name);
        ++clicks;
      }
    }
    for (const char* keyword : {"Duplex", "ColorModel", "Coll"}) {
      const QString object = keyword == QString("Duplex") ? "butGroupDuplex"
                             : keyword == QString("ColorModel") ? "butGroupColorModelGeneral"
                                                                : "butGroupCol";
      auto* group = widget<NorButtonGroup>(*dialog, qPrintable(object));
      kOption* option = dialog->session()->option(keyword);
      if (!option) continue;
      if (!group->isEnabled()) {
        // A read-only group (one choice) still goes out by name.
        applyAndCheck(keyword, marked(*dialog, keyword));
        continue;
      }
      for (int i = 0; i < group->buttons().size(); ++i) {
        QPushButton* button = group->buttons()[i];
        if (!button->isEnabled()) continue;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(group->checkedIndex(), i);
        const QString name = marked(*dialog, keyword);
        QVERIFY2(group->choiceNames(i).contains(name), qPrintable(name));
        applyAndCheck(keyword, name);
        ++clicks;
      }
    }
    QVERIFY(clicks > 5);
    QVERIFY(chosen.contains("Duplex") && chosen.contains("ColorModel"));
    if (language == "de") qApp->removeTranslator(&german);

    // A job of this user, with the user's CUPS defaults as lp sends them.
    std::vector<std::pair<std::string, std::string>> options;
    const QMap<QString, QString> defaults = cupsDefaults(m.queue);
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
      if (dialog->session()->option(it.key()) && dialog->session()->option(it.key())->isPpdOption())
        options.emplace_back(it.key().toStdString(), it.value().toStdString());
    harness::PrintedJob job;
    try {
      job = harness::printFile(m.queue, harness::fixturePath("docs/sample-3page.ps"), options, "Panel job");
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    if (QString(m.path) == "ps") {
      for (auto it = chosen.begin(); it != chosen.end(); ++it) {
        const std::string feature = ("%%BeginFeature: *" + it.key() + " " + it.value()).toStdString();
        QVERIFY2(job.output.find(feature) != std::string::npos, feature.c_str());
      }
    } else {
      const QByteArray line = duplexLine(m.path, chosen.value("Duplex"));
      QVERIFY2(job.output.find(line.constData()) != std::string::npos, line.constData());
      const bool colour = chosen.value("ColorModel") == "CMYK" || chosen.value("ColorModel") == "RGB";
      const QByteArray mode = QByteArray("@PJL SET KCOLORMODE=") + (colour ? "COLOR" : "MONO") +
                              (QString(m.path) == "ras" ? "\r\n" : "\n");
      QVERIFY2(job.output.find(mode.constData()) != std::string::npos, mode.constData());
    }
  }

  // Two choices with the same text stay two choices.
  void choicesWithTheSameText() {
    QVERIFY(QDir().mkpath(userDir()));
    QVERIFY(chmod(QFile::encodeName(userDir()).constData(), 02750) == 0);
    QVERIFY(writeWholeFile(userDir() + "PanelTwins.cfg", "ColorModel=RGB\nMediaType=Recycled\n"));
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelTwins");
    auto* media = widget<ComboBoxEx>(*dialog, "cmbBxMediaType");
    QCOMPARE(itemNames(media), QStringList({"Plain", "Recycled"}));
    QCOMPARE(media->currentData().toString(), QString("Recycled"));
    QCOMPARE(media->currentText(), QString("Plain"));
    auto* colour = widget<NorButtonGroup>(*dialog, "butGroupColorModelGeneral");
    QCOMPARE(colour->checkedIndex(), 0);
    QCOMPARE(marked(*dialog, "ColorModel"), QString("RGB"));
    dialog->slotButtonApply();
    const QByteArray cfg = fileText(userDir() + "PanelTwins.cfg");
    QVERIFY2(cfg.contains("ColorModel=RGB\n") && cfg.contains("MediaType=Recycled\n"), cfg.constData());
    choose(media, "Plain");
    QTest::mouseClick(colour->buttons()[1], Qt::LeftButton);
    QCOMPARE(marked(*dialog, "ColorModel"), QString("Gray"));
    dialog->slotButtonApply();
    QCOMPARE(cupsDefaults("PanelTwins").value("MediaType"), QString("Plain"));
    QCOMPARE(cupsDefaults("PanelTwins").value("ColorModel"), QString("Gray"));
  }

  void basicPageFollowsThePpd() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    auto* size = widget<ComboBoxEx>(*dialog, "cmbBxPageSize");
    QCOMPARE(itemNames(size).join(","), QString("A4,Letter,A5,Statement,A3"));
    QVERIFY(!itemNames(widget<ComboBoxEx>(*dialog, "cmbBxMediaType")).contains("Custom"));
    QCOMPARE(widget<QLabel>(*dialog, "lblPageSize")->text(), QString("&Print size:"));
    QCOMPARE(widget<QLabel>(*dialog, "lblMediaType")->text(), QString("Media Type:"));
    QCOMPARE(widget<QLabel>(*dialog, "lblOutputBin")->text(), QString("D&estination:"));
    auto* color = widget<NorButtonGroup>(*dialog, "butGroupColorModelGeneral");
    QCOMPARE(color->checkedText(), QString("Full color"));
    QVERIFY(color->isEnabled());
    // The installed stapler and the missing feeder: A3 needs the feeder.
    QVERIFY(!itemEnabled(size, "A3"));
    QVERIFY(itemEnabled(size, "A5"));
    // Where neither polkit nor sudo can run the writer, the printer page shows the installable
    // options read-only, with the root warning.
    PrinterTab* printers = printerPage(*dialog);
    auto* feeder = widget<QCheckBox>(*dialog, "chkBxOption17");
    printers->setWriteMethod(OptionsWriter::Method::None);
    QVERIFY(!feeder->isEnabled());
    QVERIFY(printers->installedApplyButton()->isHidden());
    QCOMPARE(widget<ComboBoxEx>(*dialog, "cmbBxOption18")->currentData().toString(), QString("None"));
    QVERIFY(!printers->rootWarning()->isHidden());
    // With sudo they can be changed, after the user's own password; the button is offered once a
    // choice differs from the queue's.
    printers->setWriteMethod(OptionsWriter::Method::Sudo);
    QVERIFY(feeder->isEnabled());
    QVERIFY(!printers->passwordField()->isHidden());
    QVERIFY(printers->rootWarning()->text().contains("your own password"));
    QVERIFY(!printers->installedApplyButton()->isEnabled());
    feeder->click();
    QVERIFY(printers->installedApplyButton()->isEnabled());
    QCOMPARE(printers->installedChanges().size(), 1);
    QCOMPARE(printers->installedChanges().at(0).first, QString("Option17"));
    QCOMPARE(printers->installedChanges().at(0).second, QString("True"));
    feeder->click();
    QVERIFY(printers->installedChanges().isEmpty());
    printers->setWriteMethod(OptionsWriter::Method::Polkit);
    QVERIFY(printers->passwordField()->isHidden());
    printers->setWriteMethod(OptionsWriter::Method::None);

    // A printer with no output bin and a colour option offering Gray only: the previous
    // printer's bin is not left showing, and there is no root warning without installable options.
    selectPrinter(*dialog, "PanelMono");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog->findChild<QCheckBox*>("chkBxOption17"));
    QVERIFY(printerPage(*dialog)->rootWarning()->isHidden());
    auto* bin = widget<ComboBoxEx>(*dialog, "cmbBxOutputBin");
    QVERIFY(!bin->isEnabled());
    QCOMPARE(bin->count(), 0);
    QCOMPARE(widget<QLabel>(*dialog, "lblOutputBin")->text(), QString("D&estination:"));
    QCOMPARE(color->checkedText(), QString("Black & white"));
    QVERIFY(!color->isEnabled());
    QStringList keys;
    for (const auto& entry : dialog->collectAllSettings()) keys << entry.first;
    QVERIFY(!keys.contains("OutputBin"));
    QVERIFY(keys.contains("ColorModel"));
    QVERIFY(!keys.contains("Option17"));  // the printer page is never collected

    // A printer without any option: the Basic page is unavailable, nothing is collected.
    selectPrinter(*dialog, "PanelBare");
    QVERIFY(dialog->session()->optionSet());
    QVERIFY(!basicPage(*dialog)->isAvailable());
    QVERIFY(!dialog->tabWidget()->isTabEnabled(1));
    QVERIFY(dialog->collectAllSettings().isEmpty());
  }

  void constraintsForceBlockedValues() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    auto* media = widget<ComboBoxEx>(*dialog, "cmbBxMediaType");
    auto* bin = widget<ComboBoxEx>(*dialog, "cmbBxOutputBin");
    auto* slot = widget<ComboBoxEx>(*dialog, "cmbBxInputSlot");
    choose(bin, "Face");
    QCOMPARE(dialog->lastConstraintPasses(), 1);
    // Labels (stronger) block the face-up tray: the bin gives way and the check runs again.
    choose(media, "Labels");
    QCOMPARE(bin->currentData().toString(), QString("Top"));
    QVERIFY(!itemEnabled(bin, "Face"));
    QCOMPARE(dialog->lastConstraintPasses(), 2);
    QCOMPARE(marked(*dialog, "OutputBin"), QString("Top"));
    // Manual feed (stronger still) blocks labels in turn.
    choose(slot, "Manual");
    QCOMPARE(media->currentData().toString(), QString("Plain"));
    QVERIFY(!itemEnabled(media, "Labels"));
    QVERIFY(itemEnabled(bin, "Face"));
    // Without a storage device short-edge duplex is blocked (derived from collation).
    auto* duplex = widget<NorButtonGroup>(*dialog, "butGroupDuplex");
    QVERIFY(!duplex->buttons()[2]->isEnabled());
    QVERIFY(duplex->buttons()[1]->isEnabled());
    QTest::mouseClick(duplex->buttons()[1], Qt::LeftButton);
    QCOMPARE(marked(*dialog, "Duplex"), QString("DuplexNoTumble"));
    QVERIFY(dialog->applyAllowed() && dialog->applyButton()->isEnabled());
  }

  void checkStopsAfterElevenForcingPassesAndConflictsBlockApply() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    auto* probe = new ProbePage(dialog->session());
    dialog->addPage(probe);
    probe->enforceAlways = true;
    dialog->setConstraints();
    QCOMPARE(dialog->lastConstraintPasses(), 11);
    QCOMPARE(probe->enforcements, 11);
    probe->enforceAlways = false;
    dialog->setConstraints();
    QCOMPARE(dialog->lastConstraintPasses(), 1);
    // A page's own conflict disables OK and Apply and shows a marker beside the label; the
    // label's text is left alone.
    const QString label = widget<QLabel>(*dialog, "lblMediaType")->text();
    probe->conflicting = true;
    dialog->setConstraints();
    QVERIFY(!dialog->applyAllowed());
    QVERIFY(!dialog->applyButton()->isEnabled() && !dialog->okButton()->isEnabled());
    QVERIFY(!probe->markerFor("MediaType")->isHidden());
    QCOMPARE(widget<QLabel>(*dialog, "lblMediaType")->text(), label);
    probe->conflicting = false;
    dialog->setConstraints();
    QVERIFY(probe->markerFor("MediaType")->isHidden());
    QVERIFY(dialog->applyButton()->isEnabled() && dialog->okButton()->isEnabled());
  }

  // Two widgets bound to one keyword show one model value, whichever is clicked.
  void widgetsOfOneKeywordShowOneValue() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    auto* probe = new ProbePage(dialog->session());
    dialog->addPage(probe);
    selectPrinter(*dialog, "PanelMono");
    selectPrinter(*dialog, "PanelC500");
    auto* general = widget<NorButtonGroup>(*dialog, "butGroupColorModelGeneral");
    QCOMPARE(probe->colour->checkedIndex(), 0);
    QTest::mouseClick(general->buttons()[1], Qt::LeftButton);
    QCOMPARE(probe->colour->checkedIndex(), 1);
    QCOMPARE(marked(*dialog, "ColorModel"), QString("Gray"));
    QTest::mouseClick(probe->colour->buttons()[0], Qt::LeftButton);
    QCOMPARE(general->checkedIndex(), 0);
    QCOMPARE(marked(*dialog, "ColorModel"), QString("CMYK"));
  }

  // The framework on a page of every widget kind: slider naming, a switch whose True is
  // blocked, a section whose child takes its pair choice while the section is off.
  void everyWidgetKindBindsByName() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    kOptionSet* set = dialog->session()->optionSet();
    auto hue = std::make_unique<kOption>("CaHueMaster", "Hue", false);
    for (const char* n : {"0", "30", "-20"}) hue->addChoice(n, n);
    set->insert(std::move(hue));
    auto cast = std::make_unique<kOption>("Cast", "Strength", false);
    for (const char* n : {"0", "5.0", "-3.0"}) cast->addChoice(n, n);
    set->insert(std::move(cast));
    auto section = std::make_unique<kOption>("cProbe", "Probe section", false);
    for (const char* n : {"False", "True"}) section->addChoice(n, n);
    set->insert(std::move(section));
    auto* probe = new ProbePage(dialog->session());
    probe->collects = true;
    dialog->addPage(probe);
    dialog->printerChanged();
    const std::tuple<QSlider*, int, const char*, const char*> sliders[] = {
        {probe->strength, 0, "Cast", "0"}, {probe->strength, 5, "Cast", "5.0"},
        {probe->strength, -3, "Cast", "-3.0"}, {probe->hue, 3, "CaHueMaster", "30"}};
    for (const auto& [slider, value, keyword, name] : sliders) {
      slider->setValue(value);
      QCOMPARE(probe->widgetValue(keyword), QString(name));
      QCOMPARE(marked(*dialog, keyword), QString(name));
    }
    // Staple switch: its True blocked by booklet and simplex, so it is unchecked and disabled.
    probe->staple->setChecked(true);
    QCOMPARE(marked(*dialog, "cStpl"), QString("True"));
    set->markChoice("KCBooklet", "Left");
    set->markChoice("Duplex", "None");
    QVERIFY(probe->enforce());
    QVERIFY(!probe->staple->isChecked() && !probe->staple->isEnabled());
    QCOMPARE(marked(*dialog, "cStpl"), QString("False"));
    QVERIFY(!probe->enforce());
    // The section: on, its list marks what it shows; off, the pair choice is marked and
    // collected, and the pair choice is not offered in the list.
    QVERIFY(!itemNames(probe->media).contains("Plain"));
    probe->section->setEnabled(true);
    probe->section->setChecked(true);
    QVERIFY(probe->section->isChecked());
    choose(probe->media, "Transparency");
    QCOMPARE(marked(*dialog, "MediaType"), QString("Transparency"));
    probe->section->setChecked(false);
    QCOMPARE(marked(*dialog, "MediaType"), QString("Plain"));
    QCOMPARE(probe->collectSettings().value("MediaType"), QString("Plain"));
    QCOMPARE(probe->collectSettings().value("cProbe"), QString("False"));
    QVERIFY(!probe->media->isEnabled());
  }

  void applyIsBothOrNeither() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    const QByteArray before = fileText(userDir() + "PanelC500.cfg");
    QVERIFY(before.contains("PageSize=A4\n"));
    choose(widget<ComboBoxEx>(*dialog, "cmbBxPageSize"), "Letter");
    // lpoptions that exits non-zero: an error box only, and the file keeps its old content.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(kWork + "/failing-bin") + ":" + path);
    messages().clear();
    dialog->slotButtonApply();
    qputenv("PATH", path);
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].title, QString("Error"));
    QCOMPARE(messages()[0].text, QString("Error: Printer does not exist or lpoptions failed."));
    QCOMPARE(fileText(userDir() + "PanelC500.cfg"), before);
    QCOMPARE(cupsDefaults("PanelC500").value("PageSize"), QString("A4"));
    // With a working lpoptions both change.
    messages().clear();
    dialog->slotButtonApply();
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].text, QString("Settings applied."));
    QVERIFY(fileText(userDir() + "PanelC500.cfg").contains("PageSize=Letter\n"));
    QCOMPARE(cupsDefaults("PanelC500").value("PageSize"), QString("Letter"));
    // No printer selected.
    dialog->unselectPrinters();
    QVERIFY(!dialog->session()->optionSet());
    QVERIFY(!dialog->applyButton()->isEnabled());
    messages().clear();
    dialog->slotButtonApply();
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].text, QString("Select a printer."));
  }

  // A key the panel set before and no longer collects is removed from the CUPS defaults; a
  // value with blanks reaches lpoptions whole.
  void clearedKeysAreRemovedAndBlanksKept() {
    QVERIFY(QDir().mkpath(userDir()));
    QVERIFY(chmod(QFile::encodeName(userDir()).constData(), 02750) == 0);
    QVERIFY(writeWholeFile(userDir() + "PanelC500.cfg", "TestUnbound=None\nPageSize=A4\n"));
    QCOMPARE(runStatus("lpoptions", {"-p", "PanelC500", "-o", "TestUnbound=None"}), 0);
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    // No page binds TestUnbound: its stored choice is still the one the model holds.
    QCOMPARE(marked(*dialog, "TestUnbound"), QString("None"));
    dialog->slotButtonApply();
    QVERIFY(!cupsDefaults("PanelC500").contains("TestUnbound"));
    QVERIFY(!fileText(userDir() + "PanelC500.cfg").contains("TestUnbound"));
    const ApplyPlan plan = buildApplyPlan({{"MediaType", "Plain Paper"}}, {"MediaType"}, {});
    QString error;
    QVERIFY2(dialog->session()->services().runLpoptions(plan.lpoptionsArguments("PanelTwins"), &error),
             qPrintable(error));
    const QMap<QString, QString> defaults = cupsDefaults("PanelTwins");
    QCOMPARE(defaults.value("MediaType"), QString("Plain Paper"));
    QVERIFY(!defaults.contains("Paper"));
  }

  void queuesComingAndGoing() {
    QCOMPARE(runStatus("lpadmin", {"-p", "PanelGone", "-E", "-v", "file:///dev/null", "-P",
                                   kFixtures + "/panel-c500-ps.ppd"}), 0);
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelGone");
    QCOMPARE(runStatus("lpadmin", {"-x", "PanelGone"}), 0);
    messages().clear();
    // A click asks nothing of the scheduler; the periodic check (or Refresh) notices.
    choose(widget<ComboBoxEx>(*dialog, "cmbBxPageSize"), "Letter");
    QVERIFY(messages().isEmpty());
    QTest::mouseClick(printerPage(*dialog)->refreshButton(), Qt::LeftButton);
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].text, QString("It looks like your installed printers have changed.\nReloading list now."));
    QVERIFY(!dialog->session()->optionSet());
    QVERIFY(rowOf(printerPage(*dialog)->printerTable(), "PanelGone") < 0);
    QVERIFY(!dialog->applyButton()->isEnabled());
    // A queue added while the window is open appears by itself; the selection and its edits stay.
    selectPrinter(*dialog, "PanelC500");
    choose(widget<ComboBoxEx>(*dialog, "cmbBxPageSize"), "A5");
    kOptionSet* before = dialog->session()->optionSet();
    dialog->setPollInterval(100);
    QCOMPARE(runStatus("lpadmin", {"-p", "PanelNew", "-E", "-v", "file:///dev/null", "-P",
                                   kFixtures + "/panel-c500-ps.ppd"}), 0);
    messages().clear();
    QTRY_VERIFY(rowOf(printerPage(*dialog)->printerTable(), "PanelNew") >= 0);
    QVERIFY(messages().isEmpty());
    QCOMPARE(dialog->session()->printer(), QString("PanelC500"));
    QCOMPARE(dialog->session()->optionSet(), before);
    QCOMPARE(widget<ComboBoxEx>(*dialog, "cmbBxPageSize")->currentData().toString(), QString("A5"));
    dialog->setPollInterval(0);
    runStatus("lpadmin", {"-x", "PanelNew"});
  }

  // A scheduler that stops and comes back: the panel says so, keeps the list, the selection
  // and the edits, and carries on when it answers again.
  void schedulerThatStopsAndComesBack() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    choose(widget<ComboBoxEx>(*dialog, "cmbBxPageSize"), "A5");
    const int rows = printerPage(*dialog)->printerTable()->rowCount();
    const QByteArray server = cupsServer();
    cupsSetServer(QByteArray(kWork.toUtf8() + "/no-scheduler.sock").constData());
    QTest::mouseClick(printerPage(*dialog)->refreshButton(), Qt::LeftButton);
    cupsSetServer(server.constData());
    QCOMPARE(printerPage(*dialog)->serviceStatus()->text(), QString("Print service unreachable"));
    QCOMPARE(printerPage(*dialog)->printerTable()->rowCount(), rows);
    QCOMPARE(dialog->session()->printer(), QString("PanelC500"));
    QVERIFY(messages().isEmpty());
    QTest::mouseClick(printerPage(*dialog)->refreshButton(), Qt::LeftButton);
    QVERIFY(printerPage(*dialog)->serviceStatus()->text().isEmpty());
    QCOMPARE(widget<ComboBoxEx>(*dialog, "cmbBxPageSize")->currentData().toString(), QString("A5"));
    messages().clear();
    dialog->slotButtonApply();
    QCOMPARE(messages().size(), 1);
    QCOMPARE(cupsDefaults("PanelC500").value("PageSize"), QString("A5"));
  }

  void schedulerTrafficOfAClick() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    auto* media = widget<ComboBoxEx>(*dialog, "cmbBxMediaType");
    int before = schedulerRequests();
    choose(media, "Labels");
    QTest::mouseClick(widget<NorButtonGroup>(*dialog, "butGroupDuplex")->buttons()[0], Qt::LeftButton);
    QCOMPARE(schedulerRequests() - before, 0);
    // Selecting the selected printer's row again (another column) changes nothing either.
    QTableWidget* table = printerPage(*dialog)->printerTable();
    kOptionSet* set = dialog->session()->optionSet();
    before = schedulerRequests();
    table->setCurrentCell(table->currentRow(), 2);
    QCOMPARE(dialog->session()->optionSet(), set);
    QCOMPARE(schedulerRequests() - before, 0);
    // A printer's PPD is fetched once: going back to a printer seen before fetches nothing.
    const QString log = QString::fromStdString(harness::cupsStateDir()) + "/log/access_log";
    const int fetched = fileText(log).count("/printers/PanelC500.ppd");
    QVERIFY(fetched > 0);
    selectPrinter(*dialog, "PanelMono");
    selectPrinter(*dialog, "PanelC500");
    QCOMPARE(fileText(log).count("/printers/PanelC500.ppd"), fetched);
  }

  void storedValuesAndBadInput() {
    QVERIFY(QDir().mkpath(userDir()));
    chmod(QFile::encodeName(userDir()).constData(), 02750);
    QVERIFY(writeWholeFile(userDir() + "PanelC500.cfg",
                           QByteArray("garbage line\n\x00\x01\xff binary\nNoSuchOption=1\nPageSize=Letter\n"
                                      "MediaType=NotAChoice\n=\n===PageSize=A3\n",
                                      86)));
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    QCOMPARE(widget<ComboBoxEx>(*dialog, "cmbBxPageSize")->currentData().toString(), QString("Letter"));
    QCOMPARE(widget<ComboBoxEx>(*dialog, "cmbBxMediaType")->currentData().toString(), QString("Plain"));
    QVERIFY(fileText(userDir() + "PanelC500.cfg").startsWith("garbage line\n"));
  }

  // Files another account planted: a FIFO named after a printer inside a directory of the
  // user's name that it created. One clear message, no hang, nothing read or written.
  void plantedDirectoryAndFifo() {
    const QString planted = kDataRoot + "/" + kForeignUser + "/PanelC500.cfg";
    struct stat st {};
    QVERIFY(lstat(QFile::encodeName(planted).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    QElapsedTimer timer;
    timer.start();
    auto dialog = openPanel(kForeignUser);
    QCOMPARE(messages().size(), 1);
    QVERIFY2(messages()[0].text.contains("is not yours"), qPrintable(messages()[0].text));
    selectPrinter(*dialog, "PanelC500");
    QVERIFY(dialog->session()->optionSet());
    QVERIFY(!dialog->session()->configExists());
    QVERIFY(timer.elapsed() < 20000);
    QCOMPARE(messages().size(), 1);  // the first selection writes nothing and says nothing more
    dialog->slotButtonApply();
    // Apply asks the privileged helper to move the directory aside; without polkit here it
    // cannot, and nothing is written.
    QCOMPARE(messages().size(), 2);
    QVERIFY2(messages()[1].text.contains("cannot be made yours"), qPrintable(messages()[1].text));
    QVERIFY(lstat(QFile::encodeName(planted).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    QVERIFY(!cupsDefaults("PanelC500").contains("PageSize"));
    // A FIFO in the user's own directory is not read either.
    QVERIFY(QDir().mkpath(userDir()));
    chmod(QFile::encodeName(userDir()).constData(), 02750);
    QCOMPARE(mkfifo(QFile::encodeName(userDir() + "PanelMono.cfg").constData(), 0600), 0);
    auto own = openPanel();
    selectPrinter(*own, "PanelMono");
    QVERIFY(own->session()->optionSet());
  }

  void keyboardAndScreenReaders() {
    auto dialog = openPanel();
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTableWidget* table = printerPage(*dialog)->printerTable();
    table->setFocus();
    table->setCurrentCell(0, 0);
    // The arrow keys change the printer; Tab leaves the table.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(dialog->session()->printer(), table->item(1, 0)->text());
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != table);
    // OK, Apply and Cancel are reached with Tab from the table.
    QSet<QAbstractButton*> reached;
    for (int i = 0; i < 60; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) reached.insert(b);
    }
    for (QAbstractButton* b : dialog->buttonBox()->buttons()) QVERIFY2(reached.contains(b), qPrintable(b->text()));
    // Return in a field neither applies nor closes.
    dialog->tabWidget()->setCurrentIndex(1);
    auto* size = widget<ComboBoxEx>(*dialog, "cmbBxPageSize");
    size->setFocus();
    messages().clear();
    QTest::keyClick(size, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QVERIFY(messages().isEmpty());
    // Labels lead to their fields; accessible names are texts people read.
    QCOMPARE(widget<QLabel>(*dialog, "lblPageSize")->buddy(), static_cast<QWidget*>(size));
    QCOMPARE(size->accessibleName(), QString("Print size"));
    QCOMPARE(widget<NorButtonGroup>(*dialog, "butGroupDuplex")->buttons()[1]->accessibleName(), QString("Long edge"));
    QCOMPARE(dialog->logoButton()->accessibleName(), QString("About Norvik Print Panel"));
    QCOMPARE(table->accessibleName(), QString("Printers"));
    const auto all = dialog->findChildren<QWidget*>();
    for (QWidget* w : all) {
      const QString name = w->accessibleName();
      QVERIFY2(!name.startsWith("cmbBx") && !name.startsWith("butGroup") && !name.startsWith("lbl") &&
                   !name.startsWith("tbl") && !name.startsWith("chkBx"),
               qPrintable(name));
    }
  }

  void fitsSmallScreens() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PanelC500");
    // Every page scrolls, so the window may be as small as a 1366x768 screen (or 2560x1440 at
    // scale 2) leaves it, with the buttons still on screen.
    QVERIFY(dialog->minimumSize().height() <= 720 - 60);
    dialog->resize(dialog->minimumSize());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    for (QAbstractButton* b : dialog->buttonBox()->buttons()) {
      const QRect r(b->mapTo(dialog.get(), QPoint(0, 0)), b->size());
      QVERIFY2(dialog->rect().contains(r), qPrintable(b->text()));
    }
    QVERIFY(qobject_cast<QScrollArea*>(dialog->tabWidget()->widget(1)));
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
  }

  void languageIsChosenFromTheLocale() {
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
    // Qt's own catalogue translates the standard buttons.
    QTranslator qt;
    QVERIFY(qt.load("qtbase_de", QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
    QTranslator german;
    QVERIFY(german.load(":/strings/german"));
    qApp->installTranslator(&german);
    qApp->installTranslator(&qt);
    {
      auto dialog = openPanel();
      selectPrinter(*dialog, "PanelC500");
      QCOMPARE(widget<QLabel>(*dialog, "lblPageSize")->text(), QString::fromUtf8("&Druckformat:"));
      QCOMPARE(dialog->tabWidget()->tabText(1), QString("Allgemein"));
      QCOMPARE(dialog->buttonBox()->button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Abbrechen"));
    }
    qApp->removeTranslator(&qt);
    qApp->removeTranslator(&german);
  }
};

// Screenshots of every page of the window (run with "--screenshots DIR", on any platform and
// scale factor; the Xvfb test runs it at scale 2 and in German).
int takeScreenshots(const QString& directory, const QString& suffix) {
  // The shipped colour PostScript model with its finisher, punch and folding units installed,
  // so every page shows its rows in use.
  if (runStatus("lpadmin", {"-p", "PanelShot", "-E", "-v", "file:///dev/null", "-P", kModels + "/nvc4ps.ppd", "-o",
                            "Option17=DF200", "-o", "Option19=True", "-o", "Option25=True", "-o", "Option27=True"}) != 0) {
    fprintf(stderr, "cannot add the queue PanelShot\n");
    return 1;
  }
  auto dialog = openPanel(QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
  QTableWidget* table = printerPage(*dialog)->printerTable();
  const int row = rowOf(table, "PanelShot");
  if (row < 0) {
    fprintf(stderr, "PanelShot not listed\n");
    return 1;
  }
  table->setCurrentCell(row, 0);
  dialog->show();
  if (!QTest::qWaitForWindowExposed(dialog.get())) return 1;
  QDir().mkpath(directory);
  for (int i = 0; i < dialog->tabWidget()->count(); ++i) {
    if (!dialog->tabWidget()->isTabEnabled(i)) continue;
    dialog->tabWidget()->setCurrentIndex(i);
    QTest::qWait(50);
    const QString file = QString("%1/panel-window-%2%3.png").arg(directory).arg(i).arg(suffix);
    const QImage image = dialog->grab().toImage();
    if (image.isNull() || !image.save(file)) return 1;
    printf("%s %dx%d\n", qPrintable(file), image.width(), image.height());
  }
  // The About window as the logo button opens it.
  AboutDialog about(dialog.get());
  about.show();
  if (!QTest::qWaitForWindowExposed(&about)) return 1;
  const QString file = QString("%1/panel-about%2.png").arg(directory).arg(suffix);
  const QImage image = about.grab().toImage();
  if (image.isNull() || !image.save(file)) return 1;
  printf("%s %dx%d\n", qPrintable(file), image.width(), image.height());
  return 0;
}

// The queues of the window test: fixtures for particular cases and the shipped models.
std::vector<QueueSpec> windowQueues() {
  std::vector<QueueSpec> queues = {
      {"PanelC500", std::string(PANEL_FIXTURES) + "/panel-c500-ps.ppd", {}},
      {"PanelMono", std::string(PANEL_FIXTURES) + "/panel-mono.ppd", {}},
      {"PanelBare", std::string(PANEL_FIXTURES) + "/panel-bare.ppd", {}},
      {"PanelTwins", std::string(PANEL_FIXTURES) + "/panel-twins.ppd", {}},
      {"PanelForeign", std::string(PANEL_FIXTURES) + "/panel-foreign.ppd", {}},
      {"PanelNoId", std::string(PANEL_FIXTURES) + "/panel-no-deviceid.ppd", {}},
      {"Print,Room", std::string(PANEL_FIXTURES) + "/panel-c500-ps.ppd", {}},
  };
  for (const Model& m : kModelQueues) queues.push_back({m.queue, std::string(PANEL_MODELS) + "/" + m.ppd, {}});
  return queues;
}

// Prepares the user's home, a stand-in lpoptions that fails and the other account's planted
// directory, then becomes nobody for the rest of the run. With "--screenshots DIR" (run as an
// unprivileged user, for example on Xvfb) it only saves a picture of every page.
int main(int argc, char** argv) {
  QString screenshots;
  QString suffix;
  for (int i = 1; i + 1 < argc; ++i) {
    if (QByteArray(argv[i]) == "--screenshots") screenshots = QString::fromLocal8Bit(argv[i + 1]);
    if (QByteArray(argv[i]) == "--suffix") suffix = QString::fromLocal8Bit(argv[i + 1]);
  }
  if (!screenshots.isEmpty()) {
    qputenv("NORPANEL_FIRST_START_ANSWER", "Cancel");  // the first-start question never waits
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    const QByteArray locale = qgetenv("PANEL_TEST_LOCALE");
    startPanelApplication(app, locale.isEmpty() ? QString("en_US") : QString::fromLatin1(locale));
    setPanelMessageHandler([](QMessageBox::Icon, const QString& title, const QString& text) {
      fprintf(stderr, "message: %s: %s\n", qPrintable(title), qPrintable(text));
    });
    return takeScreenshots(screenshots, suffix);
  }
  if (!addQueuesAsRoot(PANEL_TEST_WORK, windowQueues())) return 1;
  {
    auto raw = harness::runProgram({"lpadmin", "-p", "PanelRaw", "-E", "-v", "file:///dev/null"});
    if (raw.status != 0) {
      fprintf(stderr, "lpadmin PanelRaw: %s\n", raw.err.c_str());
      return 1;
    }
    QDir().mkpath(PANEL_TEST_WORK "/failing-bin");
    harness::writeFile(PANEL_TEST_WORK "/failing-bin/lpoptions", "#!/bin/sh\necho 'lpoptions: refused' >&2\nexit 3\n",
                       0755);
    // Another account's directory of the user's name, with a FIFO named after a printer.
    const QByteArray foreign = NORVIK_DATA_ROOT "/panel-foreign-owner";
    QDir(foreign).removeRecursively();
    QDir().mkpath(foreign);
    chmod(foreign.constData(), 0755);
    if (mkfifo(foreign + "/PanelC500.cfg", 0644) != 0 || chown(foreign + "/PanelC500.cfg", 1, 1) != 0 ||
        chown(foreign.constData(), 1, 1) != 0) {
      fprintf(stderr, "cannot plant %s\n", foreign.constData());
      return 1;
    }
  }
  // nobody's own directory is made as the privileged helper makes it: the data root is root's,
  // so the panel running as nobody cannot make it.
  if (!becomeNobody(PANEL_TEST_WORK, NORVIK_DATA_ROOT)) return 1;
  QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
  QApplication app(argc, argv);
  startTestApplication(app);
  PanelWindowTest window;
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return QTest::qExec(&window, args);
}

#include "panel_window_test.moc"
