<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Created by Orvant</source>
        <translation>Erstellt von Orvant</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
</context>
<context>
    <name>ActionDlg</name>
    <message>
        <source>Action</source>
        <translation>Maßnahme</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
</context>
<context>
    <name>BackupActions</name>
    <message numerus="yes">
        <source>%Ln board(s)</source>
        <translation>
            <numerusform>%Ln Platine</numerusform>
            <numerusform>%Ln Platinen</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy could not be written to %1: the disk is full. No file was left there.</source>
        <translation>Die Kopie konnte nicht nach %1 geschrieben werden: Der Datenträger ist voll. Dort blieb keine Datei zurück.</translation>
    </message>
    <message>
        <source>The collection could not be read (%1): no copy was written.</source>
        <translation>Die Sammlung konnte nicht gelesen werden (%1): Es wurde keine Kopie geschrieben.</translation>
    </message>
    <message>
        <source>The copy written to %1 did not pass its check (%2); it was removed.</source>
        <translation>Die nach %1 geschriebene Kopie hat die Prüfung nicht bestanden (%2); sie wurde entfernt.</translation>
    </message>
    <message>
        <source>The copy could not be written to %1 (%2). No file was left there.</source>
        <translation>Die Kopie konnte nicht nach %1 geschrieben werden (%2). Dort blieb keine Datei zurück.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection: it is not a database (%2). Nothing was changed.</source>
        <translation>%1 ist keine VESK-Sammlung: Es ist keine Datenbank (%2). Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection. Nothing was changed.</source>
        <translation>%1 ist keine VESK-Sammlung. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection: %2. Nothing was changed.</source>
        <translation>%1 ist keine VESK-Sammlung: %2. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2). Nothing was changed.</source>
        <translation>%1 ist beschädigt (%2). Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 could not be copied into VESK&apos;s data folder (%2). Nothing was changed.</source>
        <translation>%1 konnte nicht in den Datenordner von VESK kopiert werden (%2). Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message numerus="yes">
        <source>%n other(s)</source>
        <translation>
            <numerusform>%Ln weiteres</numerusform>
            <numerusform>%Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy also holds what VESK does not make; it is left out: %1.</source>
        <translation>Die Kopie enthält auch, was VESK nicht selbst anlegt; das wird weggelassen: %1.</translation>
    </message>
    <message>
        <source>Back up now…</source>
        <translation>Jetzt sichern…</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Aus Sicherung wiederherstellen…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>VESK databases (*.db);;All files (*)</source>
        <translation>VESK-Datenbanken (*.db);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>A copy can&apos;t be written into VESK&apos;s data folder (%1): choose another folder.</source>
        <translation>In den Datenordner von VESK (%1) kann keine Kopie geschrieben werden: Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Copying the collection...</source>
        <translation>Die Sammlung wird kopiert...</translation>
    </message>
    <message>
        <source>The collection was copied to %1 (%2); the copy was checked.</source>
        <translation>Die Sammlung wurde nach %1 kopiert (%2); die Kopie wurde geprüft.</translation>
    </message>
    <message>
        <source>This is the collection in use: choose a copy of it.</source>
        <translation>Das ist die Sammlung in Gebrauch: Wählen Sie eine Kopie davon.</translation>
    </message>
    <message>
        <source>Checking the copy...</source>
        <translation>Die Kopie wird geprüft...</translation>
    </message>
    <message>
        <source>Replace the current collection (%1) by the copy %2 (%3, %4)?

The current collection is first kept as an automatic copy in %5. Open windows are closed and VESK goes on with the restored collection.</source>
        <translation>Die aktuelle Sammlung (%1) durch die Kopie %2 (%3, %4) ersetzen?

Die aktuelle Sammlung wird zuvor als automatische Kopie in %5 aufbewahrt. Offene Fenster werden geschlossen und VESK arbeitet mit der wiederhergestellten Sammlung weiter.</translation>
    </message>
    <message>
        <source>Keeping the current collection...</source>
        <translation>Die aktuelle Sammlung wird aufbewahrt...</translation>
    </message>
    <message>
        <source>The current collection could not be kept as a copy (%1). Nothing was changed.</source>
        <translation>Die aktuelle Sammlung konnte nicht als Kopie aufbewahrt werden (%1). Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The collection could not be opened again. The previous one is kept in %1.</source>
        <translation>Die Sammlung konnte nicht wieder geöffnet werden. Die vorherige ist in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The collection was restored from %1: %2. The previous one is kept in %3.</source>
        <translation>Die Sammlung wurde aus %1 wiederhergestellt: %2. Die vorherige ist in %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>Another VESK has the collection open: close it and try again. Nothing was changed.</source>
        <translation>Ein anderes VESK hat die Sammlung geöffnet: Schließen Sie es und versuchen Sie es erneut. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The collection&apos;s log file is not empty, so it can&apos;t be replaced safely. Nothing was changed.</source>
        <translation>Die Journaldatei der Sammlung ist nicht leer, daher kann sie nicht sicher ersetzt werden. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The collection could not be replaced (%1). Nothing was changed.</source>
        <translation>Die Sammlung konnte nicht ersetzt werden (%1). Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>BoardData</name>
    <message>
        <source>The export was cancelled.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>BoardImport</name>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: it is no text file (line %2).</source>
        <translation>Die Datei %1 kann nicht importiert werden: Sie ist keine Textdatei (Zeile %2).</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be read.</source>
        <translation>Das Bild %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The picture %1 is too large.</source>
        <translation>Das Bild %1 ist zu groß.</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be written: %2</source>
        <translation>Die Datenbank %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be read: %2</source>
        <translation>Die Datenbank %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Boards added: %1, updated: %2, unchanged: %3, skipped: %4.</source>
        <translation>Platinen hinzugefügt: %1, aktualisiert: %2, unverändert: %3, übersprungen: %4.</translation>
    </message>
    <message>
        <source>Nothing was created in the lists.</source>
        <translation>In den Listen wurde nichts angelegt.</translation>
    </message>
    <message>
        <source>Created: %1.</source>
        <translation>Angelegt: %1.</translation>
    </message>
    <message>
        <source>Log entries added: %1, pictures added: %2.</source>
        <translation>Protokolleinträge hinzugefügt: %1, Bilder hinzugefügt: %2.</translation>
    </message>
    <message>
        <source>ID (for updates)</source>
        <translation>ID (für Updates)</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Faults now</source>
        <translation>Aktuelle Fehler</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Eingangsfehler</translation>
    </message>
    <message>
        <source>Last test date</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>ROM-Name</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Log comment</source>
        <translation>Protokolltext</translation>
    </message>
    <message numerus="yes">
        <source>%Ln maker(s)</source>
        <translation>
            <numerusform>%Ln Hersteller</numerusform>
            <numerusform>%Ln Hersteller</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln Spiel</numerusform>
            <numerusform>%Ln Spiele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln type(s)</source>
        <translation>
            <numerusform>%Ln Typ</numerusform>
            <numerusform>%Ln Typen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln state(s)</source>
        <translation>
            <numerusform>%Ln Status</numerusform>
            <numerusform>%Ln Status</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln location(s)</source>
        <translation>
            <numerusform>%Ln Lagerort</numerusform>
            <numerusform>%Ln Lagerorte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln origin(s)</source>
        <translation>
            <numerusform>%Ln Herkunft</numerusform>
            <numerusform>%Ln Herkünfte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pinout(s)</source>
        <translation>
            <numerusform>%Ln Pinout</numerusform>
            <numerusform>%Ln Pinouts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fault category(-ies)</source>
        <translation>
            <numerusform>%Ln Fehlerkategorie</numerusform>
            <numerusform>%Ln Fehlerkategorien</numerusform>
        </translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Neue Platine</translation>
    </message>
    <message>
        <source>Update of board %1</source>
        <translation>Aktualisierung der Platine %1</translation>
    </message>
    <message>
        <source>Board %1: nothing changes</source>
        <translation>Platine %1: keine Änderung</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; does not exist</source>
        <translation>der Typ „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the state &quot;%1&quot; does not exist</source>
        <translation>der Status „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the location &quot;%1&quot; does not exist</source>
        <translation>der Lagerort „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the origin &quot;%1&quot; does not exist</source>
        <translation>die Herkunft „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the pinout &quot;%1&quot; does not exist</source>
        <translation>das Pinout „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Protokolleinträge</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>Die Datei %1 enthält keine Zeilen.</translation>
    </message>
    <message>
        <source>The file %1 holds no boards: only a heading row.</source>
        <translation>Die Datei %1 enthält keine Platinen, nur eine Kopfzeile.</translation>
    </message>
