/*
 * Definitions of the shared panel globals; no printer's option set exists at start.
 */
#include "PanelState.h"

namespace panel {
QString userDirectory;
kOptionSet* currentOptionSet = nullptr;
QString currentConfigPath;
QMap<QString, QString> seededValues;
}  // namespace panel
