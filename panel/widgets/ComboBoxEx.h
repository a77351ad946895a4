// A combo box whose pop-up list is as wide as its widest item, so long media names are never
// cut off while the closed box stays narrow.
#pragma once

#include <QComboBox>

class ComboBoxEx : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBoxEx(QWidget* parent = nullptr);

  // Width the pop-up gets: the widest item (with its icon) as the style sizes a combo box for
  // it, plus a scroll bar when the list holds more than 10 items.
  int popupWidth() const;

  void showPopup() override;
};
