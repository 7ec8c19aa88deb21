<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Created by Orvant</source>
        <translation>Creado por Orvant</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página web</translation>
    </message>
</context>
<context>
    <name>ActionDlg</name>
    <message>
        <source>Action</source>
        <translation>Intervención</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
</context>
<context>
    <name>BackupActions</name>
    <message numerus="yes">
        <source>%Ln board(s)</source>
        <translation>
            <numerusform>%Ln placa</numerusform>
            <numerusform>%Ln placas</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy could not be written to %1: the disk is full. No file was left there.</source>
        <translation>No se pudo escribir la copia en %1: el disco está lleno. No quedó allí ningún archivo.</translation>
    </message>
    <message>
        <source>The collection could not be read (%1): no copy was written.</source>
        <translation>No se pudo leer la colección (%1): no se escribió ninguna copia.</translation>
    </message>
    <message>
        <source>The copy written to %1 did not pass its check (%2); it was removed.</source>
        <translation>La copia escrita en %1 no superó la verificación (%2); se ha eliminado.</translation>
    </message>
    <message>
        <source>The copy could not be written to %1 (%2). No file was left there.</source>
        <translation>No se pudo escribir la copia en %1 (%2). No quedó allí ningún archivo.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection: it is not a database (%2). Nothing was changed.</source>
        <translation>%1 no es una colección de VESK: no es una base de datos (%2). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection. Nothing was changed.</source>
        <translation>%1 no es una colección de VESK. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection: %2. Nothing was changed.</source>
        <translation>%1 no es una colección de VESK: %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2). Nothing was changed.</source>
        <translation>%1 está dañado (%2). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 could not be copied into VESK&apos;s data folder (%2). Nothing was changed.</source>
        <translation>No se pudo copiar %1 en la carpeta de datos de VESK (%2). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message numerus="yes">
        <source>%n other(s)</source>
        <translation>
            <numerusform>%Ln más</numerusform>
            <numerusform>%Ln más</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy also holds what VESK does not make; it is left out: %1.</source>
        <translation>La copia contiene además elementos que VESK no crea; se omiten: %1.</translation>
    </message>
    <message>
        <source>Back up now…</source>
        <translation>Hacer copia de seguridad…</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Restaurar copia de seguridad…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Hacer copia de seguridad</translation>
    </message>
    <message>
        <source>VESK databases (*.db);;All files (*)</source>
        <translation>Bases de datos de VESK (*.db);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>A copy can&apos;t be written into VESK&apos;s data folder (%1): choose another folder.</source>
        <translation>No se puede escribir una copia en la carpeta de datos de VESK (%1): elige otra carpeta.</translation>
    </message>
    <message>
        <source>Copying the collection...</source>
        <translation>Copiando la colección...</translation>
    </message>
    <message>
        <source>The collection was copied to %1 (%2); the copy was checked.</source>
        <translation>La colección se ha copiado en %1 (%2); la copia se ha verificado.</translation>
    </message>
    <message>
        <source>This is the collection in use: choose a copy of it.</source>
        <translation>Esta es la colección en uso: elige una copia de ella.</translation>
    </message>
    <message>
        <source>Checking the copy...</source>
        <translation>Verificando la copia...</translation>
    </message>
    <message>
        <source>Replace the current collection (%1) by the copy %2 (%3, %4)?

The current collection is first kept as an automatic copy in %5. Open windows are closed and VESK goes on with the restored collection.</source>
        <translation>¿Sustituir la colección actual (%1) por la copia %2 (%3, %4)?

Antes, la colección actual se guarda como copia automática en %5. Las ventanas abiertas se cierran y VESK continúa con la colección restaurada.</translation>
    </message>
    <message>
        <source>Keeping the current collection...</source>
        <translation>Guardando la colección actual...</translation>
    </message>
    <message>
        <source>The current collection could not be kept as a copy (%1). Nothing was changed.</source>
        <translation>No se pudo guardar la colección actual como copia (%1). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The collection could not be opened again. The previous one is kept in %1.</source>
        <translation>No se pudo volver a abrir la colección. La anterior se guarda en %1.</translation>
    </message>
    <message>
        <source>The collection was restored from %1: %2. The previous one is kept in %3.</source>
        <translation>La colección se ha restaurado desde %1: %2. La anterior se guarda en %3.</translation>
    </message>
    <message>
        <source>Another VESK has the collection open: close it and try again. Nothing was changed.</source>
        <translation>Otro VESK tiene la colección abierta: ciérralo y vuelve a intentarlo. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The collection&apos;s log file is not empty, so it can&apos;t be replaced safely. Nothing was changed.</source>
        <translation>El archivo de registro de la colección no está vacío, así que no puede sustituirse con seguridad. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The collection could not be replaced (%1). Nothing was changed.</source>
        <translation>No se pudo sustituir la colección (%1). No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>BoardData</name>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se ha cancelado la exportación.</translation>
    </message>
</context>
<context>
    <name>BoardImport</name>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: it is no text file (line %2).</source>
        <translation>No se puede importar el archivo %1: no es un archivo de texto (línea %2).</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be read.</source>
        <translation>No se puede leer la imagen %1.</translation>
    </message>
    <message>
        <source>The picture %1 is too large.</source>
        <translation>La imagen %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be written: %2</source>
        <translation>No se puede escribir la base de datos %1: %2</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be read: %2</source>
        <translation>No se puede leer la base de datos %1: %2</translation>
    </message>
    <message>
        <source>Boards added: %1, updated: %2, unchanged: %3, skipped: %4.</source>
        <translation>Placas añadidas: %1, actualizadas: %2, sin cambios: %3, omitidas: %4.</translation>
    </message>
    <message>
        <source>Nothing was created in the lists.</source>
        <translation>No se ha creado nada en las listas.</translation>
    </message>
    <message>
        <source>Created: %1.</source>
        <translation>Creados: %1.</translation>
    </message>
    <message>
        <source>Log entries added: %1, pictures added: %2.</source>
        <translation>Entradas de registro añadidas: %1, imágenes añadidas: %2.</translation>
    </message>
    <message>
        <source>ID (for updates)</source>
        <translation>ID (actualizar)</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Faults now</source>
        <translation>Averías actuales</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Averías al llegar</translation>
    </message>
    <message>
        <source>Last test date</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nombre de ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Log comment</source>
        <translation>Nota de registro</translation>
    </message>
    <message numerus="yes">
        <source>%Ln maker(s)</source>
        <translation>
            <numerusform>%Ln fabricante</numerusform>
            <numerusform>%Ln fabricantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln juego</numerusform>
            <numerusform>%Ln juegos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln type(s)</source>
        <translation>
            <numerusform>%Ln tipo</numerusform>
            <numerusform>%Ln tipos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln state(s)</source>
        <translation>
            <numerusform>%Ln estado</numerusform>
            <numerusform>%Ln estados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln location(s)</source>
        <translation>
            <numerusform>%Ln ubicación</numerusform>
            <numerusform>%Ln ubicaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln origin(s)</source>
        <translation>
            <numerusform>%Ln origen</numerusform>
            <numerusform>%Ln orígenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pinout(s)</source>
        <translation>
            <numerusform>%Ln pinout</numerusform>
            <numerusform>%Ln pinouts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fault category(-ies)</source>
        <translation>
            <numerusform>%Ln categoría de avería</numerusform>
            <numerusform>%Ln categorías de avería</numerusform>
        </translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Placa nueva</translation>
    </message>
    <message>
        <source>Update of board %1</source>
        <translation>Actualización de la placa %1</translation>
    </message>
    <message>
        <source>Board %1: nothing changes</source>
        <translation>Placa %1: sin cambios</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitida: %1</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; does not exist</source>
        <translation>el tipo &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>the state &quot;%1&quot; does not exist</source>
        <translation>el estado &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>the location &quot;%1&quot; does not exist</source>
        <translation>la ubicación &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>the origin &quot;%1&quot; does not exist</source>
        <translation>el origen &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>the pinout &quot;%1&quot; does not exist</source>
        <translation>el pinout &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entradas de registro</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>El archivo %1 no contiene filas.</translation>
    </message>
    <message>
        <source>The file %1 holds no boards: only a heading row.</source>
        <translation>El archivo %1 no contiene placas: solo una fila de encabezado.</translation>
    </message>
