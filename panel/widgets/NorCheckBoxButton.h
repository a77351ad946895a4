// An icon button with a check box over its lower left corner that switches a section of
// widgets on and off. Each child may carry a pair choice: the name of the choice its option
// takes while the section is off (that choice is then not offered in the child's list); an
// empty name means the child keeps its value.
#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QCheckBox;
class QPushButton;

class NorCheckBoxButton : public QFrame {
  Q_OBJECT
 public:
  explicit NorCheckBoxButton(const QString& iconPath, QWidget* parent = nullptr);

  // The human name of the section, given to both parts (icon button and check box).
  void setAccessibleTitle(const QString& title);

  bool isChecked() const;
  void setChecked(bool checked);
  void addChild(QWidget* widget, const QString& pairChoice = QString());
  const QList<QWidget*>& childWidgets() const { return children_list_; }
  // The pair choice of `widget`, empty when it has none or is not a child.
  QString pairChoice(QWidget* widget) const;
  // After values were loaded: drops each child combo box's pair-choice item, and switches the
  // section off (disabled) when a child combo box of an option the printer has had nothing to
  // offer.
  void refresh();
  QCheckBox* checkBox() const { return checkBox_; }
  QPushButton* iconButton() const { return button_; }

 signals:
  void toggled(bool state);
  void toggled(int state);

 public slots:
  void emit_toggled();
  void fire_signals();
  void set_enabled(bool toggle);

 private:
  QPushButton* button_;
  QCheckBox* checkBox_;
  QList<QWidget*> children_list_;
  QStringList pairChoices_;
};
