<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Created by Orvant</source>
        <translation>Creato da Orvant</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Sito web</translation>
    </message>
</context>
<context>
    <name>ActionDlg</name>
    <message>
        <source>Action</source>
        <translation>Intervento</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>not a file</source>
        <translation>non è un file</translation>
    </message>
</context>
<context>
    <name>BackupActions</name>
    <message numerus="yes">
        <source>%Ln board(s)</source>
        <translation>
            <numerusform>%Ln scheda</numerusform>
            <numerusform>%Ln schede</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy could not be written to %1: the disk is full. No file was left there.</source>
        <translation>Impossibile scrivere la copia in %1: il disco è pieno. Non vi è rimasto alcun file.</translation>
    </message>
    <message>
        <source>The collection could not be read (%1): no copy was written.</source>
        <translation>Impossibile leggere la collezione (%1): nessuna copia è stata scritta.</translation>
    </message>
    <message>
        <source>The copy written to %1 did not pass its check (%2); it was removed.</source>
        <translation>La copia scritta in %1 non ha superato la verifica (%2); è stata rimossa.</translation>
    </message>
    <message>
        <source>The copy could not be written to %1 (%2). No file was left there.</source>
        <translation>Impossibile scrivere la copia in %1 (%2). Non vi è rimasto alcun file.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection: it is not a database (%2). Nothing was changed.</source>
        <translation>%1 non è una collezione VESK: non è un database (%2). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection. Nothing was changed.</source>
        <translation>%1 non è una collezione VESK. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection: %2. Nothing was changed.</source>
        <translation>%1 non è una collezione VESK: %2. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2). Nothing was changed.</source>
        <translation>%1 è danneggiato (%2). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>%1 could not be copied into VESK&apos;s data folder (%2). Nothing was changed.</source>
        <translation>Impossibile copiare %1 nella cartella dei dati di VESK (%2). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message numerus="yes">
        <source>%n other(s)</source>
        <translation>
            <numerusform>%Ln altro</numerusform>
            <numerusform>%Ln altri</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy also holds what VESK does not make; it is left out: %1.</source>
        <translation>La copia contiene anche elementi che VESK non crea; vengono tralasciati: %1.</translation>
    </message>
    <message>
        <source>Back up now…</source>
        <translation>Esegui backup…</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Ripristina da backup…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Esegui backup</translation>
    </message>
    <message>
        <source>VESK databases (*.db);;All files (*)</source>
        <translation>Database VESK (*.db);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>A copy can&apos;t be written into VESK&apos;s data folder (%1): choose another folder.</source>
        <translation>Non si può scrivere una copia nella cartella dei dati di VESK (%1): scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Copying the collection...</source>
        <translation>Copia della collezione in corso...</translation>
    </message>
    <message>
        <source>The collection was copied to %1 (%2); the copy was checked.</source>
        <translation>La collezione è stata copiata in %1 (%2); la copia è stata verificata.</translation>
    </message>
    <message>
        <source>This is the collection in use: choose a copy of it.</source>
        <translation>Questa è la collezione in uso: scegline una copia.</translation>
    </message>
    <message>
        <source>Checking the copy...</source>
        <translation>Verifica della copia in corso...</translation>
    </message>
    <message>
        <source>Replace the current collection (%1) by the copy %2 (%3, %4)?

The current collection is first kept as an automatic copy in %5. Open windows are closed and VESK goes on with the restored collection.</source>
        <translation>Sostituire la collezione attuale (%1) con la copia %2 (%3, %4)?

Prima la collezione attuale viene conservata come copia automatica in %5. Le finestre aperte vengono chiuse e VESK prosegue con la collezione ripristinata.</translation>
    </message>
    <message>
        <source>Keeping the current collection...</source>
        <translation>Conservazione della collezione attuale in corso...</translation>
    </message>
    <message>
        <source>The current collection could not be kept as a copy (%1). Nothing was changed.</source>
        <translation>Impossibile conservare la collezione attuale come copia (%1). Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The collection could not be opened again. The previous one is kept in %1.</source>
        <translation>Impossibile riaprire la collezione. Quella precedente è conservata in %1.</translation>
    </message>
    <message>
        <source>The collection was restored from %1: %2. The previous one is kept in %3.</source>
        <translation>La collezione è stata ripristinata da %1: %2. Quella precedente è conservata in %3.</translation>
    </message>
    <message>
        <source>Another VESK has the collection open: close it and try again. Nothing was changed.</source>
        <translation>Un altro VESK ha la collezione aperta: chiudilo e riprova. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The collection&apos;s log file is not empty, so it can&apos;t be replaced safely. Nothing was changed.</source>
        <translation>Il file di log della collezione non è vuoto, quindi non può essere sostituita in sicurezza. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The collection could not be replaced (%1). Nothing was changed.</source>
        <translation>Impossibile sostituire la collezione (%1). Non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>BoardData</name>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;esportazione è stata annullata.</translation>
    </message>
</context>
<context>
    <name>BoardImport</name>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto e virg.</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: it is no text file (line %2).</source>
        <translation>Impossibile importare il file %1: non è un file di testo (riga %2).</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be read.</source>
        <translation>Impossibile leggere l&apos;immagine %1.</translation>
    </message>
    <message>
        <source>The picture %1 is too large.</source>
        <translation>L&apos;immagine %1 è troppo grande.</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be written: %2</source>
        <translation>Impossibile scrivere il database %1: %2</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be read: %2</source>
        <translation>Impossibile leggere il database %1: %2</translation>
    </message>
    <message>
        <source>Boards added: %1, updated: %2, unchanged: %3, skipped: %4.</source>
        <translation>Schede aggiunte: %1, aggiornate: %2, invariate: %3, saltate: %4.</translation>
    </message>
    <message>
        <source>Nothing was created in the lists.</source>
        <translation>Nessuna voce è stata creata negli elenchi.</translation>
    </message>
    <message>
        <source>Created: %1.</source>
        <translation>Creati: %1.</translation>
    </message>
    <message>
        <source>Log entries added: %1, pictures added: %2.</source>
        <translation>Voci di registro aggiunte: %1, immagini aggiunte: %2.</translation>
    </message>
    <message>
        <source>ID (for updates)</source>
        <translation>ID (aggiornam.)</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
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
        <translation>Guasti attuali</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Guasti all&apos;arrivo</translation>
    </message>
    <message>
        <source>Last test date</source>
        <translation>Data ultimo test</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nome ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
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
        <translation>Nota registro</translation>
    </message>
    <message numerus="yes">
        <source>%Ln maker(s)</source>
        <translation>
            <numerusform>%Ln produttore</numerusform>
            <numerusform>%Ln produttori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln gioco</numerusform>
            <numerusform>%Ln giochi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln type(s)</source>
        <translation>
            <numerusform>%Ln tipo</numerusform>
            <numerusform>%Ln tipi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln state(s)</source>
        <translation>
            <numerusform>%Ln stato</numerusform>
            <numerusform>%Ln stati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln location(s)</source>
        <translation>
            <numerusform>%Ln posizione</numerusform>
            <numerusform>%Ln posizioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln origin(s)</source>
        <translation>
            <numerusform>%Ln origine</numerusform>
            <numerusform>%Ln origini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pinout(s)</source>
        <translation>
            <numerusform>%Ln pinout</numerusform>
            <numerusform>%Ln pinout</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fault category(-ies)</source>
        <translation>
            <numerusform>%Ln categoria di guasto</numerusform>
            <numerusform>%Ln categorie di guasto</numerusform>
        </translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>Update of board %1</source>
        <translation>Aggiornamento della scheda %1</translation>
    </message>
    <message>
        <source>Board %1: nothing changes</source>
        <translation>Scheda %1: nessuna modifica</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Saltata: %1</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; does not exist</source>
        <translation>il tipo &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>the state &quot;%1&quot; does not exist</source>
        <translation>lo stato &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>the location &quot;%1&quot; does not exist</source>
        <translation>la posizione &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>the origin &quot;%1&quot; does not exist</source>
        <translation>l&apos;origine &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>the pinout &quot;%1&quot; does not exist</source>
        <translation>il pinout &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Voci di registro</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>Il file %1 non contiene righe.</translation>
    </message>
    <message>
        <source>The file %1 holds no boards: only a heading row.</source>
        <translation>Il file %1 non contiene schede: solo una riga di intestazione.</translation>
    </message>
