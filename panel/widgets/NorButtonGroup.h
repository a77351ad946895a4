// A titled row of large icon buttons that act as one choice. Each button carries the PPD
// choice names it stands for (its "choices" property); its accessible name and tool tip are
// the human text. The title shows the checked button's text; a conflict is shown by an error
// icon beside the title, never by editing the title's text.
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

  // Adds a button with the display text `text`, drawn with the image `iconPath` (and
  // `iconPath` + "-selected" while checked), standing for the choices `names`.
  QPushButton* addButton(const QString& text, const QString& iconPath, const QStringList& names = {});
  // Checks button `index`; the first button when the index is out of range.
  void selectIndex(int index);
  // Unchecks every button (the group shows no value).
  void clearSelection();
  int checkedIndex() const;
  QString checkedText() const;
  // The choice names of button `index`.
  QStringList choiceNames(int index) const;
  const QList<QPushButton*>& buttons() const { return buttons_; }
  QLabel* titleLabel() const { return titleLabel_; }
  QLabel* errorMarker() const { return marker_; }
  void setTitle(const QString& title);

  virtual void setGroupEnabled(bool enabled);
  void restoreTitleColor();
  void showErrorMarker(const QString& tooltip);
  void clearErrorMarker();
  bool hasErrorMarker() const;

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
  QLabel* marker_;
  QColor normalColor_;
  QButtonGroup* group_;
  QGridLayout* layout_;
  QList<QPushButton*> buttons_;
  QStringList iconPaths_;
  int buttonCount_ = 0;
};