</context>
<context>
    <name>BoardImport::CsvReader</name>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: %2 (line %3).</source>
        <translation>No se puede importar el archivo %1: %2 (línea %3).</translation>
    </message>
    <message>
        <source>its text is not %1</source>
        <translation>su texto no es %1</translation>
    </message>
    <message>
        <source>a row of more than %1 columns</source>
        <translation>una fila de más de %1 columnas</translation>
    </message>
    <message>
        <source>a quote is never closed</source>
        <translation>unas comillas nunca se cierran</translation>
    </message>
    <message>
        <source>a control character, so it is no text file</source>
        <translation>un carácter de control, así que no es un archivo de texto</translation>
    </message>
    <message>
        <source>a row of more than %1 characters</source>
        <translation>una fila de más de %1 caracteres</translation>
    </message>
    <message>
        <source>a field of more than %1 characters</source>
        <translation>un campo de más de %1 caracteres</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>más de %1 filas</translation>
    </message>
</context>
<context>
    <name>BoardImport::CsvRows</name>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>El archivo %1 no contiene filas.</translation>
    </message>
    <message>
        <source>The file %1 holds no boards: only a heading row.</source>
        <translation>El archivo %1 no contiene placas: solo una fila de encabezado.</translation>
    </message>
</context>
<context>
    <name>BoardImport::JsonRows</name>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>es mayor de %1 MiB</translation>
    </message>
    <message>
        <source>it is not JSON: %1 (line %2)</source>
        <translation>no es JSON: %1 (línea %2)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (no list of boards)</source>
        <translation>no es una exportación de VESK (no hay lista de placas)</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>placa %1</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1 is no board)</source>
        <translation>no es una exportación de VESK (%1 no es una placa)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: &quot;%2&quot; is no text)</source>
        <translation>no es una exportación de VESK (%1: &quot;%2&quot; no es un texto)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: &quot;%2&quot; is no list)</source>
        <translation>no es una exportación de VESK (%1: &quot;%2&quot; no es una lista)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: the log is no list)</source>
        <translation>no es una exportación de VESK (%1: el registro no es una lista)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: a log entry is damaged)</source>
        <translation>no es una exportación de VESK (%1: una entrada del registro está dañada)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: too many log entries)</source>
        <translation>no es una exportación de VESK (%1: demasiadas entradas de registro)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: the pictures are no list)</source>
        <translation>no es una exportación de VESK (%1: las imágenes no son una lista)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: a picture is not in &quot;%2&quot;)</source>
        <translation>no es una exportación de VESK (%1: una imagen no está en &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>The pictures folder %1 of the file %2 is missing.</source>
        <translation>Falta la carpeta de imágenes %1 del archivo %2.</translation>
    </message>
    <message>
        <source>The picture %1 of the file %2 is missing.</source>
        <translation>Falta la imagen %1 del archivo %2.</translation>
    </message>
    <message>
        <source>The file %1 of %2 is not a picture.</source>
        <translation>El archivo %1 de %2 no es una imagen.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: %2.</source>
        <translation>No se puede importar el archivo %1: %2.</translation>
    </message>
</context>
<context>
    <name>BoardImport::Planner</name>
    <message>
        <source>the same as line %1</source>
        <translation>igual que la línea %1</translation>
    </message>
    <message>
        <source>no board %1 to update: added as new</source>
        <translation>no hay placa %1 que actualizar: se añade como nueva</translation>
    </message>
    <message>
        <source>board %1 is updated by line %2 already</source>
        <translation>la placa %1 ya la actualiza la línea %2</translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1: más de %2 caracteres</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>sin juego</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; can&apos;t be read</source>
        <translation>la fecha &quot;%1&quot; no se puede leer</translation>
    </message>
    <message>
        <source>the maker &quot;%1&quot; does not exist</source>
        <translation>el fabricante &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>the game &quot;%1&quot; does not exist</source>
        <translation>el juego &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>A name could not be stored.</source>
        <translation>No se pudo guardar un nombre.</translation>
    </message>
    <message>
        <source>the fault category &quot;%1&quot; does not exist: left out</source>
        <translation>la categoría de avería &quot;%1&quot; no existe: omitida</translation>
    </message>
</context>
<context>
    <name>Bootstrap</name>
    <message>
        <source>Can&apos;t write to database file &apos;%1&apos;: the file or its folder is read-only. Nothing was changed.
</source>
        <translation>No se puede escribir en el archivo de base de datos &apos;%1&apos;: el archivo o su carpeta es de solo lectura. No se ha cambiado nada.
</translation>
    </message>
    <message>
        <source>Can&apos;t write to database file &apos;%1&apos;.</source>
        <translation>No se puede escribir en el archivo de base de datos &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only. Nothing was changed.</source>
        <translation>El archivo o su carpeta es de solo lectura. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Its folder &apos;%1&apos; can&apos;t be made.</source>
        <translation>No se puede crear su carpeta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The file can&apos;t be created in its folder.</source>
        <translation>No se puede crear el archivo en su carpeta.</translation>
    </message>
    <message>
        <source>The file can&apos;t be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>El archivo no es una base de datos.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>El archivo está dañado.</translation>
    </message>
    <message>
        <source>Its stored version %1 is not one VESK writes: the file was written by another program. Nothing was changed.</source>
        <translation>Su versión guardada %1 no es ninguna de las que escribe VESK: el archivo lo escribió otro programa. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Can&apos;t create or open database file &apos;%1&apos;.</source>
        <translation>No se puede crear ni abrir el archivo de base de datos &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>MAME machine list (-listxml)</source>
        <translation>Lista de máquinas de MAME (-listxml)</translation>
    </message>
    <message>
        <source>DAT file</source>
        <translation>Archivo DAT</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>In the file %1, a machine&apos;s name</source>
        <translation>En el archivo %1, el nombre de una máquina</translation>
    </message>
    <message>
        <source>In the file %1, the %2 of the machine &quot;%3&quot;</source>
        <translation>En el archivo %1, el campo %2 de la máquina &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters, which no catalogue file holds; the file is refused.</source>
        <translation>%1 supera los %2 caracteres, algo que ningún archivo de catálogo contiene; el archivo se rechaza.</translation>
    </message>
    <message>
        <source>The file %1 holds a single piece larger than a catalogue file ever holds; it is refused.</source>
        <translation>El archivo %1 contiene un solo elemento mayor de lo que nunca contiene un archivo de catálogo; se rechaza.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>El archivo %1 está vacío.</translation>
    </message>
    <message>
        <source>The file %1 is not an XML file.</source>
        <translation>El archivo %1 no es un archivo XML.</translation>
    </message>
    <message>
        <source>The file %1 ends before its catalogue is complete; it may have been cut short.</source>
        <translation>El archivo %1 termina antes de que su catálogo esté completo; puede que esté cortado.</translation>
    </message>
    <message>
        <source>The file %1 is not a readable XML file: %2 (line %3).</source>
        <translation>El archivo %1 no es un archivo XML legible: %2 (línea %3).</translation>
    </message>
    <message>
        <source>The file %1 declares entities, which catalogue files never do; it is refused.</source>
        <translation>El archivo %1 declara entidades, algo que los archivos de catálogo nunca hacen; se rechaza.</translation>
    </message>
    <message>
        <source>The file %1 nests its elements deeper than a catalogue file does; it is refused.</source>
        <translation>El archivo %1 anida sus elementos más hondo que un archivo de catálogo; se rechaza.</translation>
    </message>
    <message>
        <source>The file %1 is not a MAME machine list (-listxml) or a DAT file: its root element is &lt;%2&gt;.</source>
        <translation>El archivo %1 no es una lista de máquinas de MAME (-listxml) ni un archivo DAT: su elemento raíz es &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>parent&apos;s name</source>
        <translation>nombre del set padre</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>nombre de ROM</translation>
    </message>
    <message>
        <source>In the file %1, the machine &quot;%2&quot; lists more than %3 ROMs, which no catalogue file does; the file is refused.</source>
        <translation>En el archivo %1, la máquina &quot;%2&quot; enumera más de %3 ROM, algo que ningún archivo de catálogo hace; el archivo se rechaza.</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descripción</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>fabricante</translation>
    </message>
    <message>
        <source>In the file %1, the machine &quot;%2&quot; has no description; the file is refused.</source>
        <translation>En el archivo %1, la máquina &quot;%2&quot; no tiene descripción; el archivo se rechaza.</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be written: %2</source>
        <translation>No se puede escribir la base de datos %1: %2</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be read: %2</source>
        <translation>No se puede leer la base de datos %1: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue::Writer</name>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be written: %2</source>
        <translation>No se pudo escribir el catálogo de ROM %1: %2</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>ya hay un archivo con ese nombre</translation>
    </message>
    <message>
        <source>no database handle</source>
        <translation>no hay descriptor de base de datos</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 can&apos;t be read, so it can&apos;t be added to; move it away and import again.</source>
        <translation>No se puede leer el catálogo de ROM %1, así que no se le puede añadir nada; muévelo a otro sitio e importa de nuevo.</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be written to the disk.</source>
        <translation>No se pudo escribir el catálogo de ROM %1 en el disco.</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be replaced.</source>
        <translation>No se pudo sustituir el catálogo de ROM %1.</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>No colour</source>
        <translation>Sin color</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Current faults</source>
        <translation>Averías actuales</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Averías al llegar</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nombre de ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entradas de registro</translation>
    </message>
    <message>
        <source>Open analyses</source>
        <translation>Análisis abiertos</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>DumpChecks</name>
    <message>
        <source>No data (0 bytes)</source>
        <translation>Sin datos (0 bytes)</translation>
    </message>
    <message>
        <source>Blank (every byte FF)</source>
        <translation>Virgen (todos los bytes FF)</translation>
    </message>
    <message>
        <source>Empty (every byte 00)</source>
        <translation>Vacío (todos los bytes 00)</translation>
    </message>
    <message>
        <source>Data bit %1 never changes (always %2): a stuck data line or a wrong chip?</source>
        <translation>El bit de datos %1 nunca cambia (siempre %2): ¿línea de datos bloqueada o chip equivocado?</translation>
    </message>
    <message>
        <source>Its four quarters are identical: read with a chip size four times too large?</source>
        <translation>Sus cuatro cuartos son idénticos: ¿leído con un tamaño de chip cuatro veces mayor?</translation>
    </message>
    <message>
        <source>Its two halves are identical: read with a chip size twice too large?</source>
        <translation>Sus dos mitades son idénticas: ¿leído con un tamaño de chip el doble de grande?</translation>
    </message>
    <message>
        <source>Size is not a power of two</source>
        <translation>El tamaño no es potencia de dos</translation>
    </message>
</context>
<context>
    <name>DumpIdentity</name>
    <message>
        <source>No catalogue imported yet</source>
        <translation>Aún no se ha importado ningún catálogo</translation>
    </message>
    <message>
        <source>The catalogue can&apos;t be read</source>
        <translation>No se puede leer el catálogo</translation>
    </message>
    <message>
        <source>No match in the catalogue</source>
        <translation>Sin coincidencias en el catálogo</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <translation>Coincide con %1</translation>
    </message>
    <message numerus="yes">
        <source>Matches %n sets: %1</source>
        <translation>
            <numerusform>Coincide con %Ln set: %1</numerusform>
            <numerusform>Coincide con %Ln sets: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-1 differs from %1, though size and CRC-32 agree</source>
        <translation>El SHA-1 no coincide con %1, aunque el tamaño y el CRC-32 sí</translation>
    </message>
    <message numerus="yes">
        <source>SHA-1 differs from %n sets, though size and CRC-32 agree: %1</source>
        <translation>
            <numerusform>El SHA-1 no coincide con %Ln set, aunque el tamaño y el CRC-32 sí: %1</numerusform>
            <numerusform>El SHA-1 no coincide con %Ln sets, aunque el tamaño y el CRC-32 sí: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>, listed in the catalogue as a bad dump</source>
        <translation>, marcado en el catálogo como volcado defectuoso</translation>
    </message>
</context>
<context>
    <name>DumpSource</name>
    <message>
        <source>Larger than 1 GiB: refused</source>
        <translation>Mayor de 1 GiB: rechazado</translation>
    </message>
    <message>
        <source>Can&apos;t read the file: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>Not a regular file: skipped</source>
        <translation>No es un archivo normal: omitido</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Damaged archive member: %1</source>
        <translation>Elemento del archivo comprimido dañado: %1</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>No hay espacio para una copia temporal: %1</translation>
    </message>
    <message>
        <source>Damaged archive, or not an archive: %1</source>
        <translation>Archivo comprimido dañado, o no lo es: %1</translation>
    </message>
    <message>
        <source>Damaged archive: %1</source>
        <translation>Archivo comprimido dañado: %1</translation>
    </message>
    <message>
        <source>Damaged archive entry: %1</source>
        <translation>Entrada del archivo comprimido dañada: %1</translation>
    </message>
    <message>
        <source>Its name is longer than %1 characters: not read</source>
        <translation>Su nombre supera los %1 caracteres: no leído</translation>
    </message>
    <message>
        <source>A symbolic link: not read</source>
        <translation>Un enlace simbólico: no leído</translation>
    </message>
    <message>
        <source>Encrypted: it can&apos;t be read without its password</source>
        <translation>Cifrado: no se puede leer sin su contraseña</translation>
    </message>
    <message numerus="yes">
        <source>Damaged archive member: %n byte(s) instead of %1</source>
        <translation>
            <numerusform>Elemento del archivo comprimido dañado: %Ln byte en lugar de %1</numerusform>
            <numerusform>Elemento del archivo comprimido dañado: %Ln bytes en lugar de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No file in the archive</source>
        <translation>Ningún archivo en el comprimido</translation>
    </message>
</context>
<context>
    <name>DumpSource::Walker</name>
    <message>
        <source>Symbolic link loop: it can&apos;t be followed</source>
        <translation>Bucle de enlaces simbólicos: no se puede seguir</translation>
    </message>
    <message>
        <source>Broken symbolic link</source>
        <translation>Enlace simbólico roto</translation>
    </message>
    <message>
        <source>Can&apos;t be read: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message>
        <source>Not a regular file: skipped</source>
        <translation>No es un archivo normal: omitido</translation>
    </message>
    <message>
        <source>Symbolic link loop: it leads back to a folder being read</source>
        <translation>Bucle de enlaces simbólicos: vuelve a una carpeta que se está leyendo</translation>
    </message>
    <message>
        <source>A folder already read through another link: skipped</source>
        <translation>Carpeta ya leída a través de otro enlace: omitida</translation>
    </message>
    <message>
        <source>Can&apos;t open the folder: %1</source>
        <translation>No se puede abrir la carpeta: %1</translation>
    </message>
</context>
<context>
    <name>DumpTable</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>SHA-1</source>
        <translation>SHA-1</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>Qué es</translation>
    </message>
    <message>
        <source>What looks wrong</source>
        <translation>Qué parece mal</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>No leído</translation>
    </message>
</context>
<context>
    <name>ExportUi</name>
    <message>
        <source>The list shows no PCB to export.</source>
        <translation>La lista no muestra ninguna PCB que exportar.</translation>
    </message>
    <message>
        <source>Export boards</source>
        <translation>Exportar placas</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;JSON file (*.json)</source>
        <translation>Archivo CSV (*.csv);;Archivo JSON (*.json)</translation>
    </message>
    <message>
        <source>Exporting the PCBs and their pictures…</source>
        <translation>Exportando las PCB y sus imágenes…</translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) and %1 were exported to &apos;%2&apos;.</source>
        <translation>
            <numerusform>%Ln PCB y %1 exportadas a &apos;%2&apos;.</numerusform>
            <numerusform>%Ln PCB y %1 exportadas a &apos;%2&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%Ln imagen</numerusform>
            <numerusform>%Ln imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting the PCBs…</source>
        <translation>Exportando las PCB…</translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) were exported to &apos;%1&apos;.</source>
        <translation>
            <numerusform>%Ln PCB exportada a &apos;%1&apos;.</numerusform>
            <numerusform>%Ln PCB exportadas a &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>The PCBs couldn&apos;t be exported to &apos;%1&apos;:</source>
        <translation>No se pudieron exportar las PCB a &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Choose a PCB in the list first.</source>
        <translation>Primero elige una PCB en la lista.</translation>
    </message>
    <message>
        <source>Save the printable report</source>
        <translation>Guardar el informe imprimible</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was generated.</source>
        <translation>Se ha generado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; couldn&apos;t be generated !</source>
        <translation>¡No se pudo generar el archivo &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>FindDlg</name>
    <message>
        <source>Find boards</source>
        <translation>Buscar placas</translation>
    </message>
    <message>
        <source>Game, maker, tag, ROM, fault, log or picture words</source>
        <translation>Palabras de juego, fabricante, tag, ROM, avería, registro o imagen</translation>
    </message>
    <message>
        <source>The search index is being made anew (%1 %): the boards are listed when it is done.</source>
        <translation>El índice de búsqueda se está rehaciendo (%1 %): las placas se mostrarán al terminar.</translation>
    </message>
    <message>
        <source>The search index %1 can&apos;t be made: %2. The collection itself is not affected.</source>
        <translation>No se puede crear el índice de búsqueda %1: %2. La colección en sí no se ve afectada.</translation>
    </message>
    <message>
        <source>Type one or more words: the boards holding all of them are listed.</source>
        <translation>Escribe una o más palabras: se muestran las placas que las contienen todas.</translation>
    </message>
    <message>
        <source>No board found</source>
        <translation>No se ha encontrado ninguna placa</translation>
    </message>
    <message numerus="yes">
        <source>%n board(s) found</source>
        <translation>
            <numerusform>%Ln placa encontrada</numerusform>
            <numerusform>%Ln placas encontradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindIndex</name>
    <message>
        <source>it holds what the search index does not make</source>
        <translation>contiene elementos que el índice de búsqueda no crea</translation>
    </message>
    <message>
        <source>SQLite&apos;s full-text search is missing.</source>
        <translation>Falta la búsqueda de texto completo de SQLite.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de datos no está abierta.</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nombre de ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Faults now</source>
        <translation>Averías actuales</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Averías al llegar</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>FindModel</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Found in</source>
        <translation>Hallado en</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>GameDlg</name>
    <message>
        <source>Games list</source>
        <translation>Lista de juegos</translation>
    </message>
    <message>
        <source>Search: words of the manufacturer or the game</source>
        <translation>Buscar: palabras del fabricante o del juego</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Game name</source>
        <translation>Nombre del juego</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>La entrada no se puede añadir porque ya existe en la base de datos.</translation>
    </message>