</context>
<context>
    <name>BoardImport::CsvReader</name>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: %2 (line %3).</source>
        <translation>Impossibile importare il file %1: %2 (riga %3).</translation>
    </message>
    <message>
        <source>its text is not %1</source>
        <translation>il suo testo non è %1</translation>
    </message>
    <message>
        <source>a row of more than %1 columns</source>
        <translation>una riga di più di %1 colonne</translation>
    </message>
    <message>
        <source>a quote is never closed</source>
        <translation>una virgoletta non viene mai chiusa</translation>
    </message>
    <message>
        <source>a control character, so it is no text file</source>
        <translation>un carattere di controllo, quindi non è un file di testo</translation>
    </message>
    <message>
        <source>a row of more than %1 characters</source>
        <translation>una riga di più di %1 caratteri</translation>
    </message>
    <message>
        <source>a field of more than %1 characters</source>
        <translation>un campo di più di %1 caratteri</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>più di %1 righe</translation>
    </message>
</context>
<context>
    <name>BoardImport::CsvRows</name>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>Il file %1 non contiene righe.</translation>
    </message>
    <message>
        <source>The file %1 holds no boards: only a heading row.</source>
        <translation>Il file %1 non contiene schede: solo una riga di intestazione.</translation>
    </message>
</context>
<context>
    <name>BoardImport::JsonRows</name>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>è più grande di %1 MiB</translation>
    </message>
    <message>
        <source>it is not JSON: %1 (line %2)</source>
        <translation>non è JSON: %1 (riga %2)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (no list of boards)</source>
        <translation>non è un&apos;esportazione di VESK (nessun elenco di schede)</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>scheda %1</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1 is no board)</source>
        <translation>non è un&apos;esportazione di VESK (%1 non è una scheda)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: &quot;%2&quot; is no text)</source>
        <translation>non è un&apos;esportazione di VESK (%1: &quot;%2&quot; non è un testo)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: &quot;%2&quot; is no list)</source>
        <translation>non è un&apos;esportazione di VESK (%1: &quot;%2&quot; non è un elenco)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: the log is no list)</source>
        <translation>non è un&apos;esportazione di VESK (%1: il registro non è un elenco)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: a log entry is damaged)</source>
        <translation>non è un&apos;esportazione di VESK (%1: una voce del registro è danneggiata)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: too many log entries)</source>
        <translation>non è un&apos;esportazione di VESK (%1: troppe voci di registro)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: the pictures are no list)</source>
        <translation>non è un&apos;esportazione di VESK (%1: le immagini non sono un elenco)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: a picture is not in &quot;%2&quot;)</source>
        <translation>non è un&apos;esportazione di VESK (%1: un&apos;immagine non è in &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>The pictures folder %1 of the file %2 is missing.</source>
        <translation>Manca la cartella delle immagini %1 del file %2.</translation>
    </message>
    <message>
        <source>The picture %1 of the file %2 is missing.</source>
        <translation>Manca l&apos;immagine %1 del file %2.</translation>
    </message>
    <message>
        <source>The file %1 of %2 is not a picture.</source>
        <translation>Il file %1 di %2 non è un&apos;immagine.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: %2.</source>
        <translation>Impossibile importare il file %1: %2.</translation>
    </message>
</context>
<context>
    <name>BoardImport::Planner</name>
    <message>
        <source>the same as line %1</source>
        <translation>uguale alla riga %1</translation>
    </message>
    <message>
        <source>no board %1 to update: added as new</source>
        <translation>nessuna scheda %1 da aggiornare: aggiunta come nuova</translation>
    </message>
    <message>
        <source>board %1 is updated by line %2 already</source>
        <translation>la scheda %1 è già aggiornata dalla riga %2</translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1: più di %2 caratteri</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>nessun gioco</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; can&apos;t be read</source>
        <translation>la data &quot;%1&quot; non è leggibile</translation>
    </message>
    <message>
        <source>the maker &quot;%1&quot; does not exist</source>
        <translation>il produttore &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>the game &quot;%1&quot; does not exist</source>
        <translation>il gioco &quot;%1&quot; non esiste</translation>
    </message>
    <message>
        <source>A name could not be stored.</source>
        <translation>Impossibile salvare un nome.</translation>
    </message>
    <message>
        <source>the fault category &quot;%1&quot; does not exist: left out</source>
        <translation>la categoria di guasto &quot;%1&quot; non esiste: tralasciata</translation>
    </message>
</context>
<context>
    <name>Bootstrap</name>
    <message>
        <source>Can&apos;t write to database file &apos;%1&apos;: the file or its folder is read-only. Nothing was changed.
</source>
        <translation>Impossibile scrivere nel file di database &apos;%1&apos;: il file o la sua cartella è di sola lettura. Non è stato modificato nulla.
</translation>
    </message>
    <message>
        <source>Can&apos;t write to database file &apos;%1&apos;.</source>
        <translation>Impossibile scrivere nel file di database &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only. Nothing was changed.</source>
        <translation>Il file o la sua cartella è di sola lettura. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Its folder &apos;%1&apos; can&apos;t be made.</source>
        <translation>Impossibile creare la sua cartella &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The file can&apos;t be created in its folder.</source>
        <translation>Impossibile creare il file nella sua cartella.</translation>
    </message>
    <message>
        <source>The file can&apos;t be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>Il file non è un database.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Il file è danneggiato.</translation>
    </message>
    <message>
        <source>Its stored version %1 is not one VESK writes: the file was written by another program. Nothing was changed.</source>
        <translation>La sua versione registrata %1 non è una di quelle che VESK scrive: il file è stato scritto da un altro programma. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Can&apos;t create or open database file &apos;%1&apos;.</source>
        <translation>Impossibile creare o aprire il file di database &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>MAME machine list (-listxml)</source>
        <translation>Elenco macchine MAME (-listxml)</translation>
    </message>
    <message>
        <source>DAT file</source>
        <translation>File DAT</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>In the file %1, a machine&apos;s name</source>
        <translation>Nel file %1, il nome di una macchina</translation>
    </message>
    <message>
        <source>In the file %1, the %2 of the machine &quot;%3&quot;</source>
        <translation>Nel file %1, il campo %2 della macchina &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters, which no catalogue file holds; the file is refused.</source>
        <translation>%1 supera i %2 caratteri, cosa che nessun file di catalogo contiene; il file è rifiutato.</translation>
    </message>
    <message>
        <source>The file %1 holds a single piece larger than a catalogue file ever holds; it is refused.</source>
        <translation>Il file %1 contiene un singolo elemento più grande di quanto un file di catalogo contenga mai; è rifiutato.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>Il file %1 è vuoto.</translation>
    </message>
    <message>
        <source>The file %1 is not an XML file.</source>
        <translation>Il file %1 non è un file XML.</translation>
    </message>
    <message>
        <source>The file %1 ends before its catalogue is complete; it may have been cut short.</source>
        <translation>Il file %1 finisce prima che il catalogo sia completo; potrebbe essere troncato.</translation>
    </message>
    <message>
        <source>The file %1 is not a readable XML file: %2 (line %3).</source>
        <translation>Il file %1 non è un file XML leggibile: %2 (riga %3).</translation>
    </message>
    <message>
        <source>The file %1 declares entities, which catalogue files never do; it is refused.</source>
        <translation>Il file %1 dichiara entità, cosa che i file di catalogo non fanno mai; è rifiutato.</translation>
    </message>
    <message>
        <source>The file %1 nests its elements deeper than a catalogue file does; it is refused.</source>
        <translation>Il file %1 annida i suoi elementi più in profondità di un file di catalogo; è rifiutato.</translation>
    </message>
    <message>
        <source>The file %1 is not a MAME machine list (-listxml) or a DAT file: its root element is &lt;%2&gt;.</source>
        <translation>Il file %1 non è un elenco macchine MAME (-listxml) né un file DAT: il suo elemento radice è &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>parent&apos;s name</source>
        <translation>nome del set padre</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>nome ROM</translation>
    </message>
    <message>
        <source>In the file %1, the machine &quot;%2&quot; lists more than %3 ROMs, which no catalogue file does; the file is refused.</source>
        <translation>Nel file %1, la macchina &quot;%2&quot; elenca più di %3 ROM, cosa che nessun file di catalogo fa; il file è rifiutato.</translation>
    </message>
    <message>
        <source>description</source>
        <translation>descrizione</translation>
    </message>
    <message>
        <source>year</source>
        <translation>anno</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>produttore</translation>
    </message>
    <message>
        <source>In the file %1, the machine &quot;%2&quot; has no description; the file is refused.</source>
        <translation>Nel file %1, la macchina &quot;%2&quot; non ha descrizione; il file è rifiutato.</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be written: %2</source>
        <translation>Impossibile scrivere il database %1: %2</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be read: %2</source>
        <translation>Impossibile leggere il database %1: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue::Writer</name>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be written: %2</source>
        <translation>Impossibile scrivere il catalogo ROM %1: %2</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>c&apos;è già un file con quel nome</translation>
    </message>
    <message>
        <source>no database handle</source>
        <translation>nessun handle del database</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 can&apos;t be read, so it can&apos;t be added to; move it away and import again.</source>
        <translation>Impossibile leggere il catalogo ROM %1, quindi non vi si può aggiungere nulla; spostalo altrove e importa di nuovo.</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be written to the disk.</source>
        <translation>Impossibile scrivere il catalogo ROM %1 su disco.</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be replaced.</source>
        <translation>Impossibile sostituire il catalogo ROM %1.</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>No colour</source>
        <translation>Nessun colore</translation>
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
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Current faults</source>
        <translation>Guasti attuali</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Guasti all&apos;arrivo</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Ultimo test</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nome ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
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
        <translation>Voci di registro</translation>
    </message>
    <message>
        <source>Open analyses</source>
        <translation>Analisi aperte</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>DumpChecks</name>
    <message>
        <source>No data (0 bytes)</source>
        <translation>Nessun dato (0 byte)</translation>
    </message>
    <message>
        <source>Blank (every byte FF)</source>
        <translation>Vergine (ogni byte FF)</translation>
    </message>
    <message>
        <source>Empty (every byte 00)</source>
        <translation>Vuoto (ogni byte 00)</translation>
    </message>
    <message>
        <source>Data bit %1 never changes (always %2): a stuck data line or a wrong chip?</source>
        <translation>Il bit di dati %1 non cambia mai (sempre %2): linea dati bloccata o chip sbagliato?</translation>
    </message>
    <message>
        <source>Its four quarters are identical: read with a chip size four times too large?</source>
        <translation>I suoi quattro quarti sono identici: letto con una dimensione chip quattro volte troppo grande?</translation>
    </message>
    <message>
        <source>Its two halves are identical: read with a chip size twice too large?</source>
        <translation>Le sue due metà sono identiche: letto con una dimensione chip doppia?</translation>
    </message>
    <message>
        <source>Size is not a power of two</source>
        <translation>La dimensione non è una potenza di due</translation>
    </message>
</context>
<context>
    <name>DumpIdentity</name>
    <message>
        <source>No catalogue imported yet</source>
        <translation>Nessun catalogo ancora importato</translation>
    </message>
    <message>
        <source>The catalogue can&apos;t be read</source>
        <translation>Impossibile leggere il catalogo</translation>
    </message>
    <message>
        <source>No match in the catalogue</source>
        <translation>Nessuna corrispondenza nel catalogo</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <translation>Corrisponde a %1</translation>
    </message>
    <message numerus="yes">
        <source>Matches %n sets: %1</source>
        <translation>
            <numerusform>Corrisponde a %Ln set: %1</numerusform>
            <numerusform>Corrisponde a %Ln set: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-1 differs from %1, though size and CRC-32 agree</source>
        <translation>SHA-1 diverso da %1, benché dimensione e CRC-32 coincidano</translation>
    </message>
    <message numerus="yes">
        <source>SHA-1 differs from %n sets, though size and CRC-32 agree: %1</source>
        <translation>
            <numerusform>SHA-1 diverso da %Ln set, benché dimensione e CRC-32 coincidano: %1</numerusform>
            <numerusform>SHA-1 diverso da %Ln set, benché dimensione e CRC-32 coincidano: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>, listed in the catalogue as a bad dump</source>
        <translation>, segnato nel catalogo come dump errato</translation>
    </message>
</context>
<context>
    <name>DumpSource</name>
    <message>
        <source>Larger than 1 GiB: refused</source>
        <translation>Più grande di 1 GiB: rifiutato</translation>
    </message>
    <message>
        <source>Can&apos;t read the file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>Not a regular file: skipped</source>
        <translation>Non è un file normale: saltato</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Damaged archive member: %1</source>
        <translation>Elemento dell&apos;archivio danneggiato: %1</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>Spazio insufficiente per una copia temporanea: %1</translation>
    </message>
    <message>
        <source>Damaged archive, or not an archive: %1</source>
        <translation>Archivio danneggiato, o non è un archivio: %1</translation>
    </message>
    <message>
        <source>Damaged archive: %1</source>
        <translation>Archivio danneggiato: %1</translation>
    </message>
    <message>
        <source>Damaged archive entry: %1</source>
        <translation>Voce dell&apos;archivio danneggiata: %1</translation>
    </message>
    <message>
        <source>Its name is longer than %1 characters: not read</source>
        <translation>Il suo nome supera i %1 caratteri: non letto</translation>
    </message>
    <message>
        <source>A symbolic link: not read</source>
        <translation>Un collegamento simbolico: non letto</translation>
    </message>
    <message>
        <source>Encrypted: it can&apos;t be read without its password</source>
        <translation>Cifrato: non si può leggere senza la sua password</translation>
    </message>
    <message numerus="yes">
        <source>Damaged archive member: %n byte(s) instead of %1</source>
        <translation>
            <numerusform>Elemento dell&apos;archivio danneggiato: %Ln byte invece di %1</numerusform>
            <numerusform>Elemento dell&apos;archivio danneggiato: %Ln byte invece di %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No file in the archive</source>
        <translation>Nessun file nell&apos;archivio</translation>
    </message>
</context>
<context>
    <name>DumpSource::Walker</name>
    <message>
        <source>Symbolic link loop: it can&apos;t be followed</source>
        <translation>Ciclo di collegamenti simbolici: non si può seguire</translation>
    </message>
    <message>
        <source>Broken symbolic link</source>
        <translation>Collegamento simbolico interrotto</translation>
    </message>
    <message>
        <source>Can&apos;t be read: %1</source>
        <translation>Illeggibile: %1</translation>
    </message>
    <message>
        <source>Not a regular file: skipped</source>
        <translation>Non è un file normale: saltato</translation>
    </message>
    <message>
        <source>Symbolic link loop: it leads back to a folder being read</source>
        <translation>Ciclo di collegamenti simbolici: riporta a una cartella in lettura</translation>
    </message>
    <message>
        <source>A folder already read through another link: skipped</source>
        <translation>Cartella già letta tramite un altro collegamento: saltata</translation>
    </message>
    <message>
        <source>Can&apos;t open the folder: %1</source>
        <translation>Impossibile aprire la cartella: %1</translation>
    </message>
</context>
<context>
    <name>DumpTable</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Byte</translation>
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
        <translation>Cos&apos;è</translation>
    </message>
    <message>
        <source>What looks wrong</source>
        <translation>Cosa non va</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Non letto</translation>
    </message>
</context>
<context>
    <name>ExportUi</name>
    <message>
        <source>The list shows no PCB to export.</source>
        <translation>L&apos;elenco non mostra alcuna PCB da esportare.</translation>
    </message>
    <message>
        <source>Export boards</source>
        <translation>Esporta schede</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;JSON file (*.json)</source>
        <translation>File CSV (*.csv);;File JSON (*.json)</translation>
    </message>
    <message>
        <source>Exporting the PCBs and their pictures…</source>
        <translation>Esportazione delle PCB e delle loro immagini…</translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) and %1 were exported to &apos;%2&apos;.</source>
        <translation>
            <numerusform>%Ln PCB e %1 esportate in &apos;%2&apos;.</numerusform>
            <numerusform>%Ln PCB e %1 esportate in &apos;%2&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%Ln immagine</numerusform>
            <numerusform>%Ln immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting the PCBs…</source>
        <translation>Esportazione delle PCB…</translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) were exported to &apos;%1&apos;.</source>
        <translation>
            <numerusform>%Ln PCB esportata in &apos;%1&apos;.</numerusform>
            <numerusform>%Ln PCB esportate in &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>The PCBs couldn&apos;t be exported to &apos;%1&apos;:</source>
        <translation>Impossibile esportare le PCB in &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Choose a PCB in the list first.</source>
        <translation>Prima scegli una PCB nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Save the printable report</source>
        <translation>Salva il report stampabile</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was generated.</source>
        <translation>&apos;%1&apos; è stato generato.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; couldn&apos;t be generated !</source>
        <translation>Impossibile generare il file &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>FindDlg</name>
    <message>
        <source>Find boards</source>
        <translation>Trova schede</translation>
    </message>
    <message>
        <source>Game, maker, tag, ROM, fault, log or picture words</source>
        <translation>Parole di gioco, produttore, tag, ROM, guasto, registro o immagine</translation>
    </message>
    <message>
        <source>The search index is being made anew (%1 %): the boards are listed when it is done.</source>
        <translation>L&apos;indice di ricerca viene ricostruito (%1 %): le schede saranno elencate al termine.</translation>
    </message>
    <message>
        <source>The search index %1 can&apos;t be made: %2. The collection itself is not affected.</source>
        <translation>Impossibile creare l&apos;indice di ricerca %1: %2. La collezione in sé non ne risente.</translation>
    </message>
    <message>
        <source>Type one or more words: the boards holding all of them are listed.</source>
        <translation>Scrivi una o più parole: vengono elencate le schede che le contengono tutte.</translation>
    </message>
    <message>
        <source>No board found</source>
        <translation>Nessuna scheda trovata</translation>
    </message>
    <message numerus="yes">
        <source>%n board(s) found</source>
        <translation>
            <numerusform>%Ln scheda trovata</numerusform>
            <numerusform>%Ln schede trovate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindIndex</name>
    <message>
        <source>it holds what the search index does not make</source>
        <translation>contiene elementi che l&apos;indice di ricerca non crea</translation>
    </message>
    <message>
        <source>SQLite&apos;s full-text search is missing.</source>
        <translation>Manca la ricerca full-text di SQLite.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Il database non è aperto.</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nome ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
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
        <translation>Guasti attuali</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Guasti all&apos;arrivo</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>FindModel</name>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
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
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Found in</source>
        <translation>Trovato in</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>GameDlg</name>
    <message>
        <source>Games list</source>
        <translation>Elenco giochi</translation>
    </message>
    <message>
        <source>Search: words of the manufacturer or the game</source>
        <translation>Cerca: parole del produttore o del gioco</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Game name</source>
        <translation>Nome del gioco</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>La voce non può essere aggiunta perché esiste già nel database.</translation>
    </message>
