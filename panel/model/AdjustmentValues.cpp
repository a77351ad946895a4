/*
 * Holds the fixed key tables and the conversions between slider positions and value texts. The
 * settings builders walk a table in order: each key's value uses divisor, then a second pass
 * writes each "f"-prefixed stored form using storedDivisor. All values therefore come before all
 * stored forms.
 */
#include "AdjustmentValues.h"

#include <cmath>

const QVector<AdjustmentKey>& colourAdjustmentKeys() {
  // Function-local static, built once on first use, so the returned reference stays valid. The hue
  // master uses divisor 1 (degrees); the rest use divisor 100, so 1000 becomes 10.
  static const QVector<AdjustmentKey> keys = {
      {"CaHueMaster", -180, 180, 1, 1}, {"CaHr", -1000, 1000, 100, 100}, {"CaHy", -1000, 1000, 100, 100},
      {"CaHg", -1000, 1000, 100, 100},  {"CaHc", -1000, 1000, 100, 100}, {"CaHb", -1000, 1000, 100, 100},
      {"CaHm", -1000, 1000, 100, 100},  {"Cast", -1000, 1000, 100, 100}, {"Cabt", -1000, 1000, 100, 100},
      {"Cact", -1000, 1000, 100, 100},  {"CaCR", -1000, 1000, 100, 100}, {"CaMG", -1000, 1000, 100, 100},
      {"CaYB", -1000, 1000, 100, 100},
  };
  return keys;
}

const QVector<AdjustmentKey>& monoAdjustmentKeys() {
  // Divisor 10 maps -100..100 to -10..10; storedDivisor 1 keeps the slider position itself.
  static const QVector<AdjustmentKey> keys = {{"Malt", -100, 100, 10, 1}, {"Mact", -100, 100, 10, 1}};
  return keys;
}

const AdjustmentKey* findAdjustmentKey(const QString& key) {
  // Returns a pointer into a static table, searching colour keys first; null for an unknown key.
  for (const auto* list : {&colourAdjustmentKeys(), &monoAdjustmentKeys()})
    for (const AdjustmentKey& k : *list)
      if (key == QLatin1String(k.key)) return &k;
  return nullptr;
}

QString adjustmentText(int slider, int divisor) {
  if (divisor <= 1) return QString::number(slider);
  // Two decimals for divisor 100 or more, otherwise one; for example, 250/100 gives "2.50" and
  // then "2.5".
  QString text = QString::number(static_cast<double>(slider) / divisor, 'f', divisor >= 100 ? 2 : 1);
  while (text.contains('.') && (text.endsWith('0') || text.endsWith('.'))) text.chop(1);
  return text == "-0" ? QStringLiteral("0") : text;
}

int adjustmentSlider(const QString& text, int divisor, const AdjustmentKey& key) {
  bool ok = false;
  // Text that is not a number, or is infinite or NaN, gives position 0. For example, "2.54" with
  // divisor 100 gives 254, and "12" gives 1200, which is clamped to 1000.
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return 0;
  const double position = std::round(value * divisor);
  if (position < key.minimum) return key.minimum;
  if (position > key.maximum) return key.maximum;
  return static_cast<int>(position);
}

namespace {
void appendValues(QVector<std::pair<QString, QString>>& out, const QVector<AdjustmentKey>& keys,
                  const AdjustmentPositions& positions) {
  // A key missing from positions reads as 0.
  for (const AdjustmentKey& k : keys)
    out.append({k.key, adjustmentText(positions.value(k.key), k.divisor)});
  for (const AdjustmentKey& k : keys)
    out.append({QString("f") + k.key, adjustmentText(positions.value(k.key), k.storedDivisor)});
}
}  // namespace

QVector<std::pair<QString, QString>> colourAdjustmentSettings(bool on, int mode, const AdjustmentPositions& positions) {
  // When off, the mode is written as -1 whatever `mode` holds.
  QVector<std::pair<QString, QString>> out = {{"Cadj", on ? "True" : "False"},
                                              {"CaColorSpace", on ? QString::number(mode) : "-1"}};
  appendValues(out, colourAdjustmentKeys(), positions);
  return out;
}

QVector<std::pair<QString, QString>> monoAdjustmentSettings(bool on, const AdjustmentPositions& positions) {
  QVector<std::pair<QString, QString>> out = {{"Madj", on ? "True" : "False"}};
  appendValues(out, monoAdjustmentKeys(), positions);
  return out;
}
