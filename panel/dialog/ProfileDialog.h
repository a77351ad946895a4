// "Profiles...": the user's profiles for the selected printer, with the built-in "Factory
// Default" first; the details of the highlighted one in readable form; load (OK), save, edit
// and delete. Loading changes only what the pages show; Apply in the main window stores it.
#pragma once

#include <QDialog>
#include <QMap>
#include <memory>

#include "kOptionSet.h"

class NorDialog;
class ProfileEditDialog;
class ProfileSaveDialog;
class QDialogButtonBox;
class QPushButton;
class QTableWidget;
class QTreeWidget;

class ProfileDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ProfileDialog(NorDialog* main);
  ~ProfileDialog() override;

  QTableWidget* table() const { return table_; }
  QTreeWidget* details() const { return details_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* editButton() const { return edit_; }
  QPushButton* deleteButton() const { return delete_; }
  QDialogButtonBox* buttonBox() const { return buttons_; }
  ProfileSaveDialog* saveDialog() const { return saveDialog_; }
  ProfileEditDialog* editDialog() const { return editDialog_; }

 public slots:
  void fillProfileTable();
  void loadDetailsFromCell(int row, int column, int previousRow, int previousColumn);
  void loadProfile();
  void deleteProfile();
  void launchProfileEditDialog();

 private:
  QString currentName() const;
  // The option model of an installed printer model, read once; null when none is installed.
  const kOptionSet* modelOptions(const QString& modelName);

  NorDialog* main_;
  QTableWidget* table_;
  QTreeWidget* details_;
  QPushButton* save_;
  QPushButton* edit_;
  QPushButton* delete_;
  QDialogButtonBox* buttons_;
  ProfileSaveDialog* saveDialog_;
  ProfileEditDialog* editDialog_;
  QMap<QString, std::shared_ptr<kOptionSet>> models_;
};