</context>
<context>
    <name>ImportBoardsDlg</name>
    <message>
        <source>Import boards</source>
        <translation>Importa schede</translation>
    </message>
    <message>
        <source>A CSV file of a spreadsheet, or VESK&apos;s own CSV or JSON export</source>
        <translation>Un file CSV di un foglio di calcolo, o un&apos;esportazione CSV o JSON di VESK</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>giorno/mese/anno</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mese/giorno/anno</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Cosa fa</translation>
    </message>
    <message>
        <source>Kind: -</source>
        <translation>Formato: -</translation>
    </message>
    <message>
        <source>Rows: -</source>
        <translation>Righe: -</translation>
    </message>
    <message>
        <source>Boards (*.csv *.tsv *.txt *.json);;All files (*)</source>
        <translation>Schede (*.csv *.tsv *.txt *.json);;Tutti i file (*)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the file: %Ln row(s)</source>
        <translation>
            <numerusform>Lettura del file: %Ln riga</numerusform>
            <numerusform>Lettura del file: %Ln righe</numerusform>
        </translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>VESK&apos;s JSON export</source>
        <translation>Esportazione JSON di VESK</translation>
    </message>
    <message>
        <source>VESK&apos;s CSV export</source>
        <translation>Esportazione CSV di VESK</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Righe: %1</translation>
    </message>
    <message>
        <source>Boards: %1, pictures: %2</source>
        <translation>Schede: %1, immagini: %2</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Non importata</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Checking the rows: %1</source>
        <translation>Verifica delle righe: %1</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>La verifica è stata annullata.</translation>
    </message>
    <message>
        <source>New boards: %1, updates: %2, unchanged: %3, skipped: %4.</source>
        <translation>Nuove schede: %1, aggiornate: %2, invariate: %3, saltate: %4.</translation>
    </message>
    <message>
        <source>To be created: %1.</source>
        <translation>Da creare: %1.</translation>
    </message>
    <message>
        <source>Importing the same file again adds its boards again.</source>
        <translation>Reimportare lo stesso file ne aggiunge di nuovo le schede.</translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln row(s)</source>
        <translation>
            <numerusform>Importazione: %Ln riga</numerusform>
            <numerusform>Importazione: %Ln righe</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>L&apos;importazione è stata annullata; non è stato salvato nulla.</translation>
    </message>
