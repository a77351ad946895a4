/*
 * Shared helpers for the panel window tests. A test program first adds its queues through a forked
 * child that still runs as root, then drops to the user nobody for good with becomeNobody, and
 * only then starts the application with startTestApplication. After that, openPanel builds dialogs
 * that the remaining helpers read and drive through their widgets. The panel's message boxes are
 * not shown: they go into the single static list returned by messages().
 */
#include "window_support.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <cups/cups.h>

#include "PanelApplication.h"
#include "harness.h"

namespace window_test {

// A function-local static is built on first use and lives until the program ends, so the message
// handler and the tests share one list.
QList<Message>& messages() {
  static QList<Message> list;
  return list;
}

QString userDir() { return QStringLiteral(NORVIK_DATA_ROOT) + "/nobody/"; }

// A file that is missing or cannot be opened gives an empty array, the same as an empty file.
QByteArray fileText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// No instance name is asked for. The options returned are the queue's defaults together with this
// user's lpoptions. An unknown queue gives an empty map.
QMap<QString, QString> cupsDefaults(const QString& queue) {
  QMap<QString, QString> values;
  // The destination returned by cupsGetNamedDest must be released with cupsFreeDests(1, …), as
  // done below.
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
  if (!dest) return values;
  for (int i = 0; i < dest->num_options; ++i)
    values.insert(QString::fromUtf8(dest->options[i].name), QString::fromUtf8(dest->options[i].value));
  cupsFreeDests(1, dest);
  return values;
}

// Waits at most 30 seconds. A timeout or a crash gives -1; otherwise the program's exit code is
// returned.
int runStatus(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return -1;
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

std::unique_ptr<NorDialog> openPanel(const QString& user) {
  auto dialog = std::make_unique<NorDialog>(makeCupsServices(), user);
  // The pages are added before start, so start sees the whole dialog.
  addPanelPages(*dialog);
  dialog->setPollInterval(0);
  dialog->start();
  return dialog;
}

// Takes the first tab as the printer page; qobject_cast gives null if that tab is of another type.
PrinterTab* printerPage(NorDialog& dialog) { return qobject_cast<PrinterTab*>(dialog.tabList().at(0)); }

// Matches on the text of column 0 and gives -1 when no row has that name.
int rowOf(QTableWidget* table, const QString& name) {
  for (int row = 0; row < table->rowCount(); ++row)
    if (table->item(row, 0)->text() == name) return row;
  return -1;
}

// Collects the item data (choice names), not the shown text, so the result matches what findData
// and choose use.
QStringList itemNames(QComboBox* combo) {
  QStringList names;
  for (int i = 0; i < combo->count(); ++i) names << combo->itemData(i).toString();
  return names;
}

bool itemEnabled(QComboBox* combo, int index) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  // False for index -1 and for a model that is not a QStandardItemModel.
  return index >= 0 && model && (model->item(index)->flags() & Qt::ItemIsEnabled);
}

bool itemEnabled(QComboBox* combo, const QString& name) { return itemEnabled(combo, combo->findData(name)); }

void choose(QComboBox* combo, const QString& name) {
  const int i = combo->findData(name);
  // qFatal ends the test program, so a choice name that is not in the list never passes unnoticed.
  if (i < 0) qFatal("no choice %s", qPrintable(name));
  combo->setCurrentIndex(i);
}

void selectPrinter(NorDialog& dialog, const QString& name) {
  QTableWidget* table = printerPage(dialog)->printerTable();
  const int row = rowOf(table, name);
  if (row < 0) qFatal("printer %s not listed", qPrintable(name));
  table->setCurrentCell(row, 0);
}

QString marked(NorDialog& dialog, const char* keyword) {
  kOption* o = dialog.session()->option(keyword);
  // Empty when the keyword is unknown or no choice is marked.
  return o && o->markedChoice() ? o->markedChoice()->name() : QString();
}

// Removes the user's data directory and this user's lpoptions for the queue; the exit status of
// lpoptions is not checked.
void resetUser(const QString& queue) {
  QDir(userDir()).removeRecursively();
  runStatus("lpoptions", {"-x", queue});
}

std::string deviceFile(const std::string& work, const std::string& queue) {
  // Commas become underscores, so queue "A,B" prints to WORK/out/A_B.prn.
  QString file = QString::fromStdString(queue);
  file.replace(',', '_');
  return work + "/out/" + file.toStdString() + ".prn";
}

bool addQueuesAsRoot(const std::string& work, const std::vector<QueueSpec>& queues) {
  const pid_t child = fork();
  if (child == 0) {
    // Everything in the child runs in a try block, so any failure ends the child with status 1.
    try {
      harness::cupsServer();
      const std::string out = work + "/out";
      QDir().mkpath(QString::fromStdString(out));
      chmod(out.c_str(), 0755);
      for (const QueueSpec& q : queues) {
        const std::string device = deviceFile(work, q.name);
        harness::addQueue(q.name, q.ppd, device);
        chmod(device.c_str(), 0666);  // printFile empties it as nobody
        if (q.ppdSettings.empty()) continue;
        std::vector<std::string> args = {"lpadmin", "-p", q.name};
        for (const std::string& s : q.ppdSettings) args.insert(args.end(), {"-o", s});
        auto r = harness::runProgram(args);
        if (r.status != 0) throw std::runtime_error("lpadmin " + q.name + ": " + r.err);
      }
    } catch (const std::exception& e) {
      fprintf(stderr, "cannot set up the scheduler: %s\n", e.what());
      // _exit skips the exit handlers and stdio buffers that the child copied from the parent, so
      // they are not run or flushed a second time.
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  // True only if fork worked and the child exited normally with status 0; a failed fork (child -1)
  // gives false.
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool becomeNobody(const std::string& work, const std::string& dataRoot) {
  struct passwd* nobody = getpwnam("nobody");
  struct group* lp = getgrnam("lp");
  if (!nobody || !lp) {
    fprintf(stderr, "no user nobody or group lp\n");
    return false;
  }
  // The home directory is emptied, made again and handed to nobody while the process can still
  // chown.
  const QByteArray home = QByteArray::fromStdString(work + "/home");
  QDir(home).removeRecursively();
  QDir().mkpath(home);
  chmod(home.constData(), 0700);
  if (chown(home.constData(), nobody->pw_uid, nobody->pw_gid) != 0) return false;
  // 0755 on the work directory lets nobody reach its home and the out directory below it.
  chmod(work.c_str(), 0755);
  const QByteArray own = QByteArray::fromStdString(dataRoot + "/nobody");
  QDir(own).removeRecursively();
  // The setgid bit in 02750 makes files created inside take the group lp.
  if (mkdir(own.constData(), 0700) != 0 || chown(own.constData(), nobody->pw_uid, lp->gr_gid) != 0 ||
      chmod(own.constData(), 02750) != 0) {
    fprintf(stderr, "cannot make %s for nobody\n", own.constData());
    return false;
  }
  // The order matters: once the uid is dropped, setgroups and setgid are no longer permitted.
  // getuid() == 0 catches a drop that did not take effect.
  if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0 || getuid() == 0) {
    fprintf(stderr, "cannot become nobody\n");
    return false;
  }
  // HOME and the runtime directory point at nobody's private home, so nothing of root's is used.
  qputenv("HOME", home);
  qputenv("XDG_RUNTIME_DIR", home);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The first-start usage-data question is answered (Cancel: nothing written) instead of waiting.
  qputenv("NORPANEL_FIRST_START_ANSWER", "Cancel");
  return true;
}

void startTestApplication(QApplication& app) {
  const QByteArray locale = qgetenv("PANEL_TEST_LOCALE");
  // The locale comes from PANEL_TEST_LOCALE; when it is empty or unset, en_US is used.
  startPanelApplication(app, locale.isEmpty() ? QString("en_US") : QString::fromLatin1(locale));
  // Each message the panel would show is stored as a title and text pair for the tests to check.
  setPanelMessageHandler([](QMessageBox::Icon, const QString& title, const QString& text) {
    messages().append({title, text});
  });
}

}  // namespace window_test
