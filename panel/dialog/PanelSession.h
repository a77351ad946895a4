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
  // The selected printer's configuration file (what Apply writes).
  QString configPath() const;
  bool configExists() const { return configExists_; }
  // True when the file at configPath() is a profile (a queue was added under a profile's
  // name): it is not the printer's, its values are not used, and Apply does not overwrite it.
  bool configIsProfile() const { return configIsProfile_; }
  // The message for an Apply that found a profile at configPath().
  QString profileInTheWayMessage() const;

  // --- Configuration source -------------------------------------------------------------------
  // Where the pages' stored values come from: the printer's configuration file, a profile, or
  // nothing at all (the factory default: every page shows the PPD defaults).
  enum class Source { PrinterFile, Profile, FactoryDefault };
  Source source() const { return source_; }
  // The profile file in use; empty unless source() is Profile.
  const QString& profilePath() const { return profilePath_; }
  // Makes the profile at `path` the source (an empty path: the factory default). The user's
  // CUPS defaults that stood in for a missing configuration file no longer count. False, and
  // nothing changed, when the file is not a readable profile.
  bool loadProfile(const QString& path);
  // A profile file was removed or renamed: when it was the source, the source falls back to
  // the printer's configuration file, or follows the renamed file.
  void profileRemoved(const QString& path);
  void profileRenamed(const QString& oldPath, const QString& newPath);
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
  ConfigValues config_;         // the source's values
  ConfigValues printerConfig_;  // the printer's configuration file's values
  QByteArray configBytes_;
  bool configExists_ = false;
  bool configIsProfile_ = false;
  Source source_ = Source::PrinterFile;
  QString profilePath_;
  QMap<QString, QString> seeded_;
  DeviceLogin login_;
};
