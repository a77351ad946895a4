// "Save As...": stores the settings of every page as a named profile of the selected printer's
// model. Names the panel keeps for itself (the factory default in every language, the
// scheduler's queues) are refused; saving over an existing profile asks first.
#pragma once

#include <QDialog>
#include <QSet>

class NorDialog;
class QDialogButtonBox;
class QLineEdit;
class QPlainTextEdit;

class ProfileSaveDialog : public QDialog {
  Q_OBJECT
 public:
  ProfileSaveDialog(NorDialog* main, const QString& title, QWidget* parent);

  QLineEdit* nameField() const { return name_; }
  QPlainTextEdit* descriptionField() const { return description_; }
  QPushButton* okButton() const;

 public slots:
  // Opens with empty fields and the scheduler's queue names freshly read.
  void show();
  int exec() override;
  void checkProfileNameAndDescription();
  void saveProfile();

 private:
  void prepare();

  NorDialog* main_;
  QLineEdit* name_;
  QPlainTextEdit* description_;
  QDialogButtonBox* buttons_;
  QSet<QString> queues_;
};
