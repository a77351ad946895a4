# Texts of the User Login page (its messages are the Job page's, context JobTab).
# (context, source): (French, German, Italian, Portuguese, Spanish)
TABLE = {
    ("UserLoginTab", "User Login"): ("Connexion utilisateur", "Anmeldung", "Accesso utente",
                                     "Início de sessão", "Inicio de sesión"),
    ("UserLoginTab", "User login"): ("Connexion utilisateur", "Benutzeranmeldung", "Accesso utente", "Início de sessão",
                                     "Inicio de sesión de usuario"),
    ("UserLoginTab", "Name:"): ("Nom :", "Name:", "Nome:", "Nome:", "Nombre:"),
    ("UserLoginTab", "Password:"): ("Mot de passe :", "Kennwort:", "Password:", "Palavra-passe:", "Contraseña:"),
    ("UserLoginTab", "Login user name"): ("Nom d'utilisateur de connexion", "Anmeldename", "Nome utente di accesso",
                                          "Nome de utilizador de início de sessão",
                                          "Nombre de usuario de inicio de sesión"),
    ("UserLoginTab", "Login password"): ("Mot de passe de connexion", "Anmeldekennwort", "Password di accesso",
                                         "Palavra-passe de início de sessão", "Contraseña de inicio de sesión"),
}