</context>
<context>
    <name>BoardImport::CsvReader</name>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: %2 (line %3).</source>
        <translation>Die Datei %1 kann nicht importiert werden: %2 (Zeile %3).</translation>
    </message>
    <message>
        <source>its text is not %1</source>
        <translation>ihr Text ist nicht %1</translation>
    </message>
    <message>
        <source>a row of more than %1 columns</source>
        <translation>eine Zeile mit mehr als %1 Spalten</translation>
    </message>
    <message>
        <source>a quote is never closed</source>
        <translation>ein Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>a control character, so it is no text file</source>
        <translation>ein Steuerzeichen, also keine Textdatei</translation>
    </message>
    <message>
        <source>a row of more than %1 characters</source>
        <translation>eine Zeile mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>a field of more than %1 characters</source>
        <translation>ein Feld mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>mehr als %1 Zeilen</translation>
    </message>
</context>
<context>
    <name>BoardImport::CsvRows</name>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>Die Datei %1 enthält keine Zeilen.</translation>
    </message>
    <message>
        <source>The file %1 holds no boards: only a heading row.</source>
        <translation>Die Datei %1 enthält keine Platinen, nur eine Kopfzeile.</translation>
    </message>
</context>
<context>
    <name>BoardImport::JsonRows</name>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it is not JSON: %1 (line %2)</source>
        <translation>sie ist kein JSON: %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (no list of boards)</source>
        <translation>sie ist kein Export von VESK (keine Liste von Platinen)</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>Platine %1</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1 is no board)</source>
        <translation>sie ist kein Export von VESK (%1 ist keine Platine)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: &quot;%2&quot; is no text)</source>
        <translation>sie ist kein Export von VESK (%1: „%2“ ist kein Text)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: &quot;%2&quot; is no list)</source>
        <translation>sie ist kein Export von VESK (%1: „%2“ ist keine Liste)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: the log is no list)</source>
        <translation>sie ist kein Export von VESK (%1: das Protokoll ist keine Liste)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: a log entry is damaged)</source>
        <translation>sie ist kein Export von VESK (%1: ein Protokolleintrag ist beschädigt)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: too many log entries)</source>
        <translation>sie ist kein Export von VESK (%1: zu viele Protokolleinträge)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: the pictures are no list)</source>
        <translation>sie ist kein Export von VESK (%1: die Bilder sind keine Liste)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: a picture is not in &quot;%2&quot;)</source>
        <translation>sie ist kein Export von VESK (%1: ein Bild liegt nicht in „%2“)</translation>
    </message>
    <message>
        <source>The pictures folder %1 of the file %2 is missing.</source>
        <translation>Der Bilderordner %1 der Datei %2 fehlt.</translation>
    </message>
    <message>
        <source>The picture %1 of the file %2 is missing.</source>
        <translation>Das Bild %1 der Datei %2 fehlt.</translation>
    </message>
    <message>
        <source>The file %1 of %2 is not a picture.</source>
        <translation>Die Datei %1 von %2 ist kein Bild.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: %2.</source>
        <translation>Die Datei %1 kann nicht importiert werden: %2.</translation>
    </message>
</context>
<context>
    <name>BoardImport::Planner</name>
    <message>
        <source>the same as line %1</source>
        <translation>gleich wie Zeile %1</translation>
    </message>
    <message>
        <source>no board %1 to update: added as new</source>
        <translation>keine Platine %1 zum Aktualisieren: als neue hinzugefügt</translation>
    </message>
    <message>
        <source>board %1 is updated by line %2 already</source>
        <translation>Platine %1 wird schon durch Zeile %2 aktualisiert</translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1 länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>kein Spiel</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; can&apos;t be read</source>
        <translation>das Datum „%1“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>the maker &quot;%1&quot; does not exist</source>
        <translation>der Hersteller „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the game &quot;%1&quot; does not exist</source>
        <translation>das Spiel „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>A name could not be stored.</source>
        <translation>Ein Name konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>the fault category &quot;%1&quot; does not exist: left out</source>
        <translation>die Fehlerkategorie „%1“ existiert nicht: weggelassen</translation>
    </message>
</context>
<context>
    <name>Bootstrap</name>
    <message>
        <source>Can&apos;t write to database file &apos;%1&apos;: the file or its folder is read-only. Nothing was changed.
</source>
        <translation>Die Datenbankdatei „%1“ kann nicht beschrieben werden: Die Datei oder ihr Ordner ist schreibgeschützt. Nichts wurde geändert.