</context>
<context>
    <name>ImportBoardsDlg</name>
    <message>
        <source>Import boards</source>
        <translation>Importar placas</translation>
    </message>
    <message>
        <source>A CSV file of a spreadsheet, or VESK&apos;s own CSV or JSON export</source>
        <translation>Un archivo CSV de una hoja de cálculo, o una exportación CSV o JSON de VESK</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>día/mes/año</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mes/día/año</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Kind: -</source>
        <translation>Formato: -</translation>
    </message>
    <message>
        <source>Rows: -</source>
        <translation>Filas: -</translation>
    </message>
    <message>
        <source>Boards (*.csv *.tsv *.txt *.json);;All files (*)</source>
        <translation>Placas (*.csv *.tsv *.txt *.json);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the file: %Ln row(s)</source>
        <translation>
            <numerusform>Leyendo el archivo: %Ln fila</numerusform>
            <numerusform>Leyendo el archivo: %Ln filas</numerusform>
        </translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>VESK&apos;s JSON export</source>
        <translation>Exportación JSON de VESK</translation>
    </message>
    <message>
        <source>VESK&apos;s CSV export</source>
        <translation>Exportación CSV de VESK</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Filas: %1</translation>
    </message>
    <message>
        <source>Boards: %1, pictures: %2</source>
        <translation>Placas: %1, imágenes: %2</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>No se importa</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Checking the rows: %1</source>
        <translation>Comprobando las filas: %1</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Se ha cancelado la comprobación.</translation>
    </message>
    <message>
        <source>New boards: %1, updates: %2, unchanged: %3, skipped: %4.</source>
        <translation>Placas nuevas: %1, actualizadas: %2, sin cambios: %3, omitidas: %4.</translation>
    </message>
    <message>
        <source>To be created: %1.</source>
        <translation>Se crearán: %1.</translation>
    </message>
    <message>
        <source>Importing the same file again adds its boards again.</source>
        <translation>Reimportar el mismo archivo vuelve a añadir sus placas.</translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln row(s)</source>
        <translation>
            <numerusform>Importando: %Ln fila</numerusform>
            <numerusform>Importando: %Ln filas</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>Se ha cancelado la importación; no se ha guardado nada.</translation>
    </message>
