// Start-up of the interactive program: style, window icon and the user-interface catalogue.
#pragma once

#include <QString>

class QApplication;
class QTranslator;

// Makes the images and catalogues compiled into the panel's library available.
void initPanelResources();

// Sets the Fusion style and the window icon, and installs the catalogue chosen for
// `localeName` through `translator` (which must live as long as the application). Returns the
// catalogue's resource path; a catalogue that cannot be loaded leaves the texts in English.
QString startPanelApplication(QApplication& app, QTranslator& translator, const QString& localeName);
