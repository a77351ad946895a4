// The Finishing, Layout, Imaging, Publishing and Watermark pages, driven through their widgets
// on the offscreen platform as the user nobody: what a user sets reaches the configuration
// file and the user's CUPS defaults, and the next job of that user through the private
// scheduler carries it to the device stream on each filter path the key applies to (and the
// line is gone again once the setting is off). PostScript jobs are rendered with Ghostscript.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <regex>

#include "AdjustmentDialog.h"
#include "ComboBoxEx.h"
#include "ImagingTab.h"
#include "MonoDialog.h"
#include "NorButtonGroup.h"
#include "NorCheckBoxButton.h"
#include "NorTabWidget.h"
#include "WatermarkTab.h"
#include "harness.h"
#include "rendered.h"
#include "window_support.h"

using namespace window_test;

namespace {

// Work directory taken from the build definition. The rewritten sheets PPD and the screenshots are
// written below it, and main passes it both to the queue setup and to the switch to nobody.
const std::string kWork = PANEL_PAGES_WORK;
// Model directory taken from the build definition. Each queue's PPD, and the model that sheetsPpd
// rewrites, are read from here.
const std::string kModels = PANEL_MODELS;

// Queues of the shipped models with the finisher, punch unit, folding unit, job separator and
// storage device installed (the models constrain finishing to the installed hardware).
struct Queue {
  // Queue name as CUPS knows it. The tests also use it as the base of the user's configuration
  // file, userDir() + name + ".cfg".
  const char* name;
  // PPD file name relative to kModels.
  const char* ppd;
  const char* path;  // ps, ras or pdf
};
// Three queues share one model on the PostScript, raster and PDF filter paths, so a single setting
// can be checked on each path. PagesM3ps is the queue the monochrome brightness test uses. main
// registers every entry with kInstalled, and init clears each one's saved user defaults.
const Queue kQueues[] = {
    {"PagesC4ps", "nvc4ps.ppd", "ps"},   {"PagesC4ras", "nvc4ras.ppd", "ras"}, {"PagesC4pdf", "nvc4pdf.ppd", "pdf"},
    {"PagesM3ps", "nvm3ps.ppd", "ps"},
};
// Installable-option settings passed unchanged to addQueuesAsRoot for every queue, the sheets
// queue included. Without them the finishing switches below would start disabled.
const std::vector<std::string> kInstalled = {"Option17=DF200", "Option19=True", "Option25=True", "Option27=True",
                                             "Option18=HardDisk"};

// A PostScript queue whose cover, insert and backing media draw a grey square in the lower
// left corner of every side printed on them (0.25, 0.5, 0.75), so a rendered side tells its
// medium.
const char* kSheetsQueue = "PagesSheets";

// Builds the sheets model from the nvc4ps PPD. It rewrites the code of every cover, insert and
// backing medium choice, writes the result to kWork/pages-sheets.ppd and returns that path. kWork
// must already exist, which is why main creates it before calling this.
std::string sheetsPpd() {
  std::string ppd = harness::readFile(kModels + "/nvc4ps.ppd");
  const struct {
    const char* keyword;
    const char* grey;
  } media[] = {{"CvrM", "0.25"}, {"Pmed", "0.5"}, {"Tmed", "0.75"}};
  // Each keyword gets its own grey, so the three media stay distinguishable from one another and
  // from plain sides, which carry no square.
  for (const auto& m : media) {
    // Matches a choice line such as `*CvrM Plain/Plain: "..."` and captures everything before the
    // quoted code as $1. The None choice is skipped, so "no medium" adds no square. Only choice
    // names made of letters match. Because [^"]* also matches newlines, quoted code that spans
    // several lines is replaced whole.
    std::regex choice("(\\*" + std::string(m.keyword) + " (?!None)[A-Za-z]+/[^:]*: )\"[^\"]*\"");
    // The replacement keeps the keyword, choice and translation and swaps in a BeginPage
    // procedure. That procedure pops the page count PostScript passes it, then fills a 20-point
    // square at 35,35 in the medium's grey inside gsave/grestore, so the document's own graphics
    // state is untouched.
    ppd = std::regex_replace(ppd, choice,
                             std::string("$1\"<</BeginPage {pop gsave ") + m.grey +
                                 " setgray 35 35 20 20 rectfill grestore}>> setpagedevice\"");
  }
  const std::string path = kWork + "/pages-sheets.ppd";
  harness::writeFile(path, ppd);
  return path;
}

// Apply through the button: one message, "Settings applied."
bool applyOk(NorDialog& dialog) {
  // Cleared first so the count afterwards holds only what this Apply produced.
  messages().clear();
  // A disabled button fails the check at once instead of sending a click the button would ignore.
  if (!dialog.applyButton()->isEnabled()) return false;
  QTest::mouseClick(dialog.applyButton(), Qt::LeftButton);
  // Exactly one message, and it must be the success text. A warning shown alongside it, or a
  // second message, makes Apply count as failed.
  return messages().size() == 1 && messages()[0].text == "Settings applied.";
}

// A job of this user with the user's CUPS defaults as lp sends them.
harness::PrintedJob printAsUser(NorDialog& dialog, const QString& queue, const char* document) {
  // Collects the job options from the user's saved defaults for this queue.
  std::vector<std::pair<std::string, std::string>> options;
  // An empty map yields a job with no options, so the job then prints with the model defaults.
  const QMap<QString, QString> defaults = cupsDefaults(queue);
  // Keys the session does not know, or knows only as non-PPD options, are dropped. Only PPD
  // choices travel with the job, as they would with lp.
  for (auto it = defaults.begin(); it != defaults.end(); ++it)
    if (dialog.session()->option(it.key()) && dialog.session()->option(it.key())->isPpdOption())
      options.emplace_back(it.key().toStdString(), it.value().toStdString());
  // The document is resolved through fixturePath. Every job gets the same title, "Pages job".
  return harness::printFile(queue.toStdString(), harness::fixturePath(document), options, "Pages job");
}

// A click on a check box or radio button where its mark is (a click beside the text of a
// wide box would miss it, as it misses for a user).
void tick(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// A section switches like a user does it: a click on its icon.
void clickSection(NorDialog& dialog, const char* name) {
  // Clicks the section's icon button rather than the check box itself, so the switch toggles
  // through the same handler a user triggers.
  QTest::mouseClick(widget<NorCheckBoxButton>(dialog, name)->iconButton(), Qt::LeftButton);
}

// Linear search over the tab titles, returning -1 when no tab has the title. Callers require an
// index above 0, so a title found at index 0 fails those checks too.
int tabIndex(NorDialog& dialog, const QString& title) {
  for (int i = 0; i < dialog.tabList().size(); ++i)
    if (dialog.tabList()[i]->title() == title) return i;
  return -1;
}

// The rendered pages of a PostScript job.
std::vector<harness::Side> rendered(const harness::PrintedJob& job) {
  std::string problem;
  // The PostScript part of the device stream is extracted and rendered. A rendering problem is
  // only logged, so the result can be empty; callers check the sides themselves.
  auto sides = harness::renderPostScript(harness::postscriptOf(job.output), &problem);
  if (!problem.empty()) qWarning("%s", problem.c_str());
  return sides;
}

}  // namespace

// Qt Test runs every private slot as a test function. A slot with a matching _data slot runs once
// per row, and init runs before each function and before each row.
class PanelPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    messages().clear();
    // Removes the user's stored panel files, so no .cfg from an earlier row is loaded by the next
    // panel.
    QDir(userDir()).removeRecursively();
    // `lpoptions -x` deletes the user's saved defaults for each queue. Every row therefore starts
    // from the model's defaults, with every finishing switch off.
    for (const Queue& q : kQueues) runStatus("lpoptions", {"-x", q.name});
    runStatus("lpoptions", {"-x", kSheetsQueue});
  }

  // Each finishing switch with one of its choices: the choice by name in the file and the CUPS
  // defaults, the device line on every path; switched off, the off choice by name and no line.
  void finishingSwitches_data() {
    // Queue the row prints to.
    QTest::addColumn<QString>("queue");
    // Object name of the switch whose icon is clicked.
    QTest::addColumn<QString>("section");
    // Object name of the choice list inside that section.
    QTest::addColumn<QString>("list");
    // Choice picked from the list by its name.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("expected");  // keyword=choice in the defaults while on
    QTest::addColumn<QStringList>("lines");     // device lines while on, gone when off
    const struct {
      const char* tag;
      const char* queue;
      const char* section;
      const char* list;
      const char* choice;
      QStringList expected;
      QStringList lines;
    } rows[] = {
        {"staple ps", "PagesC4ps", "chkButStpl", "cmbBxStpl", "Rear", {"Stpl=Rear"}, {"%%BeginFeature: *Stpl Rear"}},
        {"staple raster", "PagesC4ras", "chkButStpl", "cmbBxStpl", "Front", {"Stpl=Front"}, {"!R!STPL1;EXIT;"}},
        {"staple pdf", "PagesC4pdf", "chkButStpl", "cmbBxStpl", "Center", {"Stpl=Center"},
         {"@PJL SET FINISH=STAPLE\n@PJL SET STAPLEOPTION=TWO\n"}},
        {"punch ps", "PagesC4ps", "chkButPnch", "cmbBxPnch", "4Hole", {"Pnch=4Hole"}, {"%%BeginFeature: *Pnch 4Hole"}},
        {"punch raster", "PagesC4ras", "chkButPnch", "cmbBxPnch", "2Hole", {"Pnch=2Hole"}, {"!R!PNCH2;EXIT;"}},
        {"punch pdf", "PagesC4pdf", "chkButPnch", "cmbBxPnch", "3HolePDF", {"Pnch=3HolePDF"},
         {"@PJL SET FINISH=KPUNCH\n@PJL SET KPUNCHOPTION=MAIN\n"}},
        {"bi-fold ps", "PagesC4ps", "chkButBiFld", "cmbBxFldA", "FLD2", {"FldA=Bifold", "BFpS=FLD2"},
         {"%%BeginFeature: *FldA Bifold", "%%BeginFeature: *BFpS FLD2"}},
        {"bi-fold raster", "PagesC4ras", "chkButBiFld", "cmbBxFldA", "FLD3", {"FldA=Bifold", "BFpS=FLD3"},
         {"!R!BLFD0;EXIT;", "!R!SBLC3;EXIT;"}},
        {"bi-fold pdf", "PagesC4pdf", "chkButBiFld", "cmbBxFldA", "FLD2", {"FldA=Bifold", "BFpS=FLD2"},
         {"@PJL SET KBOOKLETFOLD=TWO\n@PJL SET KBOOKLETCOUNT=2\n"}},
        {"tri-fold raster", "PagesC4ras", "chkButTriFld", "cmbBxFldC", "LEFTR", {"FldA=Trifold", "FldC=LEFTR"},
         {"!R!BLFD1;EXIT;", "!R!BLLR R;EXIT;"}},
        {"tri-fold pdf", "PagesC4pdf", "chkButTriFld", "cmbBxFldC", "RIGHTL", {"FldA=Trifold", "FldC=RIGHTL"},
         {"@PJL SET KBOOKLETFOLD=THREE-SCROLL\n", "@PJL SET KBOOKLETRIGHTANDLEFT=LEFTUP\n"}},
    };
    // Each row becomes one run of finishingSwitches under its tag.
    for (const auto& r : rows)
      QTest::newRow(r.tag) << r.queue << r.section << r.list << r.choice << r.expected << r.lines;
  }

  // Switches a section on, picks a choice, applies and prints, then switches it off, applies and
  // prints again. The file, the CUPS defaults and the device stream are checked at each stage.
  void finishingSwitches() {
    QFETCH(QString, queue);
    QFETCH(QString, section);
    QFETCH(QString, list);
    QFETCH(QString, choice);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, lines);
    auto dialog = openPanel();
    selectPrinter(*dialog, queue);
    auto* sw = widget<NorCheckBoxButton>(*dialog, qPrintable(section));
    // Depends on kInstalled: without the installed hardware the model keeps the switch disabled.
    QVERIFY2(sw->isEnabled(), "the installed finisher lets the switch on");
    // Off at the start, because init removed every stored choice.
    QVERIFY(!sw->isChecked());
    clickSection(*dialog, qPrintable(section));
    QVERIFY(sw->isChecked());
    auto* combo = widget<ComboBoxEx>(*dialog, qPrintable(list));
    QVERIFY(combo->isEnabled());
    choose(combo, choice);
    QVERIFY(applyOk(*dialog));
    // Each entry is searched with its trailing newline, so "Stpl=Rear" cannot match the prefix of
    // a longer line.
    const QByteArray cfg = fileText(userDir() + queue + ".cfg");
    const QMap<QString, QString> defaults = cupsDefaults(queue);
    for (const QString& e : expected) {
      // Splits at the first '='. For example, "BFpS=FLD2" gives key BFpS and value FLD2; the value
      // keeps any further '='.
      const QString key = e.section('=', 0, 0), value = e.section('=', 1);
      QVERIFY2(cfg.contains((e + "\n").toUtf8()), cfg.constData());
      QCOMPARE(defaults.value(key), value);
    }
    auto job = printAsUser(*dialog, queue, "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    // A plain substring search over the raw device stream. Multi-line PJL entries must therefore
    // appear with their line breaks exactly as listed.
    for (const QString& line : lines) QVERIFY2(job.output.find(line.toStdString()) != std::string::npos, qPrintable(line));

    // Off again: the off choices by name, and no line.
    clickSection(*dialog, qPrintable(section));
    QVERIFY(!sw->isChecked());
    QVERIFY(applyOk(*dialog));
    const QMap<QString, QString> off = cupsDefaults(queue);
    // All four keys are checked whichever switch the row used. A key missing from the defaults
    // yields an empty string and fails, so the off choice must be stored by name, not left out.
    QCOMPARE(off.value("FldA"), QString("None"));
    QCOMPARE(off.value("FldC"), QString("Off"));
    QCOMPARE(off.value("Stpl"), QString("None"));
    QCOMPARE(off.value("Pnch"), QString("None"));
    job = printAsUser(*dialog, queue, "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    // Every line that was present while on must now be absent.
    for (const QString& line : lines) QVERIFY2(job.output.find(line.toStdString()) == std::string::npos, qPrintable(line));
  }

  // A stored staple, punch or fold choice of any name but the off one loads with its switch
  // on and survives the next Apply.
  void finishingSwitchesFollowTheStoredChoice_data() {
    QTest::addColumn<QString>("queue");
    // Lines written verbatim as the user's .cfg before the panel opens.
    QTest::addColumn<QByteArray>("stored");
    // The switches expected to load checked; every other switch must load unchecked.
    QTest::addColumn<QStringList>("on");
    QTest::newRow("raster") << "PagesC4ras" << QByteArray("Stpl=Rear\nPnch=3Hole\nFldA=Trifold\nFldC=LEFTR\n")
                            << QStringList{"chkButStpl", "chkButPnch", "chkButTriFld"};
    QTest::newRow("ps") << "PagesC4ps" << QByteArray("Stpl=Center\nPnch=2HoleEUR\nFldA=Bifold\nBFpS=FLD4\n")
                        << QStringList{"chkButStpl", "chkButPnch", "chkButBiFld"};
    QTest::newRow("pdf") << "PagesC4pdf" << QByteArray("Stpl=Rear\nPnch=2HolePDFEUR\n")
                         << QStringList{"chkButStpl", "chkButPnch"};
    // A second PDF row, so a stored Front staple also loads with the switch on.
    QTest::newRow("pdf front") << "PagesC4pdf" << QByteArray("Stpl=Front\n") << QStringList{"chkButStpl"};
  }

  void finishingSwitchesFollowTheStoredChoice() {
    QFETCH(QString, queue);
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, on);
    // Written before openPanel so the panel reads it when the printer is selected.
    QVERIFY(writeWholeFile(userDir() + queue + ".cfg", stored));
    auto dialog = openPanel();
    selectPrinter(*dialog, queue);
    // All four switches are compared in every row, so an unexpected checked switch fails just like
    // a missing one.
    for (const char* name : {"chkButStpl", "chkButPnch", "chkButTriFld", "chkButBiFld"})
      QVERIFY2(widget<NorCheckBoxButton>(*dialog, name)->isChecked() == on.contains(name), name);
    QVERIFY(applyOk(*dialog));
    const QByteArray cfg = fileText(userDir() + queue + ".cfg");
    // split leaves an empty piece after the final newline; it is skipped.
    for (const QByteArray& line : stored.split('\n'))
      if (!line.isEmpty()) QVERIFY2(cfg.contains(line + "\n"), cfg.constData());
    // A row that stores no tri-fold still has to get the off choice FldC=Off written out by Apply.
    if (!on.contains("chkButTriFld")) QVERIFY2(cfg.contains("FldC=Off\n"), cfg.constData());
  }

  // Both fold switches on is a conflict: Apply waits until one is off.
  void bothFoldsRefuseApply() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PagesC4ras");
    clickSection(*dialog, "chkButTriFld");
    // Once tri-fold is on, the model may disable bi-fold. Then the conflict cannot arise and only
    // the reset below is checked.
    if (widget<NorCheckBoxButton>(*dialog, "chkButBiFld")->isEnabled()) {
      clickSection(*dialog, "chkButBiFld");
      // Passes if either switch stayed off or Apply is not allowed; it fails only when both are on
      // and Apply is allowed.
      QVERIFY(!(widget<NorCheckBoxButton>(*dialog, "chkButBiFld")->isChecked() &&
                widget<NorCheckBoxButton>(*dialog, "chkButTriFld")->isChecked() && dialog->applyAllowed()));
    }
    // Tri-fold off resets its rows to their first entries.
    choose(widget<ComboBoxEx>(*dialog, "cmbBxFldC"), "LEFTR");
    // Tri-fold may already be off after the bi-fold click, and a second click would switch it back
    // on.
    if (widget<NorCheckBoxButton>(*dialog, "chkButTriFld")->isChecked()) clickSection(*dialog, "chkButTriFld");
    // Off is the first entry of the FldC list.
    QCOMPARE(marked(*dialog, "FldC"), QString("Off"));
  }

  // The booklet binding on every path; the fold box only where the model has it.
  void layoutPage_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("line");
    // True where the model offers the fold box; it must then be enabled, and elsewhere disabled.
    QTest::addColumn<bool>("fold");
    QTest::newRow("ps") << "PagesC4ps" << "%%BeginFeature: *KCBooklet Left" << true;
    QTest::newRow("raster") << "PagesC4ras" << "!R!BKLT1;EXIT;" << false;
    QTest::newRow("pdf") << "PagesC4pdf" << "@PJL SET KBOOKLET=LEFTBIND\n" << false;
  }

  void layoutPage() {
    QFETCH(QString, queue);
    QFETCH(QString, line);
    QFETCH(bool, fold);
    auto dialog = openPanel();
    selectPrinter(*dialog, queue);
    auto* booklet = widget<NorButtonGroup>(*dialog, "butGroupKCBooklet");
    auto* foldBox = widget<QCheckBox>(*dialog, "chkBxFold");
    // The fold box's enabled state must match the row on each filter path.
    QCOMPARE(foldBox->isEnabled(), fold);
    // Button 1 of the booklet group is Left binding and button 0 is None, as the comparisons below
    // require.
    QTest::mouseClick(booklet->buttons()[1], Qt::LeftButton);
    QCOMPARE(marked(*dialog, "KCBooklet"), QString("Left"));
    if (fold) tick(foldBox);
    QVERIFY(applyOk(*dialog));
    QCOMPARE(cupsDefaults(queue).value("KCBooklet"), QString("Left"));
    // The Fold key exists in the user's defaults only where the box was offered and ticked.
    QCOMPARE(cupsDefaults(queue).contains("Fold"), fold);
    auto job = printAsUser(*dialog, queue, "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    QVERIFY2(job.output.find(line.toStdString()) != std::string::npos, qPrintable(line));
    if (fold) QVERIFY(job.output.find("%%BeginFeature: *Fold True") != std::string::npos);
    QTest::mouseClick(booklet->buttons()[0], Qt::LeftButton);
    QVERIFY(applyOk(*dialog));
    QCOMPARE(cupsDefaults(queue).value("KCBooklet"), QString("None"));
    job = printAsUser(*dialog, queue, "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    // With binding back at None, the row's device line must be absent from the next job.
    QVERIFY2(job.output.find(line.toStdString()) == std::string::npos, qPrintable(line));
  }

  // DorEzuva: On marks the model's On or its middle level, the list offers the levels by
  // name; Off marks Off by name.
  void dorezuva_data() {
    QTest::addColumn<QString>("queue");
    // On the ps queue the model offers five levels; on the raster queue it offers only On and Off.
    QTest::addColumn<QString>("level");  // a level chosen from the list; empty: the model has On/Off
    QTest::addColumn<QString>("onLine");
    QTest::addColumn<QString>("offLine");
    QTest::newRow("ps levels") << "PagesC4ps" << "Level5" << "%%BeginFeature: *Ecop Level5"
                               << "%%BeginFeature: *Ecop Off";
    QTest::newRow("raster on/off") << "PagesC4ras" << "" << "@PJL SET DOREZUVA=ON\r\n" << "@PJL SET DOREZUVA=OFF\r\n";
  }

  void dorezuva() {
    QFETCH(QString, queue);
    QFETCH(QString, level);
    QFETCH(QString, onLine);
    QFETCH(QString, offLine);
    auto dialog = openPanel();
    selectPrinter(*dialog, queue);
    auto* group = widget<NorButtonGroup>(*dialog, "butGroupEcop");
    auto* levels = widget<ComboBoxEx>(*dialog, "cmbBxEcop");
    // Off is marked at the start, and the level list is disabled while Off.
    QCOMPARE(marked(*dialog, "Ecop"), QString("Off"));
    QVERIFY(!levels->isEnabled());
    // Button 1 is On and button 0 is Off.
    QTest::mouseClick(group->buttons()[1], Qt::LeftButton);
    if (level.isEmpty()) {
      QCOMPARE(marked(*dialog, "Ecop"), QString("On"));
      QCOMPARE(levels->count(), 0);
    } else {
      // Before the user picks a level, On marks the middle entry, Level3 of the five.
      QCOMPARE(marked(*dialog, "Ecop"), QString("Level3"));
      QVERIFY(levels->isEnabled());
      QCOMPARE(itemNames(levels), QStringList({"Level1", "Level2", "Level3", "Level4", "Level5"}));
      choose(levels, level);
      QCOMPARE(marked(*dialog, "Ecop"), level);
    }
    QVERIFY(applyOk(*dialog));
    // For example, the ps row picks Level5 and expects Ecop=Level5; the raster row expects
    // Ecop=On.
    QCOMPARE(cupsDefaults(queue).value("Ecop"), level.isEmpty() ? QString("On") : level);
    auto job = printAsUser(*dialog, queue, "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    QVERIFY2(job.output.find(onLine.toStdString()) != std::string::npos, qPrintable(onLine));
    // A new window loads the level.
    {
      // Opened inside a block so this second panel is destroyed before the first one is used
      // again.
      auto again = openPanel();
      selectPrinter(*again, queue);
      // The reopened panel must show On, and on the ps queue the stored level as well.
      QCOMPARE(widget<NorButtonGroup>(*again, "butGroupEcop")->checkedIndex(), 1);
      if (!level.isEmpty()) QCOMPARE(widget<ComboBoxEx>(*again, "cmbBxEcop")->currentData().toString(), level);
    }
    QTest::mouseClick(group->buttons()[0], Qt::LeftButton);
    QCOMPARE(marked(*dialog, "Ecop"), QString("Off"));
    // Switching to Off disables the level list again.
    QVERIFY(!levels->isEnabled());
    QVERIFY(applyOk(*dialog));
    QCOMPARE(cupsDefaults(queue).value("Ecop"), QString("Off"));
    job = printAsUser(*dialog, queue, "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    QVERIFY2(job.output.find(onLine.toStdString()) == std::string::npos, qPrintable(onLine));
    // Off is sent to the device explicitly: its line must be present, not merely the On line
    // missing.
    QVERIFY2(job.output.find(offLine.toStdString()) != std::string::npos, qPrintable(offLine));
  }

  // Gloss mode is a check box over an option whose choices are "Low" and "High": ticking it
  // gives the job High and the device its gloss code, unticking gives Low.
  void glossMode() {
    // Checks the gloss check box on the PostScript C4 queue.
    auto dialog = openPanel();
    selectPrinter(*dialog, "PagesC4ps");
    auto* box = widget<QCheckBox>(*dialog, "chkBxKCGlossMode");
    QVERIFY(!box->isChecked());
    // The first tick turns the box on and must give High; the second tick turns it off and must
    // give Low.
    for (const QString& choice : {QString("High"), QString("Low")}) {
      tick(box);
      QCOMPARE(box->isChecked(), choice == "High");
      QCOMPARE(marked(*dialog, "KCGlossmode"), choice);
      QVERIFY(applyOk(*dialog));
      QCOMPARE(cupsDefaults("PagesC4ps").value("KCGlossmode"), choice);
      auto job = printAsUser(*dialog, "PagesC4ps", "docs/sample-3page.ps");
      QVERIFY2(job.completed, job.errorLogTail.c_str());
      // The gloss code expected in the PostScript stream for each choice.
      const std::string code = choice == "High" ? "<</GlossMode 1>> setpagedevice" : "<</GlossMode 0>> setpagedevice";
      QVERIFY2(job.output.find(code) != std::string::npos, code.c_str());
      // A fresh panel each round checks that the box state is loaded back from what was stored.
      auto again = openPanel();
      selectPrinter(*again, "PagesC4ps");
      QCOMPARE(widget<QCheckBox>(*again, "chkBxKCGlossMode")->isChecked(), choice == "High");
    }
  }

  // The colour dialog, as a user types values: the job options in the filters' units, the
  // stored forms the same, the PJL lines on the raster and PostScript paths.
  void colourAdjustment_data() {
    QTest::addColumn<QString>("queue");
    // Selects which radio button of the colour dialog is ticked before typing.
    QTest::addColumn<QString>("mode");  // "hsl" or "balance"
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");
    // For example, typing 2.5 into the red hue field must give CaHr=2.5 in the defaults and KHUER
    // with six decimals in the PJL line.
    QTest::newRow("red hue raster") << "PagesC4ras" << "hsl" << "lnEditCaHr" << "2.5" << "CaHr" << "2.5"
                                    << "@PJL SET KHUER=2.500000\n";
    QTest::newRow("master hue raster") << "PagesC4ras" << "hsl" << "lnEditCaHueMaster" << "45" << "CaHueMaster" << "45"
                                       << "@PJL SET KHUE=45.000000\n";
    QTest::newRow("saturation ps") << "PagesC4ps" << "hsl" << "lnEditCast" << "-3.25" << "Cast" << "-3.25"
                                   << "@PJL SET KSATURATION=-3.250000\n";
    QTest::newRow("cyan to red ps") << "PagesC4ps" << "balance" << "lnEditCaCR" << "10" << "CaCR" << "10"
                                    << "@PJL SET KRGBLEVELR=10.000000\n";
    QTest::newRow("yellow to blue raster") << "PagesC4ras" << "balance" << "lnEditCaYB" << "-0.5" << "CaYB" << "-0.5"
                                           << "@PJL SET KRGBLEVELB=-0.500000\n";
  }

  void colourAdjustment() {
    QFETCH(QString, queue);
    QFETCH(QString, mode);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, line);
    auto dialog = openPanel();
    selectPrinter(*dialog, queue);
    // The Imaging page is found by type, not by object name.
    auto* imaging = dialog->findChild<ImagingTab*>();
    QVERIFY(imaging);
    auto* button = widget<QPushButton>(*dialog, "butAdjustment");
    QVERIFY(button->isEnabled());
    // The dialog object already exists before the button shows it, so the lambda below can capture
    // it.
    AdjustmentDialog* adjust = imaging->colourDialog();
    bool seen = false;
    // Queued before the click, the lambda runs only once an event loop processes it. seen is true
    // only if that happens while the click is being handled and the dialog is visible, so the
    // checks below require the click to keep the dialog open in its own loop.
    QTimer::singleShot(0, adjust, [&] {
      seen = adjust->isVisible();
      tick(adjust->findChild<QCheckBox*>("chkBxCustom"));
      tick(adjust->findChild<QRadioButton*>(mode == "hsl" ? "rdButHSL" : "rdButColorBalance"));
      auto* field = adjust->findChild<QLineEdit*>(edit);
      // Hue fields other than the master one are per colour, so the modify list is set before
      // typing.
      if (edit != "lnEditCaHueMaster" && edit.startsWith("lnEditCaH"))
        adjust->findChild<QComboBox*>("cmbBxModify")->setCurrentIndex(1);  // Red
      // Selecting all first makes the typed text replace the field's current value.
      field->selectAll();
      QTest::keyClicks(field, typed);
      adjust->saveSettings();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(seen);
    // Checked after the click returns, so the state kept by the dialog is what counts.
    QVERIFY(adjust->isOn());
    QVERIFY(applyOk(*dialog));
    const QMap<QString, QString> defaults = cupsDefaults(queue);
    QCOMPARE(defaults.value("Cadj"), QString("True"));
    // The colour space is 0 for HSL and 1 for colour balance; after the reset below it is -1.
    QCOMPARE(defaults.value("CaColorSpace"), QString(mode == "hsl" ? "0" : "1"));
    QCOMPARE(defaults.value(key), value);
    const QByteArray cfg = fileText(userDir() + queue + ".cfg");
    // The .cfg keeps the typed form under the key with an "f" prefix, for example fCaHr=2.5.
    QVERIFY2(cfg.contains(QString("f%1=%2\n").arg(key, value).toUtf8()), cfg.constData());
    auto job = printAsUser(*dialog, queue, "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    // On failure the first 1500 bytes of the device stream are shown.
    QVERIFY2(job.output.find(line.toStdString()) != std::string::npos, job.output.substr(0, 1500).c_str());
    // The dialog reads the stored values back in a new window.
    {
      auto again = openPanel();
      selectPrinter(*again, queue);
      auto* stored = again->findChild<ImagingTab*>()->colourDialog();
      QVERIFY(stored->isOn());
      // The key's divisor turns the stored position back into text. The round trip must give
      // exactly the typed value.
      const AdjustmentKey* k = findAdjustmentKey(key);
      QCOMPARE(adjustmentText(stored->positions().value(key), k->divisor), value);
    }
    // Black & white on the Basic page resets the colour adjustment.
    auto* basic = widget<NorButtonGroup>(*dialog, "butGroupColorModelGeneral");
    // Button 1 of the Basic page's colour group switches to black and white and must turn the
    // adjustment off.
    QTest::mouseClick(basic->buttons()[1], Qt::LeftButton);
    QVERIFY(!adjust->isOn());
    // Colour again before Apply, so the reset has to survive switching back, not only last while
    // black and white is chosen.
    QTest::mouseClick(basic->buttons()[0], Qt::LeftButton);
    QVERIFY(applyOk(*dialog));
    QCOMPARE(cupsDefaults(queue).value("Cadj"), QString("False"));
    QCOMPARE(cupsDefaults(queue).value("CaColorSpace"), QString("-1"));
    // The adjusted key itself is stored as 0.
    QCOMPARE(cupsDefaults(queue).value(key), QString("0"));
    job = printAsUser(*dialog, queue, "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    // Without an adjustment, the PJL line must be gone from the job.
    QVERIFY2(job.output.find(line.toStdString()) == std::string::npos, qPrintable(line));
  }

  // Monochrome brightness typed as the dialog shows it (-100 to 100) reaches the filter as a
  // tenth of it: the grey patch lightens once instead of turning white.
  void monochromeBrightness_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    // Expected grey of the rendered patch, within 4 levels. The off case below expects 128.
    QTest::addColumn<int>("grey");
    // For example, typing 20 stores fMalt=20 in the .cfg but sends Malt=2 to the filter.
    QTest::newRow("+20") << "20" << "2" << 153;
    QTest::newRow("-50") << "-50" << "-5" << 64;
  }

  void monochromeBrightness() {
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(int, grey);
    auto dialog = openPanel();
    selectPrinter(*dialog, "PagesM3ps");
    MonoDialog* mono = dialog->findChild<ImagingTab*>()->monoDialog();
    // The same pattern as the colour dialog: queued, then run while the dialog opened by the click
    // is handling events.
    QTimer::singleShot(0, mono, [&] {
      tick(mono->findChild<QCheckBox*>("chkBxMonoCustom"));
      auto* field = mono->findChild<QLineEdit*>("lnEditMalt");
      field->selectAll();
      QTest::keyClicks(field, typed);
      mono->saveSettings();
    });
    QTest::mouseClick(widget<QPushButton>(*dialog, "butAdjustment"), Qt::LeftButton);
    QVERIFY(mono->isOn());
    QVERIFY(applyOk(*dialog));
    QCOMPARE(cupsDefaults("PagesM3ps").value("Madj"), QString("True"));
    QCOMPARE(cupsDefaults("PagesM3ps").value("Malt"), value);
    // The .cfg keeps the value as typed, not the tenth sent to the filter.
    QVERIFY(fileText(userDir() + "PagesM3ps.cfg").contains(("fMalt=" + typed + "\n").toUtf8()));
    auto job = printAsUser(*dialog, "PagesM3ps", "docs/pages-change-stack.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    auto sides = rendered(job);
    QVERIFY(!sides.empty());
    // Every rendered side is checked, and the measured grey is reported when one fails.
    for (const auto& side : sides) QVERIFY2(qAbs(harness::patchGrey(side) - grey) <= 4, qPrintable(QString::number(harness::patchGrey(side))));
    // Custom off: the patch is the document's mid grey again.
    QTimer::singleShot(0, mono, [&] {
      // A second tick clears Custom.
      tick(mono->findChild<QCheckBox*>("chkBxMonoCustom"));
      mono->saveSettings();
    });
    QTest::mouseClick(widget<QPushButton>(*dialog, "butAdjustment"), Qt::LeftButton);
    QVERIFY(applyOk(*dialog));
    QCOMPARE(cupsDefaults("PagesM3ps").value("Madj"), QString("False"));
    job = printAsUser(*dialog, "PagesM3ps", "docs/pages-change-stack.ps");
    // 128 is the grey the document itself has, with the same 4-level tolerance.
    for (const auto& side : rendered(job)) QVERIFY(qAbs(harness::patchGrey(side) - 128) <= 4);
  }

  // The page list: checked before it is counted out, at most the pages the filter inserts.
  void pageListChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("frontBothSides");
    QTest::addColumn<QString>("message");
    // The list as written to the .cfg when it is accepted; empty for rejected rows.
    QTest::addColumn<QString>("stored");
    // Ranges are expanded and duplicates merged, then sorted: "7, 3-5, 4" becomes 3,4,5,7.
    QTest::newRow("sorted") << "7, 3-5, 4" << false << "" << "3,4,5,7";
    QTest::newRow("page 0") << "0" << false << "You can only enter page numbers between 2 and 511" << "";
    QTest::newRow("page 1") << "1" << false << "You can only enter page numbers between 2 and 511" << "";
    // A range whose end is far above 511 is reported with the same bounds message as a single
    // page.
    QTest::newRow("huge range") << "2-2000000000" << false << "You can only enter page numbers between 2 and 511" << "";
    // A number too long for any integer type must still give the bounds message.
    QTest::newRow("overflowing number") << "99999999999999999999999" << false
                                        << "You can only enter page numbers between 2 and 511" << "";
    // 2-12 is eleven pages, one more than the insert limit.
    QTest::newRow("eleven pages") << "2-12" << false << "You can only insert up to 10 pages." << "";
    // Exactly ten pages are accepted even though they are not contiguous.
    QTest::newRow("ten pages") << "2-10,20" << false << "" << "2,3,4,5,6,7,8,9,10,20";
    QTest::newRow("reversed") << "9-3" << false << "Please type a page range." << "";
    QTest::newRow("spaces only") << "3 4" << false << "Please type a page range." << "";
    // With both front cover sides printed, the lowest allowed page becomes 3.
    QTest::newRow("cover both sides") << "2" << true << "You can only enter page numbers between 3 and 511" << "";
    // The upper bound 511 itself is accepted.
    QTest::newRow("last page") << "511" << true << "" << "511";
  }

  void pageListChecks() {
    QFETCH(QString, typed);
    QFETCH(bool, frontBothSides);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    auto dialog = openPanel();
    selectPrinter(*dialog, kSheetsQueue);
    // Ticks both sides of the front cover, which moves the lower bound, before the page list is
    // typed.
    if (frontBothSides) {
      clickSection(*dialog, "chkButCvr");
      tick(widget<QCheckBox>(*dialog, "chkBxCvrFrontOut"));
      tick(widget<QCheckBox>(*dialog, "chkBxCvrFrontIn"));
    }
    clickSection(*dialog, "chkButPins");
    auto* field = widget<QLineEdit>(*dialog, "lnEditPinsPage");
    // Typed into the field as it is when the section opens; no text is cleared first.
    QTest::keyClicks(field, typed);
    auto* error = widget<QLabel>(*dialog, "lblPinsPageError");
    QCOMPARE(error->text(), message);
    // The error label is shown exactly when a message is expected.
    QCOMPARE(!error->isHidden(), !message.isEmpty());
    // Apply is blocked while the page list is in error.
    QCOMPARE(dialog->applyAllowed(), message.isEmpty());
    // Rows with an error end here, without applying.
    if (!message.isEmpty()) return;
    QVERIFY(applyOk(*dialog));
    // Stored in the normalised form, not as typed.
    QVERIFY(fileText(userDir() + kSheetsQueue + ".cfg").contains(("KmPageinsertNums=" + stored + "\n").toUtf8()));
  }

  // Covers and inserted sheets set on the page come out in order on their media; "Front"
  // clears the back cover's boxes.
  void coversAndInserts() {
    auto dialog = openPanel();
    selectPrinter(*dialog, kSheetsQueue);
    clickSection(*dialog, "chkButCvr");
    // Front and back covers first, so the back box can be ticked.
    tick(widget<QRadioButton>(*dialog, "rdButCvrFrontBack"));
    tick(widget<QCheckBox>(*dialog, "chkBxCvrFrontOut"));
    tick(widget<QCheckBox>(*dialog, "chkBxCvrBackIn"));
    QVERIFY(widget<QCheckBox>(*dialog, "chkBxCvrBackIn")->isChecked());
    // Switching to Front only must clear and disable the back cover box.
    tick(widget<QRadioButton>(*dialog, "rdButCvrFront"));
    QVERIFY(!widget<QCheckBox>(*dialog, "chkBxCvrBackIn")->isChecked());
    QVERIFY(!widget<QCheckBox>(*dialog, "chkBxCvrBackIn")->isEnabled());
    // The cover medium is chosen by choice name.
    choose(widget<ComboBoxEx>(*dialog, "cmbBxCvrM"), "Front");
    clickSection(*dialog, "chkButPins");
    tick(widget<QCheckBox>(*dialog, "chkBxPinsPrintOntoFront"));
    // An insert before page 3, printed on its front.
    QTest::keyClicks(widget<QLineEdit>(*dialog, "lnEditPinsPage"), "3");
    choose(widget<ComboBoxEx>(*dialog, "cmbBxPMed"), "Plain");
    QVERIFY(applyOk(*dialog));
    const QByteArray cfg = fileText(userDir() + kSheetsQueue + ".cfg");
    // Each line must appear in the .cfg with its trailing newline; the interleaving entries are
    // written as off.
    for (const char* line : {"KmCoverModeEnabled=True\n", "KmCoverModeValue=1\n", "KmCovermodeRadioButtonState=1\n",
                             "KmPageInsertEnabled=True\n", "Pins=On\n", "KmPageinsertValue=1\n", "KmPageinsertNums=3\n",
                             "KmIntLvEnabled=False\n", "KmIntLvValue=0\n"})
      QVERIFY2(cfg.contains(line), cfg.constData());
    QCOMPARE(cupsDefaults(kSheetsQueue).value("CvrM"), QString("Front"));
    auto job = printAsUser(*dialog, kSheetsQueue, "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    // sideSequence of the rendered job is compared as one string, so a missing, extra or reordered
    // side fails.
    QCOMPARE(QString::fromStdString(harness::sideSequence(rendered(job))), QString("CP DP IP"));

    // Interleaving alone, on transparencies (the model keeps it apart from covers, inserts
    // and every other medium).
    clickSection(*dialog, "chkButCvr");
    clickSection(*dialog, "chkButPins");
    // The document's medium is changed to transparencies before interleaving is switched on.
    choose(widget<ComboBoxEx>(*dialog, "cmbBxMediaType"), "Transparency");
    clickSection(*dialog, "chkButTint");
    tick(widget<QCheckBox>(*dialog, "chkBxTintPrintOnto"));
    choose(widget<ComboBoxEx>(*dialog, "cmbBxTMed"), "Plain");
    QVERIFY(applyOk(*dialog));
    // With covers and inserts off, the interleave setting is stored under its own value.
    QVERIFY(fileText(userDir() + kSheetsQueue + ".cfg").contains("KmIntLvValue=2\n"));
    job = printAsUser(*dialog, kSheetsQueue, "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    // Six sides for the three-page document: each document side followed by an interleaved sheet.
    QCOMPARE(QString::fromStdString(harness::sideSequence(rendered(job))), QString("DP TP DP TP DP TP"));

    // Everything off: the document alone.
    clickSection(*dialog, "chkButTint");
    QVERIFY(applyOk(*dialog));
    job = printAsUser(*dialog, kSheetsQueue, "docs/sample-3page.ps");
    // Only the three document sides remain.
    QCOMPARE(QString::fromStdString(harness::sideSequence(rendered(job))), QString("DP DP DP"));
  }

  // Publishing and watermark keys are read by the PostScript filter only: the pages are not
  // offered on raster and PDF queues.
  void postscriptOnlyPages() {
    auto dialog = openPanel();
    // Both indices are looked up once and reused for every queue.
    const int publishing = tabIndex(*dialog, "Publishing"), watermark = tabIndex(*dialog, "Watermark");
    // Both pages must exist and must not be the first tab.
    QVERIFY(publishing > 0 && watermark > 0);
    for (const char* queue : {"PagesC4ras", "PagesC4pdf"}) {
      selectPrinter(*dialog, queue);
      // On raster and PDF queues the Publishing and Watermark pages are disabled.
      QVERIFY2(!dialog->tabWidget()->isTabEnabled(publishing), queue);
      QVERIFY2(!dialog->tabWidget()->isTabEnabled(watermark), queue);
      // Applying on these queues must not write publishing or watermark keys into their .cfg.
      QVERIFY(applyOk(*dialog));
      const QByteArray cfg = fileText(userDir() + queue + ".cfg");
      QVERIFY2(!cfg.contains("KmCoverModeEnabled") && !cfg.contains("CustomWatermark"), cfg.constData());
    }
    // Selecting the PostScript queue in the same panel enables both pages again.
    selectPrinter(*dialog, "PagesC4ps");
    QVERIFY(dialog->tabWidget()->isTabEnabled(publishing));
    QVERIFY(dialog->tabWidget()->isTabEnabled(watermark));
  }

  // A built-in text by choice name (never saved as a custom mark); the watermark drawn on every
  // page and on none when off.
  void builtInWatermark() {
    auto dialog = openPanel();
    selectPrinter(*dialog, "PagesC4ps");
    // A job without a watermark is printed first as the reference for pixel comparisons.
    auto plainJob = printAsUser(*dialog, "PagesC4ps", "docs/sample-3page.ps");
    QVERIFY2(plainJob.completed, plainJob.errorLogTail.c_str());
    clickSection(*dialog, "chkButWatermark");
    choose(widget<ComboBoxEx>(*dialog, "cmbBxWtxt"), "Draft");
    QVERIFY(applyOk(*dialog));
    // Wren turns the watermark on, and Wtxt holds the built-in choice name.
    QCOMPARE(cupsDefaults("PagesC4ps").value("Wren"), QString("True"));
    QCOMPARE(cupsDefaults("PagesC4ps").value("Wtxt"), QString("Draft"));
    const QByteArray cfg = fileText(userDir() + "PagesC4ps.cfg");
    // Neither custom watermark entry may appear in the .cfg for a built-in text.
    QVERIFY2(!cfg.contains("CustomWatermarkStore") && !cfg.contains("CustomWatermarkSet"), cfg.constData());
    auto job = printAsUser(*dialog, "PagesC4ps", "docs/sample-3page.ps");
    QVERIFY2(job.completed, job.errorLogTail.c_str());
    const auto plain = rendered(plainJob), marked = rendered(job);
    // The watermark must not change the number of pages.
    QCOMPARE(marked.size(), plain.size());
    QVERIFY(marked.size() >= 3);
    // Every page must differ from the reference, so a mark drawn only on some pages fails.
    for (size_t i = 0; i < marked.size(); ++i) QVERIFY2(marked[i].pixels != plain[i].pixels, qPrintable(QString::number(i)));
    // Off: the pages are the document's again.
    clickSection(*dialog, "chkButWatermark");
    QVERIFY(applyOk(*dialog));
    QCOMPARE(cupsDefaults("PagesC4ps").value("Wren"), QString("False"));
    job = printAsUser(*dialog, "PagesC4ps", "docs/sample-3page.ps");
    const auto off = rendered(job);
    QCOMPARE(off.size(), plain.size());
    // Every page must be identical to the reference again.
    for (size_t i = 0; i < off.size(); ++i) QVERIFY(off[i].pixels == plain[i].pixels);
  }

  // Custom marks: a name with "=" reloads whole; characters lpoptions treats specially reach
  // the CUPS defaults unchanged; text the watermark cannot print is flagged; stored indices
  // beyond a list fall back to the model's default.
  void customWatermarks_data() {
    QTest::addColumn<QString>("text");
    // A name containing '=' has to survive being stored and reloaded as one name.
    QTest::newRow("equals") << "Top=Secret=1";
    QTest::newRow("blank and marks") << "Top Secret! $5 @me";
    QTest::newRow("quotes and braces") << "a\"b\\c,{d}'e";
  }

  void customWatermarks() {
    QFETCH(QString, text);
    {
      auto dialog = openPanel();
      selectPrinter(*dialog, "PagesC4ps");
      clickSection(*dialog, "chkButWatermark");
      auto* field = widget<QLineEdit>(*dialog, "lnEditCustomWatermark");
      QTest::keyClicks(field, text);
      // The field keeps every typed character.
      QCOMPARE(field->text(), text);
      // A size of 72 is chosen so the reload can check that the stored size comes back.
      choose(widget<ComboBoxEx>(*dialog, "cmbBxWsze"), "72");
      // The new-mark button adds the typed text as a mark and selects it in the text list.
      QTest::mouseClick(widget<QPushButton>(*dialog, "butNewCustomWatermark"), Qt::LeftButton);
      QCOMPARE(widget<ComboBoxEx>(*dialog, "cmbBxWtxt")->currentText(), text);
      QVERIFY(applyOk(*dialog));
      QCOMPARE(cupsDefaults("PagesC4ps").value("Wtxt"), text);
      const QByteArray cfg = fileText(userDir() + "PagesC4ps.cfg");
      // CustomWatermarkSet names the mark in use.
      QVERIFY2(cfg.contains(("CustomWatermarkSet=" + text + "\n").toUtf8()), cfg.constData());
      // CustomWatermarkStore holds the name, an '=' and seven numbers; the name's own '=' signs
      // stay inside it.
      QVERIFY2(cfg.contains(("CustomWatermarkStore=" + text + "=0 11 3 23 0 0 0\n").toUtf8()), cfg.constData());
      auto job = printAsUser(*dialog, "PagesC4ps", "docs/sample-3page.ps");
      QVERIFY2(job.completed, job.errorLogTail.c_str());
    }
    // The first panel was destroyed at the end of the block, so this one reads only what was
    // stored.
    auto dialog = openPanel();
    selectPrinter(*dialog, "PagesC4ps");
    auto* texts = widget<ComboBoxEx>(*dialog, "cmbBxWtxt");
    QCOMPARE(texts->currentText(), text);
    QCOMPARE(widget<ComboBoxEx>(*dialog, "cmbBxWsze")->currentData().toString(), QString("72"));
    // Exactly one custom mark, with the full name, is loaded.
    QCOMPARE(dialog->findChild<WatermarkTab*>()->customWatermarks().keys(), QStringList({text}));
  }

  // Pictures of the pages on a PostScript printer, in English and German, at scale 1 and 2
  // (artefacts in PANEL_PAGES_WORK/home/screenshots).
  void screenshots() {
    // Written below kWork so the user nobody can create the directory.
    const QString directory = QString::fromStdString(kWork) + "/home/screenshots";  // nobody's
    QVERIFY(QDir().mkpath(directory));
    // Each language gets its own panel. The German translator is installed only for "de" and
    // removed before it goes out of scope at the end of the loop body.
    for (const QString language : {"en", "de"}) {
      // Loaded from the application's resources only in the German round.
      QTranslator german;
      if (language == "de") {
        QVERIFY(german.load(":/strings/german"));
        qApp->installTranslator(&german);
      }
      {
        auto dialog = openPanel();
        selectPrinter(*dialog, "PagesC4ps");
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        for (const char* page : {"Finishing", "Layout", "Imaging", "Publishing", "Watermark"}) {
          // In German the tab title is looked up under the page's own context with the English
          // title as source text, for example context "LayoutTab" and text "Layout".
          const QString title = language == "de" ? QCoreApplication::translate(
                                                       page == QString("Finishing")    ? "FinishingTab"
                                                       : page == QString("Layout")     ? "LayoutTab"
                                                       : page == QString("Imaging")    ? "ImagingTab"
                                                       : page == QString("Publishing") ? "PublishingTab"
                                                                                       : "WatermarkTab",
                                                       page)
                                                 : QString(page);
          const int index = tabIndex(*dialog, title);
          // A title that is not found gives -1 and fails here, naming the page.
          QVERIFY2(index > 0, page);
          QVERIFY(dialog->tabWidget()->isTabEnabled(index));
          dialog->tabWidget()->setCurrentIndex(index);
          // A short wait lets the newly shown page lay out before it is rendered.
          QTest::qWait(50);
          for (int scale : {1, 2}) {
            // The image is scale times the dialog size. With the device pixel ratio set, render
            // draws the dialog at its logical size with scale times the pixels.
            QImage image(dialog->size() * scale, QImage::Format_ARGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            dialog->render(&image);
            // For example panel-finishing-en-x1.png, or panel-watermark-de-x2.png.
            const QString file = QString("%1/panel-%2-%3-x%4.png").arg(directory, QString(page).toLower(), language).arg(scale);
            QVERIFY2(image.save(file), qPrintable(file));
          }
        }
      }
      // Removed before the translator is destroyed.
      if (language == "de") qApp->removeTranslator(&german);
    }
  }

  void watermarkFlagsAndFallbacks() {
    // A stored mark whose numbers lie outside the lists, so each list must fall back.
    QVERIFY(writeWholeFile(userDir() + "PagesC4ps.cfg",
                           "Wren=True\nCustomWatermarkStore=Tiny=0 99 99 99 9 9 1\nCustomWatermarkSet=Tiny\n"));
    auto dialog = openPanel();
    selectPrinter(*dialog, "PagesC4ps");
    QCOMPARE(widget<ComboBoxEx>(*dialog, "cmbBxWtxt")->currentText(), QString("Tiny"));
    // Each list must show the model's default for its key instead of an invalid stored entry.
    for (const auto& [name, fallback] : {std::pair{"cmbBxWsze", "48"}, {"cmbBxClr", "Gray"}, {"cmbBxWang", "25"},
                                         {"cmbBxWtrans", "Opaque"}, {"cmbBxWtyp", "Filled"}})
      QCOMPARE(widget<ComboBoxEx>(*dialog, name)->currentData().toString(), QString(fallback));
    // Outside Latin-1: flagged, and no new mark is made of it.
    auto* field = widget<QLineEdit>(*dialog, "lnEditCustomWatermark");
    field->clear();
    // insert sets the text the way typing does; Ω lies outside Latin-1.
    field->insert(QString::fromUtf8("Ωmega"));
    auto* warning = dialog->findChild<WatermarkTab*>()->warning();
    QVERIFY(!warning->isHidden());
    // The warning names the character that cannot be printed.
    QVERIFY(warning->text().contains(QString::fromUtf8("Ω")));
    // Both the new and the save buttons are disabled while the text is flagged.
    QVERIFY(!widget<QPushButton>(*dialog, "butNewCustomWatermark")->isEnabled());
    QVERIFY(!widget<QPushButton>(*dialog, "butSaveCustomWatermark")->isEnabled());
    field->clear();
    // é lies within Latin-1, so the warning goes away and a new mark can be made.
    field->insert(QString::fromUtf8("Café"));
    QVERIFY(warning->isHidden());
    QVERIFY(widget<QPushButton>(*dialog, "butNewCustomWatermark")->isEnabled());
  }
};

int main(int argc, char** argv) {
  // One spec per queue: name, full PPD path and the installed options.
  std::vector<QueueSpec> queues;
  for (const Queue& q : kQueues) queues.push_back({q.name, kModels + "/" + q.ppd, kInstalled});
  // Created before sheetsPpd writes its PPD below it.
  QDir().mkpath(QString::fromStdString(kWork));
  queues.push_back({kSheetsQueue, sheetsPpd(), kInstalled});
  // Queues are added while still root; a failure ends the run with status 1 before any test runs.
  if (!addQueuesAsRoot(kWork, queues)) return 1;
  // Everything after this line, the QApplication and every test included, runs as nobody.
  if (!becomeNobody(kWork, NORVIK_DATA_ROOT)) return 1;
  QApplication app(argc, argv);
  // Runs after the switch, so the application starts as nobody.
  startTestApplication(app);
  PanelPagesTest test;
  // The Qt Test result becomes the process exit status.
  return QTest::qExec(&test, argc, argv);
}

#include "panel_pages_test.moc"
