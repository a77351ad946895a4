// Times the Print Panel's window: prints "shown" as soon as the main dialog is on screen with
// its first printer loaded, then switches the selected printer through the list and prints the
// time of each switch. Run by panel_bench.py as an unprivileged user on the offscreen platform.
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "NorDialog.h"
#include "PanelApplication.h"
#include "PanelMessages.h"
#include "PrinterTab.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTranslator translator;
  startPanelApplication(app, translator, "en_US");
  setPanelMessageHandler([](QMessageBox::Icon, const QString& title, const QString& text) {
    fprintf(stderr, "message: %s: %s\n", qPrintable(title), qPrintable(text));
  });
  NorDialog dialog;
  dialog.show();
  if (!QTest::qWaitForWindowExposed(&dialog)) return 1;
  printf("shown rows=%d\n", dialog.printerTab()->printerTable()->rowCount());
  fflush(stdout);

  QTableWidget* table = dialog.printerTab()->printerTable();
  const int rows = table->rowCount();
  std::vector<double> times;
  for (int round = 0; round < 3; ++round) {
    for (int row = 1; row <= rows; ++row) {
      QElapsedTimer timer;
      timer.start();
      table->setCurrentCell(row % rows, 0);
      app.processEvents();
      times.push_back(timer.nsecsElapsed() / 1e6);
    }
  }
  std::sort(times.begin(), times.end());
  if (times.empty()) return 1;
  printf("switch median_ms=%.1f max_ms=%.1f count=%zu\n", times[times.size() / 2], times.back(), times.size());
  return 0;
}
