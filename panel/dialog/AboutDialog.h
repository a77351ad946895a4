// The About window, opened by the main window's logo button (or F1): a picture with the product
// title and the version of this build, and the legal notices (our licence and the notices of the
// libraries the program uses).
#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QString>

class QDialogButtonBox;
class QPushButton;
class QPlainTextEdit;

// The version of this build (the project's version).
QString panelVersion();

// `family` at `pointSize` when the system has that family, else the application's font at that
// size (so that a missing font never falls back to an arbitrary one).
QFont fontOrApplicationFont(const QString& family, int pointSize);

class LicenseDialog : public QDialog {
  Q_OBJECT
 public:
  explicit LicenseDialog(QWidget* parent = nullptr);
  QString text() const;

 private:
  QPlainTextEdit* text_;
};

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
  QPushButton* legalButton() const { return legal_; }
  QPushButton* dataCollectionButton() const { return dataCollection_; }
  LicenseDialog* licenseDialog() const { return license_; }
  // The picture shown: title, version and the one-line notice drawn on the background.
  static QPixmap picture();

 signals:
  // "Data collection": the window that owns the user's files asks the usage-data question.
  void dataCollectionRequested();

 private:
  QPushButton* legal_;
  QPushButton* dataCollection_;
  LicenseDialog* license_;
};
