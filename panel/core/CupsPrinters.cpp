/*
 * Reads the scheduler's destinations through libcups and runs lpstat and lpoptions as child
 * programs through runCupsProgram. DestList and DestFree free what libcups returns once the caller
 * is done. A queue's state comes from lpstat output: printerStateTexts makes one lpstat run for
 * several queues, cuts the output into per-queue blocks with splitLpstatOutput, and classifies
 * each block with classifyPrinterState. A queue whose block is missing falls back to its own run
 * through printerStateText. lpoptionsArguments builds the arguments that runLpoptions passes on.
 */
#include "CupsPrinters.h"

#include <cups/cups.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <memory>
#include <vector>

#include "PpdReader.h"

namespace {

// The limit applies to the start and to the finish separately, so one run can wait up to twice
// this long, plus one second after a kill.
constexpr int kChildWaitMs = 30000;

// The destination list of the scheduler, freed when done.
class DestList {
 public:
  // Copying is deleted so the list from cupsGetDests is freed exactly once, by the destructor.
  DestList() { count_ = cupsGetDests(&dests_); }
  ~DestList() { cupsFreeDests(count_, dests_); }
  DestList(const DestList&) = delete;
  DestList& operator=(const DestList&) = delete;
  int count() const { return count_; }
  const cups_dest_t& at(int i) const { return dests_[i]; }

 private:
  cups_dest_t* dests_ = nullptr;
  int count_ = 0;
};

// Frees the single destination that cupsGetNamedDest returns; it is used as the deleter of a
// unique_ptr.
struct DestFree {
  void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};

}  // namespace

QSet<QString> installedPrinterNames() {
  QSet<QString> names;
  DestList dests;
  for (int i = 0; i < dests.count(); ++i)
    if (!dests.at(i).instance) names.insert(QString::fromUtf8(dests.at(i).name));
  return names;
}

QVector<FamilyPrinter> listFamilyPrinters() {
  QVector<FamilyPrinter> printers;
  DestList dests;
  for (int i = 0; i < dests.count(); ++i) {
    const cups_dest_t& d = dests.at(i);
    if (d.instance || !isFamilyQueue(QString::fromUtf8(d.name))) continue;
    const char* uri = cupsGetOption("device-uri", d.num_options, d.options);
    // A destination without a device-uri option gets a null URI text.
    printers.append({QString::fromUtf8(d.name), uri ? QString::fromUtf8(uri) : QString()});
  }
  return printers;
}

QString runCupsProgram(const QString& program, const QStringList& arguments, int* exitCode) {
  // Set first so that every early return leaves the exit status at -1.
  if (exitCode) *exitCode = -1;
  QProcess process;
  // Merged channels make error messages part of the returned text, which is what gets classified.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted(kChildWaitMs)) return QString();
  if (!process.waitForFinished(kChildWaitMs)) {
    process.kill();
    // Gives the killed child up to one second to be reaped before the null result is returned.
    process.waitForFinished(1000);
    return QString();
  }
  // A crashed child leaves -1 even though its output is returned.
  if (exitCode && process.exitStatus() == QProcess::NormalExit) *exitCode = process.exitCode();
  QString out = QString::fromLocal8Bit(process.readAll());
  // Empty output becomes an empty, non-null text, so callers can treat null as meaning only
  // "failed to run".
  return out.isNull() ? QStringLiteral("") : out;
}

QString classifyPrinterState(const QString& joined) {
  struct Group {
    QStringList words;
    const char* text;
  };
  static const Group groups[] = {
      {{"idle", "inactiva", "inattiva", "inativa", "inactive", "inaktiv", "in attesa", "Leerlauf", "leerlauf", "ociosa"},
       QT_TRANSLATE_NOOP("PrinterTab", "Idle")},
      {{"Paused", "désactivée", "deaktiviert", "disabilitata", "desativada"}, QT_TRANSLATE_NOOP("PrinterTab", "Paused")},
      {{"printing", "stampando ", "imprimiendo ", "impression ", "druckt ", "imprimindo "},
       QT_TRANSLATE_NOOP("PrinterTab", "Printing")},
  };
  // Groups are tried in order and the first substring found wins, case-sensitively. For example,
  // "printer lab is idle.  enabled since" gives the translated "Idle". Text that matches no word
  // is returned unchanged.
  for (const Group& group : groups)
    for (const QString& word : group.words)
      if (joined.contains(word)) return QCoreApplication::translate("PrinterTab", group.text);
  return joined;
}

