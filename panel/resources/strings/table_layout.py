# Texts of the Layout page: (context, source): (French, German, Italian, Portuguese, Spanish)
TABLE = {
    ("LayoutTab", "Layout"): ("Mise en page", "Layout", "Layout", "Esquema", "Diseño"),
    ("LayoutTab", "Booklet"): ("Livret", "Broschüre", "Opuscolo", "Livreto", "Folleto"),
    ("LayoutTab", "Off"): ("Désactivé", "Aus", "Disattivato", "Desligado", "Desactivado"),
    ("LayoutTab", "Left edge binding"): ("Reliure à gauche", "Bindung links", "Rilegatura a sinistra",
                                         "Encadernação à esquerda", "Encuadernación izquierda"),
    ("LayoutTab", "Right edge binding"): ("Reliure à droite", "Bindung rechts", "Rilegatura a destra",
                                          "Encadernação à direita", "Encuadernación derecha"),
    ("LayoutTab", "Booklet fold"): ("Pliage du livret", "Broschürenfalz", "Piegatura opuscolo",
                                    "Dobra do livreto", "Plegado del folleto"),
}
