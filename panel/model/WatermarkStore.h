// Custom watermarks as the printer configuration file keeps them: one CustomWatermarkStore line
// per mark, "<name>=<font> <size> <color> <angle> <style> <fill> <repeat>" with the indices of
// the attribute lists. The name is the mark's text and may itself hold "=".
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

struct WatermarkAttributes {
  int font = 0;
  int size = 8;
  int color = 3;
  int angle = 23;
  int style = 0;
  int fill = 0;
  int repeat = 0;
  bool operator==(const WatermarkAttributes& o) const {
    return font == o.font && size == o.size && color == o.color && angle == o.angle && style == o.style &&
           fill == o.fill && repeat == o.repeat;
  }
};

// The built-in texts by choice name (the PPD's Wtxt choices); display texts are never matched.
const QStringList& builtInWatermarkChoices();

QString formatWatermarkStore(const QString& name, const WatermarkAttributes& attributes);
// Splits at the last "=" (a name may hold "=", the numbers never do); false for a line that is
// not a stored mark.
bool parseWatermarkStore(const QString& line, QString* name, WatermarkAttributes* attributes);

// The characters of `text` the watermark cannot print: it is drawn in ISO Latin-1.
QString unprintableWatermarkCharacters(const QString& text);
