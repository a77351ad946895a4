// Times the Print Panel's window: prints "shown" as soon as the main dialog is on screen with
// its first printer loaded, then switches the selected printer through the list, then clicks
// entries of the Basic page, then applies once, and prints the median times and the scheduler
// requests each made
// (counted in the scheduler's access log, $PANEL_BENCH_ACCESS_LOG). Run by panel_bench.py as
// an unprivileged user on the offscreen platform.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ComboBoxEx.h"
#include "NorButtonGroup.h"
#include "NorDialog.h"
#include "PanelApplication.h"
#include "PanelMessages.h"
#include "PanelPages.h"
#include "PanelServices.h"
#include "PanelSession.h"
#include "PrinterTab.h"
#include "UserFiles.h"

namespace {

int loggedRequests() {
  QFile log(qEnvironmentVariable("PANEL_BENCH_ACCESS_LOG"));
  return log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : -1;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  QApplication app(argc, argv);
  startPanelApplication(app, "en_US");
  setPanelMessageHandler([](QMessageBox::Icon, const QString& title, const QString& text) {
    fprintf(stderr, "message: %s: %s\n", qPrintable(title), qPrintable(text));
  });
  NorDialog dialog(makeCupsServices(), panelUserName());
  addPanelPages(dialog);
  dialog.setPollInterval(0);
  auto* printers = static_cast<PrinterTab*>(dialog.tabList().at(0));
  QTableWidget* table = printers->printerTable();
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) return 1;
  const double exposed = sinceStart.nsecsElapsed() / 1e6;
  // The list and the first printer come right after the window is shown.
  while (!dialog.session()->optionSet() && sinceStart.elapsed() < 30000) app.processEvents();
  printf("shown rows=%d exposed_ms=%.1f loaded_ms=%.1f\n", table->rowCount(), exposed,
         sinceStart.nsecsElapsed() / 1e6);
  fflush(stdout);

  const int rows = table->rowCount();
  std::vector<double> switches;
  std::vector<double> switchRequests;
  for (int round = 0; round < 3; ++round) {
    for (int row = 1; row <= rows; ++row) {
      const int before = loggedRequests();
      QElapsedTimer timer;
      timer.start();
      table->setCurrentCell(row % rows, 0);
      app.processEvents();
      switches.push_back(timer.nsecsElapsed() / 1e6);
      switchRequests.push_back(loggedRequests() - before);
    }
  }
  // Clicks that do not change the printer: list entries and buttons of the Basic page, each
  // until the model shows the new choice.
  auto* media = dialog.findChild<ComboBoxEx*>("cmbBxMediaType");
  auto* duplex = dialog.findChild<NorButtonGroup*>("butGroupDuplex");
  if (!media || !duplex || media->count() < 2) return 1;
  std::vector<double> clicks;
  std::vector<double> clickRequests;
  for (int i = 0; i < 60; ++i) {
    const int before = loggedRequests();
    QElapsedTimer timer;
    timer.start();
    if (i % 2 == 0) media->setCurrentIndex((media->currentIndex() + 1) % media->count());
    else QTest::mouseClick(duplex->buttons()[(duplex->checkedIndex() + 1) % 2], Qt::LeftButton);
    app.processEvents();
    clicks.push_back(timer.nsecsElapsed() / 1e6);
    clickRequests.push_back(loggedRequests() - before);
  }
  // One Apply: the configuration file and lpoptions (whose own requests count too).
  const int beforeApply = loggedRequests();
  dialog.slotButtonApply();
  const int applyRequests = loggedRequests() - beforeApply;
  printf("switch median_ms=%.1f max_ms=%.1f requests_median=%.0f count=%zu\n", median(switches),
         *std::max_element(switches.begin(), switches.end()), median(switchRequests), switches.size());
  printf("click median_ms=%.2f max_ms=%.2f requests_max=%.0f count=%zu apply_requests=%d\n", median(clicks),
         *std::max_element(clicks.begin(), clicks.end()),
         *std::max_element(clickRequests.begin(), clickRequests.end()), clicks.size(), applyRequests);
  return 0;
}