</context>
<context>
    <name>ImportGamesDlg</name>
    <message>
        <source>Import games</source>
        <translation>Importar juegos</translation>
    </message>
    <message>
        <source>A MAME machine list (mame -listxml) or a DAT file</source>
        <translation>Una lista de máquinas de MAME (mame -listxml) o un archivo DAT</translation>
    </message>
    <message>
        <source>Kind: -</source>
        <translation>Formato: -</translation>
    </message>
    <message>
        <source>Machines found: -</source>
        <translation>Máquinas encontradas: -</translation>
    </message>
    <message>
        <source>Games to import: -</source>
        <translation>Juegos que importar: -</translation>
    </message>
    <message>
        <source>Catalogue files (*.xml *.dat);;All files (*)</source>
        <translation>Archivos de catálogo (*.xml *.dat);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the file: %Ln machine(s) found</source>
        <translation>
            <numerusform>Leyendo el archivo: %Ln máquina encontrada</numerusform>
            <numerusform>Leyendo el archivo: %Ln máquinas encontradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Machines found: %1, of which games: %2</source>
        <translation>Máquinas encontradas: %1, de ellas juegos: %2</translation>
    </message>
    <message>
        <source>Games to import: %1</source>
        <translation>Juegos que importar: %1</translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln machine(s) read</source>
        <translation>
            <numerusform>Importando: %Ln máquina leída</numerusform>
            <numerusform>Importando: %Ln máquinas leídas</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>Se ha cancelado la importación; no se ha guardado nada.</translation>
    </message>
    <message>
        <source>Makers added: %1, already there: %2.
