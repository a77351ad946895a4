/*
 * A modal dialog that lists the user's profiles under a fixed "Factory Default" row at index 0,
 * shows the highlighted profile as a tree of readable details, and passes load, save, edit and
 * delete to the session and the profile file functions. Each of the Save, Edit and Delete buttons
 * runs its action and then refills the table. The refill keeps the highlighted name when it still
 * exists and falls back to row 0 otherwise. Row 0 is not a file: Edit and Delete are disabled on
 * it, and loading it makes the factory default the source. Option models of printer models named
 * in profiles are read from installed PPDs once and cached in models_.
 */
#include "ProfileDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "NorDialog.h"
#include "PanelMessages.h"
#include "PanelSession.h"
#include "PpdReader.h"
#include "ProfileDetails.h"
#include "ProfileEditDialog.h"
#include "ProfileFiles.h"
#include "ProfileFormat.h"
#include "ProfileSaveDialog.h"

ProfileDialog::ProfileDialog(NorDialog* main) : QDialog(main), main_(main) {
  setObjectName("profileDialog");
  setWindowTitle(tr("Profiles"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowModality(Qt::WindowModal);
  setMinimumSize(450, 500);

  // One column with no headers that stretches to the table's width; fillProfileTable puts the
  // factory default in row 0 and the profiles after it.
  table_ = new QTableWidget(0, 1, this);
  table_->setObjectName("tblProfiles");
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  auto* label = new QLabel(tr("Select profile:"), this);
  label->setBuddy(table_);

  save_ = new QPushButton(tr("Save") + "...", this);
  save_->setObjectName("butProfileSave");
  edit_ = new QPushButton(tr("Edit..."), this);
  edit_->setObjectName("butProfileEdit");
  delete_ = new QPushButton(tr("Delete"), this);
  delete_->setObjectName("butProfileDelete");
  // With auto-default off, pressing Enter while one of these buttons has focus does not make it
  // the dialog's default button.
  for (QPushButton* b : {save_, edit_, delete_}) b->setAutoDefault(false);

  details_ = new QTreeWidget(this);
  details_->setObjectName("treeProfileDetails");
  details_->setHeaderLabels({tr("Item"), tr("Detail")});
  details_->setColumnWidth(0, 190);
  details_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  details_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  buttons_ = new QDialogButtonBox(this);
  buttons_->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setObjectName("butProfileOk");
  buttons_->addButton(tr("Close"), QDialogButtonBox::RejectRole)->setObjectName("butProfileClose");
  buttons_->addButton(tr("Apply"), QDialogButtonBox::ApplyRole)->setObjectName("butProfileApply");

  auto* grid = new QGridLayout(this);
  grid->addWidget(label, 0, 0, 1, 2);
  // The table spans rows 1 to 4 beside the three buttons. Row 4 has no button and takes the
  // stretch, so the buttons stay at the top while the details tree below gets twice the extra
  // height.
  grid->addWidget(table_, 1, 0, 4, 1);
  grid->addWidget(save_, 1, 1);
  grid->addWidget(edit_, 2, 1);
  grid->addWidget(delete_, 3, 1);
  grid->addWidget(details_, 5, 0, 1, 2);
  grid->addWidget(line, 6, 0, 1, 2);
  grid->addWidget(buttons_, 7, 0, 1, 2);
  grid->setRowStretch(4, 1);
  grid->setRowStretch(5, 2);

  // Both sub-dialogs are built once, parented to this dialog, and reused on every click; they
  // reach the session through the main window.
  saveDialog_ = new ProfileSaveDialog(main_, tr("Save Profiles"), this);
  editDialog_ = new ProfileEditDialog(main_, this);

  // Save, Edit and Delete each refill the table after they finish, because the set of profile
  // files or a name may have changed.
  connect(save_, &QPushButton::clicked, this, [this]() {
    saveDialog_->exec();
    fillProfileTable();
  });
  connect(edit_, &QPushButton::clicked, this, [this]() {
    launchProfileEditDialog();
    fillProfileTable();
  });
  connect(delete_, &QPushButton::clicked, this, [this]() {
    deleteProfile();
    fillProfileTable();
  });
  // currentCellChanged passes four ints, which matches loadDetailsFromCell's signature, so the
  // details follow the highlighted row.
  connect(table_, &QTableWidget::currentCellChanged, this, &ProfileDialog::loadDetailsFromCell);
  // OK first loads the highlighted row into the session, then tells the main window, then closes
  // the dialog.
  connect(buttons_, &QDialogButtonBox::accepted, this, [this]() {
    loadProfile();
    main_->profileChanged();
    accept();
  });
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // clicked fires for every button in the box, so the role is checked, and only the Apply role
  // notifies the main window.
  connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
    if (buttons_->buttonRole(button) == QDialogButtonBox::ApplyRole) main_->profileChanged();
  });
}

ProfileDialog::~ProfileDialog() = default;

// Row 0 (factory default) and no selection (-1) both give an empty name. Callers treat an empty
// name as "no profile file".
QString ProfileDialog::currentName() const {
  const int row = table_->currentRow();
  if (row <= 0 || !table_->item(row, 0)) return QString();
  return table_->item(row, 0)->text();
}

