<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Print Panel</source>
        <translation>Pannello di stampa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>© 2026 Norvik driver team. Apache License 2.0.</source>
        <translation>© 2026 Norvik driver team. Licenza Apache 2.0.</translation>
    </message>
    <message>
        <source>Legal notices</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Basic</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Fascicola</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Fronte-retro</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lato lungo</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Lato corto</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>A colori</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>&amp;Print size</source>
        <translation>Formato di &amp;stampa</translation>
    </message>
    <message>
        <source>Media &amp;type</source>
        <translation>T&amp;ipo di supporto</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>A&amp;limentazione</translation>
    </message>
    <message>
        <source>D&amp;estination</source>
        <translation>D&amp;estinazione</translation>
    </message>
</context>
<context>
    <name>JobTab</name>
    <message>
        <source>Access code must be 4 numbers in length.</source>
        <translation>Il codice di accesso deve essere di 4 cifre.</translation>
    </message>
    <message>
        <source>Enter a custom box number between 1 and 1000.</source>
        <translation>Immettere un numero di casella compreso tra 1 e 1000.</translation>
    </message>
    <message>
        <source>Value cannot contain the double quote (") character.</source>
        <translation>Il valore non può contenere il carattere virgolette (").</translation>
    </message>
    <message>
        <source>The custom job name field requires a name within a 64 character limit.</source>
        <translation>Il campo del nome lavoro personalizzato richiede un nome di massimo 64 caratteri.</translation>
    </message>
    <message>
        <source>User name must be at least one character long.</source>
        <translation>Il nome utente deve contenere almeno un carattere.</translation>
    </message>
    <message>
        <source>Enter the e-mail address in a valid format.
For example: user@example.com</source>
        <translation>Immettere l'indirizzo e-mail in un formato valido.
Ad esempio: user@example.com</translation>
    </message>
    <message>
        <source>Enter a valid e-mail address.</source>
        <translation>Immettere un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>E-mail address cannot contain any spaces.</source>
        <translation>L'indirizzo e-mail non può contenere spazi.</translation>
    </message>
    <message>
        <source>E-mail address should use only ASCII characters.</source>
        <translation>L'indirizzo e-mail deve usare solo caratteri ASCII.</translation>
    </message>
    <message>
        <source>Account ID must be 1 to 8 numbers in length</source>
        <translation>L'ID account deve essere di 1-8 cifre</translation>
    </message>
    <message>
        <source>You must add an account ID to the list.</source>
        <translation>È necessario aggiungere un ID account all'elenco.</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Job storage:</source>
        <translation>Archiviazione lavori:</translation>
    </message>
    <message>
        <source>Job storage</source>
        <translation>Archiviazione lavori</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>Box number</source>
        <translation>Numero casella</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Box password</source>
        <translation>Password casella</translation>
    </message>
    <message>
        <source>Job name</source>
        <translation>Nome lavoro</translation>
    </message>
    <message>
        <source>Application defined</source>
        <translation>Definito dall'applicazione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Custom job name</source>
        <translation>Nome lavoro personalizzato</translation>
    </message>
    <message>
        <source>Overwrite job name:</source>
        <translation>Sovrascrivi nome lavoro:</translation>
    </message>
    <message>
        <source>Overwrite job name</source>
        <translation>Sovrascrivi nome lavoro</translation>
    </message>
    <message>
        <source>Use job name + date and time</source>
        <translation>Nome lavoro + data e ora</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Sostituisci file esistente</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>Notifica lavoro via e-mail</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Login user name</source>
        <translation>Nome utente di accesso</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Password di accesso</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilità lavori</translation>
    </message>
    <message>
        <source>Use specific account ID</source>
        <translation>Usa ID account specifico</translation>
    </message>
    <message>
        <source>Select account ID</source>
        <translation>Seleziona ID account</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID account</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Stampa privata</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Casella personalizzata</translation>
    </message>
    <message>
        <source>The stored user login cannot be read. Enter the name and password again.</source>
        <translation>L'accesso utente memorizzato non è leggibile. Immettere di nuovo nome e password.</translation>
    </message>
    <message>
        <source>The user login cannot be stored: the system settings cannot be read.</source>
        <translation>Impossibile memorizzare l'accesso utente: le impostazioni di sistema non sono leggibili.</translation>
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
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <source>&amp;Login user name</source>
        <translation>Nome &amp;utente</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Pass&amp;word</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Verifica</translation>
    </message>
    <message>
        <source>&amp;No notifications for policy conflicts</source>
        <translation>&amp;Nessuna notifica per i conflitti di criteri</translation>
    </message>
    <message>
        <source>C&amp;ontinue printing</source>
        <translation>C&amp;ontinua la stampa</translation>
    </message>
    <message>
        <source>C&amp;ancel printing</source>
        <translation>&amp;Annulla la stampa</translation>
    </message>
    <message>
        <source>The server, port or login user name is not valid.</source>
        <translation>Il server, la porta o il nome utente non è valido.</translation>
    </message>
    <message>
        <source>Server and user credentials have been authenticated and policies have been applied.</source>
        <translation>Il server e le credenziali dell'utente sono stati autenticati e i criteri sono stati applicati.</translation>
    </message>
    <message>
        <source>Credentials and policies will be checked again during printing.</source>
        <translation>Le credenziali e i criteri verranno verificati di nuovo durante la stampa.</translation>
    </message>
    <message>
        <source>You do not have permission to print.</source>
        <translation>Non si dispone dell'autorizzazione a stampare.</translation>
    </message>
    <message>
        <source>Login failed. The user name or password you entered is incorrect.</source>
        <translation>Accesso non riuscito. Il nome utente o la password immessi non sono corretti.</translation>
    </message>
    <message>
        <source>The server did not answer with a printing policy; jobs would be refused.</source>
        <translation>Il server non ha risposto con criteri di stampa; i lavori verrebbero rifiutati.</translation>
    </message>
    <message>
        <source>The server's certificate was not accepted: the connection is not safe.</source>
        <translation>Il certificato del server non è stato accettato: la connessione non è sicura.</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>Server, Port, and Login user information must be filled out.</source>
        <translation>È necessario compilare server, porta e dati dell'utente.</translation>
    </message>
    <message>
        <source>The password cannot be stored: the system settings of the driver cannot be read.</source>
        <translation>Impossibile memorizzare la password: le impostazioni di sistema del driver non sono leggibili.</translation>
    </message>
    <message>
        <source>You must click Verify after making changes.</source>
        <translation>Dopo le modifiche è necessario fare clic su Verifica.</translation>
    </message>
    <message>
        <source>Checking the connection to the server...</source>
        <translation>Verifica della connessione al server...</translation>
    </message>
    <message>
        <source>The Ledgerline settings could not be written.</source>
        <translation>Impossibile scrivere le impostazioni di Ledgerline.</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Legal Notices</source>
        <translation>Note legali</translation>
    </message>
</context>
<context>
    <name>NorButtonGroup</name>
    <message>
        <source>Conflict</source>
        <translation>Conflitto</translation>
    </message>
</context>
<context>
    <name>NorDialog</name>
    <message>
        <source>Print Panel</source>
        <translation>Pannello di stampa</translation>
    </message>
    <message>
        <source>Please do not run %1 as root.</source>
        <translation>Non eseguire %1 come root.</translation>
    </message>
    <message>
        <source>Norvik Print Panel</source>
        <translation>Pannello di stampa Norvik</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>It looks like your installed printers have changed.
Reloading list now.</source>
        <translation>Sembra che le stampanti installate siano cambiate.
Ricaricamento dell'elenco in corso.</translation>
    </message>
    <message>
        <source>Select a printer.</source>
        <translation>Selezionare una stampante.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation>Impostazioni applicate.</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpoptions failed.</source>
        <translation>Errore: la stampante non esiste o lpoptions non è riuscito.</translation>
    </message>
    <message>
        <source>About Norvik Print Panel</source>
        <translation>Informazioni sul pannello di stampa Norvik</translation>
    </message>
</context>
<context>
    <name>OptionsWriter</name>
    <message>
        <source>The change took too long and was stopped.</source>
        <translation>La modifica ha richiesto troppo tempo ed è stata interrotta.</translation>
    </message>
    <message>
        <source>The installed options were not changed.</source>
        <translation>Le opzioni installate non sono state modificate.</translation>
    </message>
    <message>
        <source>The installed options were not changed: %1</source>
        <translation>Le opzioni installate non sono state modificate: %1</translation>
    </message>
    <message>
        <source>The printer does not report the new choice of %1.</source>
        <translation>La stampante non riporta la nuova scelta di %1.</translation>
    </message>
    <message>
        <source>The privileged program could not be started.</source>
        <translation>Impossibile avviare il programma privilegiato.</translation>
    </message>
    <message>
        <source>The printer's description could not be read again.</source>
        <translation>Impossibile rileggere la descrizione della stampante.</translation>
    </message>
</context>
<context>
    <name>PanelFiles</name>
    <message>
        <source>The user name cannot be used for a settings directory.</source>
        <translation>Questo nome utente non può essere usato per una cartella di impostazioni.</translation>
    </message>
    <message>
        <source>The settings directory %1 is not yours, so its settings are not used. Apply moves it aside and makes you a new one.</source>
        <translation>La cartella delle impostazioni %1 non è vostra, quindi le sue impostazioni non sono usate. Applica la mette da parte e ve ne crea una nuova.</translation>
    </message>
    <message>
        <source>The settings directory %1 cannot be made yours: %2</source>
        <translation>Impossibile rendere vostra la cartella delle impostazioni %1: %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>Impossibile scrivere il file delle impostazioni %1.</translation>
    </message>
</context>
<context>
    <name>PrinterTab</name>
    <message>
        <source>Idle</source>
        <translation>Inattiva</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>In stampa</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Stampanti</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Opzioni installate</translation>
    </message>
    <message>
        <source>Root access is required to make changes to installable options</source>
        <translation>Per modificare le opzioni installabili è necessario l'accesso root</translation>
    </message>
    <message>
        <source>&amp;Printers</source>
        <translation>&amp;Stampanti</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>No Norvik printers are installed.</source>
        <translation>Nessuna stampante Norvik installata.</translation>
    </message>
    <message>
        <source>Print service unreachable</source>
        <translation>Servizio di stampa non raggiungibile</translation>
    </message>
    <message>
        <source>&amp;Change installed options</source>
        <translation>&amp;Modifica opzioni installate</translation>
    </message>
    <message>
        <source>Changes to installable options need your own password (sudo)</source>
        <translation>Le modifiche alle opzioni installabili richiedono la propria password (sudo)</translation>
    </message>
    <message>
        <source>Changing the installed options...</source>
        <translation>Modifica delle opzioni installate...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation>Impostazioni applicate.</translation>
    </message>
    <message>
        <source>Your &amp;password (for sudo):</source>
        <translation>La propria &amp;password (per sudo):</translation>
    </message>
</context>
<context>
    <name>Tab</name>
    <message>
        <source>Conflict</source>
        <translation>Conflitto</translation>
    </message>
</context>
<context>
    <name>kOptionSet</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
</context>
</TS>