QString printerStateText(const QString& printer) {
  QString out = runCupsProgram("lpstat", {"-p", printer});
  if (out.isNull()) return QCoreApplication::translate("PrinterTab", "Error: Printer does not exist or lpstat failed.");
  // Newlines are joined away and the text is capped at 1023 characters, the same as in
  // printerStateTexts.
  out.remove('\n');
  return classifyPrinterState(out.left(1023));
}

QMap<QString, QString> splitLpstatOutput(const QString& output, const QStringList& printers) {
  QMap<QString, QString> blocks;
  QString current;
  for (const QString& line : output.split('\n')) {
    if (line.isEmpty()) continue;
    // An indented line stays with the current block. Any unindented line ends that block; if it
    // names no printer, its lines are dropped until a new block starts.
    if (!line.at(0).isSpace()) {
      // A block starts with a line that names one of the printers as a word of its own.
      current.clear();
      for (QString word : line.split(' ', Qt::SkipEmptyParts)) {
        // Strips trailing punctuation, so "lab1." and "lab1:" both match the queue "lab1".
        while (!word.isEmpty() && (word.endsWith('.') || word.endsWith(':') || word.endsWith(',')))
          word.chop(1);
        // Each printer's block is started only once; the first listed word on the line wins.
        if (printers.contains(word) && !blocks.contains(word)) {
          current = word;
          break;
        }
      }
    }
    if (!current.isEmpty()) blocks[current] += line + "\n";
  }
  return blocks;
}

QStringList printerStateTexts(const QStringList& printers) {
  QStringList texts;
  if (printers.isEmpty()) return texts;
  // lpstat takes the printers as one comma-separated argument; a name holding a comma gets a
  // run of its own below.
  QStringList listed;
  for (const QString& printer : printers)
    if (!printer.contains(',')) listed << printer;
  // The output stays null when every name holds a comma; then each printer falls back to its own
  // run.
  const QString output = listed.isEmpty() ? QString() : runCupsProgram("lpstat", {"-p", listed.join(',')});
  const QMap<QString, QString> blocks = output.isNull() ? QMap<QString, QString>() : splitLpstatOutput(output, listed);
  for (const QString& printer : printers) {
    if (!blocks.contains(printer)) {
      texts << printerStateText(printer);
      continue;
    }
    QString block = blocks.value(printer);
    block.remove('\n');
    texts << classifyPrinterState(block.left(1023));
  }
  return texts;
}

QStringList lpoptionsArguments(const QString& printer, const QStringList& ppdKeywords,
                               const QVector<std::pair<QString, QString>>& settings) {
  QStringList args = {"-p", printer};
  for (const QString& keyword : ppdKeywords) {
    for (const auto& entry : settings) {
      // For each keyword, the first entry with a non-empty value wins. For example, with settings
      // (Duplex,""),(Duplex,"DuplexTumble") the result is "-o Duplex=DuplexTumble".
      if (entry.first != keyword || entry.second.isEmpty()) continue;
      args << "-o" << keyword + "=" + entry.second;
      break;
    }
  }
  return args;
}

bool runLpoptions(const QStringList& arguments) {
  int status = -1;
  const QString out = runCupsProgram("lpoptions", arguments, &status);
  // Null output means the child did not start or timed out; both checks are needed.
  return !out.isNull() && status == 0;
}

QMap<QString, QString> userCupsDefaults(const QString& printer) {
  QMap<QString, QString> values;
  // An unknown queue gives a null destination and so an empty map.
  std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr));
  if (!dest) return values;
  for (int i = 0; i < dest->num_options; ++i)
    values.insert(QString::fromUtf8(dest->options[i].name), QString::fromUtf8(dest->options[i].value));
  return values;
}
