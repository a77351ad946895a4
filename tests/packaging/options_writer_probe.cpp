// The Print Panel's privileged change of installed options (OptionsWriter, the code behind the
// Printer page's button) as its own program, so that the package test can run it as a user
// through the real pkexec and polkitd, or the real sudo with that user's password.
//
//   options_writer_probe WRITER polkit|sudo QUEUE KEYWORD=CHOICE...
//
// For sudo the password is the first line of standard input. Prints "changed" and exits 0 when
// the panel would report success; otherwise prints "not changed: <reason>" and exits 1.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

#include "OptionsWriter.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 5) {
    fprintf(stderr, "usage: options_writer_probe WRITER polkit|sudo QUEUE KEYWORD=CHOICE...\n");
    return 2;
  }
  const QString how = QString::fromLocal8Bit(argv[2]);
  const OptionsWriter::Method method = how == "polkit" ? OptionsWriter::Method::Polkit : OptionsWriter::Method::Sudo;
  OptionsWriter::Changes changes;
  for (int i = 4; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    const int eq = arg.indexOf('=');
    changes.append({arg.left(eq), arg.mid(eq + 1)});
  }
  std::string password;
  if (method == OptionsWriter::Method::Sudo) std::getline(std::cin, password);
  OptionsWriter writer;
  writer.setWriter(QString::fromLocal8Bit(argv[1]));
  writer.setTimeout(60000);
  int status = 1;
  QObject::connect(&writer, &OptionsWriter::finished, &app, [&](bool ok, const QString& error) {
    printf("%s\n", ok ? "changed" : qPrintable("not changed: " + error));
    status = ok ? 0 : 1;
    app.quit();
  });
  if (!writer.start(method, QString::fromLocal8Bit(argv[3]), changes, QString::fromStdString(password))) return 2;
  app.exec();
  return status;
}
