// The print settings desktop applications remember for themselves, which would otherwise
// override the defaults Apply has just given the scheduler: the text editor's (gedit) and the
// document viewer's (evince) and image viewer's (eog) remembered print settings are deleted,
// the text editor's page setup is rewritten to the applied paper size, and the office suite's
// (LibreOffice) collate flag is switched off.
//
// Only the applications' own files are touched, at their fixed places under the configuration
// directory ($XDG_CONFIG_HOME, else ~/.config) and in their Flatpak copies (~/.var/app/<id>/
// config). Only regular files are changed, never through a link (neither the file nor a
// directory on its way from the home directory may be one), and only with Qt's file classes; the
// LibreOffice file is written to a temporary file that then replaces it, never truncated in
// place.
#pragma once

#include <QString>
#include <QStringList>

// The "[Page Setup]" key file text of a PageSize choice, as GTK writes it; empty for a size
// GTK's page setup cannot name.
QString gtkPageSetupText(const QString& pageSize);

struct ApplicationSettingsReset {
  QStringList removed;    // files deleted
  QStringList rewritten;  // files written
  QStringList skipped;    // files left alone (links, not regular files, unreadable)
};

// Resets the remembered print settings under `home` for the applied `pageSize`. `configHome`
// is $XDG_CONFIG_HOME (empty: home + "/.config"). Nothing happens when `home` is empty.
ApplicationSettingsReset resetApplicationPrintSettings(const QString& home, const QString& configHome,
                                                       const QString& pageSize);

// The same for the running user: HOME, else the password entry's home directory; skipped when
// there is none.
ApplicationSettingsReset resetApplicationPrintSettings(const QString& pageSize);
