#!/usr/bin/env python3
"""Writes the six catalogues norpanel_<language>.ts from the translation table below.

The table is where translators work; the .ts files are what lrelease compiles and what Qt
Linguist opens. Run after changing the table: python3 make_catalogues.py
"""

import os
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGES = [("english", "en"), ("french", "fr"), ("german", "de"), ("italian", "it"),
             ("portuguese", "pt"), ("spanish", "es")]

# (context, source): (French, German, Italian, Portuguese, Spanish)
TABLE = {
    ("GeneralTab", "Basic"): ("Général", "Allgemein", "Generale", "Básico", "Básico"),
    ("GeneralTab", "Collate"): ("Assembler", "Sortieren", "Fascicola", "Agrupar", "Intercalar"),
    ("GeneralTab", "Off"): ("Désactivé", "Aus", "Disattivato", "Desligado", "Desactivado"),
    ("GeneralTab", "On"): ("Activé", "Ein", "Attivato", "Ligado", "Activado"),
    ("GeneralTab", "Duplex"): ("Recto verso", "Duplex", "Fronte-retro", "Frente e verso", "Dúplex"),
    ("GeneralTab", "Long edge"): ("Bord long", "Lange Kante", "Lato lungo", "Borda longa", "Borde largo"),
    ("GeneralTab", "Short edge"): ("Bord court", "Kurze Kante", "Lato corto", "Borda curta", "Borde corto"),
    ("GeneralTab", "Color"): ("Couleur", "Farbe", "Colore", "Cor", "Color"),
    ("GeneralTab", "Full color"): ("Couleur", "Vollfarbe", "A colori", "Cores", "Color"),
    ("GeneralTab", "Black & white"): ("Noir et blanc", "Schwarzweiß", "Bianco e nero", "Preto e branco",
                                      "Blanco y negro"),
    ("NorDialog", "Print Panel"): ("Panneau d'impression", "Druckpanel", "Pannello di stampa",
                                   "Painel de impressão", "Panel de impresión"),
    ("NorDialog", "Please do not run %1 as root."): ("Veuillez ne pas exécuter %1 en tant que root.",
                                                     "Bitte starten Sie %1 nicht als root.",
                                                     "Non eseguire %1 come root.",
                                                     "Não execute %1 como root.",
                                                     "No ejecute %1 como root."),
    ("NorDialog", "Norvik Print Panel"): ("Panneau d'impression Norvik", "Norvik Druckpanel",
                                          "Pannello di stampa Norvik", "Painel de impressão Norvik",
                                          "Panel de impresión Norvik"),
    ("NorDialog", "Error"): ("Erreur", "Fehler", "Errore", "Erro", "Error"),
    ("NorDialog", "It looks like your installed printers have changed.\nReloading list now."): (
        "Il semble que vos imprimantes installées aient changé.\nRechargement de la liste.",
        "Ihre installierten Drucker haben sich offenbar geändert.\nDie Liste wird neu geladen.",
        "Sembra che le stampanti installate siano cambiate.\nRicaricamento dell'elenco in corso.",
        "Parece que as impressoras instaladas mudaram.\nA recarregar a lista.",
        "Parece que sus impresoras instaladas han cambiado.\nRecargando la lista."),
    ("NorDialog", "Select a printer."): ("Sélectionnez une imprimante.", "Wählen Sie einen Drucker aus.",
                                         "Selezionare una stampante.", "Selecione uma impressora.",
                                         "Seleccione una impresora."),
    ("NorDialog", "Success"): ("Succès", "Erfolg", "Operazione riuscita", "Sucesso", "Correcto"),
    ("NorDialog", "Settings applied."): ("Paramètres appliqués.", "Einstellungen übernommen.",
                                         "Impostazioni applicate.", "Definições aplicadas.",
                                         "Configuración aplicada."),
    ("NorDialog", "Error: Printer does not exist or lpoptions failed."): (
        "Erreur : l'imprimante n'existe pas ou lpoptions a échoué.",
        "Fehler: Der Drucker existiert nicht oder lpoptions ist fehlgeschlagen.",
        "Errore: la stampante non esiste o lpoptions non è riuscito.",
        "Erro: a impressora não existe ou o lpoptions falhou.",
        "Error: la impresora no existe o lpoptions ha fallado."),
    ("PanelFiles", "The user name cannot be used for a settings directory."): (
        "Ce nom d'utilisateur ne peut pas servir de dossier de paramètres.",
        "Dieser Benutzername kann nicht als Einstellungsordner verwendet werden.",
        "Questo nome utente non può essere usato per una cartella di impostazioni.",
        "Este nome de utilizador não pode ser usado para uma pasta de definições.",
        "Este nombre de usuario no puede usarse para una carpeta de configuración."),
    ("PanelFiles", "The settings directory %1 is not yours, so its settings are not used. Apply moves it aside "
                   "and makes you a new one."): (
        "Le dossier de paramètres %1 ne vous appartient pas ; ses paramètres ne sont pas utilisés. Appliquer le "
        "met de côté et vous en crée un nouveau.",
        "Der Einstellungsordner %1 gehört nicht Ihnen; seine Einstellungen werden nicht verwendet. Übernehmen "
        "legt ihn beiseite und legt Ihnen einen neuen an.",
        "La cartella delle impostazioni %1 non è vostra, quindi le sue impostazioni non sono usate. Applica la "
        "mette da parte e ve ne crea una nuova.",
        "A pasta de definições %1 não é sua, por isso as suas definições não são usadas. Aplicar põe-na de "
        "lado e cria-lhe uma nova.",
        "La carpeta de configuración %1 no es suya, así que su configuración no se usa. Aplicar la aparta y le "
        "crea una nueva."),
    ("PanelFiles", "The settings directory %1 cannot be made yours: %2"): (
        "Le dossier de paramètres %1 ne peut pas devenir le vôtre : %2",
        "Der Einstellungsordner %1 kann nicht zu Ihrem gemacht werden: %2",
        "Impossibile rendere vostra la cartella delle impostazioni %1: %2",
        "Não é possível tornar sua a pasta de definições %1: %2",
        "No se puede hacer suya la carpeta de configuración %1: %2"),
    ("PanelFiles", "The settings file %1 cannot be written."): (
        "Le fichier de paramètres %1 ne peut pas être écrit.",
        "Die Einstellungsdatei %1 kann nicht geschrieben werden.",
        "Impossibile scrivere il file delle impostazioni %1.",
        "Não é possível escrever o ficheiro de definições %1.",
        "No se puede escribir el archivo de configuración %1."),
    ("PrinterTab", "Idle"): ("Inactive", "Leerlauf", "Inattiva", "Inativa", "Inactiva"),
    ("PrinterTab", "Paused"): ("En pause", "Angehalten", "In pausa", "Em pausa", "En pausa"),
    ("PrinterTab", "Printing"): ("Impression", "Druckt", "In stampa", "A imprimir", "Imprimiendo"),
    ("PrinterTab", "Printer"): ("Imprimante", "Drucker", "Stampante", "Impressora", "Impresora"),
    ("PrinterTab", "Printers"): ("Imprimantes", "Drucker", "Stampanti", "Impressoras", "Impresoras"),
    ("PrinterTab", "Destination"): ("Destination", "Ziel", "Destinazione", "Destino", "Destino"),
    ("PrinterTab", "Status"): ("État", "Status", "Stato", "Estado", "Estado"),
    ("PrinterTab", "Installed options"): ("Options installées", "Installierte Optionen", "Opzioni installate",
                                          "Opções instaladas", "Opciones instaladas"),
    ("PrinterTab", "Root access is required to make changes to installable options"): (
        "Les droits root sont nécessaires pour modifier les options installables",
        "Zum Ändern der installierbaren Optionen sind Root-Rechte erforderlich",
        "Per modificare le opzioni installabili è necessario l'accesso root",
        "É necessário acesso root para alterar as opções instaláveis",
        "Se necesita acceso root para cambiar las opciones instalables"),
    ("GeneralTab", "&Print size"): ("Format d'&impression", "&Druckformat", "Formato di &stampa",
                                    "&Tamanho de impressão", "&Tamaño de impresión"),
    ("GeneralTab", "Media &type"): ("&Type de support", "&Medientyp", "T&ipo di supporto", "Tipo de &papel",
                                    "Tipo de &papel"),
    ("GeneralTab", "S&ource"): ("S&ource", "Papier&zufuhr", "A&limentazione", "&Origem", "&Origen"),
    ("GeneralTab", "D&estination"): ("D&estination", "A&usgabefach", "D&estinazione", "D&estino", "D&estino"),
    ("NorButtonGroup", "Conflict"): ("Conflit", "Konflikt", "Conflitto", "Conflito", "Conflicto"),
    ("Tab", "Conflict"): ("Conflit", "Konflikt", "Conflitto", "Conflito", "Conflicto"),
    ("NorDialog", "About Norvik Print Panel"): ("À propos du panneau d'impression Norvik", "Über Norvik Druckpanel",
                                                "Informazioni sul pannello di stampa Norvik",
                                                "Acerca do painel de impressão Norvik",
                                                "Acerca del panel de impresión Norvik"),
    ("PrinterTab", "&Printers"): ("&Imprimantes", "&Drucker", "&Stampanti", "&Impressoras", "&Impresoras"),
    ("PrinterTab", "&Refresh"): ("&Actualiser", "A&ktualisieren", "A&ggiorna", "A&tualizar", "A&ctualizar"),
    ("PrinterTab", "No Norvik printers are installed."): (
        "Aucune imprimante Norvik n'est installée.", "Es sind keine Norvik-Drucker installiert.",
        "Nessuna stampante Norvik installata.", "Não há impressoras Norvik instaladas.",
        "No hay impresoras Norvik instaladas."),
    ("PrinterTab", "Print service unreachable"): (
        "Service d'impression injoignable", "Druckdienst nicht erreichbar",
        "Servizio di stampa non raggiungibile", "Serviço de impressão inacessível",
        "Servicio de impresión no disponible"),
    ("kOptionSet", "Off"): ("Désactivé", "Aus", "Disattivato", "Desligado", "Desactivado"),
    ("kOptionSet", "On"): ("Activé", "Ein", "Attivato", "Ligado", "Activado"),
}