</translation>
    </message>
    <message>
        <source>Can&apos;t write to database file &apos;%1&apos;.</source>
        <translation>Die Datenbankdatei „%1“ kann nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only. Nothing was changed.</source>
        <translation>Die Datei oder ihr Ordner ist schreibgeschützt. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Its folder &apos;%1&apos; can&apos;t be made.</source>
        <translation>Ihr Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file can&apos;t be created in its folder.</source>
        <translation>Die Datei kann in ihrem Ordner nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file can&apos;t be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>Die Datei ist keine Datenbank.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Its stored version %1 is not one VESK writes: the file was written by another program. Nothing was changed.</source>
        <translation>Ihre gespeicherte Version %1 schreibt VESK nicht: Die Datei wurde von einem anderen Programm geschrieben. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Can&apos;t create or open database file &apos;%1&apos;.</source>
        <translation>Die Datenbankdatei „%1“ kann nicht angelegt oder geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>MAME machine list (-listxml)</source>
        <translation>MAME-Maschinenliste (-listxml)</translation>
    </message>
    <message>
        <source>DAT file</source>
        <translation>DAT-Datei</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>In the file %1, a machine&apos;s name</source>
        <translation>Der Name einer Maschine in der Datei %1</translation>
    </message>
    <message>
        <source>In the file %1, the %2 of the machine &quot;%3&quot;</source>
        <translation>Das Feld „%2“ der Maschine „%3“ in der Datei %1</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters, which no catalogue file holds; the file is refused.</source>
        <translation>%1 ist länger als %2 Zeichen, was keine Katalogdatei enthält; die Datei wird abgelehnt.</translation>
    </message>
    <message>
        <source>The file %1 holds a single piece larger than a catalogue file ever holds; it is refused.</source>
        <translation>Die Datei %1 enthält ein einzelnes Stück, das größer ist als alles in einer Katalogdatei; sie wird abgelehnt.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>Die Datei %1 ist leer.</translation>
    </message>
    <message>
        <source>The file %1 is not an XML file.</source>
        <translation>Die Datei %1 ist keine XML-Datei.</translation>
    </message>
    <message>
        <source>The file %1 ends before its catalogue is complete; it may have been cut short.</source>
        <translation>Die Datei %1 endet, bevor ihr Katalog vollständig ist; sie wurde vielleicht abgeschnitten.</translation>
    </message>
    <message>
        <source>The file %1 is not a readable XML file: %2 (line %3).</source>
        <translation>Die Datei %1 ist keine lesbare XML-Datei: %2 (Zeile %3).</translation>
    </message>
    <message>
        <source>The file %1 declares entities, which catalogue files never do; it is refused.</source>
        <translation>Die Datei %1 deklariert Entitäten, was Katalogdateien nie tun; sie wird abgelehnt.</translation>
    </message>
    <message>
        <source>The file %1 nests its elements deeper than a catalogue file does; it is refused.</source>
        <translation>Die Datei %1 verschachtelt ihre Elemente tiefer als eine Katalogdatei; sie wird abgelehnt.</translation>
    </message>
    <message>
        <source>The file %1 is not a MAME machine list (-listxml) or a DAT file: its root element is &lt;%2&gt;.</source>
        <translation>Die Datei %1 ist weder eine MAME-Maschinenliste (-listxml) noch eine DAT-Datei: Ihr Wurzelelement ist &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>parent&apos;s name</source>
        <translation>Name des Parent-Sets</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>ROM-Name</translation>
    </message>
    <message>
        <source>In the file %1, the machine &quot;%2&quot; lists more than %3 ROMs, which no catalogue file does; the file is refused.</source>
        <translation>In der Datei %1 führt die Maschine „%2“ mehr als %3 ROMs auf, was keine Katalogdatei tut; die Datei wird abgelehnt.</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>In the file %1, the machine &quot;%2&quot; has no description; the file is refused.</source>
        <translation>In der Datei %1 hat die Maschine „%2“ keine Beschreibung; die Datei wird abgelehnt.</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be written: %2</source>
        <translation>Die Datenbank %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be read: %2</source>
        <translation>Die Datenbank %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue::Writer</name>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be written: %2</source>
        <translation>Der ROM-Katalog %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>no database handle</source>
        <translation>kein Datenbank-Handle</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 can&apos;t be read, so it can&apos;t be added to; move it away and import again.</source>
        <translation>Der ROM-Katalog %1 kann nicht gelesen und daher nicht ergänzt werden; verschieben Sie ihn und importieren Sie erneut.</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be written to the disk.</source>
        <translation>Der ROM-Katalog %1 konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be replaced.</source>
        <translation>Der ROM-Katalog %1 konnte nicht ersetzt werden.</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>No colour</source>
        <translation>Keine Farbe</translation>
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
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Current faults</source>
        <translation>Aktuelle Fehler</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Eingangsfehler</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>ROM-Name</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Protokolleinträge</translation>
    </message>
    <message>
        <source>Open analyses</source>
        <translation>Offene Analysen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>DumpChecks</name>
    <message>
        <source>No data (0 bytes)</source>
        <translation>Keine Daten (0 Byte)</translation>
    </message>
    <message>
        <source>Blank (every byte FF)</source>
        <translation>Gelöscht (jedes Byte FF)</translation>
    </message>
    <message>
        <source>Empty (every byte 00)</source>
        <translation>Leer (jedes Byte 00)</translation>
    </message>
    <message>
        <source>Data bit %1 never changes (always %2): a stuck data line or a wrong chip?</source>
        <translation>Datenbit %1 ändert sich nie (immer %2): eine hängende Datenleitung oder ein falscher Chip?</translation>
    </message>
    <message>
        <source>Its four quarters are identical: read with a chip size four times too large?</source>
        <translation>Seine vier Viertel sind gleich: mit viermal zu großer Chipgröße gelesen?</translation>
    </message>
    <message>
        <source>Its two halves are identical: read with a chip size twice too large?</source>
        <translation>Seine zwei Hälften sind gleich: mit doppelt zu großer Chipgröße gelesen?</translation>
    </message>
    <message>
        <source>Size is not a power of two</source>
        <translation>Größe ist keine Zweierpotenz</translation>
    </message>
</context>
<context>
    <name>DumpIdentity</name>
    <message>
        <source>No catalogue imported yet</source>
        <translation>Noch kein Katalog importiert</translation>
    </message>
    <message>
        <source>The catalogue can&apos;t be read</source>
        <translation>Der Katalog kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>No match in the catalogue</source>
        <translation>Kein Treffer im Katalog</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <translation>Passt zu %1</translation>
    </message>
    <message numerus="yes">
        <source>Matches %n sets: %1</source>
        <translation>
            <numerusform>Passt zu %Ln Set: %1</numerusform>
            <numerusform>Passt zu %Ln Sets: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-1 differs from %1, though size and CRC-32 agree</source>
        <translation>SHA-1 weicht von %1 ab, obwohl Größe und CRC-32 übereinstimmen</translation>
    </message>
    <message numerus="yes">
        <source>SHA-1 differs from %n sets, though size and CRC-32 agree: %1</source>
        <translation>
            <numerusform>SHA-1 weicht von %Ln Set ab, obwohl Größe und CRC-32 übereinstimmen: %1</numerusform>
            <numerusform>SHA-1 weicht von %Ln Sets ab, obwohl Größe und CRC-32 übereinstimmen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 aus %2</translation>
    </message>
    <message>
        <source>, listed in the catalogue as a bad dump</source>
        <translation>, im Katalog als fehlerhafter Dump geführt</translation>
    </message>
