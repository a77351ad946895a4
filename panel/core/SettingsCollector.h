// Gathers what the pages show into the settings that Apply writes: each page's collected
// values (a later page replaces an earlier one's key), then every page's own extra entries,
// which may repeat a key. The printer page is never collected.
#pragma once

#include <QList>

#include "PanelFiles.h"

class Tab;

class SettingsCollector {
 public:
  explicit SettingsCollector(const QList<Tab*>* tabs) : tabs_(tabs) {}
  SettingsList collectAllSettings() const;

 private:
  const QList<Tab*>* tabs_;
};
