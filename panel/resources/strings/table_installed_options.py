# Texts of the Printer page's change of installed options and of the privileged writer's run:
# (context, source): (French, German, Italian, Portuguese, Spanish)
P = "PrinterTab"
W = "OptionsWriter"
TABLE = {
    (P, "&Change installed options"): ("&Modifier les options installées", "Installierte Optionen ä&ndern",
                                       "&Modifica opzioni installate", "&Alterar opções instaladas",
                                       "&Cambiar opciones instaladas"),
    (P, "Changes to installable options need your own password (sudo)"): (
        "La modification des options installables demande votre propre mot de passe (sudo)",
        "Änderungen an installierbaren Optionen erfordern Ihr eigenes Kennwort (sudo)",
        "Le modifiche alle opzioni installabili richiedono la propria password (sudo)",
        "As alterações às opções instaláveis requerem a sua própria palavra-passe (sudo)",
        "Los cambios en las opciones instalables requieren su propia contraseña (sudo)"),
    (P, "Changing the installed options..."): ("Modification des options installées...",
                                               "Installierte Optionen werden geändert...",
                                               "Modifica delle opzioni installate...",
                                               "A alterar as opções instaladas...",
                                               "Cambiando las opciones instaladas..."),
    (P, "Error"): ("Erreur", "Fehler", "Errore", "Erro", "Error"),
    (P, "Success"): ("Succès", "Erfolgreich", "Operazione riuscita", "Êxito", "Correcto"),
    (P, "Settings applied."): ("Paramètres appliqués.", "Einstellungen übernommen.", "Impostazioni applicate.",
                               "Definições aplicadas.", "Configuración aplicada."),
    (P, "Your &password (for sudo):"): ("Votre &mot de passe (pour sudo) :", "Ihr &Kennwort (für sudo):",
                                        "La propria &password (per sudo):", "A sua &palavra-passe (para sudo):",
                                        "Su &contraseña (para sudo):"),
    (W, "The change took too long and was stopped."): (
        "La modification a pris trop de temps et a été arrêtée.",
        "Die Änderung hat zu lange gedauert und wurde abgebrochen.",
        "La modifica ha richiesto troppo tempo ed è stata interrotta.",
        "A alteração demorou demasiado e foi interrompida.",
        "El cambio ha tardado demasiado y se ha detenido."),
    (W, "The installed options were not changed."): (
        "Les options installées n'ont pas été modifiées.", "Die installierten Optionen wurden nicht geändert.",
        "Le opzioni installate non sono state modificate.", "As opções instaladas não foram alteradas.",
        "No se han cambiado las opciones instaladas."),
    (W, "The installed options were not changed: %1"): (
        "Les options installées n'ont pas été modifiées : %1", "Die installierten Optionen wurden nicht geändert: %1",
        "Le opzioni installate non sono state modificate: %1", "As opções instaladas não foram alteradas: %1",
        "No se han cambiado las opciones instaladas: %1"),
    (W, "The printer does not report the new choice of %1."): (
        "L'imprimante n'indique pas le nouveau choix de %1.", "Der Drucker meldet die neue Auswahl für %1 nicht.",
        "La stampante non riporta la nuova scelta di %1.", "A impressora não indica a nova escolha de %1.",
        "La impresora no indica la nueva opción de %1."),
    (W, "The privileged program could not be started."): (
        "Le programme privilégié n'a pas pu être démarré.", "Das privilegierte Programm konnte nicht gestartet werden.",
        "Impossibile avviare il programma privilegiato.", "Não foi possível iniciar o programa privilegiado.",
        "No se ha podido iniciar el programa con privilegios."),
    (W, "The printer's description could not be read again."): (
        "La description de l'imprimante n'a pas pu être relue.",
        "Die Druckerbeschreibung konnte nicht erneut gelesen werden.",
        "Impossibile rileggere la descrizione della stampante.",
        "Não foi possível ler novamente a descrição da impressora.",
        "No se ha podido volver a leer la descripción de la impresora."),
}
