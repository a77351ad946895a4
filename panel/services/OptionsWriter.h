// The privileged change of a queue's installed options (its hardware): the panel runs the
// writer program (norvik-options-writer) by its absolute path through polkit's pkexec, or,
// where polkit is absent, through `sudo -k -S -p '' --` with the user's own password on standard
// input only. Never a shell, never a password on a command line. The run is asynchronous (the
// window stays responsive) and has a time limit; success means the writer succeeded and the
// queue's PPD, read again from the scheduler, has every requested choice as its default.
#pragma once

#include <QObject>
#include <QPair>
#include <QProcess>
#include <QMap>
#include <QString>
#include <QTimer>
#include <QVector>

class OptionsWriter : public QObject {
  Q_OBJECT
 public:
  enum class Method { Polkit, Sudo, None };
  using Changes = QVector<QPair<QString, QString>>;  // keyword, choice name

  explicit OptionsWriter(QObject* parent = nullptr);
  ~OptionsWriter() override;

  // How the writer can be run here: pkexec with the writer's polkit action installed, else
  // sudo, else not at all.
  static Method availableMethod();
  // The writer's absolute path (fixed when the program is built).
  static QString writerPath();
  // The default choice of every option in the queue's PPD as the scheduler now serves it (what
  // `lpoptions -p QUEUE -l` shows); empty, with the reason in `error`, when it cannot be read.
  static QMap<QString, QString> queueChoices(const QString& queue, QString* error);

  // Starts the change with `method`; `password` is used (on standard input) only by sudo.
  // False when a change is running already or nothing is to be changed.
  bool start(Method method, const QString& queue, const Changes& changes, const QString& password = QString());
  bool running() const { return process_ != nullptr; }
  void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
  // The writer run (absolute path); the package test runs the installed one from a test build.
  void setWriter(const QString& path) { writer_ = path; }

 signals:
  // The change ended: `ok` only when the writer succeeded and the scheduler has the choices;
  // otherwise `error` says why.
  void finished(bool ok, const QString& error);

 private:
  void processEnded();
  void fail(const QString& error);

  QProcess* process_ = nullptr;
  QTimer timer_;
  QString queue_;
  Changes changes_;
  int timeoutMs_ = 120000;
  QString writer_ = writerPath();
};
