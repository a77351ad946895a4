// What the window tests share: the user's files and CUPS defaults as a job of the user sees
// them, a panel window as the program builds it, choosing through its widgets, and the start
// of a test program (queues added as root, then the user nobody for good).
#pragma once

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardItemModel>
#include <QString>
#include <QTableWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NorDialog.h"
#include "PanelMessages.h"
#include "PanelPages.h"
#include "PanelServices.h"
#include "PanelSession.h"
#include "PrinterTab.h"
#include "kOption.h"

namespace window_test {

struct Message {
  QString title;
  QString text;
};
// The messages the panel showed since the list was last cleared.
QList<Message>& messages();

QString userDir();
QByteArray fileText(const QString& path);
// The user's CUPS defaults of a queue, as a job of this user gets them.
QMap<QString, QString> cupsDefaults(const QString& queue);
int runStatus(const QString& program, const QStringList& args);
// A dialog as the program builds it, for `user`, with the periodic list check off so that
// only what a test does reaches the scheduler.
std::unique_ptr<NorDialog> openPanel(const QString& user = "nobody");
PrinterTab* printerPage(NorDialog& dialog);
int rowOf(QTableWidget* table, const QString& name);
QStringList itemNames(QComboBox* combo);
bool itemEnabled(QComboBox* combo, int index);
bool itemEnabled(QComboBox* combo, const QString& name);
// Chooses an entry by its choice name, as a user picking it from the list.
void choose(QComboBox* combo, const QString& name);
void selectPrinter(NorDialog& dialog, const QString& name);
QString marked(NorDialog& dialog, const char* keyword);
void resetUser(const QString& queue);

template <typename T>
T* widget(NorDialog& dialog, const char* name) {
  T* w = dialog.findChild<T*>(name);
  if (!w) qFatal("no widget %s", name);
  return w;
}

// Adds `queues` (name, PPD, then "-o" settings of the queue's PPD) on the private scheduler
// from a child process running as root, so this process keeps no CUPS state from before it
// becomes nobody; each queue prints to WORK/out/<name>.prn. False when any step fails.
struct QueueSpec {
  std::string name;
  std::string ppd;
  std::vector<std::string> ppdSettings;  // "Option17=DF200"...
};
bool addQueuesAsRoot(const std::string& work, const std::vector<QueueSpec>& queues);
// The device file of a queue.
std::string deviceFile(const std::string& work, const std::string& queue);
// nobody's home under `work` and directory in the data root (owner nobody, group lp, 2750,
// as the privileged helper makes it), then the user nobody for good, offscreen. False when a
// step fails.
bool becomeNobody(const std::string& work, const std::string& dataRoot);
// After becomeNobody: the application in `locale` (PANEL_TEST_LOCALE, else en_US), with the
// panel's messages collected in messages().
void startTestApplication(QApplication& app);

}  // namespace window_test
