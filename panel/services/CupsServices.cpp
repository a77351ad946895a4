// The real services: the scheduler over IPP through libcups, lpoptions as a child program, the
// per-user files through the configuration library.
#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include "PanelServices.h"
#include "PpdReader.h"
#include "kOptionSet.h"

namespace {

// Milliseconds allowed for lpoptions to start, and again for it to finish, so up to twice this in
// all.
constexpr int kChildWaitMs = 30000;

// Deleters that let unique_ptr release libcups objects; DestFree frees the single destination that
// cupsGetNamedDest returns.
struct IppFree {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPtr = std::unique_ptr<ipp_t, IppFree>;

struct DestFree {
  void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};

// Facts about each queue are fetched once and cached in queues_, with the PPD copies kept in
// ppdDir_. forgetQueue drops a queue's entry and file; the directory goes away with the object.
class CupsServices : public PanelServices {
 public:
  QueueList listQueues() override;
  bool isFamilyQueue(const QString& queue) override;
  std::unique_ptr<kOptionSet> loadOptionSet(const QString& queue) override;
  void forgetQueue(const QString& queue) override;
  QMap<QString, QString> userDefaults(const QString& queue) override;
  bool runLpoptions(const QStringList& arguments, QString* error) override;

  UserFileStatus readUserFile(const QString& path, const QString& user, QByteArray& text) override {
    return readTrustedFile(path, user, text);
  }
  UserDirectoryState userDirectoryState(const QString& directory) override { return ::userDirectoryState(directory); }
  bool ensureUserDirectory(const QString& directory, QString* error) override {
    return ::ensureUserDirectory(directory, error);
  }
  bool writeOptionFile(const QString& path, const SettingsList& settings, QString* error) override {
    return ::writeOptionFile(path, settings, {}, error);
  }
  // A null previous means the file did not exist before, so restoring deletes it; an already
  // missing file counts as success.
  bool restoreFile(const QString& path, const QByteArray* previous) override {
    if (previous) return writeWholeFile(path, *previous);
    return !QFile::exists(path) || QFile::remove(path);
  }

 private:
  // What is kept of a queue: its PPD (a private copy) and whether it is one of ours.
  struct KnownQueue {
    QString ppdPath;  // empty: the queue has no PPD
    bool family = false;
  };
  const KnownQueue& known(const QString& queue);

  // Private temporary directory; each PPD copy is named after the cache size at the time it is
  // fetched.
  QTemporaryDir ppdDir_;
  QHash<QString, KnownQueue> queues_;
};

// One CUPS-Get-Printers request for the local printers (remote and discovered ones and classes
// masked out) with the three attributes the printer list shows.
QueueList CupsServices::listQueues() {
  QueueList list;
  IppPtr request(ippNewRequest(IPP_OP_CUPS_GET_PRINTERS));
  static const char* const attributes[] = {"printer-name", "device-uri", "printer-state"};
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, attributes);
  // With printer-type 0 under this mask, only queues whose remote, discovered and class bits are
  // all clear are returned.
  ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_ENUM, "printer-type", 0);
  ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_ENUM, "printer-type-mask",
                CUPS_PRINTER_REMOTE | CUPS_PRINTER_DISCOVERED | CUPS_PRINTER_CLASS);
  IppPtr response(cupsDoRequest(CUPS_HTTP_DEFAULT, request.release(), "/"));
  // Statuses above IPP_STATUS_OK_EVENTS_COMPLETE are errors in libcups' ordering of status codes.
  if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    // A scheduler that answers "not found" has no printers; anything else is unreachable.
    list.reachable = response && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    return list;
  }
  list.reachable = true;
  QueueInfo current;
  // The response lists one group of attributes per printer, separated by an attribute with no
  // name. flush keeps a group only if it had a printer-name, then starts a fresh one.
  auto flush = [&]() {
    if (!current.name.isEmpty()) list.queues.append(current);
    current = QueueInfo();
  };
  for (ipp_attribute_t* a = ippFirstAttribute(response.get()); a; a = ippNextAttribute(response.get())) {
    const char* name = ippGetName(a);
    if (!name) {
      flush();
      continue;
    }
    const QByteArray n(name);
    if (n == "printer-name") current.name = QString::fromUtf8(ippGetString(a, 0, nullptr));
    else if (n == "device-uri") current.deviceUri = QString::fromUtf8(ippGetString(a, 0, nullptr));
    else if (n == "printer-state") current.state = ippGetInteger(a, 0);
  }
  // The last group has no separator after it.
  flush();
  return list;
}

