/*
 * Builds and runs the usage-data consent question for one user. The constructor lays out the
 * texts, the read-only policy and the Yes/No radio buttons, with No checked. Each exec first calls
 * preselect, which sets the buttons from the filters' reading of the user's Settings file. accept
 * closes the dialog only once the user's directory exists and the answer was written; otherwise it
 * shows the error and returns with the dialog still open.
 */
#include "TelemetryDialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "PanelMessages.h"
#include "UserFiles.h"
#include "settings_file.h"

namespace {
// Marked with QT_TRANSLATE_NOOP under the "TelemetryDialog" context so the translation tools find
// it; the constructor translates it with tr(kPolicy), which looks it up in that same class
// context.
const char* kPolicy = QT_TRANSLATE_NOOP(
    "TelemetryDialog",
    "PRIVACY POLICY\n\n"
    "When you agree, the printer driver sends a short anonymous report for each of your print jobs: the printer "
    "model, the document format, and whether two-sided printing, colour, DorEzuva, stapling, punching, job "
    "accounting and user login were used, together with the language setting of your session and a random "
    "number kept for you on this computer.\n\n"
    "It never sends your name, your documents or their titles, passwords, account IDs or addresses.\n\n"
    "Reports go only to the collection service your administrator has set up; without one, nothing is sent. "
    "Printing never depends on them.\n\n"
    "You can change your answer at any time with \"norpanel --telemetry True\" or \"norpanel --telemetry False\".");
}

// Decoded from the local 8-bit encoding; an unset variable gives an empty string.
QString firstStartAnswerHook() { return QString::fromLocal8Bit(qgetenv("NORPANEL_FIRST_START_ANSWER")); }

TelemetryDialog::TelemetryDialog(const QString& user, const QString& userDirectory, QWidget* parent)
    : QDialog(parent), user_(user), directory_(userDirectory) {
  setObjectName("TelemetryDialog");
  setModal(true);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(tr("Data Collection"));
  auto* column = new QVBoxLayout(this);
  intro_ = new QLabel(tr("We ask you to help improve our application and/or products by providing usage information."), this);
  intro_->setWordWrap(true);
  noPersonalData_ = new QLabel(this);
  noPersonalData_->setTextFormat(Qt::RichText);
  // The translation is HTML-escaped before the bold tags are added, so a "<" or "&" in a
  // translated text shows literally under rich text.
  noPersonalData_->setText("<b>" + tr("The application DOES NOT collect any personal data.").toHtmlEscaped() + "</b>");
  readPolicy_ = new QLabel(tr("Regarding data collection, please read the PRIVACY POLICY as follows."), this);
  readPolicy_->setWordWrap(true);
  policy_ = new QPlainTextEdit(this);
  policy_->setObjectName("txtPolicy");
  policy_->setReadOnly(true);
  policy_->setPlainText(tr(kPolicy));
  yes_ = new QRadioButton(tr("Yes, I want to help improve your products"), this);
  yes_->setObjectName("radioYes");
  no_ = new QRadioButton(tr("No, I do not wish to take part in this feature"), this);
  no_->setObjectName("radioNo");
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &TelemetryDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &TelemetryDialog::reject);

  column->addWidget(intro_);
  column->addWidget(noPersonalData_);
  column->addSpacerItem(new QSpacerItem(25, 25));
  column->addWidget(readPolicy_);
  column->addWidget(policy_, 1);
  column->addWidget(yes_);
  column->addWidget(no_);
  column->addWidget(buttons_);
  resize(520, 480);
  // No is the default until preselect runs. Both buttons share this parent and are auto-exclusive,
  // so checking either one unchecks the other.
  no_->setChecked(true);
}

QString TelemetryDialog::policyText() const { return policy_->toPlainText(); }

// The filters' own reading of the Telemetry line (the last whole line wins; a missing or
// untrusted file is No).
void TelemetryDialog::preselect() {
  // The user name is converted to the file-name encoding before it reaches the std::string API.
  const bool consent = norvik::read_usage_consent(QFile::encodeName(user_).toStdString());
  (consent ? yes_ : no_)->setChecked(true);
}

int TelemetryDialog::exec() {
  // Preselecting on every exec makes a reopened dialog show the file's current answer rather than
  // the last selection.
  preselect();
  return QDialog::exec();
}

void TelemetryDialog::accept() {
  QString error;
  // The directory comes first because the Settings file is written inside it. Returning without
  // QDialog::accept keeps the dialog open.
  if (!ensureUserDirectory(directory_, &error)) {
    showPanelMessage(this, QMessageBox::Critical, tr("Error"), error);
    return;
  }
  if (!writeUsageConsent(settingsPath(), yes_->isChecked())) {
    showPanelMessage(this, QMessageBox::Critical, tr("Error"),
                     tr("Your answer cannot be saved in %1.").arg(settingsPath()));
    return;
  }
  QDialog::accept();
}