Games added: %3, already there: %4.</source>
        <translation>Fabricantes añadidos: %1, ya existentes: %2.
Juegos añadidos: %3, ya existentes: %4.</translation>
    </message>
</context>
<context>
    <name>JsonExport</name>
    <message>
        <source>The folder &apos;%1&apos; couldn&apos;t be made.</source>
        <translation>No se pudo crear la carpeta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists and is no folder.</source>
        <translation>&apos;%1&apos; existe y no es una carpeta.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; couldn&apos;t be written.</source>
        <translation>No se pudo escribir &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The picture %1 couldn&apos;t be read.</source>
        <translation>No se pudo leer la imagen %1.</translation>
    </message>
</context>
<context>
    <name>LabelList</name>
    <message>
        <source>Label</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
</context>
<context>
    <name>LabelPrint</name>
    <message>
        <source>Tag labels</source>
        <translation>Etiquetas tag</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>No se pudo crear el PDF.</translation>
    </message>
</context>
<context>
    <name>LabelSheets</name>
    <message>
        <source>A4, 3 × 8 labels of 70 × 37 mm</source>
        <translation>A4, 3 × 8 etiquetas de 70 × 37 mm</translation>
    </message>
    <message>
        <source>A4, 2 × 7 labels of 99.1 × 38.1 mm</source>
        <translation>A4, 2 × 7 etiquetas de 99,1 × 38,1 mm</translation>
    </message>
    <message>
        <source>Letter, 3 × 10 labels of 66.7 × 25.4 mm</source>
        <translation>Carta, 3 × 10 etiquetas de 66,7 × 25,4 mm</translation>
    </message>
    <message>
        <source>Custom label size</source>
        <translation>Tamaño de etiqueta personalizado</translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message>
        <source>Print labels</source>
        <translation>Imprimir etiquetas</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>No board to label.</source>
        <translation>Ninguna placa que etiquetar.</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%Ln etiqueta</numerusform>
            <numerusform>%Ln etiquetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%Ln página</numerusform>
            <numerusform>%Ln páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag labels %1.pdf</source>
        <translation>Etiquetas tag %1.pdf</translation>
    </message>
    <message>
        <source>Save labels</source>
        <translation>Guardar etiquetas</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Drawing the labels…</source>
        <translation>Dibujando las etiquetas…</translation>
    </message>
    <message>
        <source>The labels couldn&apos;t be written to &apos;%1&apos;:</source>
        <translation>No se pudieron escribir las etiquetas en &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was written.</source>
        <translation>Se ha escrito &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <source>New location</source>
        <translation>Nueva ubicación</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Editar ubicación</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
</context>
<context>
    <name>LocationsDlg</name>
    <message>
        <source>Locations list</source>
        <translation>Lista de ubicaciones</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Delete location ?</source>
        <translation>¿Eliminar la ubicación?</translation>
    </message>
</context>
<context>
    <name>MakerDlg</name>
    <message>
        <source>Manufacturers list</source>
        <translation>Lista de fabricantes</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>La entrada no se puede añadir porque ya existe en la base de datos.</translation>
    </message>
</context>
<context>
    <name>MemberChoiceDlg</name>
    <message>
        <source>Read dump</source>
        <translation>Leer volcado</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n dump(s). Which one is the chip&apos;s?</source>
        <translation>
            <numerusform>%1 contiene %Ln volcado. ¿Cuál es el del chip?</numerusform>
            <numerusform>%1 contiene %Ln volcados. ¿Cuál es el del chip?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing could be read</source>
        <translation>No se pudo leer nada</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <source>New origin</source>
        <translation>Nuevo origen</translation>
    </message>
    <message>
        <source>Edit origin</source>
        <translation>Editar origen</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
</context>
<context>
    <name>OriginsDlg</name>
    <message>
        <source>Origins list</source>
        <translation>Lista de orígenes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Delete origin ?</source>
        <translation>¿Eliminar el origen?</translation>
    </message>
</context>
<context>
    <name>PcbDlg</name>
    <message>
        <source>Analysis &amp; Actions</source>
        <translation>Análisis &amp; intervenciones</translation>
    </message>
    <message>
        <source>Pcb</source>
        <translation>PCB</translation>
    </message>
    <message>
        <source>Analysis &amp;&amp; Action</source>
        <translation>Análisis &amp;&amp; intervenciones</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>New PCB</source>
        <translation>Nueva PCB</translation>
    </message>
    <message>
        <source>Edit PCB</source>
        <translation>Editar PCB</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Sin seleccionar</translation>
    </message>
    <message>
        <source>Null value not allowed.</source>
        <translation>No se permite un valor nulo.</translation>
    </message>
    <message>
        <source>Invalid date.</source>
        <translation>Fecha no válida.</translation>
    </message>
    <message>
        <source>Rom name</source>
        <translation>Nombre ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>CRC32</source>
        <translation>CRC32</translation>
    </message>
    <message>
        <source>Sig</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Read dump</source>
        <translation>Leer volcado</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add analysis</source>
        <translation>Añadir análisis</translation>
    </message>
    <message>
        <source>Link an action</source>
        <translation>Vincular una intervención</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete entry ?</source>
        <translation>¿Eliminar la entrada?</translation>
    </message>
    <message>
        <source>The record couldn&apos;t be stored:</source>
        <translation>No se pudo guardar el registro:</translation>
    </message>
