// Process-wide state of the panel, shared by the main dialog, its tabs and dialogs.
#pragma once

#include <QMap>
#include <QString>

class kOptionSet;

namespace panel {

// "<data root>/<user>/": where the Settings file, printer configuration files and profiles live.
extern QString userDirectory;
// Option set of the selected printer, owned by the printer tab; null while none is selected.
extern kOptionSet* currentOptionSet;
// The file tabs read stored values from: the printer's configuration file or a loaded profile.
extern QString currentConfigPath;
// For a printer without configuration file: the user's CUPS default options, which take the
// place of stored values so that the first selection keeps what the user already had.
extern QMap<QString, QString> seededValues;

}  // namespace panel
