# Texts of the usage-data question (the first-start dialog), with its privacy policy.
# (context, source): (French, German, Italian, Portuguese, Spanish)
POLICY = (
    "PRIVACY POLICY\n\n"
    "When you agree, the printer driver sends a short anonymous report for each of your print jobs: the printer "
    "model, the document format, and whether two-sided printing, colour, DorEzuva, stapling, punching, job "
    "accounting and user login were used, together with the language setting of your session and a random "
    "number kept for you on this computer.\n\n"
    "It never sends your name, your documents or their titles, passwords, account IDs or addresses.\n\n"
    "Reports go only to the collection service your administrator has set up; without one, nothing is sent. "
    "Printing never depends on them.\n\n"
    "You can change your answer at any time with \"norpanel --telemetry True\" or \"norpanel --telemetry False\".")

TABLE = {
    ("TelemetryDialog", "Data Collection"): (
        "Collecte de données", "Datenerfassung", "Raccolta dati", "Recolha de dados", "Recopilación de datos"),
    ("TelemetryDialog", "We ask you to help improve our application and/or products by providing usage information."): (
        "Nous vous demandons de nous aider à améliorer notre application et/ou nos produits en fournissant des "
        "informations d'utilisation.",
        "Wir bitten Sie, uns durch Nutzungsinformationen bei der Verbesserung unserer Anwendung und/oder "
        "Produkte zu helfen.",
        "Vi chiediamo di aiutarci a migliorare la nostra applicazione e/o i nostri prodotti fornendo "
        "informazioni sull'utilizzo.",
        "Pedimos-lhe que nos ajude a melhorar a nossa aplicação e/ou os nossos produtos fornecendo informações "
        "de utilização.",
        "Le pedimos que nos ayude a mejorar nuestra aplicación y/o nuestros productos proporcionando "
        "información de uso."),
    ("TelemetryDialog", "The application DOES NOT collect any personal data."): (
        "L'application NE collecte AUCUNE donnée personnelle.",
        "Die Anwendung erfasst KEINE personenbezogenen Daten.",
        "L'applicazione NON raccoglie alcun dato personale.",
        "A aplicação NÃO recolhe quaisquer dados pessoais.",
        "La aplicación NO recopila ningún dato personal."),
    ("TelemetryDialog", "Regarding data collection, please read the PRIVACY POLICY as follows."): (
        "Concernant la collecte de données, veuillez lire la POLITIQUE DE CONFIDENTIALITÉ ci-dessous.",
        "Lesen Sie zur Datenerfassung bitte die folgende DATENSCHUTZERKLÄRUNG.",
        "Per la raccolta dei dati, leggere l'INFORMATIVA SULLA PRIVACY seguente.",
        "Relativamente à recolha de dados, leia a POLÍTICA DE PRIVACIDADE seguinte.",
        "En cuanto a la recopilación de datos, lea la POLÍTICA DE PRIVACIDAD siguiente."),
    ("TelemetryDialog", POLICY): (
        "POLITIQUE DE CONFIDENTIALITÉ\n\n"
        "Si vous acceptez, le pilote d'imprimante envoie pour chacun de vos travaux d'impression un court rapport "
        "anonyme : le modèle d'imprimante, le format du document et l'utilisation ou non de l'impression recto "
        "verso, de la couleur, de DorEzuva, de l'agrafage, de la perforation, de la comptabilité des travaux et "
        "de la connexion utilisateur, avec le réglage de langue de votre session et un nombre aléatoire conservé "
        "pour vous sur cet ordinateur.\n\n"
        "Il n'envoie jamais votre nom, vos documents ni leurs titres, vos mots de passe, codes de compte ou "
        "adresses.\n\n"
        "Les rapports ne vont qu'au service de collecte configuré par votre administrateur ; sans lui, rien n'est "
        "envoyé. L'impression n'en dépend jamais.\n\n"
        "Vous pouvez changer votre réponse à tout moment avec « norpanel --telemetry True » ou "
        "« norpanel --telemetry False ».",
        "DATENSCHUTZERKLÄRUNG\n\n"
        "Wenn Sie zustimmen, sendet der Druckertreiber zu jedem Ihrer Druckaufträge einen kurzen anonymen "
        "Bericht: das Druckermodell, das Dokumentformat und ob beidseitiger Druck, Farbe, DorEzuva, Heften, "
        "Lochen, Auftragskostenstelle und Benutzeranmeldung verwendet wurden, dazu die Spracheinstellung Ihrer "
        "Sitzung und eine Zufallszahl, die auf diesem Computer für Sie aufbewahrt wird.\n\n"
        "Ihr Name, Ihre Dokumente und deren Titel, Kennwörter, Kostenstellen-IDs oder Adressen werden nie "
        "gesendet.\n\n"
        "Die Berichte gehen nur an den Erfassungsdienst, den Ihr Administrator eingerichtet hat; ohne ihn wird "
        "nichts gesendet. Das Drucken hängt nie davon ab.\n\n"
        "Sie können Ihre Antwort jederzeit mit „norpanel --telemetry True“ oder „norpanel --telemetry False“ "
        "ändern.",
        "INFORMATIVA SULLA PRIVACY\n\n"
        "Se acconsentite, il driver della stampante invia per ogni vostro lavoro di stampa un breve rapporto "
        "anonimo: il modello di stampante, il formato del documento e se sono stati usati fronte-retro, colore, "
        "DorEzuva, pinzatura, foratura, contabilità lavori e accesso utente, insieme all'impostazione della "
        "lingua della sessione e a un numero casuale conservato per voi su questo computer.\n\n"
        "Non invia mai il vostro nome, i vostri documenti o i loro titoli, password, ID account o indirizzi.\n\n"
        "I rapporti vanno solo al servizio di raccolta configurato dall'amministratore; senza di esso non viene "
        "inviato nulla. La stampa non ne dipende mai.\n\n"
        "Potete cambiare la risposta in qualsiasi momento con \"norpanel --telemetry True\" o "
        "\"norpanel --telemetry False\".",
        "POLÍTICA DE PRIVACIDADE\n\n"
        "Se concordar, o controlador da impressora envia para cada um dos seus trabalhos de impressão um breve "
        "relatório anónimo: o modelo da impressora, o formato do documento e se foram usados impressão frente e "
        "verso, cor, DorEzuva, agrafar, perfurar, contabilidade de trabalhos e início de sessão, juntamente com a "
        "definição de idioma da sua sessão e um número aleatório guardado para si neste computador.\n\n"
        "Nunca envia o seu nome, os seus documentos ou os respetivos títulos, palavras-passe, IDs de conta ou "
        "endereços.\n\n"
        "Os relatórios vão apenas para o serviço de recolha configurado pelo seu administrador; sem ele, nada é "
        "enviado. A impressão nunca depende deles.\n\n"
        "Pode alterar a sua resposta em qualquer momento com \"norpanel --telemetry True\" ou "
        "\"norpanel --telemetry False\".",
        "POLÍTICA DE PRIVACIDAD\n\n"
        "Si acepta, el controlador de impresora envía por cada uno de sus trabajos de impresión un breve informe "
        "anónimo: el modelo de impresora, el formato del documento y si se usaron impresión a doble cara, color, "
        "DorEzuva, grapado, perforado, contabilidad de trabajos e inicio de sesión de usuario, junto con la "
        "configuración de idioma de su sesión y un número aleatorio guardado para usted en este equipo.\n\n"
        "Nunca envía su nombre, sus documentos ni sus títulos, contraseñas, ID de cuenta ni direcciones.\n\n"
        "Los informes solo van al servicio de recopilación que su administrador haya configurado; sin él, no se "
        "envía nada. La impresión nunca depende de ellos.\n\n"
        "Puede cambiar su respuesta en cualquier momento con «norpanel --telemetry True» o "
        "«norpanel --telemetry False»."),
    ("TelemetryDialog", "Yes, I want to help improve your products"): (
        "Oui, je veux aider à améliorer vos produits", "Ja, ich möchte helfen, Ihre Produkte zu verbessern",
        "Sì, voglio aiutare a migliorare i vostri prodotti", "Sim, quero ajudar a melhorar os vossos produtos",
        "Sí, quiero ayudar a mejorar sus productos"),
    ("TelemetryDialog", "No, I do not wish to take part in this feature"): (
        "Non, je ne souhaite pas participer à cette fonction", "Nein, ich möchte an dieser Funktion nicht teilnehmen",
        "No, non desidero partecipare a questa funzione", "Não, não pretendo participar nesta funcionalidade",
        "No, no deseo participar en esta función"),
    ("TelemetryDialog", "Error"): ("Erreur", "Fehler", "Errore", "Erro", "Error"),
    ("TelemetryDialog", "Your answer cannot be saved in %1."): (
        "Votre réponse ne peut pas être enregistrée dans %1.", "Ihre Antwort kann nicht in %1 gespeichert werden.",
        "Impossibile salvare la risposta in %1.", "Não é possível guardar a sua resposta em %1.",
        "No se puede guardar su respuesta en %1."),
}
