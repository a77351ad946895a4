/*
 * Converts custom watermarks to and from their stored line form, and finds the characters of a
 * mark's text that the watermark cannot print. parseWatermarkStore reads back what
 * formatWatermarkStore writes, because it splits at the last "=". The one exception is that any
 * nonzero repeat comes back as 1.
 */
#include "WatermarkStore.h"

#include <QVector>

const QStringList& builtInWatermarkChoices() {
  static const QStringList names = {"Confidential", "Original", "Copy", "DoNotPhotoCopy", "Draft", "Final", "Proof"};
  return names;
}

QString formatWatermarkStore(const QString& name, const WatermarkAttributes& a) {
  return QString("%1=%2 %3 %4 %5 %6 %7 %8")
      .arg(name)
      .arg(a.font)
      .arg(a.size)
      .arg(a.color)
      .arg(a.angle)
      .arg(a.style)
      .arg(a.fill)
      .arg(a.repeat);
}

bool parseWatermarkStore(const QString& line, QString* name, WatermarkAttributes* attributes) {
  // A result of -1 means the line has no "=", and 0 would give an empty name, so "eq <= 0" rejects
  // both cases.
  const int eq = line.lastIndexOf('=');
  if (eq <= 0) return false;
  // SkipEmptyParts lets runs of spaces separate the numbers, and a trailing space adds no entry.
  const QStringList numbers = line.mid(eq + 1).split(' ', Qt::SkipEmptyParts);
  if (numbers.size() != 7) return false;
  QVector<int> v;
  for (const QString& n : numbers) {
    bool ok = false;
    v.append(n.toInt(&ok));
    if (!ok) return false;
  }
  *name = line.left(eq);
  *attributes = {v[0], v[1], v[2], v[3], v[4], v[5], v[6] != 0 ? 1 : 0};
  return true;
}

QString unprintableWatermarkCharacters(const QString& text) {
  QString bad;
  for (const QChar ch : text)
    if (ch.unicode() > 0xff && !bad.contains(ch)) bad += ch;
  return bad;
}
