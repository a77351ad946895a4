/*
 * Runs the options writer as a child process under pkexec or sudo, then checks the result by
 * reading the queue's PPD back from the scheduler. start() launches the process and arms a
 * single-shot timer. The run then ends in a finished signal, sent either by processEnded() after
 * the child exits or by fail() on a timeout or a failed start. process_ is non-null only while a
 * run is active, and both end paths clear it before emitting, so a slot connected to finished may
 * call start() again.
 */
#include "OptionsWriter.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <QFileInfo>
#include <QMap>

namespace {
const char* kPolkitAction = "/usr/share/polkit-1/actions/com.norvik.driver.options-writer.policy";
}  // namespace

OptionsWriter::OptionsWriter(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  // A run still going after timeoutMs_ is killed through fail(), the same path a start failure
  // takes.
  connect(&timer_, &QTimer::timeout, this, [this] { fail(tr("The change took too long and was stopped.")); });
}

OptionsWriter::~OptionsWriter() {
  if (process_) {
    // Disconnected first so that killing the child cannot call processEnded() on an object being
    // destroyed; no finished signal is emitted from here.
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(3000);
  }
}

QString OptionsWriter::writerPath() { return QStringLiteral(NORVIK_OPTIONS_WRITER_RUN); }

OptionsWriter::Method OptionsWriter::availableMethod() {
  // Polkit is chosen only when pkexec is executable and the writer's action file is installed;
  // otherwise sudo is the fallback.
  if (QFileInfo("/usr/bin/pkexec").isExecutable() && QFileInfo::exists(kPolkitAction)) return Method::Polkit;
  if (QFileInfo("/usr/bin/sudo").isExecutable()) return Method::Sudo;
  return Method::None;
}

bool OptionsWriter::start(Method method, const QString& queue, const Changes& changes, const QString& password) {
  // A second start while one runs, an empty change list or Method::None is refused before anything
  // is changed.
  if (process_ || changes.isEmpty() || method == Method::None) return false;
  // Kept for processEnded(), which checks each change against the re-read PPD.
  queue_ = queue;
  changes_ = changes;
  QStringList writerArgs = {writer_, queue};
  // Each change becomes one "keyword=choice" argument after the writer path and queue, e.g.
  // ("Duplexer", "True") gives "Duplexer=True".
  for (const auto& change : changes) writerArgs << change.first + "=" + change.second;
  process_ = new QProcess(this);
  process_->setProcessChannelMode(QProcess::SeparateChannels);
  connect(process_, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &OptionsWriter::processEnded);
  connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    // Only FailedToStart is handled here; a crash or non-zero exit still emits QProcess::finished
    // and is judged in processEnded().
    if (error == QProcess::FailedToStart) fail(tr("The privileged program could not be started."));
  });
  // Started before the process, so the limit covers authentication as well as the write.
  timer_.start(timeoutMs_);
  if (method == Method::Polkit) {
    process_->start("/usr/bin/pkexec", writerArgs);
    // Nothing is sent through pkexec, so closing standard input gives the child end-of-file at
    // once.
    process_->closeWriteChannel();
  } else {
    // -k: the password is asked every time; -S: it comes from standard input; -p '': no prompt
    // text mixed into the output.
    process_->start("/usr/bin/sudo", QStringList{"-k", "-S", "-p", "", "--"} + writerArgs);
    // sudo -S reads the password as one line, hence the newline; this local copy is zeroed right
    // after the write.
    QByteArray secret = password.toUtf8() + "\n";
    process_->write(secret);
    secret.fill('\0');
    process_->closeWriteChannel();
  }
  return true;
}

void OptionsWriter::fail(const QString& error) {
  timer_.stop();
  if (process_) {
    // process_ is cleared before the kill so running() is already false, and the disconnect keeps
    // processEnded() from running for this child.
    QProcess* p = process_;
    process_ = nullptr;
    p->disconnect(this);
    p->kill();
    p->waitForFinished(3000);
    p->deleteLater();
  }
  emit finished(false, error);
}

void OptionsWriter::processEnded() {
  timer_.stop();
  // Cleared before the checks so slots of finished see running() false; deleteLater only defers
  // the delete, so p stays usable below.
  QProcess* p = process_;
  process_ = nullptr;
  p->deleteLater();
  // A crash or non-zero exit reports the child's standard error when it wrote any, otherwise a
  // generic message.
  if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
    const QString said = QString::fromLocal8Bit(p->readAllStandardError()).trimmed();
    emit finished(false, said.isEmpty() ? tr("The installed options were not changed.")
                                        : tr("The installed options were not changed: %1").arg(said));
    return;
  }
  QString error;
  // A zero exit is not taken alone: the PPD is fetched again and every requested keyword must now
  // have its choice as default.
  const QMap<QString, QString> listed = queueChoices(queue_, &error);
  if (!error.isEmpty()) {
    emit finished(false, error);
    return;
  }
  for (const auto& change : changes_)
    if (listed.value(change.first) != change.second) {
      emit finished(false, tr("The printer does not report the new choice of %1.").arg(change.first));
      return;
    }
  emit finished(true, QString());
}

QMap<QString, QString> OptionsWriter::queueChoices(const QString& queue, QString* error) {
  QMap<QString, QString> choices;
  char path[1024] = "";
  time_t modified = 0;
  const QByteArray name = queue.toUtf8();
  // With modified at 0 the scheduler's copy is always sent; path receives the name of a temporary
  // file holding it.
  if (cupsGetPPD3(CUPS_HTTP_DEFAULT, name.constData(), &modified, path, sizeof(path)) != HTTP_STATUS_OK) {
    if (error) *error = tr("The printer's description could not be read again.");
    return choices;
  }
  ppd_file_t* ppd = ppdOpenFile(path);
  // ppdOpenFile has already parsed the file into memory, so it is unlinked at once, whether or not
  // parsing worked.
  unlink(path);
  if (!ppd) {
    if (error) *error = tr("The printer's description could not be read again.");
    return choices;
  }
  // When a keyword appears in several groups, the entry inserted last is kept.
  for (int g = 0; g < ppd->num_groups; ++g)
    for (int o = 0; o < ppd->groups[g].num_options; ++o)
      choices.insert(QString::fromUtf8(ppd->groups[g].options[o].keyword),
                     QString::fromUtf8(ppd->groups[g].options[o].defchoice));
  ppdClose(ppd);
  return choices;
}
