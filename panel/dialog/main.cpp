// norpanel: the Print Panel. With "-t"/"--telemetry" True or False it records the usage-data
// consent and exits without a display; otherwise it shows the main dialog.
#include <QApplication>
#include <QLocale>

#include "NorDialog.h"
#include "PanelApplication.h"
#include "PanelPages.h"
#include "PanelServices.h"
#include "UserFiles.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (runTelemetryMode(arguments, userDirectoryFor(panelUserName()))) return 0;

  QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
  QApplication app(argc, argv);
  startPanelApplication(app, QLocale::system().name());
  NorDialog dialog(makeCupsServices(), panelUserName());
  addPanelPages(dialog);
  dialog.show();  // the scheduler is asked once the window is on screen
  return app.exec();
}
