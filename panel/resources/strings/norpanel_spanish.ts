<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>GeneralTab</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Dúplex</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Borde largo</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Borde corto</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>&amp;Print size</source>
        <translation>&amp;Tamaño de impresión</translation>
    </message>
    <message>
        <source>Media &amp;type</source>
        <translation>Tipo de &amp;papel</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>&amp;Origen</translation>
    </message>
    <message>
        <source>D&amp;estination</source>
        <translation>D&amp;estino</translation>
    </message>
</context>
<context>
    <name>JobTab</name>
    <message>
        <source>Access code must be 4 numbers in length.</source>
        <translation>El código de acceso debe tener 4 números.</translation>
    </message>
    <message>
        <source>Enter a custom box number between 1 and 1000.</source>
        <translation>Introduzca un número de buzón entre 1 y 1000.</translation>
    </message>
    <message>
        <source>Value cannot contain the double quote (") character.</source>
        <translation>El valor no puede contener el carácter comillas (").</translation>
    </message>
    <message>
        <source>The custom job name field requires a name within a 64 character limit.</source>
        <translation>El campo del nombre de trabajo personalizado requiere un nombre de 64 caracteres como máximo.</translation>
    </message>
    <message>
        <source>User name must be at least one character long.</source>
        <translation>El nombre de usuario debe tener al menos un carácter.</translation>
    </message>
    <message>
        <source>Enter the e-mail address in a valid format.
For example: user@example.com</source>
        <translation>Introduzca la dirección de correo electrónico en un formato válido.
Por ejemplo: user@example.com</translation>
    </message>
    <message>
        <source>Enter a valid e-mail address.</source>
        <translation>Introduzca una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <source>E-mail address cannot contain any spaces.</source>
        <translation>La dirección de correo electrónico no puede contener espacios.</translation>
    </message>
    <message>
        <source>E-mail address should use only ASCII characters.</source>
        <translation>La dirección de correo electrónico solo debe usar caracteres ASCII.</translation>
    </message>
    <message>
        <source>Account ID must be 1 to 8 numbers in length</source>
        <translation>El ID de cuenta debe tener de 1 a 8 números</translation>
    </message>
    <message>
        <source>You must add an account ID to the list.</source>
        <translation>Debe añadir un ID de cuenta a la lista.</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Job storage:</source>
        <translation>Almacenamiento de trabajos:</translation>
    </message>
    <message>
        <source>Job storage</source>
        <translation>Almacenamiento de trabajos</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>Box number</source>
        <translation>Número de buzón</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Box password</source>
        <translation>Contraseña del buzón</translation>
    </message>
    <message>
        <source>Job name</source>
        <translation>Nombre del trabajo</translation>
    </message>
    <message>
        <source>Application defined</source>
        <translation>Definido por la aplicación</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom job name</source>
        <translation>Nombre de trabajo personalizado</translation>
    </message>
    <message>
        <source>Overwrite job name:</source>
        <translation>Sobrescribir nombre del trabajo:</translation>
    </message>
    <message>
        <source>Overwrite job name</source>
        <translation>Sobrescribir nombre del trabajo</translation>
    </message>
    <message>
        <source>Use job name + date and time</source>
        <translation>Nombre del trabajo + fecha y hora</translation>
    </message>
    <message>
        <source>Replace existing file</source>
        <translation>Reemplazar archivo existente</translation>
    </message>
    <message>
        <source>Job e-mail notification</source>
        <translation>Notificación del trabajo por correo electrónico</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Login user name</source>
        <translation>Nombre de usuario de inicio de sesión</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Contraseña de inicio de sesión</translation>
    </message>
    <message>
        <source>Job accounting</source>
        <translation>Contabilidad de trabajos</translation>
    </message>
    <message>
        <source>Use specific account ID</source>
        <translation>Usar ID de cuenta específico</translation>
    </message>
    <message>
        <source>Select account ID</source>
        <translation>Seleccionar ID de cuenta</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID de cuenta</translation>
    </message>
    <message>
        <source>Private print</source>
        <translation>Impresión privada</translation>
    </message>
    <message>
        <source>Custom box</source>
        <translation>Buzón personalizado</translation>
    </message>
    <message>
        <source>The stored user login cannot be read. Enter the name and password again.</source>
        <translation>El inicio de sesión guardado no se puede leer. Introduzca de nuevo el nombre y la contraseña.</translation>
    </message>
    <message>
        <source>The user login cannot be stored: the system settings cannot be read.</source>
        <translation>No se puede guardar el inicio de sesión: no se pueden leer los ajustes del sistema.</translation>
    </message>
</context>
<context>
    <name>NorButtonGroup</name>
    <message>
        <source>Conflict</source>
        <translation>Conflicto</translation>
    </message>
</context>
<context>
    <name>NorDialog</name>
    <message>
        <source>Print Panel</source>
        <translation>Panel de impresión</translation>
    </message>
    <message>
        <source>Please do not run %1 as root.</source>
        <translation>No ejecute %1 como root.</translation>
    </message>
    <message>
        <source>Norvik Print Panel</source>
        <translation>Panel de impresión Norvik</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>It looks like your installed printers have changed.
Reloading list now.</source>
        <translation>Parece que sus impresoras instaladas han cambiado.
Recargando la lista.</translation>
    </message>
    <message>
        <source>Select a printer.</source>
        <translation>Seleccione una impresora.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Settings applied.</source>
        <translation>Configuración aplicada.</translation>
    </message>
    <message>
        <source>Error: Printer does not exist or lpoptions failed.</source>
        <translation>Error: la impresora no existe o lpoptions ha fallado.</translation>
    </message>
    <message>
        <source>About Norvik Print Panel</source>
        <translation>Acerca del panel de impresión Norvik</translation>
    </message>
</context>
<context>
    <name>PanelFiles</name>
    <message>
        <source>The user name cannot be used for a settings directory.</source>
        <translation>Este nombre de usuario no puede usarse para una carpeta de configuración.</translation>
    </message>
    <message>
        <source>The settings directory %1 is not yours, so its settings are not used. Apply moves it aside and makes you a new one.</source>
        <translation>La carpeta de configuración %1 no es suya, así que su configuración no se usa. Aplicar la aparta y le crea una nueva.</translation>
    </message>
    <message>
        <source>The settings directory %1 cannot be made yours: %2</source>
        <translation>No se puede hacer suya la carpeta de configuración %1: %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo de configuración %1.</translation>
    </message>
</context>
<context>
    <name>PrinterTab</name>
    <message>
        <source>Idle</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Opciones instaladas</translation>
    </message>
    <message>
        <source>Root access is required to make changes to installable options</source>
        <translation>Se necesita acceso root para cambiar las opciones instalables</translation>
    </message>
    <message>
        <source>&amp;Printers</source>
        <translation>&amp;Impresoras</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ctualizar</translation>
    </message>
    <message>
        <source>No Norvik printers are installed.</source>
        <translation>No hay impresoras Norvik instaladas.</translation>
    </message>
    <message>
        <source>Print service unreachable</source>
        <translation>Servicio de impresión no disponible</translation>
    </message>
</context>
<context>
    <name>Tab</name>
    <message>
        <source>Conflict</source>
        <translation>Conflicto</translation>
    </message>
</context>
<context>
    <name>kOptionSet</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
</context>
</TS>
