/*
 * A dialog that saves the current settings of every page as a named profile file. show and exec
 * both call prepare first, so each opening starts with empty fields and freshly read queue names.
 * OK is enabled only while profile::checkName accepts the fields. saveProfile repeats its checks,
 * asks before replacing an existing profile, refuses a new one once the count reaches
 * profile::kMaxProfiles, and writes header lines with the selected printer's model name.
 */
#include "ProfileSaveDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "NorDialog.h"
#include "PanelMessages.h"
#include "PanelSession.h"
#include "ProfileFiles.h"
#include "ProfileNameForm.h"
#include "ProfileFormat.h"
#include "kOptionSet.h"

ProfileSaveDialog::ProfileSaveDialog(NorDialog* main, const QString& title, QWidget* parent)
    : QDialog(parent), main_(main) {
  setObjectName("profileSaveDialog");
  setWindowTitle(title);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowModality(Qt::WindowModal);
  setMinimumSize(350, 200);
  const ProfileNameForm form =
      buildProfileNameForm(this, tr("Name:"), tr("Description"), "lnEditProfileName", "txtEditProfileDescription");
  name_ = form.name;
  description_ = form.description;
  buttons_ = form.buttons;
  // OK starts disabled; prepare re-evaluates it each time the dialog opens.
  okButton()->setEnabled(false);
  connect(name_, &QLineEdit::textChanged, this, &ProfileSaveDialog::checkProfileNameAndDescription);
  connect(description_, &QPlainTextEdit::textChanged, this, &ProfileSaveDialog::checkProfileNameAndDescription);
  connect(buttons_, &QDialogButtonBox::accepted, this, &ProfileSaveDialog::saveProfile);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QPushButton* ProfileSaveDialog::okButton() const { return buttons_->button(QDialogButtonBox::Ok); }

// Empty fields, and the names of the scheduler's queues as it lists them now.
void ProfileSaveDialog::prepare() {
  name_->clear();
  description_->clear();
  PanelSession* session = main_->session();
  session->refreshPrinters();
  queues_ = session->installedNames();
  checkProfileNameAndDescription();
}

void ProfileSaveDialog::show() {
  prepare();
  QDialog::show();
}

int ProfileSaveDialog::exec() {
  prepare();
  return QDialog::exec();
}

void ProfileSaveDialog::checkProfileNameAndDescription() {
  okButton()->setEnabled(profile::checkName(name_->text(), description_->toPlainText(), queues_) ==
                         profile::NameProblem::None);
}

void ProfileSaveDialog::saveProfile() {
  PanelSession* session = main_->session();
  const QString name = name_->text();
  // With no printer selected there is no option model to take the model name from, so nothing is
  // saved and the dialog stays open without a message.
  if (!session->optionSet()) return;
  // The selected printer's own name gets its own message, apart from the queue names checkName
  // refuses.
  if (name == session->printer()) {
    showPanelMessage(this, QMessageBox::Warning, tr("Save Profile"), tr("This name is reserved"));
    return;
  }
  if (name.isEmpty()) {
    showPanelMessage(this, QMessageBox::Warning, tr("Save Profile"), tr("You must enter a profile name"));
    return;
  }
  // checkName is the same test that enables OK, so this return is silent.
  if (profile::checkName(name, description_->toPlainText(), queues_) != profile::NameProblem::None) return;
  const QString directory = session->userDirectory();
  const QStringList existing = listProfiles(directory, session->userName());
  // Replacing an existing profile does not raise the count, so the limit is checked only for new
  // names. The question defaults to No, so Enter keeps the existing file.
  if (existing.contains(name)) {
    QMessageBox ask(QMessageBox::Question, tr("Save Profile"),
                    tr("A profile named %1 already exists. Do you want to replace it?").arg(name),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName("profileReplaceQuestion");
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes) return;
  } else if (existing.size() >= profile::kMaxProfiles) {
    showPanelMessage(this, QMessageBox::Warning, tr("Save Profile"),
                     tr("The profile could not be added. A maximum profile count of 25 has been reached."));
    return;
  }
  const QString path = profilePath(directory, name);
  QString error;
  // Every page's settings come from the main window. On failure the error is shown and the dialog
  // stays open.
  if (!::saveProfile(path, session->userName(), profile::headerLines(session->optionSet()->modelName(),
                                                                   description_->toPlainText()),
                   main_->collectAllSettings(), &error)) {
    showPanelMessage(this, QMessageBox::Critical, tr("Save Profile"), error);
    return;
  }
  accept();
}
