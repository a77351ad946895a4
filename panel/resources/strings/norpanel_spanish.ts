<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Print Panel</source>
        <translation>Panel de impresión</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>© 2026 Norvik driver team. Apache License 2.0.</source>
        <translation>© 2026 Norvik driver team. Licencia Apache 2.0.</translation>
    </message>
    <message>
        <source>Legal notices</source>
        <translation>Avisos legales</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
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
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Servidor</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>&amp;Login user name</source>
        <translation>Nombre de &amp;usuario</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Con&amp;traseña</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>&amp;No notifications for policy conflicts</source>
        <translation>Sin &amp;notificaciones de conflictos de directivas</translation>
    </message>
    <message>
        <source>C&amp;ontinue printing</source>
        <translation>C&amp;ontinuar la impresión</translation>
    </message>
    <message>
        <source>C&amp;ancel printing</source>
        <translation>C&amp;ancelar la impresión</translation>
    </message>
    <message>
        <source>The server, port or login user name is not valid.</source>
        <translation>El servidor, el puerto o el nombre de usuario no es válido.</translation>
    </message>
    <message>
        <source>Server and user credentials have been authenticated and policies have been applied.</source>
        <translation>El servidor y las credenciales del usuario se han autenticado y se han aplicado las directivas.</translation>
    </message>
    <message>
        <source>Credentials and policies will be checked again during printing.</source>
        <translation>Las credenciales y las directivas se comprobarán de nuevo durante la impresión.</translation>
    </message>
    <message>
        <source>You do not have permission to print.</source>
        <translation>No tiene permiso para imprimir.</translation>
    </message>
    <message>
        <source>Login failed. The user name or password you entered is incorrect.</source>
        <translation>Error de inicio de sesión. El nombre de usuario o la contraseña que ha introducido no son correctos.</translation>
    </message>
    <message>
        <source>The server did not answer with a printing policy; jobs would be refused.</source>
        <translation>El servidor no ha respondido con directivas de impresión; los trabajos se rechazarían.</translation>
    </message>
    <message>
        <source>The server's certificate was not accepted: the connection is not safe.</source>
        <translation>No se ha aceptado el certificado del servidor: la conexión no es segura.</translation>
    </message>
    <message>
        <source>Unable to connect to the server.</source>
        <translation>No se puede conectar con el servidor.</translation>
    </message>
    <message>
        <source>Server, Port, and Login user information must be filled out.</source>
        <translation>Debe rellenar el servidor, el puerto y los datos del usuario.</translation>
    </message>
    <message>
        <source>The password cannot be stored: the system settings of the driver cannot be read.</source>
        <translation>No se puede guardar la contraseña: no se pueden leer los ajustes del sistema del controlador.</translation>
    </message>
    <message>
        <source>You must click Verify after making changes.</source>
        <translation>Debe hacer clic en Verificar después de hacer cambios.</translation>
    </message>
    <message>
        <source>Checking the connection to the server...</source>
        <translation>Comprobando la conexión con el servidor...</translation>
    </message>
    <message>
        <source>The Ledgerline settings could not be written.</source>
        <translation>No se han podido escribir los ajustes de Ledgerline.</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <source>Legal Notices</source>
        <translation>Avisos legales</translation>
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
    <name>OptionsWriter</name>
    <message>
        <source>The change took too long and was stopped.</source>
        <translation>El cambio ha tardado demasiado y se ha detenido.</translation>
    </message>
    <message>
        <source>The installed options were not changed.</source>
        <translation>No se han cambiado las opciones instaladas.</translation>
    </message>
    <message>
        <source>The installed options were not changed: %1</source>
        <translation>No se han cambiado las opciones instaladas: %1</translation>
    </message>
    <message>
        <source>The printer does not report the new choice of %1.</source>
        <translation>La impresora no indica la nueva opción de %1.</translation>
    </message>
    <message>
        <source>The privileged program could not be started.</source>
        <translation>No se ha podido iniciar el programa con privilegios.</translation>
    </message>
    <message>
        <source>The printer's description could not be read again.</source>
        <translation>No se ha podido volver a leer la descripción de la impresora.</translation>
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
    <message>
        <source>&amp;Change installed options</source>
        <translation>&amp;Cambiar opciones instaladas</translation>
    </message>
    <message>
        <source>Changes to installable options need your own password (sudo)</source>
        <translation>Los cambios en las opciones instalables requieren su propia contraseña (sudo)</translation>
    </message>
    <message>
        <source>Changing the installed options...</source>
        <translation>Cambiando las opciones instaladas...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <source>Your &amp;password (for sudo):</source>
        <translation>Su &amp;contraseña (para sudo):</translation>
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