</context>
<context>
    <name>DumpSource</name>
    <message>
        <source>Larger than 1 GiB: refused</source>
        <translation>Größer als 1 GiB: abgelehnt</translation>
    </message>
    <message>
        <source>Can&apos;t read the file: %1</source>
        <translation>Die Datei ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Not a regular file: skipped</source>
        <translation>Keine reguläre Datei: übersprungen</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Damaged archive member: %1</source>
        <translation>Beschädigte Datei im Archiv: %1</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>Kein Platz für eine temporäre Kopie: %1</translation>
    </message>
    <message>
        <source>Damaged archive, or not an archive: %1</source>
        <translation>Beschädigtes Archiv oder kein Archiv: %1</translation>
    </message>
    <message>
        <source>Damaged archive: %1</source>
        <translation>Beschädigtes Archiv: %1</translation>
    </message>
    <message>
        <source>Damaged archive entry: %1</source>
        <translation>Beschädigter Archiveintrag: %1</translation>
    </message>
    <message>
        <source>Its name is longer than %1 characters: not read</source>
        <translation>Sein Name ist länger als %1 Zeichen: nicht gelesen</translation>
    </message>
    <message>
        <source>A symbolic link: not read</source>
        <translation>Ein symbolischer Link: nicht gelesen</translation>
    </message>
    <message>
        <source>Encrypted: it can&apos;t be read without its password</source>
        <translation>Verschlüsselt: ohne sein Passwort nicht lesbar</translation>
    </message>
    <message numerus="yes">
        <source>Damaged archive member: %n byte(s) instead of %1</source>
        <translation>
            <numerusform>Beschädigte Datei im Archiv: %Ln Byte statt %1</numerusform>
            <numerusform>Beschädigte Datei im Archiv: %Ln Bytes statt %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No file in the archive</source>
        <translation>Keine Datei im Archiv</translation>
    </message>
</context>
<context>
    <name>DumpSource::Walker</name>
    <message>
        <source>Symbolic link loop: it can&apos;t be followed</source>
        <translation>Schleife symbolischer Links: nicht verfolgbar</translation>
    </message>
    <message>
        <source>Broken symbolic link</source>
        <translation>Defekter symbolischer Link</translation>
    </message>
    <message>
        <source>Can&apos;t be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Not a regular file: skipped</source>
        <translation>Keine reguläre Datei: übersprungen</translation>
    </message>
    <message>
        <source>Symbolic link loop: it leads back to a folder being read</source>
        <translation>Schleife symbolischer Links: führt zurück in einen Ordner, der gerade gelesen wird</translation>
    </message>
    <message>
        <source>A folder already read through another link: skipped</source>
        <translation>Ein schon über einen anderen Link gelesener Ordner: übersprungen</translation>
    </message>
    <message>
        <source>Can&apos;t open the folder: %1</source>
        <translation>Der Ordner kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>DumpTable</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Im Archiv</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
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
        <translation>Signatur</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>Erkannt als</translation>
    </message>
    <message>
        <source>What looks wrong</source>
        <translation>Auffälligkeiten</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Nicht gelesen</translation>
    </message>
</context>
<context>
    <name>ExportUi</name>
    <message>
        <source>The list shows no PCB to export.</source>
        <translation>Die Liste zeigt keine Platine zum Exportieren.</translation>
    </message>
    <message>
        <source>Export boards</source>
        <translation>Platinen exportieren</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;JSON file (*.json)</source>
        <translation>CSV-Datei (*.csv);;JSON-Datei (*.json)</translation>
    </message>
    <message>
        <source>Exporting the PCBs and their pictures…</source>
        <translation>Die Platinen und ihre Bilder werden exportiert…</translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) and %1 were exported to &apos;%2&apos;.</source>
        <translation>
            <numerusform>%Ln Platine und %1 wurden nach „%2“ exportiert.</numerusform>
            <numerusform>%Ln Platinen und %1 wurden nach „%2“ exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%Ln Bild</numerusform>
            <numerusform>%Ln Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting the PCBs…</source>
        <translation>Die Platinen werden exportiert…</translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) were exported to &apos;%1&apos;.</source>
        <translation>
            <numerusform>%Ln Platine wurde nach „%1“ exportiert.</numerusform>
            <numerusform>%Ln Platinen wurden nach „%1“ exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The PCBs couldn&apos;t be exported to &apos;%1&apos;:</source>
        <translation>Die Platinen konnten nicht nach „%1“ exportiert werden:</translation>
    </message>
    <message>
        <source>Choose a PCB in the list first.</source>
        <translation>Wählen Sie zuerst eine Platine in der Liste.</translation>
    </message>
    <message>
        <source>Save the printable report</source>
        <translation>Druckbaren Bericht speichern</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was generated.</source>
        <translation>„%1“ wurde erstellt.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; couldn&apos;t be generated !</source>
        <translation>Die Datei „%1“ konnte nicht erstellt werden!</translation>
    </message>
</context>
<context>
    <name>FindDlg</name>
    <message>
        <source>Find boards</source>
        <translation>Platinen suchen</translation>
    </message>
    <message>
        <source>Game, maker, tag, ROM, fault, log or picture words</source>
        <translation>Wörter aus Spiel, Hersteller, Kennung, ROM, Fehler, Protokoll oder Bild</translation>
    </message>
    <message>
        <source>The search index is being made anew (%1 %): the boards are listed when it is done.</source>
        <translation>Der Suchindex wird neu aufgebaut (%1 %): Die Platinen werden aufgelistet, sobald er fertig ist.</translation>
    </message>
    <message>
        <source>The search index %1 can&apos;t be made: %2. The collection itself is not affected.</source>
        <translation>Der Suchindex %1 kann nicht aufgebaut werden: %2. Die Sammlung selbst ist nicht betroffen.</translation>
    </message>
    <message>
        <source>Type one or more words: the boards holding all of them are listed.</source>
        <translation>Geben Sie ein oder mehrere Wörter ein: Die Platinen, die alle enthalten, werden aufgelistet.</translation>
    </message>
    <message>
        <source>No board found</source>
        <translation>Keine Platine gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n board(s) found</source>
        <translation>
            <numerusform>%Ln Platine gefunden</numerusform>
            <numerusform>%Ln Platinen gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindIndex</name>
    <message>
        <source>it holds what the search index does not make</source>
        <translation>sie enthält, was der Suchindex nicht selbst anlegt</translation>
    </message>
    <message>
        <source>SQLite&apos;s full-text search is missing.</source>
        <translation>Die Volltextsuche von SQLite fehlt.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>ROM-Name</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Faults now</source>
        <translation>Aktuelle Fehler</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Eingangsfehler</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>FindModel</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Found in</source>
        <translation>Gefunden in</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>GameDlg</name>
    <message>
        <source>Games list</source>
        <translation>Spieleliste</translation>
    </message>
    <message>
        <source>Search: words of the manufacturer or the game</source>
        <translation>Suche: Wörter aus Hersteller oder Spiel</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Game name</source>
        <translation>Spielname</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>Der Eintrag kann nicht hinzugefügt werden, da er schon in der Datenbank existiert.</translation>
    </message>
