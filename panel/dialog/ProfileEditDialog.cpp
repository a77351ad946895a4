/*
 * A dialog that renames a profile and changes its description. prepare must run before exec so
 * that the fields, the old name and the reserved queue names are filled. OK is enabled only while
 * profile::checkName reports no problem for the fields against those queue names. editProfile
 * checks again, renames through renameProfile, and tells the session both paths so that a profile
 * in use follows its new file.
 */
#include "ProfileEditDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "NorDialog.h"
#include "PanelMessages.h"
#include "PanelSession.h"
#include "ProfileFiles.h"
#include "ProfileNameForm.h"
#include "ProfileFormat.h"

ProfileEditDialog::ProfileEditDialog(NorDialog* main, QWidget* parent) : QDialog(parent), main_(main) {
  setObjectName("profileEditDialog");
  setWindowTitle(tr("Edit Profile"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowModality(Qt::WindowModal);
  // The shared form builder creates the fields, the OK/Cancel box and the layout inside this
  // dialog; only the pointers are kept here.
  const ProfileNameForm form =
      buildProfileNameForm(this, tr("Name:"), tr("Description:"), "lnEditProfileNewName", "txtEditProfileNewDescription");
  name_ = form.name;
  description_ = form.description;
  buttons_ = form.buttons;
  // Both fields re-check on every edit, because checkName takes the description as well as the
  // name.
  connect(name_, &QLineEdit::textChanged, this, &ProfileEditDialog::checkProfileName);
  connect(description_, &QPlainTextEdit::textChanged, this, &ProfileEditDialog::checkProfileName);
  connect(buttons_, &QDialogButtonBox::accepted, this, &ProfileEditDialog::editProfile);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QPushButton* ProfileEditDialog::okButton() const { return buttons_->button(QDialogButtonBox::Ok); }

bool ProfileEditDialog::prepare(const QString& name) {
  PanelSession* session = main_->session();
  QByteArray text;
  if (!readProfile(profilePath(session->userDirectory(), name), session->userName(), text)) return false;
  oldName_ = name;
  // The scheduler is asked again so that queue names added since the panel started are also
  // refused as profile names.
  session->refreshPrinters();
  queues_ = session->installedNames();
  name_->setText(name);
  description_->setPlainText(profile::descriptionOf(text));
  // Called explicitly because setText emits textChanged only when the text differs from what the
  // field already held.
  checkProfileName();
  return true;
}

void ProfileEditDialog::checkProfileName() {
  okButton()->setEnabled(profile::checkName(name_->text(), description_->toPlainText(), queues_) ==
                         profile::NameProblem::None);
}

void ProfileEditDialog::editProfile() {
  PanelSession* session = main_->session();
  const QString name = name_->text();
  // Checked again so that a name checkName rejects never reaches renameProfile, whatever emitted
  // accepted.
  if (profile::checkName(name, description_->toPlainText(), queues_) != profile::NameProblem::None) return;
  QString error;
  if (!renameProfile(session->userDirectory(), session->userName(), oldName_, name, description_->toPlainText(),
                     &error)) {
    // On failure the dialog stays open with the fields as typed, and the session is not told of
    // any rename.
    showPanelMessage(this, QMessageBox::Critical, tr("Edit Profile"), error);
    return;
  }
  session->profileRenamed(profilePath(session->userDirectory(), oldName_), profilePath(session->userDirectory(), name));
  accept();
}