</context>
<context>
    <name>PcbFaultDlg</name>
    <message>
        <source>PCB Fault</source>
        <translation>Averías de PCB</translation>
    </message>
</context>
<context>
    <name>PcbStateDlg</name>
    <message>
        <source>PCB State</source>
        <translation>Estados de PCB</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>No se puede insertar el registro.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected %1 ?</source>
        <translation>¿Seguro que quieres eliminar el %1 seleccionado?</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>No se puede eliminar el registro.</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete state</source>
        <translation>Eliminar estado</translation>
    </message>
</context>
<context>
    <name>PcbTypeDlg</name>
    <message>
        <source>PCB Type</source>
        <translation>Tipos de PCB</translation>
    </message>
</context>
<context>
    <name>PcbsDlg</name>
    <message>
        <source>Pcbs list</source>
        <translation>Lista de PCB</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Generar informe</translation>
    </message>
    <message>
        <source>Printable report…</source>
        <translation>Informe imprimible…</translation>
    </message>
    <message>
        <source>Export shown boards…</source>
        <translation>Exportar placas mostradas…</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <translation>Imprimir etiquetas…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>The PCB couldn&apos;t be stored:</source>
        <translation>No se pudo guardar la PCB:</translation>
    </message>
    <message>
        <source>Do you want to create an initial analysis ?</source>
        <translation>¿Quieres crear un análisis inicial?</translation>
    </message>
    <message>
        <source>Delete PCB ?</source>
        <translation>¿Eliminar la PCB?</translation>
    </message>
    <message>
        <source>The PCB couldn&apos;t be deleted:</source>
        <translation>No se pudo eliminar la PCB:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was generated.</source>
        <translation>Se ha generado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; couldn&apos;t be generated !</source>
        <translation>¡No se pudo generar el archivo &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>The PCB of this label (ID %1) no longer exists.</source>
        <translation>La PCB de esta etiqueta (ID %1) ya no existe.</translation>
    </message>
</context>
<context>
    <name>PcbsModel</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>(This picture cannot be read.)</source>
        <translation>(No se puede leer esta imagen.)</translation>
    </message>
    <message>
        <source>PCB %1</source>
        <translation>PCB %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>Current faults</source>
        <translation>Averías actuales</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Averías al llegar</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nombre de ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Analyses and actions</source>
        <translation>Análisis e intervenciones</translation>
    </message>
    <message>
        <source>No analysis or action recorded.</source>
        <translation>No hay análisis ni intervenciones registrados.</translation>
    </message>
    <message>
        <source>Analysis: </source>
        <translation>Análisis: </translation>
    </message>
    <message>
        <source>Action (finished): </source>
        <translation>Intervención (terminada): </translation>
    </message>
    <message>
        <source>Action: </source>
        <translation>Intervención: </translation>
    </message>
    <message>
        <source>The PCB doesn&apos;t exist.</source>
        <translation>La PCB no existe.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The file &quot;%1&quot; is not a BMP, PNG or JPEG picture.</source>
        <translation>El archivo &quot;%1&quot; no es una imagen BMP, PNG o JPEG.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, too many to be read even at a reduced size.</source>
        <translation>La imagen &quot;%1&quot; es demasiado grande: declara %2 x %3 píxeles, demasiados para leerla incluso a tamaño reducido.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, and PNG and BMP pictures of at most %4 million pixels can be added.</source>
        <translation>La imagen &quot;%1&quot; es demasiado grande: declara %2 x %3 píxeles, y solo se pueden añadir imágenes PNG y BMP de %4 millones de píxeles como máximo.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, which need more memory to be read than a picture may take (%4 MiB).</source>
        <translation>La imagen &quot;%1&quot; es demasiado grande: declara %2 x %3 píxeles, que para leerse necesitan más memoria de la que puede ocupar una imagen (%4 MiB).</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>El archivo de imagen &quot;%1&quot; está dañado o incompleto.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; holds more than %2 MB of text or other data besides its pixels, which no picture needs; it can&apos;t be added.</source>
        <translation>La imagen &quot;%1&quot; contiene, además de sus píxeles, más de %2 MB de texto u otros datos, que ninguna imagen necesita; no se puede añadir.</translation>
    </message>
    <message>
        <source>No picture file is named: choose a BMP, PNG or JPEG file first.</source>
        <translation>No se ha indicado ningún archivo de imagen: primero elige un archivo BMP, PNG o JPEG.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; does not exist.</source>
        <translation>El archivo de imagen &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture file.</source>
        <translation>&quot;%1&quot; es una carpeta, no un archivo de imagen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (%2 MB) to be a picture that can be added.</source>
        <translation>El archivo &quot;%1&quot; es demasiado grande (%2 MB) para ser una imagen que se pueda añadir.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer el archivo de imagen &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is empty.</source>
        <translation>El archivo de imagen &quot;%1&quot; está vacío.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a picture that can be added.</source>
        <translation>El archivo &quot;%1&quot; es demasiado grande para ser una imagen que se pueda añadir.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be converted to JPEG.</source>
        <translation>No se pudo convertir la imagen &quot;%1&quot; a JPEG.</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <source>Pasted %1</source>
        <translation>Pegada %1</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>El portapapeles no contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>The pasted picture could not be encoded.</source>
        <translation>No se pudo codificar la imagen pegada.</translation>
    </message>
</context>
<context>
    <name>PicturesPage</name>
    <message>
        <source>Choose the image file to open</source>
        <translation>Elige el archivo de imagen que abrir</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>No picture was added.</source>
        <translation>No se ha añadido ninguna imagen.</translation>
    </message>
    <message>
        <source>The picture could not be stored:</source>
        <translation>No se pudo guardar la imagen:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The picture could not be removed:</source>
        <translation>No se pudo eliminar la imagen:</translation>
    </message>
    <message>
        <source>This board has not been saved yet, so a picture cannot be attached to it.
Press &quot;OK&quot; to save the board, then open it again to add pictures.</source>
        <translation>Esta placa aún no se ha guardado, así que no se le puede adjuntar una imagen.
Pulsa &quot;Aceptar&quot; para guardar la placa y vuelve a abrirla para añadir imágenes.</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>No añadidas:</translation>
    </message>
    <message>
        <source>Adding pictures…</source>
        <translation>Añadiendo imágenes…</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be stored: %2</source>
        <translation>No se pudo guardar &apos;%1&apos;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be added:</source>
        <translation>
            <numerusform>No se pudo añadir %Ln imagen:</numerusform>
            <numerusform>No se pudieron añadir %Ln imágenes:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinoutDlg</name>
    <message>
        <source>New pinout</source>
        <translation>Nuevo pinout</translation>
    </message>
    <message>
        <source>Edit pinout</source>
        <translation>Editar pinout</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
