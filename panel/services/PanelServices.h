// Everything the panel asks of the outside world, behind one interface: the scheduler (its
// local queues with their states, whether a queue is one of ours, its PPD, the user's CUPS
// defaults, lpoptions) and the per-user files. The dialog and the pages reach the outside only
// through it, so tests may drive the panel against the real scheduler or a stand-in.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "ApplyPlan.h"
#include "UserFiles.h"

class kOptionSet;

struct QueueInfo {
  QString name;
  QString deviceUri;
  int state = 0;  // IPP printer-state: 3 idle, 4 processing, 5 stopped
  bool operator==(const QueueInfo& o) const { return name == o.name && deviceUri == o.deviceUri && state == o.state; }
};

struct QueueList {
  bool reachable = false;  // false: the scheduler did not answer
  QVector<QueueInfo> queues;
};

class PanelServices {
 public:
  virtual ~PanelServices() = default;

  // The scheduler's local queues (no remote or discovered ones) with device and state.
  virtual QueueList listQueues() = 0;
  // True when the queue's PPD belongs to the suite; the PPD is fetched once per queue and
  // kept for loadOptionSet.
  virtual bool isFamilyQueue(const QString& queue) = 0;
  // The option model of the queue built from its (kept) PPD; null when it has none.
  virtual std::unique_ptr<kOptionSet> loadOptionSet(const QString& queue) = 0;
  // Forgets what was kept of a queue (it was deleted or may have changed).
  virtual void forgetQueue(const QString& queue) = 0;
  // The user's current CUPS default options of the queue.
  virtual QMap<QString, QString> userDefaults(const QString& queue) = 0;
  // Runs lpoptions with `arguments`; false, with the reason in `error`, unless it finished in
  // time with status 0.
  virtual bool runLpoptions(const QStringList& arguments, QString* error) = 0;

  // Reads a per-user file under the ownership rule (no links, no blocking, owner and mode).
  virtual UserFileStatus readUserFile(const QString& path, const QString& user, QByteArray& text) = 0;
  virtual UserDirectoryState userDirectoryState(const QString& directory) = 0;
  virtual bool ensureUserDirectory(const QString& directory, QString* error) = 0;
  // Whole-file write of a printer configuration file.
  virtual bool writeOptionFile(const QString& path, const SettingsList& settings, QString* error) = 0;
  // Puts back what a file held before a failed Apply: its old bytes, or no file when
  // `previous` is null.
  virtual bool restoreFile(const QString& path, const QByteArray* previous) = 0;
};

// The real services: libcups and lpoptions against the scheduler of the environment
// ($CUPS_SERVER or the default), the configuration library for the files.
std::unique_ptr<PanelServices> makeCupsServices();