</context>
<context>
    <name>ImportGamesDlg</name>
    <message>
        <source>Import games</source>
        <translation>Importa giochi</translation>
    </message>
    <message>
        <source>A MAME machine list (mame -listxml) or a DAT file</source>
        <translation>Un elenco macchine MAME (mame -listxml) o un file DAT</translation>
    </message>
    <message>
        <source>Kind: -</source>
        <translation>Formato: -</translation>
    </message>
    <message>
        <source>Machines found: -</source>
        <translation>Macchine trovate: -</translation>
    </message>
    <message>
        <source>Games to import: -</source>
        <translation>Giochi da importare: -</translation>
    </message>
    <message>
        <source>Catalogue files (*.xml *.dat);;All files (*)</source>
        <translation>File di catalogo (*.xml *.dat);;Tutti i file (*)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the file: %Ln machine(s) found</source>
        <translation>
            <numerusform>Lettura del file: %Ln macchina trovata</numerusform>
            <numerusform>Lettura del file: %Ln macchine trovate</numerusform>
        </translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Machines found: %1, of which games: %2</source>
        <translation>Macchine trovate: %1, di cui giochi: %2</translation>
    </message>
    <message>
        <source>Games to import: %1</source>
        <translation>Giochi da importare: %1</translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln machine(s) read</source>
        <translation>
            <numerusform>Importazione: %Ln macchina letta</numerusform>
            <numerusform>Importazione: %Ln macchine lette</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>L&apos;importazione è stata annullata; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Makers added: %1, already there: %2.
