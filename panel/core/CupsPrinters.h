// What the panel asks of CUPS: the installed queues, the queues the suite drives, a queue's
// state text from lpstat, the user's current default options, and setting them with lpoptions.
// lpstat and lpoptions run as child programs with argument lists (no shell) and a 30-second
// limit.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <utility>

// Names of every destination the scheduler lists.
QSet<QString> installedPrinterNames();

struct FamilyPrinter {
  QString name;
  QString deviceUri;
};

// The scheduler's queues whose PPD belongs to the suite (see isFamilyPpd), in the scheduler's
// order.
QVector<FamilyPrinter> listFamilyPrinters();

// Runs a CUPS command-line program with `arguments`; the whole output, or a null text when it
// could not start or did not finish within 30 seconds. `exitCode` gets its exit status (-1 when
// it did not finish normally).
QString runCupsProgram(const QString& program, const QStringList& arguments, int* exitCode = nullptr);

// The state text shown for a queue: "Idle", "Paused" or "Printing" (translated) when lpstat's
// output, lines joined, says so in one of the known languages; otherwise the joined output.
QString classifyPrinterState(const QString& joinedOutput);
// Runs "lpstat -p <printer>" and classifies its output; an error text when it cannot run.
QString printerStateText(const QString& printer);
// The same for several printers with one "lpstat -p <printer>,<printer>..." run: its output is cut into
// one block per printer (a line naming it, then the indented lines below), which is exactly
// what lpstat prints for that printer alone. A printer whose block cannot be found gets a run
// of its own. The texts come in the order of `printers`.
QStringList printerStateTexts(const QStringList& printers);
// The blocks of a combined lpstat output, by printer name (exposed for tests).
QMap<QString, QString> splitLpstatOutput(const QString& output, const QStringList& printers);

// The arguments of lpoptions for `printer`: one "-o keyword=value" argument per keyword of
// `ppdKeywords` (PPD order) that has a non-empty value in `settings`. Keys that are not PPD
// options never reach lpoptions.
QStringList lpoptionsArguments(const QString& printer, const QStringList& ppdKeywords,
                               const QVector<std::pair<QString, QString>>& settings);

// Runs lpoptions; true only when it finished in time with exit status 0.
bool runLpoptions(const QStringList& arguments);

// The user's current CUPS default options of the queue (server defaults merged with the
// user's lpoptions), keyword to value.
QMap<QString, QString> userCupsDefaults(const QString& printer);
