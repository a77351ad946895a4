/*
 * Provides two dialogs that edit a map from account ID to description. The list dialog works on a
 * copy taken in open(), shows it in a two-column table and emits saved with that copy only on OK;
 * Cancel drops it. New and Edit reuse one entry dialog, whose OK only emits entered. The list
 * dialog then passes the entry to putAccountEntry() and closes the entry dialog only when no
 * problem comes back.
 */
#include "AccountIdDialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include "JobSettings.h"
#include "PanelMessages.h"

AccountIdEntryDialog::AccountIdEntryDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("dlgAccountIdEntry");
  // Window-modal, so it blocks its parent list dialog but not the whole application.
  setWindowModality(Qt::WindowModal);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setFixedSize(300, 165);
  auto* grid = new QGridLayout(this);
  auto* idLabel = new QLabel(tr("Account ID:"), this);
  id_ = new QLineEdit(this);
  id_->setObjectName("lnEditNewAccountID");
  id_->setMaxLength(8);
  // Together with the length limit this allows 0 to 8 digits; an empty field passes here and is
  // left to putAccountEntry().
  id_->setValidator(new QRegularExpressionValidator(QRegularExpression("^[0-9]{0,8}$"), id_));
  idLabel->setBuddy(id_);
  auto* descriptionLabel = new QLabel(tr("Description:"), this);
  description_ = new QLineEdit(this);
  description_->setObjectName("lnEditNewAccountDescription");
  // At most 31 characters, each of them accepted by accountDescriptionPattern().
  description_->setMaxLength(31);
  description_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(accountDescriptionPattern()), description_));
  descriptionLabel->setBuddy(description_);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  grid->addWidget(idLabel, 0, 0);
  grid->addWidget(id_, 0, 1);
  grid->addWidget(descriptionLabel, 1, 0);
  grid->addWidget(description_, 1, 1);
  grid->addWidget(buttons_, 2, 0, 1, 2);
  // OK does not close this dialog; the list dialog hides it only when the entry is accepted.
  connect(buttons_, &QDialogButtonBox::accepted, this, &AccountIdEntryDialog::entered);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AccountIdEntryDialog::startNew() {
  setWindowTitle(tr("New Account ID"));
  // An empty editing() marks the entry as new for putAccountEntry().
  editing_.clear();
  id_->clear();
  description_->clear();
  id_->setFocus();
  show();
}

void AccountIdEntryDialog::startEdit(const QString& id, const QString& description) {
  setWindowTitle(tr("Edit Account ID"));
  // The original ID is kept apart from the field, which the user may change.
  editing_ = id;
  id_->setText(id);
  description_->setText(description);
  id_->setFocus();
  show();
}

AccountIdListDialog::AccountIdListDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("dlgAccountIdList");
  setWindowTitle(tr("Account ID List"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setModal(true);
  setFixedSize(400, 200);
  // Cells are not editable in place; every change goes through the entry dialog and a rebuild from
  // working_.
  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName("tblCustomAccountID");
  table_->setHorizontalHeaderLabels({tr("Account ID"), tr("Description")});
  table_->setColumnWidth(0, 143);
  table_->setColumnWidth(1, 142);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  new_ = new QPushButton(tr("New"), this);
  new_->setObjectName("butNewCustomAccountID");
  edit_ = new QPushButton(tr("Edit"), this);
  edit_->setObjectName("butEditCustomAccountID");
  delete_ = new QPushButton(tr("Delete"), this);
  delete_->setObjectName("butDeleteCustomAccountID");
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->setObjectName("butBoxCustomAccountID");
  auto* grid = new QGridLayout(this);
  grid->addWidget(table_, 0, 0, 4, 1);
  grid->addWidget(new_, 0, 1);
  grid->addWidget(edit_, 1, 1);
  grid->addWidget(delete_, 2, 1);
  grid->addWidget(buttons_, 4, 0, 1, 2);
  // One entry dialog, a child of this one, serves both New and Edit.
  entry_ = new AccountIdEntryDialog(this);

  connect(table_, &QTableWidget::itemSelectionChanged, this, &AccountIdListDialog::checkButtonStates);
  // The row is selected first because editSelected() reads the selection.
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    table_->selectRow(row);
    editSelected();
  });
  connect(new_, &QPushButton::clicked, this, &AccountIdListDialog::showNew);
  connect(edit_, &QPushButton::clicked, this, &AccountIdListDialog::editSelected);
  connect(delete_, &QPushButton::clicked, this, &AccountIdListDialog::deleteSelected);
  connect(entry_, &AccountIdEntryDialog::entered, this, &AccountIdListDialog::createNew);
  // OK hides the dialog, marks it accepted and hands the whole working copy to saved; the map
  // given to open() is not touched here.
  connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
    hide();
    setResult(QDialog::Accepted);
    emit saved(working_);
  });
  // Cancel only rejects, so changes in working_ are replaced at the next open().
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AccountIdListDialog::open(const QMap<QString, QString>& saved) {
  // Edits go to this copy until OK.
  working_ = saved;
  fillTable();
  show();
}

void AccountIdListDialog::fillTable() {
  // Every row is rebuilt from working_ in QMap key order, which compares strings, so "10" comes
  // before "9".
  table_->clearContents();
  table_->setRowCount(working_.size());
  int row = 0;
  for (auto it = working_.cbegin(); it != working_.cend(); ++it, ++row) {
    table_->setItem(row, 0, new QTableWidgetItem(it.key()));
    table_->setItem(row, 1, new QTableWidgetItem(it.value()));
  }
  // No row stays selected after a rebuild, so Edit and Delete start disabled.
  table_->clearSelection();
  checkButtonStates();
}

QString AccountIdListDialog::selectedId() const {
  const QList<QTableWidgetItem*> items = table_->selectedItems();
  if (items.isEmpty()) return QString();
  // Column 0 of the selected row holds the ID, whichever cell of the row was selected.
  QTableWidgetItem* id = table_->item(items.first()->row(), 0);
  return id ? id->text() : QString();
}

void AccountIdListDialog::checkButtonStates() {
  const bool selected = table_->rowCount() > 0 && !selectedId().isEmpty();
  edit_->setEnabled(selected);
  delete_->setEnabled(selected);
}

void AccountIdListDialog::showNew() { entry_->startNew(); }

void AccountIdListDialog::editSelected() {
  const QString id = selectedId();
  if (!id.isEmpty()) entry_->startEdit(id, working_.value(id));
}

// The entry dialog's OK: a refused entry is explained and the entry dialog stays open.
void AccountIdListDialog::createNew() {
  // An empty result means the entry was accepted; otherwise the result is the message, translated
  // here in the JobTab context.
  const QString problem =
      putAccountEntry(working_, entry_->editing(), entry_->idField()->text(), entry_->descriptionField()->text());
  if (!problem.isEmpty()) {
    showPanelMessage(entry_, QMessageBox::Warning, tr("Account ID Error"),
                     QCoreApplication::translate("JobTab", problem.toUtf8().constData()));
    return;
  }
  // Hidden only after acceptance, then the table is rebuilt to show the result.
  entry_->hide();
  fillTable();
}

void AccountIdListDialog::deleteSelected() {
  const QString id = selectedId();
  if (id.isEmpty()) return;
  // Removed from the working copy only, without asking; Cancel leaves the caller's map as it was.
  working_.remove(id);
  fillTable();
}