Games added: %3, already there: %4.</source>
        <translation>Produttori aggiunti: %1, già presenti: %2.
Giochi aggiunti: %3, già presenti: %4.</translation>
    </message>
</context>
<context>
    <name>JsonExport</name>
    <message>
        <source>The folder &apos;%1&apos; couldn&apos;t be made.</source>
        <translation>Impossibile creare la cartella &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists and is no folder.</source>
        <translation>&apos;%1&apos; esiste e non è una cartella.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; couldn&apos;t be written.</source>
        <translation>Impossibile scrivere &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The picture %1 couldn&apos;t be read.</source>
        <translation>Impossibile leggere l&apos;immagine %1.</translation>
    </message>
</context>
<context>
    <name>LabelList</name>
    <message>
        <source>Label</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>record</source>
        <translation>record</translation>
    </message>
</context>
<context>
    <name>LabelPrint</name>
    <message>
        <source>Tag labels</source>
        <translation>Etichette tag</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>Impossibile creare il PDF.</translation>
    </message>
</context>
<context>
    <name>LabelSheets</name>
    <message>
        <source>A4, 3 × 8 labels of 70 × 37 mm</source>
        <translation>A4, 3 × 8 etichette da 70 × 37 mm</translation>
    </message>
    <message>
        <source>A4, 2 × 7 labels of 99.1 × 38.1 mm</source>
        <translation>A4, 2 × 7 etichette da 99,1 × 38,1 mm</translation>
    </message>
    <message>
        <source>Letter, 3 × 10 labels of 66.7 × 25.4 mm</source>
        <translation>Letter, 3 × 10 etichette da 66,7 × 25,4 mm</translation>
    </message>
    <message>
        <source>Custom label size</source>
        <translation>Formato etichetta personalizzato</translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message>
        <source>Print labels</source>
        <translation>Stampa etichette</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>No board to label.</source>
        <translation>Nessuna scheda da etichettare.</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%Ln etichetta</numerusform>
            <numerusform>%Ln etichette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%Ln pagina</numerusform>
            <numerusform>%Ln pagine</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag labels %1.pdf</source>
        <translation>Etichette tag %1.pdf</translation>
    </message>
    <message>
        <source>Save labels</source>
        <translation>Salva etichette</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Drawing the labels…</source>
        <translation>Disegno delle etichette…</translation>
    </message>
    <message>
        <source>The labels couldn&apos;t be written to &apos;%1&apos;:</source>
        <translation>Impossibile scrivere le etichette in &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was written.</source>
        <translation>&apos;%1&apos; è stato scritto.</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <source>New location</source>
        <translation>Nuova posizione</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Modifica posizione</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>LocationsDlg</name>
    <message>
        <source>Locations list</source>
        <translation>Elenco posizioni</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Delete location ?</source>
        <translation>Eliminare la posizione?</translation>
    </message>
</context>
<context>
    <name>MakerDlg</name>
    <message>
        <source>Manufacturers list</source>
        <translation>Elenco produttori</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>La voce non può essere aggiunta perché esiste già nel database.</translation>
    </message>
</context>
<context>
    <name>MemberChoiceDlg</name>
    <message>
        <source>Read dump</source>
        <translation>Leggi dump</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n dump(s). Which one is the chip&apos;s?</source>
        <translation>
            <numerusform>%1 contiene %Ln dump. Qual è quello del chip?</numerusform>
            <numerusform>%1 contiene %Ln dump. Qual è quello del chip?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing could be read</source>
        <translation>Non è stato possibile leggere nulla</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <source>New origin</source>
        <translation>Nuova origine</translation>
    </message>
    <message>
        <source>Edit origin</source>
        <translation>Modifica origine</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
</context>
<context>
    <name>OriginsDlg</name>
    <message>
        <source>Origins list</source>
        <translation>Elenco origini</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Delete origin ?</source>
        <translation>Eliminare l&apos;origine?</translation>
    </message>
</context>
<context>
    <name>PcbDlg</name>
    <message>
        <source>Analysis &amp; Actions</source>
        <translation>Analisi &amp; interventi</translation>
    </message>
    <message>
        <source>Pcb</source>
        <translation>PCB</translation>
    </message>
    <message>
        <source>Analysis &amp;&amp; Action</source>
        <translation>Analisi &amp;&amp; interventi</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>New PCB</source>
        <translation>Nuova PCB</translation>
    </message>
    <message>
        <source>Edit PCB</source>
        <translation>Modifica PCB</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non selezionato</translation>
    </message>
    <message>
        <source>Null value not allowed.</source>
        <translation>Valore nullo non consentito.</translation>
    </message>
    <message>
        <source>Invalid date.</source>
        <translation>Data non valida.</translation>
    </message>
    <message>
        <source>Rom name</source>
        <translation>Nome ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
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
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Read dump</source>
        <translation>Leggi dump</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Add analysis</source>
        <translation>Aggiungi analisi</translation>
    </message>
    <message>
        <source>Link an action</source>
        <translation>Collega un intervento</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Delete entry ?</source>
        <translation>Eliminare la voce?</translation>
    </message>
    <message>
        <source>The record couldn&apos;t be stored:</source>
        <translation>Impossibile salvare il record:</translation>
    </message>
