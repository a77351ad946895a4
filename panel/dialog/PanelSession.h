// The state of one panel window, in one object the dialog owns: whose files the panel edits
// (the user directory), the scheduler's printers of the suite, the selected printer's option
// model, the configuration source its values come from, and the user's CUPS defaults that
// stand in for stored values before the first Apply. Pages read and mark through it and learn
// of changes from its signals; nothing of this lives in globals.
#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>
#include <memory>

#include "ConfigValues.h"
#include "JobSettings.h"
#include "PanelServices.h"

class kChoice;
class kOption;
class kOptionSet;

class PanelSession : public QObject {
  Q_OBJECT
 public:
  // `user`: the account whose directory is used (the running process's in the program).
  PanelSession(std::unique_ptr<PanelServices> services, const QString& user, QObject* parent = nullptr);
  ~PanelSession() override;

  PanelServices& services() const { return *services_; }
  const QString& userName() const { return user_; }
  const QString& userDirectory() const { return userDirectory_; }
  // Why the user directory cannot be used (owned by someone else...); empty when it can.
  QString directoryProblem() const;
  // Makes the user's directory usable (the privileged helper makes it, or moves aside what has
  // its name); false, with the reason in `error`, when it cannot.
  bool ensureDirectory(QString* error);

  // --- Printers -------------------------------------------------------------------------------
  // Asks the scheduler for its queues again; the printers of the suite are kept. False when
  // the scheduler did not answer (the list then stays as it was).
  bool refreshPrinters();
  bool schedulerReachable() const { return reachable_; }
  bool listed() const { return listed_; }
  const QVector<QueueInfo>& printers() const { return printers_; }
  // Every local queue name seen by the last refresh.
  const QSet<QString>& installedNames() const { return installed_; }

  // Selects a printer: its option model is built from its PPD (fetched once) and its stored
  // values are read. Selecting the selected printer again does nothing. An empty name, or a
  // printer whose PPD cannot be read, leaves no printer selected.
  void selectPrinter(const QString& name);
  void clearPrinter();
  const QString& printer() const { return printer_; }
  kOptionSet* optionSet() const { return optionSet_.get(); }
  kOption* option(const QString& keyword) const;

  // --- Stored values --------------------------------------------------------------------------
  QString configPath() const;
  bool configExists() const { return configExists_; }
  // The value stored under `key`, else the user's CUPS default standing in for it before the
  // first Apply; a null text when neither has one.
  QString storedValue(const QString& key) const;
  QStringList storedValues(const QString& key) const { return config_.values(key); }
  // The stored choice of an option, else its default; null when it has neither.
  kChoice* storedOrDefaultChoice(const kOption& option) const;
  // Withdraws all blocking, then marks every option's stored or default choice, so options no
  // page binds keep their recorded choice across a reload.
  void markRecordedChoices();

  // The selected printer's device login, shared by every page that shows it: emptied at each
  // printer selection, loaded from the stored values when the pages reload, and kept up to
  // date by the page the user edits it on.
  DeviceLogin& deviceLogin() { return login_; }

  // Writes the configuration file and sets the CUPS defaults for the selected printer, both or
  // neither. False with the reason in `error`.
  bool apply(const SettingsList& settings, QString* error);

 signals:
  void printersChanged();
  void printerChanged();

 private:
  void readStoredValues();

  std::unique_ptr<PanelServices> services_;
  QString user_;
  QString userDirectory_;
  bool reachable_ = false;
  bool listed_ = false;
  QVector<QueueInfo> printers_;
  QSet<QString> installed_;
  QString printer_;
  std::unique_ptr<kOptionSet> optionSet_;
  ConfigValues config_;
  QByteArray configBytes_;
  bool configExists_ = false;
  QMap<QString, QString> seeded_;
  DeviceLogin login_;
};