</context>
<context>
    <name>PinoutsDlg</name>
    <message>
        <source>Pinouts list</source>
        <translation>Lista de pinouts</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Pin size</source>
        <translation>N.º pines</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Delete pinout ?</source>
        <translation>¿Eliminar el pinout?</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>No image loaded!</source>
        <translation>¡No hay ninguna imagen cargada!</translation>
    </message>
</context>
<context>
    <name>PreviewCtrl</name>
    <message>
        <source>Preview not available!</source>
        <translation>¡Vista previa no disponible!</translation>
    </message>
</context>
<context>
    <name>ProgressRun</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReadDump</name>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
</context>
<context>
    <name>Rebuild</name>
    <message>
        <source>it holds a value longer than any collection&apos;s</source>
        <translation>contiene un valor más largo que el de cualquier colección</translation>
    </message>
    <message>
        <source>its stored version %1 is not one VESK writes</source>
        <translation>su versión guardada %1 no es ninguna de las que escribe VESK</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>its table %1 has no column %2</source>
        <translation>su tabla %1 no tiene la columna %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>a row of its table %1 is not one VESK writes (%2)</source>
        <translation>una fila de su tabla %1 no es como la escribe VESK (%2)</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Entry can&apos;t be deleted, at least one record is using it.</source>
        <translation>La entrada no se puede eliminar: al menos un registro la usa.</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>No se puede eliminar el registro.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>No se puede insertar el registro.</translation>
    </message>
    <message>
        <source>Can&apos;t update record.</source>
        <translation>No se puede actualizar el registro.</translation>
    </message>
</context>
<context>
    <name>RestoreDlg</name>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Placas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>VESK databases (*.db *.bck*);;All files (*)</source>
        <translation>Bases de datos de VESK (*.db *.bck*);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>RomCatalogue</name>
    <message>
        <source>Not a file</source>
        <translation>No es un archivo</translation>
    </message>
</context>
<context>
    <name>RomDumpsDlg</name>
    <message>
        <source>ROM dumps</source>
        <translation>Volcados de ROM</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>No catalogue imported yet</source>
        <translation>Aún no se ha importado ningún catálogo</translation>
    </message>
    <message>
        <source>The catalogue can&apos;t be read: %1</source>
        <translation>No se puede leer el catálogo: %1</translation>
    </message>
    <message>
        <source>Catalogue: %1 of %2</source>
        <translation>Catálogo: %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ROM(s)</source>
        <translation>
            <numerusform>%Ln ROM</numerusform>
            <numerusform>%Ln ROM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln set(s)</source>
        <translation>
            <numerusform>%Ln set</numerusform>
            <numerusform>%Ln sets</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Buscando archivos…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) read</source>
        <translation>
            <numerusform>%1 de %Ln archivo leído</numerusform>
            <numerusform>%1 de %Ln archivos leídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %1 of %n file(s) read</source>
        <translation>
            <numerusform>Cancelado: %1 de %Ln archivo leído</numerusform>
            <numerusform>Cancelado: %1 de %Ln archivos leídos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled while looking for files</source>
        <translation>Cancelado mientras se buscaban archivos</translation>
    </message>
    <message>
        <source>Drop files, folders, zip or 7z archives here, or add them with the buttons.</source>
        <translation>Suelta aquí archivos, carpetas o comprimidos zip o 7z, o añádelos con los botones.</translation>
    </message>
    <message numerus="yes">
        <source>%n dump(s)</source>
        <translation>
            <numerusform>%Ln volcado</numerusform>
            <numerusform>%Ln volcados</numerusform>
        </translation>
    </message>
    <message>
        <source>Add dumps</source>
        <translation>Añadir volcados</translation>
    </message>
    <message>
        <source>Dumps and archives (*);;Archives (*.zip *.7z)</source>
        <translation>Volcados y comprimidos (*);;Comprimidos (*.zip *.7z)</translation>
    </message>
    <message>
        <source>Add a folder of dumps</source>
        <translation>Añadir una carpeta de volcados</translation>
    </message>
    <message>
        <source>Export ROM dumps</source>
        <translation>Exportar volcados de ROM</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1:
%2</source>
        <translation>No se puede escribir %1:
%2</translation>
    </message>
</context>
<context>
    <name>ScanCatcher</name>
    <message>
        <source>The scanned code “%1” names no board.</source>
        <translation>El código escaneado “%1” no corresponde a ninguna placa.</translation>
    </message>
</context>
<context>
    <name>SessionGuard</name>
    <message>
        <source>The database is full or the disk has no space left: the last change was not saved.</source>
        <translation>La base de datos está llena o no queda espacio en el disco: el último cambio no se ha guardado.</translation>
    </message>
    <message>
        <source>The database file is damaged: what VESK tried to read or save could not be. Close VESK and keep a copy of VESK.db before trying to repair it.</source>
        <translation>El archivo de la base de datos está dañado: VESK no ha podido leer o guardar los datos. Cierra VESK y guarda una copia de VESK.db antes de intentar repararlo.</translation>
    </message>
    <message>
        <source>The database can&apos;t be written: the last change was not saved.</source>
        <translation>No se puede escribir en la base de datos: el último cambio no se ha guardado.</translation>
    </message>
    <message>
        <source>The database is busy (another VESK is using it): the last change was not saved. Try again.</source>
        <translation>La base de datos está ocupada (la está usando otro VESK): el último cambio no se ha guardado. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The database file couldn&apos;t be read or written: the last change may not have been saved.</source>
        <translation>No se pudo leer ni escribir el archivo de la base de datos: puede que el último cambio no se haya guardado.</translation>
    </message>
</context>
<context>
    <name>SevenZipCheck</name>
    <message>
        <source>Its unpacking asks for %1 MiB of memory, more than the %2 MiB an archive of dumps ever needs: refused</source>
        <translation>Su descompresión pide %1 MiB de memoria, más de los %2 MiB que nunca necesita un comprimido de volcados: rechazado</translation>
    </message>
    <message>
        <source>Its list of members takes more than %1 MiB: refused</source>
        <translation>Su lista de elementos ocupa más de %1 MiB: rechazado</translation>
    </message>
    <message>
        <source>Damaged archive: its header can&apos;t be read</source>
        <translation>Comprimido dañado: no se puede leer su cabecera</translation>
    </message>
    <message>
        <source>Its list of members is packed in a way VESK does not check: refused</source>
        <translation>Su lista de elementos está comprimida de un modo que VESK no comprueba: rechazado</translation>
    </message>
