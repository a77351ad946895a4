/*
 * Lists the scheduler's queues from the session in a table, turns the chosen row into the
 * session's printer, and builds bound controls for that printer's installable options. fillTable
 * runs whenever the session emits printersChanged. beforeReload rebuilds the option rows only when
 * the printer differs from installedFor_. Edited choices are gathered by installedChanges and
 * handed to OptionsWriter::start; installedOptionsWritten then selects the queue again or reloads
 * it. updateInstalledControls runs after each of these and on every Tab::changed, and sets the
 * visibility and enabling of the password row and the apply button from method_, the writer's
 * running state and the pending changes.
 */
#include "PrinterTab.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "PanelMessages.h"
#include "PanelSession.h"
#include "kChoice.h"
#include "kOption.h"
#include "kOptionSet.h"

namespace {
// The state column from the scheduler's printer-state (IPP), whatever the scheduler's language.
QString stateText(int state) {
  // Any other state value returns an empty string, so the Status cell stays blank.
  switch (state) {
    case 3: return QCoreApplication::translate("PrinterTab", "Idle");
    case 4: return QCoreApplication::translate("PrinterTab", "Printing");
    case 5: return QCoreApplication::translate("PrinterTab", "Paused");
    default: return QString();
  }
}
}  // namespace

PrinterTab::PrinterTab(PanelSession* session, QWidget* parent) : Tab(session, parent) {
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(tr("&Printers"), this);
  // Starts with no rows and three columns (queue name, device URI, state), which fillTable fills.
  table_ = new QTableWidget(0, 3, this);
  table_->setObjectName("tblPrinters");
  table_->setAccessibleName(tr("Printers"));
  heading->setBuddy(table_);
  table_->setHorizontalHeaderLabels({tr("Printers"), tr("Destination"), tr("Status")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table; the arrow keys alone move between printers.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  layout->addWidget(heading);
  layout->addWidget(table_);
  auto* statusRow = new QHBoxLayout();
  status_ = new QLabel(this);
  status_->setObjectName("lblServiceStatus");
  status_->setWordWrap(true);
  refresh_ = new QPushButton(tr("&Refresh"), this);
  refresh_->setObjectName("butRefresh");
  refresh_->setAutoDefault(false);
  statusRow->addWidget(status_, 1);
  statusRow->addWidget(refresh_);
  layout->addLayout(statusRow);
  installedHeading_ = new QLabel(tr("Installed options"), this);
  layout->addWidget(installedHeading_);
  installedBox_ = new QWidget(this);
  installedLayout_ = new QGridLayout(installedBox_);
  layout->addWidget(installedBox_);
  rootWarning_ = new QLabel(tr("Root access is required to make changes to installable options"), this);
  rootWarning_->setObjectName("lblRootWarning");
  rootWarning_->setWordWrap(true);
  rootWarning_->setStyleSheet(
      QString("QLabel{color: red; font-family: Sans; font-size: 10px; border-width: 1px; border-color: %1; "
              "border-style: solid}")
          .arg("red"));
  // Both stay hidden until buildInstalledOptions finds at least one installable option.
  rootWarning_->hide();
  installedHeading_->hide();
  layout->addWidget(rootWarning_);
  auto* writeRow = new QHBoxLayout();
  passwordLabel_ = new QLabel(tr("Your &password (for sudo):"), this);
  password_ = new QLineEdit(this);
  password_->setObjectName("lnEditSudoPassword");
  password_->setEchoMode(QLineEdit::Password);
  passwordLabel_->setBuddy(password_);
  installedApply_ = new QPushButton(tr("&Change installed options"), this);
  installedApply_->setObjectName("butInstalledApply");
  installedApply_->setAutoDefault(false);
  writeRow->addWidget(passwordLabel_);
  writeRow->addWidget(password_, 1);
  writeRow->addWidget(installedApply_);
  layout->addLayout(writeRow);
  writer_ = new OptionsWriter(this);
  // method_ is read once here from what the machine offers; setWriteMethod can replace it later.
  method_ = OptionsWriter::availableMethod();
  connect(installedApply_, &QPushButton::clicked, this, &PrinterTab::changeInstalledOptions);
  connect(writer_, &OptionsWriter::finished, this, &PrinterTab::installedOptionsWritten);
  // Every bound edit re-runs this, so the apply button follows whether any shown choice differs
  // from the queue's default.
  connect(this, &Tab::changed, this, &PrinterTab::updateInstalledControls);
  // Runs once at construction; no option is bound yet, so the password row and the apply button
  // start hidden.
  updateInstalledControls();
  layout->addStretch(1);
  connect(table_, &QTableWidget::currentCellChanged, this, &PrinterTab::rowChanged);
  // Refresh only asks the session to refresh. The table is refilled later, when the session emits
  // printersChanged.
  connect(refresh_, &QPushButton::clicked, this, [this] { session_->refreshPrinters(); });
  connect(session_, &PanelSession::printersChanged, this, &PrinterTab::fillTable);
}

// Refills the list from the session, keeping the selected printer by name (without reloading
// it, so unsaved edits stay). The first listing selects the first printer; later ones never
// select on their own (a printer that went away leaves the choice to the user).
void PrinterTab::fillTable() {
  // If the scheduler cannot be reached, the old rows and selection stay as they are and only the
  // status text changes.
  if (!session_->schedulerReachable()) {
    status_->setText(tr("Print service unreachable"));
    return;
  }
  const QString selected = session_->printer();
  // Signals are blocked while the rows are rebuilt, so clearing and reselecting never reaches
  // rowChanged and never reloads the printer. The previous blocking state is restored afterwards
  // rather than forced off.
  const bool blocked = table_->blockSignals(true);
  table_->setCurrentCell(-1, -1);
  table_->setRowCount(0);
  int keep = -1;
  for (const QueueInfo& q : session_->printers()) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, 0, new QTableWidgetItem(q.name));
    table_->setItem(row, 1, new QTableWidgetItem(q.deviceUri));
    table_->setItem(row, 2, new QTableWidgetItem(stateText(q.state)));
    if (q.name == selected) keep = row;
  }
  // The row is reselected while signals are still blocked, so the session's printer is not
  // selected again.
  if (keep >= 0) table_->setCurrentCell(keep, 0);
  table_->blockSignals(blocked);
  // An empty list shows the no-printers text, and a non-empty one clears any earlier message,
  // including "unreachable".
  status_->setText(table_->rowCount() == 0 ? tr("No Norvik printers are installed.") : QString());
  const bool first = !listed_;
  listed_ = true;
  // Example: on the first fill with queues A and B and no session printer, keep is -1, so row 0
  // becomes current with signals on and rowChanged selects A. On any later fill the same case
  // selects nothing.
  if (first && keep < 0 && table_->rowCount() > 0) table_->setCurrentCell(0, 0);
}

