// The "Watermark" page: the watermark switch, a built-in or custom text, its attributes, and
// the device's super watermark. Custom marks live in the printer configuration file.
#pragma once

#include <QMap>

#include "Tab.h"
#include "WatermarkStore.h"

class ComboBoxEx;
class QLabel;
class QLineEdit;
class QPushButton;

class WatermarkTab : public Tab {
  Q_OBJECT
 public:
  explicit WatermarkTab(PanelSession* session, QWidget* parent = nullptr);

  QString title() const override { return tr("Watermark"); }
  QIcon icon() const override { return QIcon(":/icons/tab-watermark"); }
  QIcon constraintIcon() const override { return QIcon(":/icons/tab-watermark-constraint"); }
  bool enforce() override;
  void beforeConstraintCheck() override;
  SettingsList extraSettings() override;

  // Read-only view of the marks, sorted by text as QMap keeps them.
  const QMap<QString, WatermarkAttributes>& customWatermarks() const { return customs_; }
  QLabel* warning() const { return warning_; }

 protected:
  void afterLoad() override;
  void afterReload() override;

 private:
  void loadCustomWatermarks();
  void rebuildTextList(const QString& select);
  bool customSelected() const;
  void handleWatermarkSelection();
  void toggleWatermarkSection();
  void handleCustomWatermarkTextEdit();
  void createNewCustomWatermark();
  void deleteCustomWatermark();
  void editCustomWatermark();
  WatermarkAttributes currentAttributes() const;
  void showAttributes(const WatermarkAttributes& attributes);
  void showDefaultAttributes();
  // Takes a list position; -1 or any position outside the list selects the option's default item.
  void setIndex(const char* keyword, int index);
  int index(const char* keyword) const;

  // The Wtxt list: built-in choices, then a separator and the custom marks flagged with
  // kCustomRole.
  ComboBoxEx* texts_;
  // Holds the name that New and Save use, and shows the selected mark's name.
  QLineEdit* custom_;
  QPushButton* new_;
  QPushButton* delete_;
  QPushButton* save_;
  QLabel* warning_;
  // Custom marks keyed by their text; each value holds attribute list positions and the repeat
  // flag.
  QMap<QString, WatermarkAttributes> customs_;
};