</context>
<context>
    <name>SqlArray</name>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>No se puede insertar el registro.</translation>
    </message>
    <message>
        <source>Can&apos;t update record.</source>
        <translation>No se puede actualizar el registro.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected %1 ?</source>
        <translation>¿Seguro que quieres eliminar el %1 seleccionado?</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>No se puede eliminar el registro.</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Insertar %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>No state</source>
        <translation>Sin estado</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Sin tipo</translation>
    </message>
    <message>
        <source>No maker</source>
        <translation>Sin fabricante</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>StatsDlg</name>
    <message>
        <source>On arrival</source>
        <translation>Al llegar</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>There is nothing to show yet: the statistics appear once PCBs are entered.</source>
        <translation>Aún no hay nada que mostrar: las estadísticas aparecen cuando se introducen PCB.</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>PCBs per state</source>
        <translation>PCB por estado</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Averías</translation>
    </message>
    <message>
        <source>PCBs per fault category, on arrival and now</source>
        <translation>PCB por categoría de avería, al llegar y ahora</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>PCBs per type</source>
        <translation>PCB por tipo</translation>
    </message>
    <message>
        <source>Makers</source>
        <translation>Fabricantes</translation>
    </message>
    <message>
        <source>PCBs per maker</source>
        <translation>PCB por fabricante</translation>
    </message>
    <message>
        <source>Log per month</source>
        <translation>Registro por mes</translation>
    </message>
    <message>
        <source>No analysis or action with a date recorded yet</source>
        <translation>Aún no hay análisis ni intervenciones con fecha registrados</translation>
    </message>
    <message>
        <source>Analyses and actions per month</source>
        <translation>Análisis e intervenciones por mes</translation>
    </message>
    <message>
        <source>Statistics - %1.png</source>
        <translation>Estadísticas - %1.png</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Guardar el gráfico</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>The chart couldn&apos;t be saved to &apos;%1&apos;:</source>
        <translation>No se pudo guardar el gráfico en &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved.</source>
        <translation>Se ha guardado &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>TextRecordForm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TypeToNarrow</name>
    <message>
        <source>Type words of the name</source>
        <translation>Escribe palabras del nombre</translation>
    </message>
</context>
<context>
    <name>VESK</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Manufacturers</source>
        <translation>Fabricantes</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>Origins</source>
        <translation>Orígenes</translation>
    </message>
    <message>
        <source>Pinouts</source>
        <translation>Pinouts</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <source>PCB list</source>
        <translation>Lista de PCB</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Default values</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>PCB Faults</source>
        <translation>Averías de PCB</translation>
    </message>
    <message>
        <source>PCB States</source>
        <translation>Estados de PCB</translation>
    </message>
    <message>
        <source>PCB Types</source>
        <translation>Tipos de PCB</translation>
    </message>
    <message>
        <source>Reset initial faults</source>
        <translation>Restablecer averías iniciales</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Import games…</source>
        <translation>Importar juegos…</translation>
    </message>
    <message>
        <source>Import boards…</source>
        <translation>Importar placas…</translation>
    </message>
    <message>
        <source>ROM dumps…</source>
        <translation>Volcados de ROM…</translation>
    </message>
    <message>
        <source>Find boards…</source>
        <translation>Buscar placas…</translation>
    </message>
    <message>
        <source>Export boards…</source>
        <translation>Exportar placas…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <translation>Imprimir etiquetas…</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Exit VESK ?</source>
        <translation>¿Salir de VESK?</translation>
    </message>
    <message>
        <source>Do you want to replace initial fault data for each pcb by its current fault value ?</source>
        <translation>¿Quieres sustituir los datos de averías iniciales de cada PCB por sus averías actuales?</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>&apos;%1&apos; couldn&apos;t be written in full; the disk may be full.</source>
        <translation>No se pudo escribir &apos;%1&apos; por completo; puede que el disco esté lleno.</translation>
    </message>
</context>
<context>
    <name>WithActionLayout</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WithFindLayout</name>
    <message>
        <source>Words</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WithGamesLayout</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WithImportBoardsLayout</name>
    <message>
        <source>File</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Contenido del archivo</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codific.</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separ.</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Create missing makers</source>
        <translation>Crear fabricantes que falten</translation>
    </message>
    <message>
        <source>Create missing games</source>
        <translation>Crear juegos que falten</translation>
    </message>
    <message>
        <source>Create missing locations</source>
        <translation>Crear ubicaciones que falten</translation>
    </message>
    <message>
        <source>Create missing origins</source>
        <translation>Crear orígenes que falten</translation>
    </message>
    <message>
        <source>Create missing pinouts</source>
        <translation>Crear pinouts que falten</translation>
    </message>
    <message>
        <source>Create missing types</source>
        <translation>Crear tipos que falten</translation>
    </message>
    <message>
        <source>Create missing states</source>
        <translation>Crear estados que falten</translation>
    </message>
    <message>
        <source>Create missing fault categories</source>
        <translation>Crear categorías de avería que falten</translation>
    </message>
    <message>
        <source>Update boards that have the same ID</source>
        <translation>Actualizar las placas con el mismo ID</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WithImportGamesLayout</name>
    <message>
        <source>File</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Contenido del archivo</translation>
    </message>
    <message>
        <source>Coin-operated machines only</source>
        <translation>Solo máquinas de monedas</translation>
    </message>
    <message>
        <source>Leave out clones</source>
        <translation>Excluir los clones</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WithLabelsLayout</name>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Label size (mm)</source>
        <translation>Tamaño de etiqueta (mm)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>First free label</source>
        <translation>Primera etiqueta libre</translation>
    </message>
    <message>
        <source>Each label shows</source>
        <translation>Cada etiqueta muestra</translation>
    </message>
    <message>
        <source>Maker - Game</source>
        <translation>Fabricante - Juego</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WithLocationLayout</name>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WithMakersLayout</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WithMemberChoiceLayout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WithOriginLayout</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>WithPcbFaultsLayout</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WithPcbLayout</name>
    <message>
        <source>Tested last</source>
        <translation>Probada el</translation>
    </message>
    <message>
        <source> Origin</source>
        <translation> Origen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Fault(s)</source>
        <translation>Averías</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WithPcbStatesLayout</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WithPcbTypesLayout</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WithPcbsLayout</name>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Fault(s)</source>
        <translation>Averías</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WithPinoutLayout</name>
    <message>
        <source>Label</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>N.º pines</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
</context>
<context>
    <name>WithRestoreLayout</name>
    <message>
        <source>Automatic copies, newest first:</source>
        <translation>Copias automáticas, la más reciente primero:</translation>
    </message>
    <message>
        <source>Other file…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WithRomDumpsLayout</name>
    <message>
        <source>Add files…</source>
        <translation>Archivos…</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Carpeta…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WithStatsLayout</name>
    <message>
        <source>Save as PNG…</source>
        <translation>Guardar PNG…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>WithTabMiscLayout</name>
    <message>
        <source>Original Fault(s)</source>
        <translation>Averías originales</translation>
    </message>
    <message>
        <source>Fluke Data</source>
        <translation>Datos Fluke</translation>
    </message>
    <message>
        <source>Read dump…</source>
        <translation>Leer volcado…</translation>
    </message>
</context>
<context>
    <name>WithTabPicturesLayout</name>
    <message>
        <source>Add picture</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>WorkerConnection</name>
    <message>
        <source>SQLite&apos;s defensive mode is missing.</source>
        <translation>Falta el modo defensivo de SQLite.</translation>
    </message>
</context>
</TS>