void PrinterTab::rowChanged(int row, int, int previousRow, int) {
  // Re-entering the same row, or a cleared selection (row -1), leaves the session's printer
  // unchanged.
  if (row == previousRow || row < 0) return;
  QTableWidgetItem* item = table_->item(row, 0);
  // Column 0 holds the queue name, and the session selects printers by that name.
  if (item) session_->selectPrinter(item->text());
}

void PrinterTab::onDisabled() {
  // The selection is cleared without signals, so rowChanged does not fire. Emptying installedFor_
  // afterwards makes the next beforeReload rebuild the option rows.
  const bool blocked = table_->blockSignals(true);
  table_->setCurrentCell(-1, -1);
  table_->clearSelection();
  table_->blockSignals(blocked);
  unbindAll();
  installedFor_.clear();
  installedHeading_->hide();
  rootWarning_->hide();
  updateInstalledControls();
}

void PrinterTab::beforeReload() {
  // For the same printer the existing bound widgets are kept and only their values are reloaded.
  if (installedFor_ != session_->printer()) buildInstalledOptions();
}

// One row per installable option: a check box for a True/False option, else a label and a list.
void PrinterTab::buildInstalledOptions() {
  // The old bindings go first. installedFor_ records which printer these rows belong to, and
  // beforeReload compares against it.
  unbindAll();
  installedFor_ = session_->printer();
  int row = 0;
  kOptionSet* set = session_->optionSet();
  // With no option set no row is added, so the heading and the warning stay hidden.
  if (set) {
    for (kOption* option : set->deviceOptions()) {
      if (!option) continue;
      const QString keyword = option->keyword();
      // An option that has a "True" choice gets a check box spanning both columns. Any other
      // option gets its label in column 0 and a list in column 1. The widgets are named "chkBx" or
      // "cmbBx" plus the keyword.
      if (option->hasChoice("True")) {
        QWidget* check = bind({keyword, BindingKind::Switch, "chkBx" + keyword, QString(), {}, {}, {}}, installedBox_);
        check->setStyleSheet("margin-bottom: 8px");
        installedLayout_->addWidget(check, row++, 0, 1, 2);
      } else {
        QWidget* combo = bind({keyword, BindingKind::List, "cmbBx" + keyword, QString(), {}, {}, {}}, installedBox_);
        combo->setStyleSheet("margin-bottom: 8px");
        installedLayout_->addWidget(labelCell(keyword), row, 0);
        installedLayout_->addWidget(combo, row++, 1);
      }
    }
  }
  // The warning about root access only matters where there is something to change.
  installedHeading_->setVisible(row > 0);
  rootWarning_->setVisible(row > 0);
  updateInstalledControls();
}

