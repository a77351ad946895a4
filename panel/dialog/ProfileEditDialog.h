// "Edit...": renames a profile and changes its description. The new file is written before the
// old one is removed, never over an existing file, and only the description line changes.
#pragma once

#include <QDialog>
#include <QSet>

class NorDialog;
class QDialogButtonBox;
class QLineEdit;
class QPlainTextEdit;

class ProfileEditDialog : public QDialog {
  Q_OBJECT
 public:
  ProfileEditDialog(NorDialog* main, QWidget* parent);

  QLineEdit* nameField() const { return name_; }
  QPlainTextEdit* descriptionField() const { return description_; }
  QPushButton* okButton() const;
  // Fills the fields from the profile `name` and reads the queue names; false when it is no
  // readable profile.
  bool prepare(const QString& name);

 public slots:
  void checkProfileName();
  void editProfile();

 private:
  NorDialog* main_;
  QString oldName_;
  QLineEdit* name_;
  QPlainTextEdit* description_;
  QDialogButtonBox* buttons_;
  QSet<QString> queues_;
};
