// The name and description form of the profile dialogs ("Save As..." and "Edit..."): a line for
// the name (at most a profile name's bytes), a short description box that Tab leaves, and OK and
// Cancel below, laid out in the dialog. The dialogs give their own label texts and object names.
#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QPlainTextEdit;

struct ProfileNameForm {
  QLineEdit* name;
  QPlainTextEdit* description;
  QDialogButtonBox* buttons;
};

ProfileNameForm buildProfileNameForm(QDialog* dialog, const QString& nameLabel, const QString& descriptionLabel,
                                     const char* nameObject, const char* descriptionObject);
