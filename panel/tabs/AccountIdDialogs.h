// The Job page's account ID list: the list dialog, in which the user keeps a private list of
// account IDs with descriptions, and the entry dialog that adds or edits one entry. The list
// dialog edits a working copy; OK hands it back as the saved list, Cancel drops it.
#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class AccountIdEntryDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AccountIdEntryDialog(QWidget* parent);
  // A new entry (both fields empty), or the entry `id` with its description.
  void startNew();
  void startEdit(const QString& id, const QString& description);
  const QString& editing() const { return editing_; }
  QLineEdit* idField() const { return id_; }
  QLineEdit* descriptionField() const { return description_; }
  QDialogButtonBox* buttonBox() const { return buttons_; }

 signals:
  // OK was pressed; the list dialog decides whether the entry is taken.
  void entered();

 private:
  QLineEdit* id_;
  QLineEdit* description_;
  QDialogButtonBox* buttons_;
  QString editing_;
};

class AccountIdListDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AccountIdListDialog(QWidget* parent);

  // Shows the dialog on a working copy of `saved`.
  void open(const QMap<QString, QString>& saved);
  const QMap<QString, QString>& workingCopy() const { return working_; }
  AccountIdEntryDialog* entryDialog() const { return entry_; }
  QTableWidget* table() const { return table_; }

 signals:
  // OK: the working copy is the new saved list.
  void saved(const QMap<QString, QString>& list);

 private:
  void fillTable();
  void checkButtonStates();
  QString selectedId() const;
  void showNew();
  void editSelected();
  void createNew();
  void deleteSelected();

  QTableWidget* table_;
  QPushButton* new_;
  QPushButton* edit_;
  QPushButton* delete_;
  QDialogButtonBox* buttons_;
  AccountIdEntryDialog* entry_;
  QMap<QString, QString> working_;
};
