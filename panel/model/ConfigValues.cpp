/*
 * Parses key=value text into an ordered list of pairs, keeping duplicate keys; the queries scan
 * that list in file order.
 */
#include "ConfigValues.h"

namespace {
constexpr int kLineMax = 1024;
}

ConfigValues ConfigValues::parse(const QByteArray& text) {
  ConfigValues parsed;
  for (const QByteArray& raw : text.split('\n')) {
    QString line = QString::fromUtf8(raw);
    // The cut happens before the search, so an "=" past 1024 characters is not found and the line
    // is dropped.
    if (line.size() > kLineMax) line.truncate(kLineMax);
    const int eq = line.indexOf('=');
    if (eq < 0) continue;
    parsed.lines_.append({line.left(eq), line.mid(eq + 1)});
  }
  return parsed;
}

QString ConfigValues::value(const QString& key) const {
  for (const auto& line : lines_)
    if (line.first == key) return line.second.isEmpty() ? QString() : line.second;
  return QString();
}

QStringList ConfigValues::values(const QString& key) const {
  QStringList found;
  for (const auto& line : lines_)
    if (line.first == key && !line.second.isEmpty()) found << line.second;
  return found;
}

QStringList ConfigValues::keys() const {
  QStringList found;
  // An empty key, from a line starting with "=", is not reported.
  for (const auto& line : lines_)
    if (!line.first.isEmpty() && !found.contains(line.first)) found << line.first;
  return found;
}
