# Texts of the Ledgerline page: (context, source): (French, German, Italian, Portuguese, Spanish)
C = "LedgerlineTab"
TABLE = {
    (C, "Ledgerline"): ("Ledgerline", "Ledgerline", "Ledgerline", "Ledgerline", "Ledgerline"),
    (C, "Ledgerline:"): ("Ledgerline :", "Ledgerline:", "Ledgerline:", "Ledgerline:", "Ledgerline:"),
    (C, "Off"): ("Désactivé", "Aus", "Disattivato", "Desligado", "Desactivado"),
    (C, "On"): ("Activé", "Ein", "Attivato", "Ligado", "Activado"),
    (C, "&Server"): ("&Serveur", "&Server", "&Server", "&Servidor", "&Servidor"),
    (C, "&Port"): ("&Port", "&Port", "&Porta", "&Porta", "&Puerto"),
    (C, "&Login user name"): ("Nom d'&utilisateur", "&Benutzername", "Nome &utente", "Nome de &utilizador",
                              "Nombre de &usuario"),
    (C, "Pass&word"): ("&Mot de passe", "&Kennwort", "Pass&word", "Pala&vra-passe", "Con&traseña"),
    (C, "&Verify"): ("&Vérifier", "&Prüfen", "&Verifica", "&Verificar", "&Verificar"),
    (C, "&No notifications for policy conflicts"): (
        "&Aucune notification en cas de conflit de règles", "&Keine Benachrichtigung bei Regelkonflikten",
        "&Nessuna notifica per i conflitti di criteri", "Sem &notificações para conflitos de políticas",
        "Sin &notificaciones de conflictos de directivas"),
    (C, "C&ontinue printing"): ("C&ontinuer l'impression", "Druck f&ortsetzen", "C&ontinua la stampa",
                                "C&ontinuar a impressão", "C&ontinuar la impresión"),
    (C, "C&ancel printing"): ("&Annuler l'impression", "Druck &abbrechen", "&Annulla la stampa",
                              "C&ancelar a impressão", "C&ancelar la impresión"),
    (C, "The server, port or login user name is not valid."): (
        "Le serveur, le port ou le nom d'utilisateur n'est pas valide.",
        "Server, Port oder Benutzername ist ungültig.",
        "Il server, la porta o il nome utente non è valido.",
        "O servidor, a porta ou o nome de utilizador não é válido.",
        "El servidor, el puerto o el nombre de usuario no es válido."),
    (C, "Server and user credentials have been authenticated and policies have been applied."): (
        "Le serveur et les identifiants de l'utilisateur ont été authentifiés et les règles ont été appliquées.",
        "Server und Anmeldedaten wurden bestätigt und die Regeln wurden übernommen.",
        "Il server e le credenziali dell'utente sono stati autenticati e i criteri sono stati applicati.",
        "O servidor e as credenciais do utilizador foram autenticados e as políticas foram aplicadas.",
        "El servidor y las credenciales del usuario se han autenticado y se han aplicado las directivas."),
    (C, "Credentials and policies will be checked again during printing."): (
        "Les identifiants et les règles seront vérifiés de nouveau lors de l'impression.",
        "Anmeldedaten und Regeln werden beim Drucken erneut geprüft.",
        "Le credenziali e i criteri verranno verificati di nuovo durante la stampa.",
        "As credenciais e as políticas serão verificadas novamente durante a impressão.",
        "Las credenciales y las directivas se comprobarán de nuevo durante la impresión."),
    (C, "You do not have permission to print."): (
        "Vous n'avez pas l'autorisation d'imprimer.", "Sie haben keine Berechtigung zum Drucken.",
        "Non si dispone dell'autorizzazione a stampare.", "Não tem permissão para imprimir.",
        "No tiene permiso para imprimir."),
    (C, "Login failed. The user name or password you entered is incorrect."): (
        "Échec de la connexion. Le nom d'utilisateur ou le mot de passe saisi est incorrect.",
        "Anmeldung fehlgeschlagen. Der eingegebene Benutzername oder das Kennwort ist falsch.",
        "Accesso non riuscito. Il nome utente o la password immessi non sono corretti.",
        "Falha no início de sessão. O nome de utilizador ou a palavra-passe introduzidos estão incorretos.",
        "Error de inicio de sesión. El nombre de usuario o la contraseña que ha introducido no son correctos."),
    (C, "The server did not answer with a printing policy; jobs would be refused."): (
        "Le serveur n'a pas répondu par des règles d'impression ; les travaux seraient refusés.",
        "Der Server hat keine Druckregeln geliefert; Druckaufträge würden abgelehnt.",
        "Il server non ha risposto con criteri di stampa; i lavori verrebbero rifiutati.",
        "O servidor não respondeu com uma política de impressão; os trabalhos seriam recusados.",
        "El servidor no ha respondido con directivas de impresión; los trabajos se rechazarían."),
    (C, "The server's certificate was not accepted: the connection is not safe."): (
        "Le certificat du serveur n'a pas été accepté : la connexion n'est pas sûre.",
        "Das Zertifikat des Servers wurde nicht akzeptiert: Die Verbindung ist nicht sicher.",
        "Il certificato del server non è stato accettato: la connessione non è sicura.",
        "O certificado do servidor não foi aceite: a ligação não é segura.",
        "No se ha aceptado el certificado del servidor: la conexión no es segura."),
    (C, "Unable to connect to the server."): (
        "Impossible de se connecter au serveur.", "Keine Verbindung zum Server möglich.",
        "Impossibile connettersi al server.", "Não é possível ligar ao servidor.",
        "No se puede conectar con el servidor."),
    (C, "Server, Port, and Login user information must be filled out."): (
        "Le serveur, le port et le nom d'utilisateur doivent être renseignés.",
        "Server, Port und Benutzerangaben müssen ausgefüllt sein.",
        "È necessario compilare server, porta e dati dell'utente.",
        "É necessário preencher o servidor, a porta e os dados do utilizador.",
        "Debe rellenar el servidor, el puerto y los datos del usuario."),
    (C, "The password cannot be stored: the system settings of the driver cannot be read."): (
        "Le mot de passe ne peut pas être enregistré : les paramètres système du pilote sont illisibles.",
        "Das Kennwort kann nicht gespeichert werden: Die Systemeinstellungen des Treibers sind nicht lesbar.",
        "Impossibile memorizzare la password: le impostazioni di sistema del driver non sono leggibili.",
        "Não é possível guardar a palavra-passe: as definições de sistema do controlador não são legíveis.",
        "No se puede guardar la contraseña: no se pueden leer los ajustes del sistema del controlador."),
    (C, "You must click Verify after making changes."): (
        "Vous devez cliquer sur Vérifier après avoir fait des modifications.",
        "Klicken Sie nach Änderungen auf Prüfen.",
        "Dopo le modifiche è necessario fare clic su Verifica.",
        "Tem de clicar em Verificar depois de efetuar alterações.",
        "Debe hacer clic en Verificar después de hacer cambios."),
    (C, "Checking the connection to the server..."): (
        "Vérification de la connexion au serveur...", "Verbindung zum Server wird geprüft...",
        "Verifica della connessione al server...", "A verificar a ligação ao servidor...",
        "Comprobando la conexión con el servidor..."),
    (C, "The Ledgerline settings could not be written."): (
        "Les paramètres Ledgerline n'ont pas pu être enregistrés.",
        "Die Ledgerline-Einstellungen konnten nicht geschrieben werden.",
        "Impossibile scrivere le impostazioni di Ledgerline.",
        "Não foi possível escrever as definições do Ledgerline.",
        "No se han podido escribir los ajustes de Ledgerline."),
}
