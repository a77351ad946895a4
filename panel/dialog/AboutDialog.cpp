/*
 * Builds the About window and the Legal Notices window it opens. The About window shows a picture
 * painted in code with the title and build version, plus three buttons. "Legal notices" opens one
 * LicenseDialog that is created with the About window and reused on every click. "Data collection"
 * re-emits its click as dataCollectionRequested, so whichever window owns the user's files can
 * handle it. "Close" rejects the dialog.
 */
#include "AboutDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString panelVersion() { return QStringLiteral(NORVIK_VERSION); }

QFont fontOrApplicationFont(const QString& family, int pointSize) {
  QFont font = QApplication::font();
  // The family is matched case-insensitively. Only the family and size change, so every other
  // attribute still comes from the application's font.
  if (QFontDatabase().families().contains(family, Qt::CaseInsensitive)) font.setFamily(family);
  font.setPointSize(pointSize);
  return font;
}

LicenseDialog::LicenseDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Legal Notices"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("txtLicense");
  text_->setReadOnly(true);
  text_->setFixedSize(650, 500);
  QFile file(":/strings/license");
  // If the licence resource cannot be opened, the text box is left empty and no error is shown.
  if (file.open(QIODevice::ReadOnly | QIODevice::Text)) text_->setPlainText(QString::fromUtf8(file.readAll()));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(text_);
  layout->addWidget(buttons);
}

QString LicenseDialog::text() const { return text_->toPlainText(); }

// The gradient runs top to bottom: red, near-white at 55% of the height, then grey. It covers the
// whole pixmap, so no unpainted pixels remain. The logo is scaled to fit inside 148×32 with its
// aspect ratio kept.
QPixmap AboutDialog::picture() {
  QPixmap pixmap(480, 300);
  QPainter p(&pixmap);
  QLinearGradient background(0, 0, 0, 300);
  background.setColorAt(0, QColor(200, 40, 40));
  background.setColorAt(0.55, QColor(245, 245, 245));
  background.setColorAt(1, QColor(90, 90, 90));
  p.fillRect(pixmap.rect(), background);
  p.drawPixmap(125, 60, QPixmap(":/icons/logo").scaled(148, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  p.setPen(Qt::white);
  p.setFont(fontOrApplicationFont("Myriad Pro", 14));
  p.drawText(125, 145, tr("Print Panel"));
  p.setPen(Qt::black);
  p.setFont(fontOrApplicationFont("Tahoma", 10));
  p.drawText(125, 175, tr("Version") + " " + panelVersion());
  p.setPen(Qt::white);
  p.setFont(fontOrApplicationFont("Tahoma", 9));
  p.drawText(125, 240, tr("© 2026 Norvik driver team. Apache License 2.0."));
  return pixmap;
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), license_(new LicenseDialog(this)) {
  setWindowTitle(tr("About"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* grid = new QGridLayout(this);
  auto* image = new QLabel(this);
  image->setObjectName("lblAboutPicture");
  image->setMinimumSize(480, 300);
  image->setPixmap(picture());
  image->setAccessibleName(tr("Print Panel") + " " + tr("Version") + " " + panelVersion());
  auto* buttons = new QDialogButtonBox(this);
  legal_ = buttons->addButton(tr("Legal notices"), QDialogButtonBox::HelpRole);
  legal_->setObjectName("butLegalNotices");
  dataCollection_ = buttons->addButton(tr("Data collection"), QDialogButtonBox::HelpRole);
  dataCollection_->setObjectName("butDataCollection");
  connect(dataCollection_, &QPushButton::clicked, this, &AboutDialog::dataCollectionRequested);
  QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  close->setObjectName("butAboutClose");
  // The licence window is modal and keeps its state between openings, because exec() reuses the
  // same child dialog each time.
  connect(legal_, &QPushButton::clicked, license_, &QDialog::exec);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  grid->addWidget(image, 0, 0, 1, 2);
  grid->addWidget(buttons, 1, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(2, 1);
  // Locks the window to its laid-out size after all widgets are added, so it cannot be resized.
  setFixedSize(sizeHint());
}
