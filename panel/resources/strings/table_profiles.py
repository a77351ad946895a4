# Texts of the profiles: the Profiles and Save As buttons, the profile list with its details,
# the save and edit dialogs and their messages.
# (context, source): (French, German, Italian, Portuguese, Spanish)
N = "NorDialog"
S = "PanelSession"
F = "ProfileFiles"
D = "ProfileDialog"
V = "ProfileSaveDialog"
E = "ProfileEditDialog"
T = "ProfileDetails"

NAME = ("Nom :", "Name:", "Nome:", "Nome:", "Nombre:")
SAVE_PROFILE = ("Enregistrer le profil", "Profil speichern", "Salva profilo", "Guardar perfil", "Guardar perfil")
PROFILES = ("Profils", "Profile", "Profili", "Perfis", "Perfiles")
CANNOT_READ = ("Le profil %1 ne peut pas être lu.", "Das Profil %1 kann nicht gelesen werden.",
               "Impossibile leggere il profilo %1.", "Não é possível ler o perfil %1.",
               "No se puede leer el perfil %1.")

TABLE = {
    (N, "Save As..."): ("Enregistrer sous...", "Speichern unter...", "Salva con nome...", "Guardar como...",
                        "Guardar como..."),
    (N, "Profiles"): PROFILES,
    (N, "Save Profile"): SAVE_PROFILE,
    (S, "The settings file %1 holds a profile, so this printer's settings cannot be stored there. Rename or "
        "delete the profile %2, then apply again."): (
        "Le fichier de paramètres %1 contient un profil ; les paramètres de cette imprimante ne peuvent pas y "
        "être enregistrés. Renommez ou supprimez le profil %2, puis appliquez à nouveau.",
        "Die Einstellungsdatei %1 enthält ein Profil, daher können die Einstellungen dieses Druckers dort nicht "
        "gespeichert werden. Benennen Sie das Profil %2 um oder löschen Sie es, und übernehmen Sie dann erneut.",
        "Il file delle impostazioni %1 contiene un profilo, quindi le impostazioni di questa stampante non "
        "possono esservi salvate. Rinominare o eliminare il profilo %2, poi applicare di nuovo.",
        "O ficheiro de definições %1 contém um perfil, por isso as definições desta impressora não podem ser "
        "guardadas nele. Mude o nome ou elimine o perfil %2 e aplique novamente.",
        "El archivo de configuración %1 contiene un perfil, así que la configuración de esta impresora no puede "
        "guardarse en él. Cambie el nombre del perfil %2 o elimínelo y vuelva a aplicar."),
    (F, "The name %1 is used by another settings file."): (
        "Le nom %1 est utilisé par un autre fichier de paramètres.",
        "Der Name %1 wird von einer anderen Einstellungsdatei verwendet.",
        "Il nome %1 è usato da un altro file di impostazioni.",
        "O nome %1 é usado por outro ficheiro de definições.",
        "El nombre %1 lo usa otro archivo de configuración."),
    (F, "The profile %1 cannot be written."): (
        "Le profil %1 ne peut pas être écrit.", "Das Profil %1 kann nicht geschrieben werden.",
        "Impossibile scrivere il profilo %1.", "Não é possível escrever o perfil %1.",
        "No se puede escribir el perfil %1."),
    (F, "The profile %1 cannot be read."): CANNOT_READ,
    (F, "The name %1 is already in use."): (
        "Le nom %1 est déjà utilisé.", "Der Name %1 wird bereits verwendet.", "Il nome %1 è già in uso.",
        "O nome %1 já está a ser usado.", "El nombre %1 ya está en uso."),
    (F, "The profile %1 cannot be removed."): (
        "Le profil %1 ne peut pas être supprimé.", "Das Profil %1 kann nicht entfernt werden.",
        "Impossibile rimuovere il profilo %1.", "Não é possível remover o perfil %1.",
        "No se puede quitar el perfil %1."),

    (D, "Profiles"): PROFILES,
    (D, "Select profile:"): ("Sélectionnez un profil :", "Profil auswählen:", "Selezionare il profilo:",
                             "Selecione o perfil:", "Seleccione el perfil:"),
    (D, "Save"): ("Enregistrer", "Speichern", "Salva", "Guardar", "Guardar"),
    (D, "Edit..."): ("Modifier...", "Bearbeiten...", "Modifica...", "Editar...", "Editar..."),
    (D, "Delete"): ("Supprimer", "Löschen", "Elimina", "Eliminar", "Eliminar"),
    (D, "Item"): ("Élément", "Element", "Voce", "Item", "Elemento"),
    (D, "Detail"): ("Détail", "Detail", "Dettaglio", "Detalhe", "Detalle"),
    (D, "OK"): ("OK", "OK", "OK", "OK", "Aceptar"),
    (D, "Close"): ("Fermer", "Schließen", "Chiudi", "Fechar", "Cerrar"),
    (D, "Apply"): ("Appliquer", "Übernehmen", "Applica", "Aplicar", "Aplicar"),
    (D, "Save Profiles"): ("Enregistrer les profils", "Profile speichern", "Salva profili", "Guardar perfis",
                           "Guardar perfiles"),
    # The built-in entry: the same texts the name rules keep for it in every language.
    (D, "Factory Default"): ("Paramètres du fabricant", "Werkseinstellung", "Impostazioni fabbrica",
                             "Padrão de fábrica", "Valor predeterminado de fábrica"),
    (D, "The profile %1 cannot be read."): CANNOT_READ,
    (D, "The profile %1 cannot be deleted."): (
        "Le profil %1 ne peut pas être supprimé.", "Das Profil %1 kann nicht gelöscht werden.",
        "Impossibile eliminare il profilo %1.", "Não é possível eliminar o perfil %1.",
        "No se puede eliminar el perfil %1."),

    (V, "Name:"): NAME,
    (V, "Description"): ("Description", "Beschreibung", "Descrizione", "Descrição", "Descripción"),
    (V, "Save Profile"): SAVE_PROFILE,
    (V, "This name is reserved"): ("Ce nom est réservé", "Dieser Name ist reserviert", "Questo nome è riservato",
                                   "Este nome está reservado", "Este nombre está reservado"),
    (V, "You must enter a profile name"): (
        "Vous devez saisir un nom de profil", "Sie müssen einen Profilnamen eingeben",
        "È necessario inserire un nome di profilo", "Tem de introduzir um nome de perfil",
        "Debe introducir un nombre de perfil"),
    (V, "A profile named %1 already exists. Do you want to replace it?"): (
        "Un profil nommé %1 existe déjà. Voulez-vous le remplacer ?",
        "Ein Profil namens %1 ist bereits vorhanden. Möchten Sie es ersetzen?",
        "Esiste già un profilo denominato %1. Sostituirlo?",
        "Já existe um perfil com o nome %1. Pretende substituí-lo?",
        "Ya existe un perfil llamado %1. ¿Desea reemplazarlo?"),
    (V, "The profile could not be added. A maximum profile count of 25 has been reached."): (
        "Le profil n'a pas pu être ajouté. Le nombre maximal de 25 profils est atteint.",
        "Das Profil konnte nicht hinzugefügt werden. Die Höchstzahl von 25 Profilen ist erreicht.",
        "Impossibile aggiungere il profilo. È stato raggiunto il numero massimo di 25 profili.",
        "Não foi possível adicionar o perfil. Foi atingido o número máximo de 25 perfis.",
        "No se ha podido añadir el perfil. Se ha alcanzado el número máximo de 25 perfiles."),

    (E, "Edit Profile"): ("Modifier le profil", "Profil bearbeiten", "Modifica profilo", "Editar perfil",
                          "Editar perfil"),
    (E, "Name:"): NAME,
    (E, "Description:"): ("Description :", "Beschreibung:", "Descrizione:", "Descrição:", "Descripción:"),

    (T, "Profiles"): PROFILES,
    (T, "Description"): ("Description", "Beschreibung", "Descrizione", "Descrição", "Descripción"),
    (T, "Basic"): ("Général", "Allgemein", "Generale", "Básico", "Básico"),
    (T, "Duplex"): ("Recto verso", "Duplex", "Fronte-retro", "Frente e verso", "Dúplex"),
    (T, "Source"): ("Source", "Papierzufuhr", "Alimentazione", "Origem", "Origen"),
    (T, "Destination"): ("Destination", "Ausgabefach", "Destinazione", "Destino", "Destino"),
    (T, "Collate"): ("Assembler", "Sortieren", "Fascicola", "Agrupar", "Intercalar"),
    (T, "Media type"): ("Type de support", "Medientyp", "Tipo di supporto", "Tipo de papel", "Tipo de papel"),
    (T, "Print size"): ("Format d'impression", "Druckformat", "Formato di stampa", "Tamanho de impressão",
                        "Tamaño de impresión"),
    (T, "Layout"): ("Mise en page", "Layout", "Layout", "Esquema", "Diseño"),
    (T, "Booklet"): ("Livret", "Broschüre", "Opuscolo", "Livreto", "Folleto"),
    (T, "Finishing"): ("Finition", "Endverarbeitung", "Finitura", "Acabamento", "Acabado"),
    (T, "Rotate"): ("Rotation", "Drehen", "Rotazione", "Rodar", "Girar"),
    (T, "Separation"): ("Séparation", "Trennung", "Separazione", "Separação", "Separación"),
    (T, "Folding mode"): ("Mode de pliage", "Falzmodus", "Modalità di piegatura", "Modo de dobragem",
                          "Modo de plegado"),
    (T, "Folding side"): ("Côté de pliage", "Falzseite", "Lato di piegatura", "Lado de dobragem", "Lado de plegado"),
    (T, "Folding direction"): ("Sens de pliage", "Falzrichtung", "Direzione di piegatura", "Direção de dobragem",
                               "Dirección de plegado"),
    (T, "Folding method"): ("Méthode de pliage", "Falzverfahren", "Metodo di piegatura", "Método de dobragem",
                            "Método de plegado"),
    (T, "Staple"): ("Agrafage", "Heften", "Pinzatura", "Agrafar", "Grapado"),
    (T, "Staple method"): ("Méthode d'agrafage", "Heftverfahren", "Metodo di pinzatura", "Método de agrafamento",
                           "Método de grapado"),
    (T, "Punch"): ("Perforation", "Lochen", "Perforazione", "Perfuração", "Perforación"),
    (T, "Imaging"): ("Image", "Bildverarbeitung", "Immagine", "Imagem", "Imagen"),
    (T, "Print grays with black toner"): (
        "Imprimer les gris avec le toner noir", "Grautöne mit schwarzem Toner drucken",
        "Stampa grigi con toner nero", "Imprimir cinzentos com toner preto", "Imprimir grises con tóner negro"),
    (T, "CIE optimization"): ("Optimisation CIE", "CIE-Optimierung", "Ottimizzazione CIE", "Otimização CIE",
                              "Optimización CIE"),
    (T, "Halftone screen"): ("Trame de demi-teinte", "Halbtonraster", "Retino mezzitoni", "Retícula de meio-tom",
                             "Trama de semitonos"),
    (T, "Resolution"): ("Résolution", "Auflösung", "Risoluzione", "Resolução", "Resolución"),
    (T, "DorEzuva"): ("DorEzuva", "DorEzuva", "DorEzuva", "DorEzuva", "DorEzuva"),
    (T, "HSL/Color Balance"): ("TSL/Balance des couleurs", "HSL/Farbbalance", "HSL/Bilanciamento colore",
                               "HSL/Equilíbrio de cor", "HSL/Equilibrio de color"),
    (T, "Color adjustment"): ("Réglage des couleurs", "Farbanpassung", "Regolazione colore", "Ajuste de cor",
                              "Ajuste de color"),
    (T, "Monochrome adjustment"): ("Réglage monochrome", "Monochrom-Anpassung", "Regolazione monocromatica",
                                   "Ajuste monocromático", "Ajuste monocromo"),
    (T, "Color mode"): ("Mode couleur", "Farbmodus", "Modalità colore", "Modo de cor", "Modo de color"),
    (T, "Color reproduction"): ("Reproduction des couleurs", "Farbwiedergabe", "Riproduzione colore",
                                "Reprodução de cor", "Reproducción del color"),
    (T, "Color conversion"): ("Conversion des couleurs", "Farbkonvertierung", "Conversione colore",
                              "Conversão de cor", "Conversión de color"),
    (T, "KIR"): ("KIR", "KIR", "KIR", "KIR", "KIR"),
    (T, "Gloss mode"): ("Mode brillant", "Glanzmodus", "Modalità lucida", "Modo brilhante", "Modo brillo"),
    (T, "Trapping"): ("Recouvrement", "Überfüllung", "Trapping", "Trapping", "Reventado"),
    (T, "Job"): ("Travail", "Auftrag", "Lavoro", "Trabalho", "Trabajo"),
    (T, "User login"): ("Connexion utilisateur", "Benutzeranmeldung", "Accesso utente", "Início de sessão",
                        "Inicio de sesión de usuario"),
    (T, "Job settings"): ("Paramètres du travail", "Auftragseinstellungen", "Impostazioni lavoro",
                          "Definições do trabalho", "Configuración del trabajo"),
    (T, "Job accounting"): ("Comptabilité des travaux", "Auftragskostenstelle", "Contabilità lavori",
                            "Contabilidade de trabalhos", "Contabilidad de trabajos"),
    (T, "Job name"): ("Nom du travail", "Auftragsname", "Nome lavoro", "Nome do trabalho", "Nombre del trabajo"),
    (T, "Job e-mail notification"): ("Notification du travail par e-mail", "E-Mail-Benachrichtigung zum Auftrag",
                                     "Notifica e-mail del lavoro", "Notificação do trabalho por e-mail",
                                     "Notificación del trabajo por correo electrónico"),
    (T, "Watermark"): ("Filigrane", "Wasserzeichen", "Filigrana", "Marca de água", "Marca de agua"),
    (T, "Text"): ("Texte", "Text", "Testo", "Texto", "Texto"),
    (T, "On"): ("Activé", "Ein", "Attivato", "Ligado", "Activado"),
    (T, "Off"): ("Désactivé", "Aus", "Disattivato", "Desligado", "Desactivado"),
    (T, "Private print"): ("Impression privée", "Privater Druck", "Stampa privata", "Impressão privada",
                           "Impresión privada"),
    (T, "Custom box"): ("Boîte personnalisée", "Benutzerdefinierte Box", "Casella personalizzata",
                        "Caixa personalizada", "Buzón personalizado"),
    (T, "Custom watermark"): ("Filigrane personnalisé", "Benutzerdefiniertes Wasserzeichen",
                              "Filigrana personalizzata", "Marca de água personalizada",
                              "Marca de agua personalizada"),
    (T, "Black & white"): ("Noir et blanc", "Schwarzweiß", "Bianco e nero", "Preto e branco", "Blanco y negro"),
}