</context>
<context>
    <name>PcbFaultDlg</name>
    <message>
        <source>PCB Fault</source>
        <translation>Guasti PCB</translation>
    </message>
</context>
<context>
    <name>PcbStateDlg</name>
    <message>
        <source>PCB State</source>
        <translation>Stati PCB</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>Impossibile inserire il record.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected %1 ?</source>
        <translation>Vuoi davvero eliminare il %1 selezionato?</translation>
    </message>
    <message>
        <source>record</source>
        <translation>record</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>Impossibile eliminare il record.</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete state</source>
        <translation>Elimina stato</translation>
    </message>
</context>
<context>
    <name>PcbTypeDlg</name>
    <message>
        <source>PCB Type</source>
        <translation>Tipi PCB</translation>
    </message>
</context>
<context>
    <name>PcbsDlg</name>
    <message>
        <source>Pcbs list</source>
        <translation>Elenco PCB</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Genera report</translation>
    </message>
    <message>
        <source>Printable report…</source>
        <translation>Report stampabile…</translation>
    </message>
    <message>
        <source>Export shown boards…</source>
        <translation>Esporta schede mostrate…</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <translation>Stampa etichette…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>The PCB couldn&apos;t be stored:</source>
        <translation>Impossibile salvare la PCB:</translation>
    </message>
    <message>
        <source>Do you want to create an initial analysis ?</source>
        <translation>Vuoi creare un&apos;analisi iniziale?</translation>
    </message>
    <message>
        <source>Delete PCB ?</source>
        <translation>Eliminare la PCB?</translation>
    </message>
    <message>
        <source>The PCB couldn&apos;t be deleted:</source>
        <translation>Impossibile eliminare la PCB:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was generated.</source>
        <translation>&apos;%1&apos; è stato generato.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; couldn&apos;t be generated !</source>
        <translation>Impossibile generare il file &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>The PCB of this label (ID %1) no longer exists.</source>
        <translation>La PCB di questa etichetta (ID %1) non esiste più.</translation>
    </message>
</context>
<context>
    <name>PcbsModel</name>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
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
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>(This picture cannot be read.)</source>
        <translation>(Impossibile leggere questa immagine.)</translation>
    </message>
    <message>
        <source>PCB %1</source>
        <translation>PCB %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Ultimo test</translation>
    </message>
    <message>
        <source>Current faults</source>
        <translation>Guasti attuali</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Guasti all&apos;arrivo</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nome ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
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
        <translation>Analisi e interventi</translation>
    </message>
    <message>
        <source>No analysis or action recorded.</source>
        <translation>Nessuna analisi o intervento registrato.</translation>
    </message>
    <message>
        <source>Analysis: </source>
        <translation>Analisi: </translation>
    </message>
    <message>
        <source>Action (finished): </source>
        <translation>Intervento (concluso): </translation>
    </message>
    <message>
        <source>Action: </source>
        <translation>Intervento: </translation>
    </message>
    <message>
        <source>The PCB doesn&apos;t exist.</source>
        <translation>La PCB non esiste.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The file &quot;%1&quot; is not a BMP, PNG or JPEG picture.</source>
        <translation>Il file &quot;%1&quot; non è un&apos;immagine BMP, PNG o JPEG.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, too many to be read even at a reduced size.</source>
        <translation>L&apos;immagine &quot;%1&quot; è troppo grande: dichiara %2 x %3 pixel, troppi per leggerla anche a dimensione ridotta.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, and PNG and BMP pictures of at most %4 million pixels can be added.</source>
        <translation>L&apos;immagine &quot;%1&quot; è troppo grande: dichiara %2 x %3 pixel, e si possono aggiungere immagini PNG e BMP di al massimo %4 milioni di pixel.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, which need more memory to be read than a picture may take (%4 MiB).</source>
        <translation>L&apos;immagine &quot;%1&quot; è troppo grande: dichiara %2 x %3 pixel, che per essere letti richiedono più memoria di quanta un&apos;immagine ne possa occupare (%4 MiB).</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>Il file immagine &quot;%1&quot; è danneggiato o incompleto.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; holds more than %2 MB of text or other data besides its pixels, which no picture needs; it can&apos;t be added.</source>
        <translation>L&apos;immagine &quot;%1&quot; contiene, oltre ai pixel, più di %2 MB di testo o altri dati, che a nessuna immagine servono; non può essere aggiunta.</translation>
    </message>
    <message>
        <source>No picture file is named: choose a BMP, PNG or JPEG file first.</source>
        <translation>Nessun file immagine indicato: prima scegli un file BMP, PNG o JPEG.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; does not exist.</source>
        <translation>Il file immagine &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture file.</source>
        <translation>&quot;%1&quot; è una cartella, non un file immagine.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (%2 MB) to be a picture that can be added.</source>
        <translation>Il file &quot;%1&quot; è troppo grande (%2 MB) per essere un&apos;immagine che si possa aggiungere.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossibile leggere il file immagine &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is empty.</source>
        <translation>Il file immagine &quot;%1&quot; è vuoto.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a picture that can be added.</source>
        <translation>Il file &quot;%1&quot; è troppo grande per essere un&apos;immagine che si possa aggiungere.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be converted to JPEG.</source>
        <translation>Impossibile convertire l&apos;immagine &quot;%1&quot; in JPEG.</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <source>Pasted %1</source>
        <translation>Incollata %1</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Gli appunti non contengono immagini.</translation>
    </message>
    <message>
        <source>The pasted picture could not be encoded.</source>
        <translation>Impossibile codificare l&apos;immagine incollata.</translation>
    </message>
</context>
<context>
    <name>PicturesPage</name>
    <message>
        <source>Choose the image file to open</source>
        <translation>Scegli il file immagine da aprire</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>No picture was added.</source>
        <translation>Nessuna immagine è stata aggiunta.</translation>
    </message>
    <message>
        <source>The picture could not be stored:</source>
        <translation>Impossibile salvare l&apos;immagine:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>The picture could not be removed:</source>
        <translation>Impossibile rimuovere l&apos;immagine:</translation>
    </message>
    <message>
        <source>This board has not been saved yet, so a picture cannot be attached to it.
Press &quot;OK&quot; to save the board, then open it again to add pictures.</source>
        <translation>Questa scheda non è ancora stata salvata, quindi non le si può allegare un&apos;immagine.
