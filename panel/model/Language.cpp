#include "Language.h"

#include <QStringList>

// Looks up the locale's language code in a fixed table of six catalogues; any code not listed gets
// the English one.
QString catalogueForLocale(const QString& localeName) {
  // "pt_BR" gives "pt"; a name with no underscore is used whole.
  const QString language = localeName.split('_').first();
  static const struct {
    const char* code;
    const char* path;
  } catalogues[] = {
      {"en", ":/strings/english"}, {"fr", ":/strings/french"},     {"de", ":/strings/german"},
      {"it", ":/strings/italian"}, {"pt", ":/strings/portuguese"}, {"es", ":/strings/spanish"},
  };
  for (const auto& c : catalogues)
    if (language == QLatin1String(c.code)) return QString::fromLatin1(c.path);
  return QStringLiteral(":/strings/english");
}
