// The stored values of a printer configuration file or profile, parsed once from the file's
// text: key=value lines, the key before the first "=", lines cut at 1024 characters. The first
// line of a key decides its value; an empty value means nothing is stored.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <utility>

class ConfigValues {
 public:
  ConfigValues() = default;
  static ConfigValues parse(const QByteArray& text);

  // The value of the first line of `key`; a null text when there is none or it is empty.
  QString value(const QString& key) const;
  // Every non-empty value of `key`, in file order.
  QStringList values(const QString& key) const;
  // The keys, in file order, each once.
  QStringList keys() const;
  bool isEmpty() const { return lines_.isEmpty(); }

 private:
  QVector<std::pair<QString, QString>> lines_;
};