# Each page may keep its texts in its own table_<page>.py beside this file (a dict named TABLE of
# the same form), so that pages are translated, and changed, independently of each other.
for name in sorted(os.listdir(HERE)):
    if name.startswith("table_") and name.endswith(".py"):
        scope = {}
        with open(os.path.join(HERE, name), encoding="utf-8") as f:
            exec(compile(f.read(), name, "exec"), scope)
        for key, texts in scope["TABLE"].items():
            if key in TABLE and TABLE[key] != texts:
                raise SystemExit("%s: %s translated twice, differently" % (name, key))
            TABLE[key] = texts


def write(language, code, index):
    contexts = {}
    for (context, source), texts in TABLE.items():
        contexts.setdefault(context, []).append((source, source if index < 0 else texts[index]))
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s" sourcelanguage="en">' % code]
    for context in sorted(contexts):
        lines.append("<context>")
        lines.append("    <name>%s</name>" % context)
        for source, text in contexts[context]:
            lines.append("    <message>")
            lines.append("        <source>%s</source>" % escape(source))
            lines.append("        <translation>%s</translation>" % escape(text))
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    with open(os.path.join(HERE, "norpanel_%s.ts" % language), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


for i, (language, code) in enumerate(LANGUAGES):
    write(language, code, i - 1)
