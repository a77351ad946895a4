// A titled row of large icon buttons that act as one choice. Each button's accessible name is
// the display text of the choice it stands for; the title shows the checked choice.
#pragma once

#include <QFrame>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;

class NorButtonGroup : public QFrame {
  Q_OBJECT
 public:
  explicit NorButtonGroup(const QString& title, QWidget* parent = nullptr);

  // Adds a button for the choice text `text`, drawn with the image `iconPath` (and
  // `iconPath` + "-selected" while checked).
  QPushButton* addButton(const QString& text, const QString& iconPath);
  // Checks the button whose text equals `text`; the first button when none does.
  void selectByText(const QString& text);
  int checkedIndex() const;
  QString checkedText() const;
  QStringList buttonTexts() const;
  const QList<QPushButton*>& buttons() const { return buttons_; }
  QLabel* titleLabel() const { return titleLabel_; }

  virtual void setGroupEnabled(bool enabled);
  void restoreTitleColor();
  void showErrorMarker(const QString& tooltip);
  void clearErrorMarker();

 signals:
  void buttonClicked(int index);
  void buttonClicked(QAbstractButton* button);

 public slots:
  void setButton(int buttonIndex);
  void setButton(QAbstractButton* button);
  void enableButton(QAbstractButton* button, bool enabled);
  void enableButton(int index, bool enabled);
  void constructLabel();
  void emit_buttonClicked(QAbstractButton* button);

 private:
  void paintTitle(const QColor& color);

  QString title_;
  QLabel* titleLabel_;
  QColor normalColor_;
  QButtonGroup* group_;
  QGridLayout* layout_;
  QList<QPushButton*> buttons_;
  QStringList iconPaths_;
  int buttonCount_ = 0;
};
