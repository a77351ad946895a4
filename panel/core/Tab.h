// The base of every page of the main dialog. A page creates its widgets and records which
// widget stands for which option keyword; the base class then fills the widgets from the
// option model and the stored values, marks what they show in the model, greys out or forces
// values the model blocks, shows the page's own conflict markers and collects the values for
// Apply.
#pragma once

#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "PanelFiles.h"

class ComboBoxEx;
class NorButtonGroup;
class NorCheckBoxButton;
class NorDialog;
class QCheckBox;
class QSlider;
class kChoice;
class kOption;

class Tab : public QWidget {
  Q_OBJECT
 public:
  explicit Tab(NorDialog* mainDialog);

  const QString& tabName() const { return tabName_; }

  virtual void setTabName() = 0;
  virtual void loadValues();
  virtual void fillComboBox(ComboBoxEx* combo, kOption* option);
  virtual void addComboItems(ComboBoxEx* combo, kOption* option);
  virtual void buildWidgets() = 0;
  virtual void bindComboBox(ComboBoxEx* combo);
  virtual void bindCheckBox(QCheckBox* checkBox);
  virtual void bindSlider(QSlider* slider);
  virtual void bindButtonGroup(NorButtonGroup* group);
  virtual void setConstraintMarker(QWidget* widget, const QString& tooltip, bool on);
  virtual void beforeReload() {}
  virtual QIcon icon() const { return QIcon(":/icons/tab-basic"); }
  virtual QIcon constraintIcon() const { return QIcon(":/icons/tab-basic-constraint"); }
  virtual bool isAvailable() const = 0;
  virtual void reload();
  virtual QMap<QString, QString> collectSettings();
  // The page's own keys; a key may carry several values.
  virtual SettingsList extraSettings() { return {}; }
  virtual void markWidgetConflict(const QString& keyword);
  virtual void clearConstraintMarkers();
  virtual void beforeConstraintCheck() {}
  virtual bool hasConflict() const { return conflict_; }
  virtual void onPrinterChanged() {}
  virtual void markOptionForWidget(int value, QWidget* widget);
  virtual void markAllOptions();
  virtual void showConstraintMarkers();
  virtual void onDisabled() {}

  void clearConflictFlag() { conflict_ = false; }
  void connectSignals();
  void blockAllSignals(bool block);
  void refreshLabels();
  QString widgetValue(QWidget* widget, kOption* option) const;
  QString choiceNameForText(kOption* option, const QString& text) const;
  // Stored values of the current configuration source (see PanelState).
  QString readConfigValue(const QString& key) const;
  QStringList readConfigValues(const QString& key) const;

  // The option of `keyword` in the selected printer's model, or null.
  static kOption* optionFor(const QString& keyword);
  // The keyword a widget is bound to, or "NOT_IN_HASH".
  QString keywordOf(QWidget* widget) const;

  const QMap<QString, QWidget*>& boundWidgets() const { return optionWidgets; }

 public slots:
  virtual void markOption(bool value);
  virtual void markOption(int value);
  virtual bool enableOptions();
  virtual bool enableOptionsForComboBox(ComboBoxEx* combo, kOption* option);
  virtual bool enableOptionsForCheckBox(QCheckBox* checkBox, kOption* option);
  virtual bool enableOptionsForCheckBoxButton(NorCheckBoxButton* button, kOption* option);
  virtual bool enableOptionsForButtonGroup(NorButtonGroup* group, kOption* option);
  void CheckBoxMarkConstraints();
  void CheckBoxMarkConstraintsWithSender(NorCheckBoxButton* checkButton);

 protected:
  // The stored choice of an option, else the user's seeded CUPS default, else the default.
  kChoice* storedOrDefaultChoice(kOption* option) const;
  // Forgets a bound widget (and its label and companion); the caller deletes it.
  void unbindWidget(const QString& keyword);

  NorDialog* mainDialog;
  QString tabName_;
  bool conflict_ = false;
  QMap<QString, QWidget*> conflictWidgets;
  QMap<QString, QWidget*> optionWidgets;
  QMap<QString, QWidget*> labelWidgets;
  QMap<QString, QWidget*> companionWidgets;
  QMap<QString, QString> collected;
  QList<NorCheckBoxButton*> checkButtons;
};