</context>
<context>
    <name>ImportBoardsDlg</name>
    <message>
        <source>Import boards</source>
        <translation>Platinen importieren</translation>
    </message>
    <message>
        <source>A CSV file of a spreadsheet, or VESK&apos;s own CSV or JSON export</source>
        <translation>Eine CSV-Datei einer Tabellenkalkulation oder ein CSV- oder JSON-Export von VESK</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>Tag/Monat/Jahr</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>Monat/Tag/Jahr</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was geschieht</translation>
    </message>
    <message>
        <source>Kind: -</source>
        <translation>Art: -</translation>
    </message>
    <message>
        <source>Rows: -</source>
        <translation>Zeilen: -</translation>
    </message>
    <message>
        <source>Boards (*.csv *.tsv *.txt *.json);;All files (*)</source>
        <translation>Platinen (*.csv *.tsv *.txt *.json);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the file: %Ln row(s)</source>
        <translation>
            <numerusform>Die Datei wird gelesen: %Ln Zeile</numerusform>
            <numerusform>Die Datei wird gelesen: %Ln Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Art: %1</translation>
    </message>
    <message>
        <source>VESK&apos;s JSON export</source>
        <translation>JSON-Export von VESK</translation>
    </message>
    <message>
        <source>VESK&apos;s CSV export</source>
        <translation>CSV-Export von VESK</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Zeilen: %1</translation>
    </message>
    <message>
        <source>Boards: %1, pictures: %2</source>
        <translation>Platinen: %1, Bilder: %2</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>(keine Spalte)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Checking the rows: %1</source>
        <translation>Die Zeilen werden geprüft: %1</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>New boards: %1, updates: %2, unchanged: %3, skipped: %4.</source>
        <translation>Neue Platinen: %1, aktualisiert: %2, unverändert: %3, übersprungen: %4.</translation>
    </message>
    <message>
        <source>To be created: %1.</source>
        <translation>Anzulegen: %1.</translation>
    </message>
    <message>
        <source>Importing the same file again adds its boards again.</source>
        <translation>Ein erneuter Import legt die Platinen doppelt an.</translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln row(s)</source>
        <translation>
            <numerusform>Import: %Ln Zeile</numerusform>
            <numerusform>Import: %Ln Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>Der Import wurde abgebrochen; nichts wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>ImportGamesDlg</name>
    <message>
        <source>Import games</source>
        <translation>Spiele importieren</translation>
    </message>
    <message>
        <source>A MAME machine list (mame -listxml) or a DAT file</source>
        <translation>Eine MAME-Maschinenliste (mame -listxml) oder eine DAT-Datei</translation>
    </message>
    <message>
        <source>Kind: -</source>
        <translation>Art: -</translation>
    </message>
    <message>
        <source>Machines found: -</source>
        <translation>Gefundene Maschinen: -</translation>
    </message>
    <message>
        <source>Games to import: -</source>
        <translation>Zu importierende Spiele: -</translation>
    </message>
    <message>
        <source>Catalogue files (*.xml *.dat);;All files (*)</source>
        <translation>Katalogdateien (*.xml *.dat);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the file: %Ln machine(s) found</source>
        <translation>
            <numerusform>Die Datei wird gelesen: %Ln Maschine gefunden</numerusform>
            <numerusform>Die Datei wird gelesen: %Ln Maschinen gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Art: %1</translation>
    </message>
    <message>
        <source>Machines found: %1, of which games: %2</source>
        <translation>Gefundene Maschinen: %1, davon Spiele: %2</translation>
    </message>
    <message>
        <source>Games to import: %1</source>
        <translation>Zu importierende Spiele: %1</translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln machine(s) read</source>
        <translation>
            <numerusform>Import: %Ln Maschine gelesen</numerusform>
            <numerusform>Import: %Ln Maschinen gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>Der Import wurde abgebrochen; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Makers added: %1, already there: %2.
Games added: %3, already there: %4.</source>
        <translation>Hersteller hinzugefügt: %1, schon vorhanden: %2.
Spiele hinzugefügt: %3, schon vorhanden: %4.</translation>
    </message>
</context>
<context>
    <name>JsonExport</name>
    <message>
        <source>The folder &apos;%1&apos; couldn&apos;t be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists and is no folder.</source>
        <translation>„%1“ existiert und ist kein Ordner.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; couldn&apos;t be written.</source>
        <translation>„%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The picture %1 couldn&apos;t be read.</source>
        <translation>Das Bild %1 konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>LabelList</name>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Eintrag</translation>
    </message>
</context>
<context>
    <name>LabelPrint</name>
    <message>
        <source>Tag labels</source>
        <translation>Kennungsetiketten</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>Das PDF konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>LabelSheets</name>
    <message>
        <source>A4, 3 × 8 labels of 70 × 37 mm</source>
        <translation>A4, 3 × 8 Etiketten zu 70 × 37 mm</translation>
    </message>
    <message>
        <source>A4, 2 × 7 labels of 99.1 × 38.1 mm</source>
        <translation>A4, 2 × 7 Etiketten zu 99,1 × 38,1 mm</translation>
    </message>
    <message>
        <source>Letter, 3 × 10 labels of 66.7 × 25.4 mm</source>
        <translation>Letter, 3 × 10 Etiketten zu 66,7 × 25,4 mm</translation>
    </message>
    <message>
        <source>Custom label size</source>
        <translation>Eigene Etikettengröße</translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message>
        <source>Print labels</source>
        <translation>Etiketten drucken</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>No board to label.</source>
        <translation>Keine Platine zum Etikettieren.</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%Ln Etikett</numerusform>
            <numerusform>%Ln Etiketten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%Ln Seite</numerusform>
            <numerusform>%Ln Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag labels %1.pdf</source>
        <translation>Kennungsetiketten %1.pdf</translation>
    </message>
    <message>
        <source>Save labels</source>
        <translation>Etiketten speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Drawing the labels…</source>
        <translation>Die Etiketten werden gezeichnet…</translation>
    </message>
    <message>
        <source>The labels couldn&apos;t be written to &apos;%1&apos;:</source>
        <translation>Die Etiketten konnten nicht nach „%1“ geschrieben werden:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was written.</source>
        <translation>„%1“ wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <source>New location</source>
        <translation>Neuer Lagerort</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Lagerort bearbeiten</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
</context>
<context>
    <name>LocationsDlg</name>
    <message>
        <source>Locations list</source>
        <translation>Lagerortliste</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Delete location ?</source>
        <translation>Lagerort löschen?</translation>
    </message>
</context>
<context>
    <name>MakerDlg</name>
    <message>
        <source>Manufacturers list</source>
        <translation>Herstellerliste</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>Der Eintrag kann nicht hinzugefügt werden, da er schon in der Datenbank existiert.</translation>
    </message>
</context>
<context>
    <name>MemberChoiceDlg</name>
    <message>
        <source>Read dump</source>
        <translation>Dump lesen</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n dump(s). Which one is the chip&apos;s?</source>
        <translation>
            <numerusform>%1 enthält %Ln Dump. Welcher gehört zum Chip?</numerusform>
            <numerusform>%1 enthält %Ln Dumps. Welcher gehört zum Chip?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing could be read</source>
        <translation>Nichts konnte gelesen werden</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <source>New origin</source>
        <translation>Neue Herkunft</translation>
    </message>
    <message>
        <source>Edit origin</source>
        <translation>Herkunft bearbeiten</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
</context>
<context>
    <name>OriginsDlg</name>
    <message>
        <source>Origins list</source>
        <translation>Herkunftsliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Delete origin ?</source>
        <translation>Herkunft löschen?</translation>
    </message>
