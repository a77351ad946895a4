<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Print Panel</source>
        <translation>Druckpanel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>© 2026 Norvik driver team. Apache License 2.0.</source>
        <translation>© 2026 Norvik driver team. Apache-Lizenz 2.0.</translation>
    </message>
    <message>
        <source>Legal notices</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Basic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lange Kante</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Kurze Kante</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Vollfarbe</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>&amp;Print size</source>
        <translation>&amp;Druckformat</translation>
    </message>
    <message>
        <source>Media &amp;type</source>
        <translation>&amp;Medientyp</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>Papier&amp;zufuhr</translation>
    </message>
    <message>
        <source>D&amp;estination</source>
        <translation>A&amp;usgabefach</translation>
    </message>
</context>
<context>
    <name>JobTab</name>
    <message>
        <source>Access code must be 4 numbers in length.</source>
        <translation>Der Zugangscode muss aus 4 Ziffern bestehen.</translation>
    </message>
    <message>
        <source>Enter a custom box number between 1 and 1000.</source>
        <translation>Geben Sie eine Boxnummer zwischen 1 und 1000 ein.</translation>
    </message>
    <message>
        <source>Value cannot contain the double quote (") character.</source>
        <translation>Der Wert darf kein Anführungszeichen (") enthalten.</translation>
    </message>
    <message>
        <source>The custom job name field requires a name within a 64 character limit.</source>
        <translation>Das Feld für den eigenen Auftragsnamen erfordert einen Namen mit höchstens 64 Zeichen.</translation>
    </message>
    <message>
        <source>User name must be at least one character long.</source>
        <translation>Der Benutzername muss mindestens ein Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Enter the e-mail address in a valid format.
For example: user@example.com</source>
        <translation>Geben Sie die E-Mail-Adresse in einem gültigen Format ein.
Zum Beispiel: user@example.com</translation>
    </message>
    <message>
        <source>Enter a valid e-mail address.</source>
        <translation>Geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>E-mail address cannot contain any spaces.</source>
        <translation>Die E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>E-mail address should use only ASCII characters.</source>
        <translation>Die E-Mail-Adresse darf nur ASCII-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Account ID must be 1 to 8 numbers in length</source>
        <translation>Die Konto-ID muss 1 bis 8 Ziffern lang sein</translation>
    </message>
    <message>
        <source>You must add an account ID to the list.</source>
        <translation>Sie müssen der Liste eine Konto-ID hinzufügen.</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Job storage:</source>
        <translation>Auftragsspeicherung:</translation>
    </message>
    <message>
        <source>Job storage</source>
        <translation>Auftragsspeicherung</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Box number</source>
        <translation>Boxnummer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Box password</source>
        <translation>Box-Kennwort</translation>
    </message>
    <message>
        <source>Job name</source>
        <translation>Auftragsname</translation>
    </message>
    <message>
        <source>Application defined</source>
        <translation>Von der Anwendung festgelegt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Custom job name</source>
        <translation>Eigener Auftragsname</translation>
    </message>
    <message>
        <source>Overwrite job name:</source>
        <translation>Auftragsnamen überschreiben:</translation>
    </message>
    <message>
        <source>Overwrite job name</source>
        <translation>Auftragsnamen überschreiben</translation>
    </message>
    <message>
        <source>Use job name + date and time</source>
        <translation>Auftragsname + Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Vorhandene Datei ersetzen</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>E-Mail-Benachrichtigung zum Auftrag</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Login user name</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Anmeldekennwort</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Auftragskostenstelle</translation>
    </message>
    <message>
        <source>Use specific account ID</source>
        <translation>Bestimmte Konto-ID verwenden</translation>
    </message>
    <message>
        <source>Select account ID</source>
        <translation>Konto-ID auswählen</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>Konto-ID</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Privater Druck</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Benutzerbox</translation>
    </message>
    <message>
        <source>The stored user login cannot be read. Enter the name and password again.</source>
        <translation>Die gespeicherte Benutzeranmeldung kann nicht gelesen werden. Geben Sie Name und Kennwort erneut ein.</translation>
    </message>
    <message>
        <source>The user login cannot be stored: the system settings cannot be read.</source>
        <translation>Die Benutzeranmeldung kann nicht gespeichert werden: Die Systemeinstellungen sind nicht lesbar.</translation>
    </message>
</context>
<context>
    <name>LedgerlineTab</name>
    <message>
        <source>Ledgerline</source>
        <translation>Ledgerline</translation>
    </message>
    <message>
        <source>Ledgerline:</source>
        <translation>Ledgerline:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>&amp;Login user name</source>
        <translation>&amp;Benutzername</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>&amp;Kennwort</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;No notifications for policy conflicts</source>
        <translation>&amp;Keine Benachrichtigung bei Regelkonflikten</translation>
    </message>
    <message>
        <source>C&amp;ontinue printing</source>
        <translation>Druck f&amp;ortsetzen</translation>
    </message>
    <message>
        <source>C&amp;ancel printing</source>
        <translation>Druck &amp;abbrechen</translation>
    </message>
    <message>
        <source>The server, port or login user name is not valid.</source>
        <translation>Server, Port oder Benutzername ist ungültig.</translation>
    </message>
    <message>
        <source>Server and user credentials have been authenticated and policies have been applied.</source>
        <translation>Server und Anmeldedaten wurden bestätigt und die Regeln wurden übernommen.</translation>
    </message>
    <message>
        <source>Credentials and policies will be checked again during printing.</source>
        <translation>Anmeldedaten und Regeln werden beim Drucken erneut geprüft.</translation>
    </message>
    <message>
        <source>You do not have permission to print.</source>
        <translation>Sie haben keine Berechtigung zum Drucken.</translation>
    </message>
    <message>
        <source>Login failed. The user name or password you entered is incorrect.</source>
        <translation>Anmeldung fehlgeschlagen. Der eingegebene Benutzername oder das Kennwort ist falsch.</translation>
    </message>
    <message>
        <source>The server did not answer with a printing policy; jobs would be refused.</source>
        <translation>Der Server hat keine Druckregeln geliefert; Druckaufträge würden abgelehnt.</translation>
    </message>
    <message>
        <source>The server's certificate was not accepted: the connection is not safe.</source>
        <translation>Das Zertifikat des Servers wurde nicht akzeptiert: Die Verbindung ist nicht sicher.</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Keine Verbindung zum Server möglich.</translation>
    </message>
    <message>
        <source>Server, Port, and Login user information must be filled out.</source>
        <translation>Server, Port und Benutzerangaben müssen ausgefüllt sein.</translation>
    </message>
    <message>
        <source>The password cannot be stored: the system settings of the driver cannot be read.</source>
        <translation>Das Kennwort kann nicht gespeichert werden: Die Systemeinstellungen des Treibers sind nicht lesbar.</translation>
    </message>
    <message>
        <source>You must click Verify after making changes.</source>
        <translation>Klicken Sie nach Änderungen auf Prüfen.</translation>
    </message>
    <message>
        <source>Checking the connection to the server...</source>
        <translation>Verbindung zum Server wird geprüft...</translation>
    </message>
    <message>
        <source>The Ledgerline settings could not be written.</source>
        <translation>Die Ledgerline-Einstellungen konnten nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Legal Notices</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
</context>
<context>
    <name>NorButtonGroup</name>
    <message>
        <source>Conflict</source>
        <translation>Konflikt</translation>
    </message>
</context>
<context>
    <name>NorDialog</name>
    <message>
        <source>Print Panel</source>
        <translation>Druckpanel</translation>
    </message>
    <message>
        <source>Please do not run %1 as root.</source>
        <translation>Bitte starten Sie %1 nicht als root.</translation>
    </message>
    <message>
        <source>Norvik Print Panel</source>
        <translation>Norvik Druckpanel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>It looks like your installed printers have changed.
Reloading list now.</source>
        <translation>Ihre installierten Drucker haben sich offenbar geändert.
Die Liste wird neu geladen.</translation>
    </message>
    <message>
        <source>Select a printer.</source>
        <translation>Wählen Sie einen Drucker aus.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation>Einstellungen übernommen.</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpoptions failed.</source>
        <translation>Fehler: Der Drucker existiert nicht oder lpoptions ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>About Norvik Print Panel</source>
        <translation>Über Norvik Druckpanel</translation>
    </message>
</context>
<context>
    <name>OptionsWriter</name>
    <message>
        <source>The change took too long and was stopped.</source>
        <translation>Die Änderung hat zu lange gedauert und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The installed options were not changed.</source>
        <translation>Die installierten Optionen wurden nicht geändert.</translation>
    </message>
    <message>
        <source>The installed options were not changed: %1</source>
        <translation>Die installierten Optionen wurden nicht geändert: %1</translation>
    </message>
    <message>
        <source>The printer does not report the new choice of %1.</source>
        <translation>Der Drucker meldet die neue Auswahl für %1 nicht.</translation>
    </message>
    <message>
        <source>The privileged program could not be started.</source>
        <translation>Das privilegierte Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer's description could not be read again.</source>
        <translation>Die Druckerbeschreibung konnte nicht erneut gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PanelFiles</name>
    <message>
        <source>The user name cannot be used for a settings directory.</source>
        <translation>Dieser Benutzername kann nicht als Einstellungsordner verwendet werden.</translation>
    </message>
    <message>
        <source>The settings directory %1 is not yours, so its settings are not used. Apply moves it aside and makes you a new one.</source>
        <translation>Der Einstellungsordner %1 gehört nicht Ihnen; seine Einstellungen werden nicht verwendet. Übernehmen legt ihn beiseite und legt Ihnen einen neuen an.</translation>
    </message>
    <message>
        <source>The settings directory %1 cannot be made yours: %2</source>
        <translation>Der Einstellungsordner %1 kann nicht zu Ihrem gemacht werden: %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PrinterTab</name>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Installierte Optionen</translation>
    </message>
    <message>
        <source>Root access is required to make changes to installable options</source>
        <translation>Zum Ändern der installierbaren Optionen sind Root-Rechte erforderlich</translation>
    </message>
    <message>
        <source>&amp;Printers</source>
        <translation>&amp;Drucker</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>No Norvik printers are installed.</source>
        <translation>Es sind keine Norvik-Drucker installiert.</translation>
    </message>
    <message>
        <source>Print service unreachable</source>
        <translation>Druckdienst nicht erreichbar</translation>
    </message>
    <message>
        <source>&amp;Change installed options</source>
        <translation>Installierte Optionen ä&amp;ndern</translation>
    </message>
    <message>
        <source>Changes to installable options need your own password (sudo)</source>
        <translation>Änderungen an installierbaren Optionen erfordern Ihr eigenes Kennwort (sudo)</translation>
    </message>
    <message>
        <source>Changing the installed options...</source>
        <translation>Installierte Optionen werden geändert...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation>Einstellungen übernommen.</translation>
    </message>
    <message>
        <source>Your &amp;password (for sudo):</source>
        <translation>Ihr &amp;Kennwort (für sudo):</translation>
    </message>
</context>
<context>
    <name>Tab</name>
    <message>
        <source>Conflict</source>
        <translation>Konflikt</translation>
    </message>
</context>
<context>
    <name>kOptionSet</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
</TS>