void ProfileDialog::fillProfileTable() {
  // The highlighted text is saved before the table is cleared, so the same profile can be found
  // again after the refill.
  const QString remembered = table_->currentRow() >= 0 && table_->item(table_->currentRow(), 0)
                                 ? table_->item(table_->currentRow(), 0)->text()
                                 : QString();
  // Row 0 is remembered by position. The name search below starts at index 1, so only profile rows
  // can match. For example, a highlighted "Draft" that is now at index 3 is selected again; a
  // deleted one gives -1 and falls back to 0.
  const bool wasFactory = table_->currentRow() == 0;
  // Signals are blocked so that clearing and refilling do not fire currentCellChanged for each
  // intermediate row. The details are loaded once, explicitly, after the refill.
  table_->blockSignals(true);
  table_->clearContents();
  table_->setRowCount(0);
  const PanelSession* session = main_->session();
  QStringList names = {tr("Factory Default")};
  names += listProfiles(session->userDirectory(), session->userName());
  table_->setRowCount(names.size());
  for (int row = 0; row < names.size(); ++row) table_->setItem(row, 0, new QTableWidgetItem(names[row]));
  int selected = wasFactory ? 0 : names.indexOf(remembered, 1);
  if (selected < 0) selected = 0;
  table_->setCurrentCell(selected, 0);
  table_->blockSignals(false);
  loadDetailsFromCell(selected, 0, -1, -1);
}

// A null result is cached too, when no PPD is installed or it cannot be read, so a missing model
// is not looked up again on every row change.
const kOptionSet* ProfileDialog::modelOptions(const QString& modelName) {
  auto it = models_.find(modelName);
  if (it != models_.end()) return it->get();
  std::shared_ptr<kOptionSet> set;
  const QString ppd = installedModelPpd(modelName);
  if (!ppd.isEmpty()) {
    set = std::make_shared<kOptionSet>();
    // A set that failed to load is dropped, so the cache holds null rather than a partly filled
    // model.
    if (!loadOptionSetFromFile(ppd, *set)) set.reset();
  }
  models_.insert(modelName, set);
  return set.get();
}

void ProfileDialog::loadDetailsFromCell(int row, int column, int previousRow, int previousColumn) {
  Q_UNUSED(column);
  Q_UNUSED(previousRow);
  Q_UNUSED(previousColumn);
  details_->clear();
  // Edit and Delete are usable only on profile rows. An unreadable profile leaves the tree empty
  // with the buttons still enabled.
  edit_->setEnabled(row > 0);
  delete_->setEnabled(row > 0);
  if (row <= 0 || !table_->item(row, 0)) return;
  const PanelSession* session = main_->session();
  QByteArray text;
  if (!readProfile(profilePath(session->userDirectory(), table_->item(row, 0)->text()), session->userName(), text))
    return;
  // The model named in the profile selects the option set used to make the details readable. A
  // profile with no model name is shown without one.
  const QString model = profile::modelOf(text);
  for (const ProfileDetailGroup& group : profileDetails(text, model.isEmpty() ? nullptr : modelOptions(model))) {
    auto* top = new QTreeWidgetItem(details_, {group.title, QString()});
    for (const ProfileDetailRow& detail : group.rows) new QTreeWidgetItem(top, {detail.label, detail.text});
  }
  details_->expandAll();
}

void ProfileDialog::loadProfile() {
  const int row = table_->currentRow();
  // With no row highlighted nothing happens. Row 0 switches the session to the factory default.
  // For any other row, a failed load shows a warning and leaves the session's source as it was.
  if (row < 0) return;
  PanelSession* session = main_->session();
  if (row == 0) {
    session->loadProfile(QString());
    return;
  }
  if (!session->loadProfile(profilePath(session->userDirectory(), currentName())))
    showPanelMessage(this, QMessageBox::Warning, tr("Profiles"),
                     tr("The profile %1 cannot be read.").arg(currentName()));
}

void ProfileDialog::deleteProfile() {
  const QString name = currentName();
  if (name.isEmpty()) return;
  PanelSession* session = main_->session();
  const QString path = profilePath(session->userDirectory(), name);
  // The leading :: calls the free file function and not this member. On failure the session is not
  // told anything.
  if (!::deleteProfile(path, session->userName())) {
    showPanelMessage(this, QMessageBox::Warning, tr("Profiles"), tr("The profile %1 cannot be deleted.").arg(name));
    return;
  }
  // The profile in use is gone: the printer's own file is the source again.
  session->profileRemoved(path);
}

void ProfileDialog::launchProfileEditDialog() {
  const QString name = currentName();
  // prepare reads the profile and the queue names. When the profile cannot be read, the edit
  // dialog does not open.
  if (name.isEmpty() || !editDialog_->prepare(name)) return;
  // The renamed profile stays highlighted when the list is filled again.
  if (editDialog_->exec() == QDialog::Accepted)
    table_->item(table_->currentRow(), 0)->setText(editDialog_->nameField()->text());
}
