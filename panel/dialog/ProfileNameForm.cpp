/*
 * Builds the name-and-description form shared by the profile dialogs inside the given dialog and
 * returns pointers to its parts. Every widget is parented to the dialog and the grid is installed
 * as the dialog's layout, so each dialog calls this once.
 */
#include "ProfileNameForm.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ProfileFormat.h"

ProfileNameForm buildProfileNameForm(QDialog* dialog, const QString& nameLabel, const QString& descriptionLabel,
                                     const char* nameObject, const char* descriptionObject) {
  ProfileNameForm form;
  form.name = new QLineEdit(dialog);
  form.name->setObjectName(nameObject);
  // QLineEdit counts this limit in characters.
  form.name->setMaxLength(profile::kNameBytesMax);
  form.description = new QPlainTextEdit(dialog);
  form.description->setObjectName(descriptionObject);
  form.description->setMaximumSize(400, 50);
  // Tab moves focus out of the box instead of inserting a tab character.
  form.description->setTabChangesFocus(true);
  form.buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  auto* nameText = new QLabel(nameLabel, dialog);
  nameText->setBuddy(form.name);
  auto* descriptionText = new QLabel(descriptionLabel, dialog);
  descriptionText->setBuddy(form.description);
  auto* grid = new QGridLayout(dialog);
  grid->addWidget(nameText, 0, 0);
  grid->addWidget(form.name, 0, 1);
  // The label is aligned to the top so it stays level with the first line of the taller
  // description box.
  grid->addWidget(descriptionText, 1, 0, Qt::AlignTop);
  grid->addWidget(form.description, 1, 1);
  grid->addWidget(form.buttons, 2, 0, 1, 2);
  return form;
}