</context>
<context>
    <name>PcbDlg</name>
    <message>
        <source>Analysis &amp; Actions</source>
        <translation>Analyse &amp; Maßnahmen</translation>
    </message>
    <message>
        <source>Pcb</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>Analysis &amp;&amp; Action</source>
        <translation>Analyse &amp;&amp; Maßnahme</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>New PCB</source>
        <translation>Neue Platine</translation>
    </message>
    <message>
        <source>Edit PCB</source>
        <translation>Platine bearbeiten</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nicht gewählt</translation>
    </message>
    <message>
        <source>Null value not allowed.</source>
        <translation>Ein leerer Wert ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Invalid date.</source>
        <translation>Ungültiges Datum.</translation>
    </message>
    <message>
        <source>Rom name</source>
        <translation>ROM-Name</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>CRC32</source>
        <translation>CRC32</translation>
    </message>
    <message>
        <source>Sig</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Read dump</source>
        <translation>Dump lesen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add analysis</source>
        <translation>Analyse hinzufügen</translation>
    </message>
    <message>
        <source>Link an action</source>
        <translation>Maßnahme anhängen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Delete entry ?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>The record couldn&apos;t be stored:</source>
        <translation>Der Eintrag konnte nicht gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>PcbFaultDlg</name>
    <message>
        <source>PCB Fault</source>
        <translation>Platinenfehler</translation>
    </message>
</context>
<context>
    <name>PcbStateDlg</name>
    <message>
        <source>PCB State</source>
        <translation>Platinenstatus</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>Der Eintrag kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected %1 ?</source>
        <translation>Den gewählten %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>Der Eintrag kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete state</source>
        <translation>Status löschen</translation>
    </message>
</context>
<context>
    <name>PcbTypeDlg</name>
    <message>
        <source>PCB Type</source>
        <translation>Platinentyp</translation>
    </message>
</context>
<context>
    <name>PcbsDlg</name>
    <message>
        <source>Pcbs list</source>
        <translation>Platinenliste</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Printable report…</source>
        <translation>Druckbarer Bericht…</translation>
    </message>
    <message>
        <source>Export shown boards…</source>
        <translation>Angezeigte Platinen exportieren…</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <translation>Etiketten drucken…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source>The PCB couldn&apos;t be stored:</source>
        <translation>Die Platine konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Do you want to create an initial analysis ?</source>
        <translation>Möchten Sie eine erste Analyse anlegen?</translation>
    </message>
    <message>
        <source>Delete PCB ?</source>
        <translation>Platine löschen?</translation>
    </message>
    <message>
        <source>The PCB couldn&apos;t be deleted:</source>
        <translation>Die Platine konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was generated.</source>
        <translation>„%1“ wurde erstellt.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; couldn&apos;t be generated !</source>
        <translation>Die Datei „%1“ konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>The PCB of this label (ID %1) no longer exists.</source>
        <translation>Die Platine dieses Etiketts (ID %1) existiert nicht mehr.</translation>
    </message>
</context>
<context>
    <name>PcbsModel</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>(This picture cannot be read.)</source>
        <translation>(Dieses Bild kann nicht gelesen werden.)</translation>
    </message>
    <message>
        <source>PCB %1</source>
        <translation>Platine %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>Current faults</source>
        <translation>Aktuelle Fehler</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Eingangsfehler</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>ROM-Name</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sektion</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Analyses and actions</source>
        <translation>Analysen und Maßnahmen</translation>
    </message>
    <message>
        <source>No analysis or action recorded.</source>
        <translation>Keine Analyse oder Maßnahme erfasst.</translation>
    </message>
    <message>
        <source>Analysis: </source>
        <translation>Analyse: </translation>
    </message>
    <message>
        <source>Action (finished): </source>
        <translation>Maßnahme (erledigt): </translation>
    </message>
    <message>
        <source>Action: </source>
        <translation>Maßnahme: </translation>
    </message>
    <message>
        <source>The PCB doesn&apos;t exist.</source>
        <translation>Die Platine existiert nicht.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The file &quot;%1&quot; is not a BMP, PNG or JPEG picture.</source>
        <translation>Die Datei „%1“ ist kein BMP-, PNG- oder JPEG-Bild.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, too many to be read even at a reduced size.</source>
        <translation>Das Bild „%1“ ist zu groß: Es gibt %2 x %3 Pixel an, zu viele, um es selbst verkleinert zu lesen.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, and PNG and BMP pictures of at most %4 million pixels can be added.</source>
        <translation>Das Bild „%1“ ist zu groß: Es gibt %2 x %3 Pixel an, und PNG- und BMP-Bilder können nur mit höchstens %4 Millionen Pixeln hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, which need more memory to be read than a picture may take (%4 MiB).</source>
        <translation>Das Bild „%1“ ist zu groß: Es gibt %2 x %3 Pixel an, die zum Lesen mehr Speicher brauchen, als ein Bild belegen darf (%4 MiB).</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>Die Bilddatei „%1“ ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; holds more than %2 MB of text or other data besides its pixels, which no picture needs; it can&apos;t be added.</source>
        <translation>Das Bild „%1“ enthält neben seinen Pixeln mehr als %2 MB Text oder andere Daten, was kein Bild braucht; es kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>No picture file is named: choose a BMP, PNG or JPEG file first.</source>
        <translation>Keine Bilddatei angegeben: Wählen Sie zuerst eine BMP-, PNG- oder JPEG-Datei.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; does not exist.</source>
        <translation>Die Bilddatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture file.</source>
        <translation>„%1“ ist ein Ordner, keine Bilddatei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (%2 MB) to be a picture that can be added.</source>
        <translation>Die Datei „%1“ ist zu groß (%2 MB) für ein Bild, das hinzugefügt werden kann.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Bilddatei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is empty.</source>
        <translation>Die Bilddatei „%1“ ist leer.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a picture that can be added.</source>
        <translation>Die Datei „%1“ ist zu groß für ein Bild, das hinzugefügt werden kann.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be converted to JPEG.</source>
        <translation>Das Bild „%1“ konnte nicht in JPEG umgewandelt werden.</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <source>Pasted %1</source>
        <translation>Eingefügt %1</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <source>The pasted picture could not be encoded.</source>
        <translation>Das eingefügte Bild konnte nicht kodiert werden.</translation>
    </message>
</context>
<context>
    <name>PicturesPage</name>
    <message>
        <source>Choose the image file to open</source>
        <translation>Zu öffnende Bilddatei wählen</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>No picture was added.</source>
        <translation>Es wurde kein Bild hinzugefügt.</translation>
    </message>
    <message>
        <source>The picture could not be stored:</source>
        <translation>Das Bild konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>The picture could not be removed:</source>
        <translation>Das Bild konnte nicht entfernt werden:</translation>
    </message>
    <message>
        <source>This board has not been saved yet, so a picture cannot be attached to it.
Press &quot;OK&quot; to save the board, then open it again to add pictures.</source>
        <translation>Diese Platine ist noch nicht gespeichert, daher kann kein Bild an sie angehängt werden.