Premi &quot;OK&quot; per salvare la scheda, poi riaprila per aggiungere immagini.</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Non aggiunte:</translation>
    </message>
    <message>
        <source>Adding pictures…</source>
        <translation>Aggiunta delle immagini…</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be stored: %2</source>
        <translation>Impossibile salvare &apos;%1&apos;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be added:</source>
        <translation>
            <numerusform>Impossibile aggiungere %Ln immagine:</numerusform>
            <numerusform>Impossibile aggiungere %Ln immagini:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinoutDlg</name>
    <message>
        <source>New pinout</source>
        <translation>Nuovo pinout</translation>
    </message>
    <message>
        <source>Edit pinout</source>
        <translation>Modifica pinout</translation>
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
        <translation>Elenco pinout</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Pin size</source>
        <translation>N. pin</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
    <message>
        <source>Delete pinout ?</source>
        <translation>Eliminare il pinout?</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>No image loaded!</source>
        <translation>Nessuna immagine caricata!</translation>
    </message>
</context>
<context>
    <name>PreviewCtrl</name>
    <message>
        <source>Preview not available!</source>
        <translation>Anteprima non disponibile!</translation>
    </message>
</context>
<context>
    <name>ProgressRun</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ReadDump</name>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
</context>
<context>
    <name>Rebuild</name>
    <message>
        <source>it holds a value longer than any collection&apos;s</source>
        <translation>contiene un valore più lungo di qualunque collezione</translation>
    </message>
    <message>
        <source>its stored version %1 is not one VESK writes</source>
        <translation>la sua versione registrata %1 non è una di quelle che VESK scrive</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>its table %1 has no column %2</source>
        <translation>la sua tabella %1 non ha la colonna %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>a row of its table %1 is not one VESK writes (%2)</source>
        <translation>una riga della sua tabella %1 non è come VESK la scrive (%2)</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Entry can&apos;t be deleted, at least one record is using it.</source>
        <translation>La voce non può essere eliminata: almeno un record la usa.</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>Impossibile eliminare il record.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>Impossibile inserire il record.</translation>
    </message>
    <message>
        <source>Can&apos;t update record.</source>
        <translation>Impossibile aggiornare il record.</translation>
    </message>
</context>
<context>
    <name>RestoreDlg</name>
    <message>
        <source>Restore from backup</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>VESK databases (*.db *.bck*);;All files (*)</source>
        <translation>Database VESK (*.db *.bck*);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>RomCatalogue</name>
    <message>
        <source>Not a file</source>
        <translation>Non è un file</translation>
    </message>
</context>
<context>
    <name>RomDumpsDlg</name>
    <message>
        <source>ROM dumps</source>
        <translation>Dump ROM</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>No catalogue imported yet</source>
        <translation>Nessun catalogo ancora importato</translation>
    </message>
    <message>
        <source>The catalogue can&apos;t be read: %1</source>
        <translation>Impossibile leggere il catalogo: %1</translation>
    </message>
    <message>
        <source>Catalogue: %1 of %2</source>
        <translation>Catalogo: %1 di %2</translation>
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
            <numerusform>%Ln set</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Ricerca dei file…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) read</source>
        <translation>
            <numerusform>%1 di %Ln file letto</numerusform>
            <numerusform>%1 di %Ln file letti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %1 of %n file(s) read</source>
        <translation>
            <numerusform>Annullato: %1 di %Ln file letto</numerusform>
            <numerusform>Annullato: %1 di %Ln file letti</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled while looking for files</source>
        <translation>Annullato durante la ricerca dei file</translation>
    </message>
    <message>
        <source>Drop files, folders, zip or 7z archives here, or add them with the buttons.</source>
        <translation>Trascina qui file, cartelle, archivi zip o 7z, oppure aggiungili con i pulsanti.</translation>
    </message>
    <message numerus="yes">
        <source>%n dump(s)</source>
        <translation>
            <numerusform>%Ln dump</numerusform>
            <numerusform>%Ln dump</numerusform>
        </translation>
    </message>
    <message>
        <source>Add dumps</source>
        <translation>Aggiungi dump</translation>
    </message>
    <message>
        <source>Dumps and archives (*);;Archives (*.zip *.7z)</source>
        <translation>Dump e archivi (*);;Archivi (*.zip *.7z)</translation>
    </message>
    <message>
        <source>Add a folder of dumps</source>
        <translation>Aggiungi una cartella di dump</translation>
    </message>
    <message>
        <source>Export ROM dumps</source>
        <translation>Esporta dump ROM</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1:
%2</source>
        <translation>Impossibile scrivere %1:
%2</translation>
    </message>
</context>
<context>
    <name>ScanCatcher</name>
    <message>
        <source>The scanned code “%1” names no board.</source>
        <translation>Il codice scansionato “%1” non indica alcuna scheda.</translation>
    </message>
</context>
<context>
    <name>SessionGuard</name>
    <message>
        <source>The database is full or the disk has no space left: the last change was not saved.</source>
        <translation>Il database è pieno o il disco non ha più spazio: l&apos;ultima modifica non è stata salvata.</translation>
    </message>
    <message>
        <source>The database file is damaged: what VESK tried to read or save could not be. Close VESK and keep a copy of VESK.db before trying to repair it.</source>
        <translation>Il file del database è danneggiato: VESK non è riuscito a leggere o salvare i dati. Chiudi VESK e conserva una copia di VESK.db prima di tentare di ripararlo.</translation>
    </message>
    <message>
        <source>The database can&apos;t be written: the last change was not saved.</source>
        <translation>Impossibile scrivere nel database: l&apos;ultima modifica non è stata salvata.</translation>
    </message>
    <message>
        <source>The database is busy (another VESK is using it): the last change was not saved. Try again.</source>
        <translation>Il database è occupato (lo sta usando un altro VESK): l&apos;ultima modifica non è stata salvata. Riprova.</translation>
    </message>
    <message>
        <source>The database file couldn&apos;t be read or written: the last change may not have been saved.</source>
        <translation>Impossibile leggere o scrivere il file del database: l&apos;ultima modifica potrebbe non essere stata salvata.</translation>
    </message>
</context>
<context>
    <name>SevenZipCheck</name>
    <message>
        <source>Its unpacking asks for %1 MiB of memory, more than the %2 MiB an archive of dumps ever needs: refused</source>
        <translation>La sua estrazione richiede %1 MiB di memoria, più dei %2 MiB che un archivio di dump richieda mai: rifiutato</translation>
    </message>
    <message>
        <source>Its list of members takes more than %1 MiB: refused</source>
        <translation>Il suo elenco di elementi occupa più di %1 MiB: rifiutato</translation>
    </message>
    <message>
        <source>Damaged archive: its header can&apos;t be read</source>
        <translation>Archivio danneggiato: impossibile leggerne l&apos;intestazione</translation>
    </message>
    <message>
        <source>Its list of members is packed in a way VESK does not check: refused</source>
        <translation>Il suo elenco di elementi è compresso in un modo che VESK non verifica: rifiutato</translation>
    </message>
</context>
<context>
    <name>SqlArray</name>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>Impossibile inserire il record.</translation>
    </message>
    <message>
        <source>Can&apos;t update record.</source>
        <translation>Impossibile aggiornare il record.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected %1 ?</source>
        <translation>Vuoi davvero eliminare il %1 selezionato?</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>Impossibile eliminare il record.</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Inserisci %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
    <message>
        <source>record</source>
        <translation>record</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>No state</source>
        <translation>Nessuno stato</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Nessun tipo</translation>
    </message>
    <message>
        <source>No maker</source>
        <translation>Nessun produttore</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altri</translation>
    </message>
