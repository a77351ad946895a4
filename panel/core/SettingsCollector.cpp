/*
 * Builds one sorted list of settings from all pages except the printer page, then adds each page's
 * extra entries whose keys none of the collected values used.
 */
#include "SettingsCollector.h"

#include <QMap>

#include "Tab.h"

SettingsList SettingsCollector::collectAllSettings() const {
  QMap<QString, QString> merged;
  QList<Tab*> collected;
  for (Tab* tab : *tabs_) {
    // The printer page is recognised by its exact class name, so only an object whose most-derived
    // class is PrinterTab is skipped.
    if (QLatin1String(tab->metaObject()->className()) == QLatin1String("PrinterTab")) continue;
    const QMap<QString, QString> values = tab->collectSettings();
    // insert replaces earlier values: if one page gives Duplex=True and a later page gives
    // Duplex=False, Duplex=False is kept.
    for (auto it = values.begin(); it != values.end(); ++it) merged.insert(it.key(), it.value());
    collected.append(tab);
  }
  SettingsList settings;
  // QMap iterates in key order, so these entries come out sorted by keyword, not in page order.
  for (auto it = merged.begin(); it != merged.end(); ++it) settings.append({it.key(), it.value()});
  for (Tab* tab : collected)
    for (const auto& entry : tab->extraSettings())
      if (!merged.contains(entry.first)) settings.append(entry);
  return settings;
}