Drücken Sie „OK“, um die Platine zu speichern, und öffnen Sie sie dann erneut, um Bilder hinzuzufügen.</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>Adding pictures…</source>
        <translation>Die Bilder werden hinzugefügt…</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be stored: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be added:</source>
        <translation>
            <numerusform>%Ln Bild konnte nicht hinzugefügt werden:</numerusform>
            <numerusform>%Ln Bilder konnten nicht hinzugefügt werden:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinoutDlg</name>
    <message>
        <source>New pinout</source>
        <translation>Neues Pinout</translation>
    </message>
    <message>
        <source>Edit pinout</source>
        <translation>Pinout bearbeiten</translation>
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
        <translation>Pinout-Liste</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Pin size</source>
        <translation>Pinanzahl</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Delete pinout ?</source>
        <translation>Pinout löschen?</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>No image loaded!</source>
        <translation>Kein Bild geladen!</translation>
    </message>
</context>
<context>
    <name>PreviewCtrl</name>
    <message>
        <source>Preview not available!</source>
        <translation>Vorschau nicht verfügbar!</translation>
    </message>
</context>
<context>
    <name>ProgressRun</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReadDump</name>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
</context>
<context>
    <name>Rebuild</name>
    <message>
        <source>it holds a value longer than any collection&apos;s</source>
        <translation>sie enthält einen Wert, der länger ist als in jeder Sammlung</translation>
    </message>
    <message>
        <source>its stored version %1 is not one VESK writes</source>
        <translation>ihre gespeicherte Version %1 schreibt VESK nicht</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>its table %1 has no column %2</source>
        <translation>ihre Tabelle %1 hat keine Spalte %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>a row of its table %1 is not one VESK writes (%2)</source>
        <translation>eine Zeile ihrer Tabelle %1 ist keine, die VESK schreibt (%2)</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Entry can&apos;t be deleted, at least one record is using it.</source>
        <translation>Der Eintrag kann nicht gelöscht werden, mindestens ein Datensatz verwendet ihn.</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>Der Eintrag kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>Der Eintrag kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>Can&apos;t update record.</source>
        <translation>Der Eintrag kann nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>RestoreDlg</name>
    <message>
        <source>Restore from backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Platinen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>VESK databases (*.db *.bck*);;All files (*)</source>
        <translation>VESK-Datenbanken (*.db *.bck*);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>RomCatalogue</name>
    <message>
        <source>Not a file</source>
        <translation>Keine Datei</translation>
    </message>
</context>
<context>
    <name>RomDumpsDlg</name>
    <message>
        <source>ROM dumps</source>
        <translation>ROM-Dumps</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>No catalogue imported yet</source>
        <translation>Noch kein Katalog importiert</translation>
    </message>
    <message>
        <source>The catalogue can&apos;t be read: %1</source>
        <translation>Der Katalog kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Catalogue: %1 of %2</source>
        <translation>Katalog: %1 aus %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ROM(s)</source>
        <translation>
            <numerusform>%Ln ROM</numerusform>
            <numerusform>%Ln ROMs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln set(s)</source>
        <translation>
            <numerusform>%Ln Set</numerusform>
            <numerusform>%Ln Sets</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Dateien werden gesucht…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) read</source>
        <translation>
            <numerusform>%1 von %Ln Datei gelesen</numerusform>
            <numerusform>%1 von %Ln Dateien gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %1 of %n file(s) read</source>
        <translation>
            <numerusform>Abgebrochen: %1 von %Ln Datei gelesen</numerusform>
            <numerusform>Abgebrochen: %1 von %Ln Dateien gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled while looking for files</source>
        <translation>Beim Suchen der Dateien abgebrochen</translation>
    </message>
    <message>
        <source>Drop files, folders, zip or 7z archives here, or add them with the buttons.</source>
        <translation>Dateien, Ordner, zip- oder 7z-Archive hier ablegen oder mit den Schaltflächen hinzufügen.</translation>
    </message>
    <message numerus="yes">
        <source>%n dump(s)</source>
        <translation>
            <numerusform>%Ln Dump</numerusform>
            <numerusform>%Ln Dumps</numerusform>
        </translation>
    </message>
    <message>
        <source>Add dumps</source>
        <translation>Dumps hinzufügen</translation>
    </message>
    <message>
        <source>Dumps and archives (*);;Archives (*.zip *.7z)</source>
        <translation>Dumps und Archive (*);;Archive (*.zip *.7z)</translation>
    </message>
    <message>
        <source>Add a folder of dumps</source>
        <translation>Ordner mit Dumps hinzufügen</translation>
    </message>
    <message>
        <source>Export ROM dumps</source>
        <translation>ROM-Dumps exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1:
%2</source>
        <translation>%1 kann nicht geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>ScanCatcher</name>
    <message>
        <source>The scanned code “%1” names no board.</source>
        <translation>Der gescannte Code „%1“ gehört zu keiner Platine.</translation>
    </message>
</context>
<context>
    <name>SessionGuard</name>
    <message>
        <source>The database is full or the disk has no space left: the last change was not saved.</source>
        <translation>Die Datenbank ist voll oder der Datenträger hat keinen Platz mehr: Die letzte Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The database file is damaged: what VESK tried to read or save could not be. Close VESK and keep a copy of VESK.db before trying to repair it.</source>
        <translation>Die Datenbankdatei ist beschädigt: Was VESK lesen oder speichern wollte, ging nicht. Schließen Sie VESK und bewahren Sie eine Kopie von VESK.db auf, bevor Sie eine Reparatur versuchen.</translation>
    </message>
    <message>
        <source>The database can&apos;t be written: the last change was not saved.</source>
        <translation>Die Datenbank kann nicht geschrieben werden: Die letzte Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The database is busy (another VESK is using it): the last change was not saved. Try again.</source>
        <translation>Die Datenbank ist belegt (ein anderes VESK verwendet sie): Die letzte Änderung wurde nicht gespeichert. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The database file couldn&apos;t be read or written: the last change may not have been saved.</source>
        <translation>Die Datenbankdatei konnte nicht gelesen oder geschrieben werden: Die letzte Änderung wurde vielleicht nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>SevenZipCheck</name>
    <message>
        <source>Its unpacking asks for %1 MiB of memory, more than the %2 MiB an archive of dumps ever needs: refused</source>
        <translation>Sein Entpacken verlangt %1 MiB Speicher, mehr als die %2 MiB, die ein Archiv mit Dumps je braucht: abgelehnt</translation>
    </message>
    <message>
        <source>Its list of members takes more than %1 MiB: refused</source>
        <translation>Seine Dateiliste belegt mehr als %1 MiB: abgelehnt</translation>
    </message>
    <message>
        <source>Damaged archive: its header can&apos;t be read</source>
        <translation>Beschädigtes Archiv: sein Kopf ist nicht lesbar</translation>
    </message>
    <message>
        <source>Its list of members is packed in a way VESK does not check: refused</source>
        <translation>Seine Dateiliste ist auf eine Art gepackt, die VESK nicht prüft: abgelehnt</translation>
    </message>