const CupsServices::KnownQueue& CupsServices::known(const QString& queue) {
  auto it = queues_.find(queue);
  if (it != queues_.end()) return *it;
  KnownQueue entry;
  if (ppdDir_.isValid()) {
    char path[1024];
    // The same buffer names the wanted file and receives the name cupsGetPPD3 used. For example,
    // the first queue fetched gets 0.ppd and the next gets 1.ppd.
    snprintf(path, sizeof path, "%s/%d.ppd", QFile::encodeName(ppdDir_.path()).constData(), queues_.size());
    time_t modified = 0;
    const http_status_t status =
        cupsGetPPD3(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), &modified, path, sizeof path);
    // On any other status, the entry is cached with an empty path and family false, so the fetch
    // is not retried until forgetQueue.
    if (status == HTTP_STATUS_OK) {
      entry.ppdPath = QFile::decodeName(path);
      PpdFamilyFacts facts;
      entry.family = readPpdFamilyFacts(entry.ppdPath, facts) && isFamilyPpd(facts);
    }
  }
  // insert hands back the stored entry; the returned reference stays valid only until queues_ next
  // changes.
  return *queues_.insert(queue, entry);
}

bool CupsServices::isFamilyQueue(const QString& queue) { return known(queue).family; }

std::unique_ptr<kOptionSet> CupsServices::loadOptionSet(const QString& queue) {
  const KnownQueue& entry = known(queue);
  if (entry.ppdPath.isEmpty()) return nullptr;
  auto set = std::make_unique<kOptionSet>();
  // Returns null for a queue without a PPD or one whose PPD fails to load; the printer name is set
  // only on success.
  if (!loadOptionSetFromFile(entry.ppdPath, *set)) return nullptr;
  set->setPrinterName(queue);
  return set;
}

void CupsServices::forgetQueue(const QString& queue) {
  auto it = queues_.find(queue);
  if (it == queues_.end()) return;
  if (!it->ppdPath.isEmpty()) unlink(QFile::encodeName(it->ppdPath).constData());
  queues_.erase(it);
}

QMap<QString, QString> CupsServices::userDefaults(const QString& queue) {
  QMap<QString, QString> values;
  // The destination's options as libcups reports them, which include the per-user lpoptions
  // choices; an unknown queue gives an empty map.
  std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr));
  if (!dest) return values;
  for (int i = 0; i < dest->num_options; ++i)
    values.insert(QString::fromUtf8(dest->options[i].name), QString::fromUtf8(dest->options[i].value));
  return values;
}

bool CupsServices::runLpoptions(const QStringList& arguments, QString* error) {
  QProcess process;
  process.start("lpoptions", arguments);
  bool ok = process.waitForStarted(kChildWaitMs) && process.waitForFinished(kChildWaitMs);
  // After a time-out the child is killed and waited for briefly, so it does not outlive the
  // QProcess.
  if (!ok && process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(1000);
  }
  // A crash or a nonzero exit code counts as failure, even when the process finished in time.
  ok = ok && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  // The error text is the child's standard error; it is empty if the child printed nothing or
  // never started.
  if (!ok && error) *error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
  return ok;
}

}  // namespace

std::unique_ptr<PanelServices> makeCupsServices() { return std::make_unique<CupsServices>(); }
