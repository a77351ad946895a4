/*
 * Prepares the QApplication for the panel: resources, the Fusion style, the icon and two
 * translators, each installed only when its catalogue loads.
 */
#include "PanelApplication.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "Language.h"

// Q_INIT_RESOURCE has to be used outside any namespace, hence this file-level wrapper.
static void initResourcesOutsideNamespace() {
  Q_INIT_RESOURCE(panel);
  Q_INIT_RESOURCE(strings);
}

void initPanelResources() { initResourcesOutsideNamespace(); }

QString startPanelApplication(QApplication& app, const QString& localeName) {
  initPanelResources();
  app.setStyle(QStyleFactory::create("Fusion"));
  app.setWindowIcon(QIcon(":/icons/appicon"));
  const QString catalogue = catalogueForLocale(localeName);
  auto* panel = new QTranslator(&app);
  if (panel->load(catalogue)) app.installTranslator(panel);
  // Qt's catalogue translates the standard buttons (OK, Apply, Cancel) and dialogs.
  auto* qt = new QTranslator(&app);
  // Qt's catalogues are named by language only, so "de_DE" gives "qtbase_de".
  if (qt->load("qtbase_" + localeName.split('_').first(), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
    app.installTranslator(qt);
  return catalogue;
}
