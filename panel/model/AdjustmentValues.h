// The colour and monochrome adjustment values: which keys exist, their slider ranges, and how a
// slider position becomes the value the filters read. The job options and the configuration
// file carry values in the filters' units (the hue master in degrees, the other colour values
// -10 to 10, brightness and contrast -10 to 10), never raw slider positions; the monochrome
// sliders' stored forms keep the position the dialog shows (-100 to 100).
#pragma once

#include <QMap>
#include <QString>
#include <QVector>

struct AdjustmentKey {
  const char* key;    // the job option (fKey: its stored form)
  int minimum;        // slider range
  int maximum;
  int divisor;        // value = slider / divisor
  int storedDivisor;  // stored form = slider / storedDivisor
};

// Master hue, the six hues, saturation, lightness, contrast, then the three colour levels.
const QVector<AdjustmentKey>& colourAdjustmentKeys();
// Brightness (Malt) and contrast (Mact).
const QVector<AdjustmentKey>& monoAdjustmentKeys();
const AdjustmentKey* findAdjustmentKey(const QString& key);

// The decimal text of slider / divisor, without trailing zeros ("2.5", "-10", "0").
QString adjustmentText(int slider, int divisor);
// The slider position a value text stands for, held in the key's range; 0 when the text is no
// number.
int adjustmentSlider(const QString& text, int divisor, const AdjustmentKey& key);

// The values of one dialog: slider positions by key.
using AdjustmentPositions = QMap<QString, int>;

// The settings a dialog contributes: the switch, the mode (colour only), each value in the
// filters' units and its stored form. `on` false writes the switch off and the mode -1.
QVector<std::pair<QString, QString>> colourAdjustmentSettings(bool on, int mode, const AdjustmentPositions& positions);
QVector<std::pair<QString, QString>> monoAdjustmentSettings(bool on, const AdjustmentPositions& positions);
