/*
 * Registers the resources compiled into the library first, because the window icon and the
 * translation catalogue are then loaded from resource paths, and only then applies the style, icon
 * and catalogue.
 */
#include "PanelApplication.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <QTranslator>

#include "Language.h"

// Q_INIT_RESOURCE has to be expanded outside any namespace, so callers reach it through this
// wrapper.
static void initResourcesOutsideNamespace() {
  Q_INIT_RESOURCE(panel);
  Q_INIT_RESOURCE(strings);
}

void initPanelResources() { initResourcesOutsideNamespace(); }

QString startPanelApplication(QApplication& app, QTranslator& translator, const QString& localeName) {
  initPanelResources();
  app.setStyle(QStyleFactory::create("Fusion"));
  app.setWindowIcon(QIcon(":/icons/appicon"));
  const QString catalogue = catalogueForLocale(localeName);
  if (translator.load(catalogue)) app.installTranslator(&translator);
  return catalogue;
}