// Installable options are enforced like any other; they can be changed only where the writer
// can be run, and not while it runs.
void PrinterTab::afterEnforce(const Bound& bound, kOption&) {
  bound.widget->setEnabled(method_ != OptionsWriter::Method::None && !writer_->running());
}

void PrinterTab::setWriteMethod(OptionsWriter::Method method) {
  method_ = method;
  // Each bound installable-option widget is enabled exactly when the new method is not None, right
  // away rather than at the next enforcement.
  for (const QString& keyword : boundKeywords()) widgetFor(keyword)->setEnabled(method_ != OptionsWriter::Method::None);
  updateInstalledControls();
}

void PrinterTab::updateInstalledControls() {
  const bool any = !boundKeywords().isEmpty();
  // Writing needs at least one bound option and a method other than None. The password row appears
  // only for Sudo.
  const bool writable = any && method_ != OptionsWriter::Method::None;
  rootWarning_->setText(method_ == OptionsWriter::Method::Sudo
                            ? tr("Changes to installable options need your own password (sudo)")
                            : tr("Root access is required to make changes to installable options"));
  passwordLabel_->setVisible(writable && method_ == OptionsWriter::Method::Sudo);
  password_->setVisible(writable && method_ == OptionsWriter::Method::Sudo);
  installedApply_->setVisible(writable);
  // Example: with one bound option whose default is "False" while its box shows "True", no write
  // running and a method set, the button is shown and enabled.
  installedApply_->setEnabled(writable && !writer_->running() && !installedChanges().isEmpty());
}

OptionsWriter::Changes PrinterTab::installedChanges() const {
  OptionsWriter::Changes changes;
  for (const QString& keyword : boundKeywords()) {
    kOption* o = option(keyword);
    const QString shown = widgetValue(keyword);
    // Options that are missing from the model, or whose widget shows nothing, are skipped.
    if (!o || shown.isEmpty()) continue;
    const kChoice* current = o->defaultChoice();
    // An option without a default choice counts as changed. A default of "False" with "True" shown
    // adds {keyword, "True"}.
    if (!current || current->name() != shown) changes.append({keyword, shown});
  }
  return changes;
}

void PrinterTab::changeInstalledOptions() {
  const OptionsWriter::Changes changes = installedChanges();
  // Does nothing when no choice differs or when a write is already running.
  if (changes.isEmpty() || writer_->running()) return;
  // If the writer does not start, the password and the widgets are left as they were.
  if (!writer_->start(method_, session_->printer(), changes, password_->text())) return;
  // The password is cleared once it has been handed to the writer, and the option widgets are
  // disabled while the write runs.
  password_->clear();
  for (const QString& keyword : boundKeywords()) widgetFor(keyword)->setEnabled(false);
  status_->setText(tr("Changing the installed options..."));
  updateInstalledControls();
}

// The writer ended: on success the printer's option model is read again from the scheduler;
// either way the page shows what the queue now has.
void PrinterTab::installedOptionsWritten(bool ok, const QString& error) {
  status_->clear();
  // The queue name is read before the session's printer is cleared, so the same queue can be
  // selected again.
  const QString queue = session_->printer();
  if (ok) {
    session_->services().forgetQueue(queue);
    session_->clearPrinter();
    session_->selectPrinter(queue);
    showPanelMessage(this, QMessageBox::Information, tr("Success"), tr("Settings applied."));
  } else {
    // On failure, installedFor_ is emptied so that the reload's beforeReload rebuilds the rows and
    // shows the queue's unchanged choices.
    installedFor_.clear();
    reload();
    showPanelMessage(this, QMessageBox::Critical, tr("Error"), error);
  }
  updateInstalledControls();
}
