// The base of every page of the main dialog. A page declares its bindings (which widget kind
// edits which option keyword, and for buttons which choice names each button stands for) and
// lays the widgets out; the base class runs the one sequence every page shares: load the
// widgets from the stored values or the defaults, mark what they show in the option model,
// enforce what the model blocks, show the page's own conflict markers, and collect the values
// for Apply. Widgets carry PPD choice names; texts are only shown.
#pragma once

#include <QIcon>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>
#include <QWidget>
#include <utility>

#include "ApplyPlan.h"
#include "Bindings.h"

class ComboBoxEx;
class NorButtonGroup;
class NorCheckBoxButton;
class PanelSession;
class QLabel;
class kOption;

class Tab : public QWidget {
  Q_OBJECT
 public:
  explicit Tab(PanelSession* session, QWidget* parent = nullptr);

  // The translated page title and its icons.
  virtual QString title() const = 0;
  virtual QIcon icon() const { return QIcon(":/icons/tab-basic"); }
  virtual QIcon constraintIcon() const { return QIcon(":/icons/tab-basic-constraint"); }
  // True when the selected printer has any option the page binds.
  virtual bool isAvailable() const;
  // False for a page whose widgets are not settings of the printer (the printer page).
  virtual bool collectsSettings() const { return true; }

  // The full refresh after a printer or profile change, with the page's signals held.
  void reload();
  // Called instead of reload for a page the printer does not have: its widgets are cleared.
  virtual void onDisabled();
  // Constraint enforcement over the bound widgets; true when a value had to be forced. A page
  // with rules of its own extends it.
  virtual bool enforce();
  // The page's own conflict rules (a hook), then their markers.
  virtual void beforeConstraintCheck() {}
  void clearConstraintMarkers();
  void showConstraintMarkers();
  bool hasConflict() const { return conflict_; }
  void clearConflictFlag() { conflict_ = false; }

  virtual QMap<QString, QString> collectSettings();
  // The page's own keys; a key may carry several values.
  virtual SettingsList extraSettings() { return {}; }
  // Called after the configuration file and the CUPS defaults were written by Apply, for files
  // a page keeps besides them; false, with the reason in `error`, when its write failed (Apply
  // then reports the failure instead of success).
  virtual bool afterApply(QString* error) {
    Q_UNUSED(error);
    return true;
  }

  // Shows the option model's marked choice of `keyword` in this page's widgets bound to it
  // (another page changed it).
  virtual void showModelValue(const QString& keyword);
  // The choice name the widget bound to `keyword` shows; empty when none.
  QString widgetValue(const QString& keyword) const;
  QWidget* widgetFor(const QString& keyword) const;
  QStringList boundKeywords() const;
  // The error marker shown beside the label of `keyword` (null when the binding has none).
  QWidget* markerFor(const QString& keyword) const;

 signals:
  // The user changed the widget of `keyword`; the model is already marked.
  void changed(const QString& keyword);

 protected:
  struct Bound {
    Binding binding;
    QWidget* widget = nullptr;
    QLabel* label = nullptr;      // lists and sliders: the label (its buddy is the widget)
    QWidget* labelCell = nullptr; // the label with its conflict marker, for the page's layout
    QLabel* marker = nullptr;
  };

  // Creates, registers and connects the widget of one binding (with its label for lists and
  // sliders); `parent` is the widget's parent (the page when null).
  QWidget* bind(const Binding& binding, QWidget* parent = nullptr);
  // The label cell (label and marker) made for `keyword`'s list or slider.
  QWidget* labelCell(const QString& keyword) const;
  // Removes every binding; the widgets and labels are deleted later (one of them may be the
  // sender of the signal being handled).
  void unbindAll();
  // Registers a section switch whose children are bound widgets.
  void addSection(NorCheckBoxButton* section) { sections_.append(section); }

  // Hooks of the sequence.
  virtual void beforeReload() {}
  // After the stored values are in the widgets, before they are marked (a page whose switches
  // follow the stored choices of other options sets them here).
  virtual void afterLoad() {}
  virtual void afterReload() {}
  // The label of a list or slider: the option's own text followed by ":" (a page may fix it).
  virtual QString labelText(const Binding& binding, const kOption* option) const;
  // After one binding was enforced (a page's own rule, such as a monochrome printer's colour).
  virtual void afterEnforce(const Bound& bound, kOption& option) {
    Q_UNUSED(bound);
    Q_UNUSED(option);
  }

  void markWidgetConflict(const QString& keyword);
  kOption* option(const QString& keyword) const;
  const Bound* boundFor(const QString& keyword) const;

  PanelSession* session_;
  QSet<QString> conflicts_;  // keywords the page's own rules declare conflicting
  bool conflict_ = false;

 private:
  void refreshLabels();
  void loadValue(Bound& bound);
  void markFromWidget(const Bound& bound);
  bool enforceOne(Bound& bound);
  void showChoice(Bound& bound, const QString& name);
  void widgetChanged(const QString& keyword);
  QVector<std::pair<QObject*, bool>> holdSignals();
  static void releaseSignals(const QVector<std::pair<QObject*, bool>>& held);

  QVector<Bound> bound_;
  QList<NorCheckBoxButton*> sections_;
};