</context>
<context>
    <name>StatsDlg</name>
    <message>
        <source>On arrival</source>
        <translation>All&apos;arrivo</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>There is nothing to show yet: the statistics appear once PCBs are entered.</source>
        <translation>Non c&apos;è ancora nulla da mostrare: le statistiche compaiono una volta inserite delle PCB.</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Stati</translation>
    </message>
    <message>
        <source>PCBs per state</source>
        <translation>PCB per stato</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Guasti</translation>
    </message>
    <message>
        <source>PCBs per fault category, on arrival and now</source>
        <translation>PCB per categoria di guasto, all&apos;arrivo e ora</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipi</translation>
    </message>
    <message>
        <source>PCBs per type</source>
        <translation>PCB per tipo</translation>
    </message>
    <message>
        <source>Makers</source>
        <translation>Produttori</translation>
    </message>
    <message>
        <source>PCBs per maker</source>
        <translation>PCB per produttore</translation>
    </message>
    <message>
        <source>Log per month</source>
        <translation>Registro per mese</translation>
    </message>
    <message>
        <source>No analysis or action with a date recorded yet</source>
        <translation>Ancora nessuna analisi o intervento con data registrato</translation>
    </message>
    <message>
        <source>Analyses and actions per month</source>
        <translation>Analisi e interventi per mese</translation>
    </message>
    <message>
        <source>Statistics - %1.png</source>
        <translation>Statistiche - %1.png</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Salva il grafico</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>The chart couldn&apos;t be saved to &apos;%1&apos;:</source>
        <translation>Impossibile salvare il grafico in &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved.</source>
        <translation>&apos;%1&apos; è stato salvato.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TypeToNarrow</name>
    <message>
        <source>Type words of the name</source>
        <translation>Scrivi parole del nome</translation>
    </message>
</context>
<context>
    <name>VESK</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Manufacturers</source>
        <translation>Produttori</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Posizioni</translation>
    </message>
    <message>
        <source>Origins</source>
        <translation>Origini</translation>
    </message>
    <message>
        <source>Pinouts</source>
        <translation>Pinout</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <source>PCB list</source>
        <translation>Elenco PCB</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Default values</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>PCB Faults</source>
        <translation>Guasti PCB</translation>
    </message>
    <message>
        <source>PCB States</source>
        <translation>Stati PCB</translation>
    </message>
    <message>
        <source>PCB Types</source>
        <translation>Tipi PCB</translation>
    </message>
    <message>
        <source>Reset initial faults</source>
        <translation>Reimposta guasti iniziali</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Import games…</source>
        <translation>Importa giochi…</translation>
    </message>
    <message>
        <source>Import boards…</source>
        <translation>Importa schede…</translation>
    </message>
    <message>
        <source>ROM dumps…</source>
        <translation>Dump ROM…</translation>
    </message>
    <message>
        <source>Find boards…</source>
        <translation>Trova schede…</translation>
    </message>
    <message>
        <source>Export boards…</source>
        <translation>Esporta schede…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <translation>Stampa etichette…</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Exit VESK ?</source>
        <translation>Uscire da VESK?</translation>
    </message>
    <message>
        <source>Do you want to replace initial fault data for each pcb by its current fault value ?</source>
        <translation>Vuoi sostituire i dati dei guasti iniziali di ogni PCB con i suoi guasti attuali?</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Operazione annullata</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>&apos;%1&apos; couldn&apos;t be written in full; the disk may be full.</source>
        <translation>Impossibile scrivere &apos;%1&apos; per intero; il disco potrebbe essere pieno.</translation>
    </message>
</context>
<context>
    <name>WithActionLayout</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WithFindLayout</name>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WithGamesLayout</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WithImportBoardsLayout</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Contenuto del file</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separat.</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Create missing makers</source>
        <translation>Crea produttori mancanti</translation>
    </message>
    <message>
        <source>Create missing games</source>
        <translation>Crea giochi mancanti</translation>
    </message>
    <message>
        <source>Create missing locations</source>
        <translation>Crea posizioni mancanti</translation>
    </message>
    <message>
        <source>Create missing origins</source>
        <translation>Crea origini mancanti</translation>
    </message>
    <message>
        <source>Create missing pinouts</source>
        <translation>Crea pinout mancanti</translation>
    </message>
    <message>
        <source>Create missing types</source>
        <translation>Crea tipi mancanti</translation>
    </message>
    <message>
        <source>Create missing states</source>
        <translation>Crea stati mancanti</translation>
    </message>
    <message>
        <source>Create missing fault categories</source>
        <translation>Crea categorie di guasto mancanti</translation>
    </message>
    <message>
        <source>Update boards that have the same ID</source>
        <translation>Aggiorna le schede con lo stesso ID</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WithImportGamesLayout</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Contenuto del file</translation>
    </message>
    <message>
        <source>Coin-operated machines only</source>
        <translation>Solo macchine a gettone</translation>
    </message>
    <message>
        <source>Leave out clones</source>
        <translation>Escludi i cloni</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WithLabelsLayout</name>
    <message>
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
    <message>
        <source>Label size (mm)</source>
        <translation>Formato etichetta (mm)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>First free label</source>
        <translation>Prima etichetta libera</translation>
    </message>
    <message>
        <source>Each label shows</source>
        <translation>Ogni etichetta mostra</translation>
    </message>
    <message>
        <source>Maker - Game</source>
        <translation>Produttore - Gioco</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WithLocationLayout</name>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WithMakersLayout</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WithOriginLayout</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
</context>
<context>
    <name>WithPcbFaultsLayout</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WithPcbLayout</name>
    <message>
        <source>Tested last</source>
        <translation>Ultimo test</translation>
    </message>
    <message>
        <source> Origin</source>
        <translation> Origine</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Fault(s)</source>
        <translation>Guasti</translation>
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
        <translation>Stato</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WithPcbStatesLayout</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WithPcbTypesLayout</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WithPcbsLayout</name>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Fault(s)</source>
        <translation>Guasti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WithPinoutLayout</name>
    <message>
        <source>Label</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>N. pin</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Dettaglio</translation>
    </message>
</context>
<context>
    <name>WithRestoreLayout</name>
    <message>
        <source>Automatic copies, newest first:</source>
        <translation>Copie automatiche, dalla più recente:</translation>
    </message>
    <message>
        <source>Other file…</source>
        <translation>Altro file…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WithRomDumpsLayout</name>
    <message>
        <source>Add files…</source>
        <translation>File…</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Cartella…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WithStatsLayout</name>
    <message>
        <source>Save as PNG…</source>
        <translation>Salva PNG…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WithTabMiscLayout</name>
    <message>
        <source>Original Fault(s)</source>
        <translation>Guasti originali</translation>
    </message>
    <message>
        <source>Fluke Data</source>
        <translation>Dati Fluke</translation>
    </message>
    <message>
        <source>Read dump…</source>
        <translation>Leggi dump…</translation>
    </message>
</context>
<context>
    <name>WithTabPicturesLayout</name>
    <message>
        <source>Add picture</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Didascalia</translation>
    </message>
</context>
<context>
    <name>WorkerConnection</name>
    <message>
        <source>SQLite&apos;s defensive mode is missing.</source>
        <translation>Manca la modalità difensiva di SQLite.</translation>
    </message>
</context>
</TS>
