# Texts of the About and Legal Notices windows: (context, source): (French, German, Italian, Portuguese, Spanish)
A = "AboutDialog"
L = "LicenseDialog"
TABLE = {
    (A, "About"): ("À propos", "Info", "Informazioni", "Acerca de", "Acerca de"),
    (A, "Print Panel"): ("Panneau d'impression", "Druckpanel", "Pannello di stampa", "Painel de impressão",
                         "Panel de impresión"),
    (A, "Version"): ("Version", "Version", "Versione", "Versão", "Versión"),
    (A, "© 2026 Norvik driver team. Apache License 2.0."): (
        "© 2026 Norvik driver team. Licence Apache 2.0.", "© 2026 Norvik driver team. Apache-Lizenz 2.0.",
        "© 2026 Norvik driver team. Licenza Apache 2.0.", "© 2026 Norvik driver team. Licença Apache 2.0.",
        "© 2026 Norvik driver team. Licencia Apache 2.0."),
    (A, "Legal notices"): ("Mentions légales", "Rechtliche Hinweise", "Note legali", "Avisos legais",
                           "Avisos legales"),
    (A, "Data collection"): ("Collecte de données", "Datenerfassung", "Raccolta dati", "Recolha de dados",
                             "Recopilación de datos"),
    (A, "Close"): ("Fermer", "Schließen", "Chiudi", "Fechar", "Cerrar"),
    (L, "Legal Notices"): ("Mentions légales", "Rechtliche Hinweise", "Note legali", "Avisos legais",
                           "Avisos legales"),
}
