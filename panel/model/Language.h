// The user-interface language: the first part of the locale name (de of de_DE) picks one of
// the six catalogues compiled into the program; any other language gets English.
#pragma once

#include <QString>

// Resource path of the catalogue for a locale name such as "pt_BR".
QString catalogueForLocale(const QString& localeName);
