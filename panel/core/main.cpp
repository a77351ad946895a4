// norpanel: the Print Panel. With "-t"/"--telemetry" True or False it records the usage-data
// consent and exits without a display; otherwise it shows the main dialog.
#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include "NorDialog.h"
#include "PanelApplication.h"
#include "PanelFiles.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (runTelemetryMode(arguments, userDirectoryFor(panelUserName()))) return 0;

  QApplication app(argc, argv);
  QTranslator translator;
  startPanelApplication(app, translator, QLocale::system().name());
  NorDialog dialog;
  dialog.show();
  return app.exec();
}
