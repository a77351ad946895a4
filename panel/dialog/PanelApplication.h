// Start-up of the interactive program: style, window icon, the user-interface catalogue and
// Qt's own catalogue for the standard buttons.
#pragma once

#include <QString>

class QApplication;

// Makes the images and catalogues compiled into the panel's library available.
void initPanelResources();

// Sets the Fusion style and the window icon, and installs the panel's catalogue chosen for
// `localeName` and Qt's own catalogue of that language (both owned by `app`). Returns the
// panel catalogue's resource path; a catalogue that cannot be loaded leaves English texts.
QString startPanelApplication(QApplication& app, const QString& localeName);