</context>
<context>
    <name>SqlArray</name>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>Der Eintrag kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>Can&apos;t update record.</source>
        <translation>Der Eintrag kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected %1 ?</source>
        <translation>Den gewählten %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>Der Eintrag kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Eintrag</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>No state</source>
        <translation>Kein Status</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Kein Typ</translation>
    </message>
    <message>
        <source>No maker</source>
        <translation>Kein Hersteller</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>StatsDlg</name>
    <message>
        <source>On arrival</source>
        <translation>Bei Eingang</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>There is nothing to show yet: the statistics appear once PCBs are entered.</source>
        <translation>Noch gibt es nichts zu zeigen: Die Statistik erscheint, sobald Platinen erfasst sind.</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>PCBs per state</source>
        <translation>Platinen pro Status</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>PCBs per fault category, on arrival and now</source>
        <translation>Platinen pro Fehlerkategorie, bei Eingang und jetzt</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>PCBs per type</source>
        <translation>Platinen pro Typ</translation>
    </message>
    <message>
        <source>Makers</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>PCBs per maker</source>
        <translation>Platinen pro Hersteller</translation>
    </message>
    <message>
        <source>Log per month</source>
        <translation>Protokoll pro Monat</translation>
    </message>
    <message>
        <source>No analysis or action with a date recorded yet</source>
        <translation>Noch keine Analyse oder Maßnahme mit Datum erfasst</translation>
    </message>
    <message>
        <source>Analyses and actions per month</source>
        <translation>Analysen und Maßnahmen pro Monat</translation>
    </message>
    <message>
        <source>Statistics - %1.png</source>
        <translation>Statistik - %1.png</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>The chart couldn&apos;t be saved to &apos;%1&apos;:</source>
        <translation>Das Diagramm konnte nicht in „%1“ gespeichert werden:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved.</source>
        <translation>„%1“ wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>TextRecordForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>TypeToNarrow</name>
    <message>
        <source>Type words of the name</source>
        <translation>Wörter des Namens eingeben</translation>
    </message>
</context>
<context>
    <name>VESK</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Manufacturers</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lagerorte</translation>
    </message>
    <message>
        <source>Origins</source>
        <translation>Herkünfte</translation>
    </message>
    <message>
        <source>Pinouts</source>
        <translation>Pinouts</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>Platinen</translation>
    </message>
    <message>
        <source>PCB list</source>
        <translation>Platinenliste</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Default values</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>PCB Faults</source>
        <translation>Platinenfehler</translation>
    </message>
    <message>
        <source>PCB States</source>
        <translation>Platinenstatus</translation>
    </message>
    <message>
        <source>PCB Types</source>
        <translation>Platinentypen</translation>
    </message>
    <message>
        <source>Reset initial faults</source>
        <translation>Eingangsfehler zurücksetzen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Import games…</source>
        <translation>Spiele importieren…</translation>
    </message>
    <message>
        <source>Import boards…</source>
        <translation>Platinen importieren…</translation>
    </message>
    <message>
        <source>ROM dumps…</source>
        <translation>ROM-Dumps…</translation>
    </message>
    <message>
        <source>Find boards…</source>
        <translation>Platinen suchen…</translation>
    </message>
    <message>
        <source>Export boards…</source>
        <translation>Platinen exportieren…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <translation>Etiketten drucken…</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Exit VESK ?</source>
        <translation>VESK beenden?</translation>
    </message>
    <message>
        <source>Do you want to replace initial fault data for each pcb by its current fault value ?</source>
        <translation>Möchten Sie bei jeder Platine die Eingangsfehler durch ihre aktuellen Fehler ersetzen?</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Erledigt.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>&apos;%1&apos; couldn&apos;t be written in full; the disk may be full.</source>
        <translation>„%1“ konnte nicht vollständig geschrieben werden; der Datenträger ist vielleicht voll.</translation>
    </message>
</context>
<context>
    <name>WithActionLayout</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>WithFindLayout</name>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WithGamesLayout</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WithImportBoardsLayout</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Inhalt der Datei</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trenner</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Create missing makers</source>
        <translation>Fehlende Hersteller anlegen</translation>
    </message>
    <message>
        <source>Create missing games</source>
        <translation>Fehlende Spiele anlegen</translation>
    </message>
    <message>
        <source>Create missing locations</source>
        <translation>Fehlende Lagerorte anlegen</translation>
    </message>
    <message>
        <source>Create missing origins</source>
        <translation>Fehlende Herkünfte anlegen</translation>
    </message>
    <message>
        <source>Create missing pinouts</source>
        <translation>Fehlende Pinouts anlegen</translation>
    </message>
    <message>
        <source>Create missing types</source>
        <translation>Fehlende Typen anlegen</translation>
    </message>
    <message>
        <source>Create missing states</source>
        <translation>Fehlende Status anlegen</translation>
    </message>
    <message>
        <source>Create missing fault categories</source>
        <translation>Fehlende Fehlerkategorien anlegen</translation>
    </message>
    <message>
        <source>Update boards that have the same ID</source>
        <translation>Platinen mit gleicher ID aktualisieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>WithImportGamesLayout</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Inhalt der Datei</translation>
    </message>
    <message>
        <source>Coin-operated machines only</source>
        <translation>Nur Münzautomaten</translation>
    </message>
    <message>
        <source>Leave out clones</source>
        <translation>Klone weglassen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>WithLabelsLayout</name>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Label size (mm)</source>
        <translation>Etikettengröße (mm)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>First free label</source>
        <translation>Erstes freies Etikett</translation>
    </message>
    <message>
        <source>Each label shows</source>
        <translation>Jedes Etikett zeigt</translation>
    </message>
    <message>
        <source>Maker - Game</source>
        <translation>Hersteller - Spiel</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>WithLocationLayout</name>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>WithMakersLayout</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WithMemberChoiceLayout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>WithOriginLayout</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>WithPcbFaultsLayout</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WithPcbLayout</name>
    <message>
        <source>Tested last</source>
        <translation>Getestet</translation>
    </message>
    <message>
        <source> Origin</source>
        <translation> Herkunft</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Fault(s)</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>WithPcbStatesLayout</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WithPcbTypesLayout</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WithPcbsLayout</name>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Fault(s)</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WithPinoutLayout</name>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
</context>
<context>
    <name>WithRestoreLayout</name>
    <message>
        <source>Automatic copies, newest first:</source>
        <translation>Automatische Kopien, neueste zuerst:</translation>
    </message>
    <message>
        <source>Other file…</source>
        <translation>Datei…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>WithRomDumpsLayout</name>
    <message>
        <source>Add files…</source>
        <translation>Dateien…</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ordner…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WithStatsLayout</name>
    <message>
        <source>Save as PNG…</source>
        <translation>PNG speichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WithTabMiscLayout</name>
    <message>
        <source>Original Fault(s)</source>
        <translation>Eingangsfehler</translation>
    </message>
    <message>
        <source>Fluke Data</source>
        <translation>Fluke-Daten</translation>
    </message>
    <message>
        <source>Read dump…</source>
        <translation>Dump lesen…</translation>
    </message>
</context>
<context>
    <name>WithTabPicturesLayout</name>
    <message>
        <source>Add picture</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>WorkerConnection</name>
    <message>
        <source>SQLite&apos;s defensive mode is missing.</source>
        <translation>Der Defensivmodus von SQLite fehlt.</translation>
    </message>
</context>
</TS>
