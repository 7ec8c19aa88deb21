<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Created by Orvant</source>
        <translation>Créé par Orvant</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site web</translation>
    </message>
</context>
<context>
    <name>ActionDlg</name>
    <message>
        <source>Action</source>
        <translation>Intervention</translation>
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
        <translation>pas un fichier</translation>
    </message>
</context>
<context>
    <name>BackupActions</name>
    <message numerus="yes">
        <source>%Ln board(s)</source>
        <translation>
            <numerusform>%Ln carte</numerusform>
            <numerusform>%Ln cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy could not be written to %1: the disk is full. No file was left there.</source>
        <translation>La copie n&apos;a pas pu être écrite dans %1&#xa0;: le disque est plein. Aucun fichier n&apos;y a été laissé.</translation>
    </message>
    <message>
        <source>The collection could not be read (%1): no copy was written.</source>
        <translation>La collection n&apos;a pas pu être lue (%1)&#xa0;: aucune copie n&apos;a été écrite.</translation>
    </message>
    <message>
        <source>The copy written to %1 did not pass its check (%2); it was removed.</source>
        <translation>La copie écrite dans %1 n&apos;a pas passé la vérification (%2)&#xa0;; elle a été supprimée.</translation>
    </message>
    <message>
        <source>The copy could not be written to %1 (%2). No file was left there.</source>
        <translation>La copie n&apos;a pas pu être écrite dans %1 (%2). Aucun fichier n&apos;y a été laissé.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection: it is not a database (%2). Nothing was changed.</source>
        <translation>%1 n&apos;est pas une collection VESK&#xa0;: ce n&apos;est pas une base de données (%2). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection. Nothing was changed.</source>
        <translation>%1 n&apos;est pas une collection VESK. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection: %2. Nothing was changed.</source>
        <translation>%1 n&apos;est pas une collection VESK&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is damaged (%2). Nothing was changed.</source>
        <translation>%1 est endommagé (%2). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 could not be copied into VESK&apos;s data folder (%2). Nothing was changed.</source>
        <translation>%1 n&apos;a pas pu être copié dans le dossier de données de VESK (%2). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message numerus="yes">
        <source>%n other(s)</source>
        <translation>
            <numerusform>%Ln autre</numerusform>
            <numerusform>%Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy also holds what VESK does not make; it is left out: %1.</source>
        <translation>La copie contient aussi ce que VESK ne crée pas&#xa0;; ce contenu est laissé de côté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Back up now…</source>
        <translation>Sauvegarder maintenant…</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>VESK databases (*.db);;All files (*)</source>
        <translation>Bases de données VESK (*.db);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>A copy can&apos;t be written into VESK&apos;s data folder (%1): choose another folder.</source>
        <translation>Aucune copie ne peut être écrite dans le dossier de données de VESK (%1)&#xa0;: choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Copying the collection...</source>
        <translation>Copie de la collection...</translation>
    </message>
    <message>
        <source>The collection was copied to %1 (%2); the copy was checked.</source>
        <translation>La collection a été copiée dans %1 (%2)&#xa0;; la copie a été vérifiée.</translation>
    </message>
    <message>
        <source>This is the collection in use: choose a copy of it.</source>
        <translation>C&apos;est la collection en cours d&apos;utilisation&#xa0;: choisissez-en une copie.</translation>
    </message>
    <message>
        <source>Checking the copy...</source>
        <translation>Vérification de la copie...</translation>
    </message>
    <message>
        <source>Replace the current collection (%1) by the copy %2 (%3, %4)?

The current collection is first kept as an automatic copy in %5. Open windows are closed and VESK goes on with the restored collection.</source>
        <translation>Remplacer la collection actuelle (%1) par la copie %2 (%3, %4)&#xa0;?

La collection actuelle est d&apos;abord conservée comme copie automatique dans %5. Les fenêtres ouvertes sont fermées et VESK continue avec la collection restaurée.</translation>
    </message>
    <message>
        <source>Keeping the current collection...</source>
        <translation>Conservation de la collection actuelle...</translation>
    </message>
    <message>
        <source>The current collection could not be kept as a copy (%1). Nothing was changed.</source>
        <translation>La collection actuelle n&apos;a pas pu être conservée comme copie (%1). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The collection could not be opened again. The previous one is kept in %1.</source>
        <translation>La collection n&apos;a pas pu être rouverte. La précédente est conservée dans %1.</translation>
    </message>
    <message>
        <source>The collection was restored from %1: %2. The previous one is kept in %3.</source>
        <translation>La collection a été restaurée depuis %1&#xa0;: %2. La précédente est conservée dans %3.</translation>
    </message>
    <message>
        <source>Another VESK has the collection open: close it and try again. Nothing was changed.</source>
        <translation>Un autre VESK a ouvert la collection&#xa0;: fermez-le et réessayez. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The collection&apos;s log file is not empty, so it can&apos;t be replaced safely. Nothing was changed.</source>
        <translation>Le fichier journal de la collection n&apos;est pas vide, elle ne peut donc pas être remplacée sans risque. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The collection could not be replaced (%1). Nothing was changed.</source>
        <translation>La collection n&apos;a pas pu être remplacée (%1). Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>BoardData</name>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;export a été annulé.</translation>
    </message>
</context>
<context>
    <name>BoardImport</name>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: it is no text file (line %2).</source>
        <translation>Le fichier %1 ne peut pas être importé&#xa0;: ce n&apos;est pas un fichier texte (ligne %2).</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be read.</source>
        <translation>L&apos;image %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The picture %1 is too large.</source>
        <translation>L&apos;image %1 est trop grande.</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be written: %2</source>
        <translation>La base de données %1 ne peut pas être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be read: %2</source>
        <translation>La base de données %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>Boards added: %1, updated: %2, unchanged: %3, skipped: %4.</source>
        <translation>Cartes ajoutées&#xa0;: %1, mises à jour&#xa0;: %2, inchangées&#xa0;: %3, ignorées&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Nothing was created in the lists.</source>
        <translation>Rien n&apos;a été créé dans les listes.</translation>
    </message>
    <message>
        <source>Created: %1.</source>
        <translation>Créés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Log entries added: %1, pictures added: %2.</source>
        <translation>Entrées de journal ajoutées&#xa0;: %1, images ajoutées&#xa0;: %2.</translation>
    </message>
    <message>
        <source>ID (for updates)</source>
        <translation>ID (mise à jour)</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Brochage</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Faults now</source>
        <translation>Pannes en cours</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Pannes initiales</translation>
    </message>
    <message>
        <source>Last test date</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nom de la ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Log comment</source>
        <translation>Note du journal</translation>
    </message>
    <message numerus="yes">
        <source>%Ln maker(s)</source>
        <translation>
            <numerusform>%Ln fabricant</numerusform>
            <numerusform>%Ln fabricants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln jeu</numerusform>
            <numerusform>%Ln jeux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln type(s)</source>
        <translation>
            <numerusform>%Ln type</numerusform>
            <numerusform>%Ln types</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln state(s)</source>
        <translation>
            <numerusform>%Ln état</numerusform>
            <numerusform>%Ln états</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln location(s)</source>
        <translation>
            <numerusform>%Ln lieu</numerusform>
            <numerusform>%Ln lieux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln origin(s)</source>
        <translation>
            <numerusform>%Ln origine</numerusform>
            <numerusform>%Ln origines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pinout(s)</source>
        <translation>
            <numerusform>%Ln brochage</numerusform>
            <numerusform>%Ln brochages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fault category(-ies)</source>
        <translation>
            <numerusform>%Ln catégorie de panne</numerusform>
            <numerusform>%Ln catégories de panne</numerusform>
        </translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Update of board %1</source>
        <translation>Mise à jour de la carte %1</translation>
    </message>
    <message>
        <source>Board %1: nothing changes</source>
        <translation>Carte %1&#xa0;: aucun changement</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorée&#xa0;: %1</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; does not exist</source>
        <translation>le type «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>the state &quot;%1&quot; does not exist</source>
        <translation>l&apos;état «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>the location &quot;%1&quot; does not exist</source>
        <translation>le lieu «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>the origin &quot;%1&quot; does not exist</source>
        <translation>l&apos;origine «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>the pinout &quot;%1&quot; does not exist</source>
        <translation>le brochage «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entrées du journal</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>Le fichier %1 ne contient aucune ligne.</translation>
    </message>
    <message>
        <source>The file %1 holds no boards: only a heading row.</source>
        <translation>Le fichier %1 ne contient aucune carte, seulement une ligne d&apos;en-tête.</translation>
    </message>
</context>
<context>
    <name>BoardImport::CsvReader</name>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: %2 (line %3).</source>
        <translation>Le fichier %1 ne peut pas être importé&#xa0;: %2 (ligne %3).</translation>
    </message>
    <message>
        <source>its text is not %1</source>
        <translation>son texte n&apos;est pas en %1</translation>
    </message>
    <message>
        <source>a row of more than %1 columns</source>
        <translation>une ligne de plus de %1 colonnes</translation>
    </message>
    <message>
        <source>a quote is never closed</source>
        <translation>un guillemet n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>a control character, so it is no text file</source>
        <translation>un caractère de contrôle, ce n&apos;est donc pas un fichier texte</translation>
    </message>
    <message>
        <source>a row of more than %1 characters</source>
        <translation>une ligne de plus de %1 caractères</translation>
    </message>
    <message>
        <source>a field of more than %1 characters</source>
        <translation>un champ de plus de %1 caractères</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>plus de %1 lignes</translation>
    </message>
</context>
<context>
    <name>BoardImport::CsvRows</name>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>Le fichier %1 ne contient aucune ligne.</translation>
    </message>
    <message>
        <source>The file %1 holds no boards: only a heading row.</source>
        <translation>Le fichier %1 ne contient aucune carte, seulement une ligne d&apos;en-tête.</translation>
    </message>
</context>
<context>
    <name>BoardImport::JsonRows</name>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <source>it is not JSON: %1 (line %2)</source>
        <translation>ce n&apos;est pas du JSON&#xa0;: %1 (ligne %2)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (no list of boards)</source>
        <translation>ce n&apos;est pas un export de VESK (pas de liste de cartes)</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>carte %1</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1 is no board)</source>
        <translation>ce n&apos;est pas un export de VESK (%1 n&apos;est pas une carte)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: &quot;%2&quot; is no text)</source>
        <translation>ce n&apos;est pas un export de VESK (%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un texte)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: &quot;%2&quot; is no list)</source>
        <translation>ce n&apos;est pas un export de VESK (%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une liste)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: the log is no list)</source>
        <translation>ce n&apos;est pas un export de VESK (%1&#xa0;: le journal n&apos;est pas une liste)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: a log entry is damaged)</source>
        <translation>ce n&apos;est pas un export de VESK (%1&#xa0;: une entrée du journal est endommagée)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: too many log entries)</source>
        <translation>ce n&apos;est pas un export de VESK (%1&#xa0;: trop d&apos;entrées de journal)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: the pictures are no list)</source>
        <translation>ce n&apos;est pas un export de VESK (%1&#xa0;: les images ne sont pas une liste)</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: a picture is not in &quot;%2&quot;)</source>
        <translation>ce n&apos;est pas un export de VESK (%1&#xa0;: une image n&apos;est pas dans «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>The pictures folder %1 of the file %2 is missing.</source>
        <translation>Le dossier d&apos;images %1 du fichier %2 est absent.</translation>
    </message>
    <message>
        <source>The picture %1 of the file %2 is missing.</source>
        <translation>L&apos;image %1 du fichier %2 est absente.</translation>
    </message>
    <message>
        <source>The file %1 of %2 is not a picture.</source>
        <translation>Le fichier %1 de %2 n&apos;est pas une image.</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: %2.</source>
        <translation>Le fichier %1 ne peut pas être importé&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>BoardImport::Planner</name>
    <message>
        <source>the same as line %1</source>
        <translation>identique à la ligne %1</translation>
    </message>
    <message>
        <source>no board %1 to update: added as new</source>
        <translation>aucune carte %1 à mettre à jour&#xa0;: ajoutée comme nouvelle</translation>
    </message>
    <message>
        <source>board %1 is updated by line %2 already</source>
        <translation>la carte %1 est déjà mise à jour par la ligne %2</translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1 de plus de %2 caractères</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>aucun jeu</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; can&apos;t be read</source>
        <translation>la date «&#xa0;%1&#xa0;» est illisible</translation>
    </message>
    <message>
        <source>the maker &quot;%1&quot; does not exist</source>
        <translation>le fabricant «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>the game &quot;%1&quot; does not exist</source>
        <translation>le jeu «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>A name could not be stored.</source>
        <translation>Un nom n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>the fault category &quot;%1&quot; does not exist: left out</source>
        <translation>la catégorie de panne «&#xa0;%1&#xa0;» n&apos;existe pas&#xa0;: ignorée</translation>
    </message>
</context>
<context>
    <name>Bootstrap</name>
    <message>
        <source>Can&apos;t write to database file &apos;%1&apos;: the file or its folder is read-only. Nothing was changed.
</source>
        <translation>Impossible d&apos;écrire dans le fichier de base de données «&#xa0;%1&#xa0;»&#xa0;: le fichier ou son dossier est en lecture seule. Rien n&apos;a été modifié.
</translation>
    </message>
    <message>
        <source>Can&apos;t write to database file &apos;%1&apos;.</source>
        <translation>Impossible d&apos;écrire dans le fichier de base de données «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file or its folder is read-only. Nothing was changed.</source>
        <translation>Le fichier ou son dossier est en lecture seule. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Its folder &apos;%1&apos; can&apos;t be made.</source>
        <translation>Son dossier «&#xa0;%1&#xa0;» ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The file can&apos;t be created in its folder.</source>
        <translation>Le fichier ne peut pas être créé dans son dossier.</translation>
    </message>
    <message>
        <source>The file can&apos;t be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>Le fichier n&apos;est pas une base de données.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Its stored version %1 is not one VESK writes: the file was written by another program. Nothing was changed.</source>
        <translation>Sa version enregistrée %1 n&apos;est pas une version écrite par VESK&#xa0;: le fichier a été écrit par un autre programme. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Can&apos;t create or open database file &apos;%1&apos;.</source>
        <translation>Impossible de créer ou d&apos;ouvrir le fichier de base de données «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>MAME machine list (-listxml)</source>
        <translation>Liste des machines MAME (-listxml)</translation>
    </message>
    <message>
        <source>DAT file</source>
        <translation>Fichier DAT</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>Le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>In the file %1, a machine&apos;s name</source>
        <translation>Dans le fichier %1, le nom d&apos;une machine</translation>
    </message>
    <message>
        <source>In the file %1, the %2 of the machine &quot;%3&quot;</source>
        <translation>Dans le fichier %1, le champ «&#xa0;%2&#xa0;» de la machine «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters, which no catalogue file holds; the file is refused.</source>
        <translation>%1 dépasse %2 caractères, ce qu&apos;aucun fichier catalogue ne contient&#xa0;; le fichier est refusé.</translation>
    </message>
    <message>
        <source>The file %1 holds a single piece larger than a catalogue file ever holds; it is refused.</source>
        <translation>Le fichier %1 contient un élément d&apos;un seul tenant plus grand que ce qu&apos;un fichier catalogue contient jamais&#xa0;; il est refusé.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>Le fichier %1 est vide.</translation>
    </message>
    <message>
        <source>The file %1 is not an XML file.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier XML.</translation>
    </message>
    <message>
        <source>The file %1 ends before its catalogue is complete; it may have been cut short.</source>
        <translation>Le fichier %1 se termine avant que son catalogue soit complet&#xa0;; il a peut-être été tronqué.</translation>
    </message>
    <message>
        <source>The file %1 is not a readable XML file: %2 (line %3).</source>
        <translation>Le fichier %1 n&apos;est pas un fichier XML lisible&#xa0;: %2 (ligne %3).</translation>
    </message>
    <message>
        <source>The file %1 declares entities, which catalogue files never do; it is refused.</source>
        <translation>Le fichier %1 déclare des entités, ce que les fichiers catalogue ne font jamais&#xa0;; il est refusé.</translation>
    </message>
    <message>
        <source>The file %1 nests its elements deeper than a catalogue file does; it is refused.</source>
        <translation>Le fichier %1 imbrique ses éléments plus profondément qu&apos;un fichier catalogue&#xa0;; il est refusé.</translation>
    </message>
    <message>
        <source>The file %1 is not a MAME machine list (-listxml) or a DAT file: its root element is &lt;%2&gt;.</source>
        <translation>Le fichier %1 n&apos;est ni une liste des machines MAME (-listxml) ni un fichier DAT&#xa0;: son élément racine est &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>parent&apos;s name</source>
        <translation>nom du parent</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>nom de ROM</translation>
    </message>
    <message>
        <source>In the file %1, the machine &quot;%2&quot; lists more than %3 ROMs, which no catalogue file does; the file is refused.</source>
        <translation>Dans le fichier %1, la machine «&#xa0;%2&#xa0;» liste plus de %3 ROM, ce qu&apos;aucun fichier catalogue ne fait&#xa0;; le fichier est refusé.</translation>
    </message>
    <message>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <source>year</source>
        <translation>année</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>fabricant</translation>
    </message>
    <message>
        <source>In the file %1, the machine &quot;%2&quot; has no description; the file is refused.</source>
        <translation>Dans le fichier %1, la machine «&#xa0;%2&#xa0;» n&apos;a pas de description&#xa0;; le fichier est refusé.</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be written: %2</source>
        <translation>La base de données %1 ne peut pas être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be read: %2</source>
        <translation>La base de données %1 ne peut pas être lue&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue::Writer</name>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be written: %2</source>
        <translation>Le catalogue de ROM %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier de ce nom occupe déjà la place</translation>
    </message>
    <message>
        <source>no database handle</source>
        <translation>aucun accès à la base de données</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 can&apos;t be read, so it can&apos;t be added to; move it away and import again.</source>
        <translation>Le catalogue de ROM %1 ne peut pas être lu, ni donc complété&#xa0;; déplacez-le ailleurs et importez de nouveau.</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be written to the disk.</source>
        <translation>Le catalogue de ROM %1 n&apos;a pas pu être écrit sur le disque.</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be replaced.</source>
        <translation>Le catalogue de ROM %1 n&apos;a pas pu être remplacé.</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>No colour</source>
        <translation>Aucune couleur</translation>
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
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Brochage</translation>
    </message>
    <message>
        <source>Current faults</source>
        <translation>Pannes en cours</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Pannes initiales</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nom de la ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>Entrées du journal</translation>
    </message>
    <message>
        <source>Open analyses</source>
        <translation>Analyses ouvertes</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>DumpChecks</name>
    <message>
        <source>No data (0 bytes)</source>
        <translation>Aucune donnée (0 octet)</translation>
    </message>
    <message>
        <source>Blank (every byte FF)</source>
        <translation>Vierge (tous les octets à FF)</translation>
    </message>
    <message>
        <source>Empty (every byte 00)</source>
        <translation>Vide (tous les octets à 00)</translation>
    </message>
    <message>
        <source>Data bit %1 never changes (always %2): a stuck data line or a wrong chip?</source>
        <translation>Le bit de données %1 ne change jamais (toujours %2)&#xa0;: ligne de données bloquée ou mauvaise puce&#xa0;?</translation>
    </message>
    <message>
        <source>Its four quarters are identical: read with a chip size four times too large?</source>
        <translation>Ses quatre quarts sont identiques&#xa0;: lu avec une taille de puce quatre fois trop grande&#xa0;?</translation>
    </message>
    <message>
        <source>Its two halves are identical: read with a chip size twice too large?</source>
        <translation>Ses deux moitiés sont identiques&#xa0;: lu avec une taille de puce deux fois trop grande&#xa0;?</translation>
    </message>
    <message>
        <source>Size is not a power of two</source>
        <translation>La taille n&apos;est pas une puissance de deux</translation>
    </message>
</context>
<context>
    <name>DumpIdentity</name>
    <message>
        <source>No catalogue imported yet</source>
        <translation>Aucun catalogue importé pour l&apos;instant</translation>
    </message>
    <message>
        <source>The catalogue can&apos;t be read</source>
        <translation>Le catalogue ne peut pas être lu</translation>
    </message>
    <message>
        <source>No match in the catalogue</source>
        <translation>Aucune correspondance dans le catalogue</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <translation>Correspond à %1</translation>
    </message>
    <message numerus="yes">
        <source>Matches %n sets: %1</source>
        <translation>
            <numerusform>Correspond à %Ln set&#xa0;: %1</numerusform>
            <numerusform>Correspond à %Ln sets&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-1 differs from %1, though size and CRC-32 agree</source>
        <translation>Le SHA-1 diffère de %1, bien que la taille et le CRC-32 concordent</translation>
    </message>
    <message numerus="yes">
        <source>SHA-1 differs from %n sets, though size and CRC-32 agree: %1</source>
        <translation>
            <numerusform>Le SHA-1 diffère de %Ln set, bien que la taille et le CRC-32 concordent&#xa0;: %1</numerusform>
            <numerusform>Le SHA-1 diffère de %Ln sets, bien que la taille et le CRC-32 concordent&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>, listed in the catalogue as a bad dump</source>
        <translation>, marqué comme mauvais dump dans le catalogue</translation>
    </message>
</context>
<context>
    <name>DumpSource</name>
    <message>
        <source>Larger than 1 GiB: refused</source>
        <translation>Plus de 1 Gio&#xa0;: refusé</translation>
    </message>
    <message>
        <source>Can&apos;t read the file: %1</source>
        <translation>Impossible de lire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a regular file: skipped</source>
        <translation>Pas un fichier ordinaire&#xa0;: ignoré</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Damaged archive member: %1</source>
        <translation>Fichier d&apos;archive endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>Pas de place pour une copie temporaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Damaged archive, or not an archive: %1</source>
        <translation>Archive endommagée, ou pas une archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Damaged archive: %1</source>
        <translation>Archive endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Damaged archive entry: %1</source>
        <translation>Entrée d&apos;archive endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Its name is longer than %1 characters: not read</source>
        <translation>Son nom dépasse %1 caractères&#xa0;: non lu</translation>
    </message>
    <message>
        <source>A symbolic link: not read</source>
        <translation>Un lien symbolique&#xa0;: non lu</translation>
    </message>
    <message>
        <source>Encrypted: it can&apos;t be read without its password</source>
        <translation>Chiffré&#xa0;: illisible sans son mot de passe</translation>
    </message>
    <message numerus="yes">
        <source>Damaged archive member: %n byte(s) instead of %1</source>
        <translation>
            <numerusform>Fichier d&apos;archive endommagé&#xa0;: %Ln octet au lieu de %1</numerusform>
            <numerusform>Fichier d&apos;archive endommagé&#xa0;: %Ln octets au lieu de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No file in the archive</source>
        <translation>Aucun fichier dans l&apos;archive</translation>
    </message>
</context>
<context>
    <name>DumpSource::Walker</name>
    <message>
        <source>Symbolic link loop: it can&apos;t be followed</source>
        <translation>Boucle de liens symboliques&#xa0;: impossible à suivre</translation>
    </message>
    <message>
        <source>Broken symbolic link</source>
        <translation>Lien symbolique rompu</translation>
    </message>
    <message>
        <source>Can&apos;t be read: %1</source>
        <translation>Illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a regular file: skipped</source>
        <translation>Pas un fichier ordinaire&#xa0;: ignoré</translation>
    </message>
    <message>
        <source>Symbolic link loop: it leads back to a folder being read</source>
        <translation>Boucle de liens symboliques&#xa0;: elle ramène à un dossier en cours de lecture</translation>
    </message>
    <message>
        <source>A folder already read through another link: skipped</source>
        <translation>Un dossier déjà lu par un autre lien&#xa0;: ignoré</translation>
    </message>
    <message>
        <source>Can&apos;t open the folder: %1</source>
        <translation>Impossible d&apos;ouvrir le dossier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DumpTable</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Dans l&apos;archive</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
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
        <translation>Signature</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>What looks wrong</source>
        <translation>Anomalies</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Non lu</translation>
    </message>
</context>
<context>
    <name>ExportUi</name>
    <message>
        <source>The list shows no PCB to export.</source>
        <translation>La liste n&apos;affiche aucune carte à exporter.</translation>
    </message>
    <message>
        <source>Export boards</source>
        <translation>Exporter des cartes</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;JSON file (*.json)</source>
        <translation>Fichier CSV (*.csv);;Fichier JSON (*.json)</translation>
    </message>
    <message>
        <source>Exporting the PCBs and their pictures…</source>
        <translation>Export des cartes et de leurs images…</translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) and %1 were exported to &apos;%2&apos;.</source>
        <translation>
            <numerusform>%Ln carte et %1 ont été exportées vers «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>%Ln cartes et %1 ont été exportées vers «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%Ln image</numerusform>
            <numerusform>%Ln images</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting the PCBs…</source>
        <translation>Export des cartes…</translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) were exported to &apos;%1&apos;.</source>
        <translation>
            <numerusform>%Ln carte a été exportée vers «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%Ln cartes ont été exportées vers «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>The PCBs couldn&apos;t be exported to &apos;%1&apos;:</source>
        <translation>Les cartes n&apos;ont pas pu être exportées vers «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Choose a PCB in the list first.</source>
        <translation>Choisissez d&apos;abord une carte dans la liste.</translation>
    </message>
    <message>
        <source>Save the printable report</source>
        <translation>Enregistrer le rapport imprimable</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was generated.</source>
        <translation>«&#xa0;%1&#xa0;» a été généré.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; couldn&apos;t be generated !</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être généré&#xa0;!</translation>
    </message>
</context>
<context>
    <name>FindDlg</name>
    <message>
        <source>Find boards</source>
        <translation>Rechercher des cartes</translation>
    </message>
    <message>
        <source>Game, maker, tag, ROM, fault, log or picture words</source>
        <translation>Mots du jeu, fabricant, repère, ROM, panne, journal ou image</translation>
    </message>
    <message>
        <source>The search index is being made anew (%1 %): the boards are listed when it is done.</source>
        <translation>L&apos;index de recherche est en cours de reconstruction (%1 %)&#xa0;: les cartes seront listées dès qu&apos;il sera prêt.</translation>
    </message>
    <message>
        <source>The search index %1 can&apos;t be made: %2. The collection itself is not affected.</source>
        <translation>L&apos;index de recherche %1 ne peut pas être construit&#xa0;: %2. La collection elle-même n&apos;est pas touchée.</translation>
    </message>
    <message>
        <source>Type one or more words: the boards holding all of them are listed.</source>
        <translation>Tapez un ou plusieurs mots&#xa0;: les cartes qui les contiennent tous sont listées.</translation>
    </message>
    <message>
        <source>No board found</source>
        <translation>Aucune carte trouvée</translation>
    </message>
    <message numerus="yes">
        <source>%n board(s) found</source>
        <translation>
            <numerusform>%Ln carte trouvée</numerusform>
            <numerusform>%Ln cartes trouvées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindIndex</name>
    <message>
        <source>it holds what the search index does not make</source>
        <translation>il contient ce que l&apos;index de recherche ne crée pas</translation>
    </message>
    <message>
        <source>SQLite&apos;s full-text search is missing.</source>
        <translation>La recherche plein texte de SQLite est absente.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de données n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Brochage</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nom de la ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Faults now</source>
        <translation>Pannes en cours</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Pannes initiales</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>FindModel</name>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Found in</source>
        <translation>Trouvé dans</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>GameDlg</name>
    <message>
        <source>Games list</source>
        <translation>Liste des jeux</translation>
    </message>
    <message>
        <source>Search: words of the manufacturer or the game</source>
        <translation>Recherche&#xa0;: mots du fabricant ou du jeu</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Game name</source>
        <translation>Nom du jeu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>L&apos;entrée ne peut pas être ajoutée, car elle existe déjà dans la base de données.</translation>
    </message>
</context>
<context>
    <name>ImportBoardsDlg</name>
    <message>
        <source>Import boards</source>
        <translation>Importer des cartes</translation>
    </message>
    <message>
        <source>A CSV file of a spreadsheet, or VESK&apos;s own CSV or JSON export</source>
        <translation>Un fichier CSV d&apos;un tableur, ou un export CSV ou JSON de VESK</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>jour/mois/année</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mois/jour/année</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Ce qui sera fait</translation>
    </message>
    <message>
        <source>Kind: -</source>
        <translation>Nature&#xa0;: -</translation>
    </message>
    <message>
        <source>Rows: -</source>
        <translation>Lignes&#xa0;: -</translation>
    </message>
    <message>
        <source>Boards (*.csv *.tsv *.txt *.json);;All files (*)</source>
        <translation>Cartes (*.csv *.tsv *.txt *.json);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the file: %Ln row(s)</source>
        <translation>
            <numerusform>Lecture du fichier&#xa0;: %Ln ligne</numerusform>
            <numerusform>Lecture du fichier&#xa0;: %Ln lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Nature&#xa0;: %1</translation>
    </message>
    <message>
        <source>VESK&apos;s JSON export</source>
        <translation>Export JSON de VESK</translation>
    </message>
    <message>
        <source>VESK&apos;s CSV export</source>
        <translation>Export CSV de VESK</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Lignes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Boards: %1, pictures: %2</source>
        <translation>Cartes&#xa0;: %1, images&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Non importée</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Checking the rows: %1</source>
        <translation>Vérification des lignes&#xa0;: %1</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>La vérification a été annulée.</translation>
    </message>
    <message>
        <source>New boards: %1, updates: %2, unchanged: %3, skipped: %4.</source>
        <translation>Nouvelles cartes&#xa0;: %1, mises à jour&#xa0;: %2, inchangées&#xa0;: %3, ignorées&#xa0;: %4.</translation>
    </message>
    <message>
        <source>To be created: %1.</source>
        <translation>À créer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Importing the same file again adds its boards again.</source>
        <translation>Importer de nouveau le même fichier ajoute de nouveau ses cartes.</translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln row(s)</source>
        <translation>
            <numerusform>Import&#xa0;: %Ln ligne</numerusform>
            <numerusform>Import&#xa0;: %Ln lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>L&apos;import a été annulé&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>ImportGamesDlg</name>
    <message>
        <source>Import games</source>
        <translation>Importer des jeux</translation>
    </message>
    <message>
        <source>A MAME machine list (mame -listxml) or a DAT file</source>
        <translation>Une liste des machines MAME (mame -listxml) ou un fichier DAT</translation>
    </message>
    <message>
        <source>Kind: -</source>
        <translation>Nature&#xa0;: -</translation>
    </message>
    <message>
        <source>Machines found: -</source>
        <translation>Machines trouvées&#xa0;: -</translation>
    </message>
    <message>
        <source>Games to import: -</source>
        <translation>Jeux à importer&#xa0;: -</translation>
    </message>
    <message>
        <source>Catalogue files (*.xml *.dat);;All files (*)</source>
        <translation>Fichiers catalogue (*.xml *.dat);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the file: %Ln machine(s) found</source>
        <translation>
            <numerusform>Lecture du fichier&#xa0;: %Ln machine trouvée</numerusform>
            <numerusform>Lecture du fichier&#xa0;: %Ln machines trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Nature&#xa0;: %1</translation>
    </message>
    <message>
        <source>Machines found: %1, of which games: %2</source>
        <translation>Machines trouvées&#xa0;: %1, dont jeux&#xa0;: %2</translation>
    </message>
    <message>
        <source>Games to import: %1</source>
        <translation>Jeux à importer&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln machine(s) read</source>
        <translation>
            <numerusform>Import&#xa0;: %Ln machine lue</numerusform>
            <numerusform>Import&#xa0;: %Ln machines lues</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>L&apos;import a été annulé&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Makers added: %1, already there: %2.
Games added: %3, already there: %4.</source>
        <translation>Fabricants ajoutés&#xa0;: %1, déjà présents&#xa0;: %2.
Jeux ajoutés&#xa0;: %3, déjà présents&#xa0;: %4.</translation>
    </message>
</context>
<context>
    <name>JsonExport</name>
    <message>
        <source>The folder &apos;%1&apos; couldn&apos;t be made.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists and is no folder.</source>
        <translation>«&#xa0;%1&#xa0;» existe et n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; couldn&apos;t be written.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The picture %1 couldn&apos;t be read.</source>
        <translation>L&apos;image %1 n&apos;a pas pu être lue.</translation>
    </message>
</context>
<context>
    <name>LabelList</name>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>record</source>
        <translation>entrée</translation>
    </message>
</context>
<context>
    <name>LabelPrint</name>
    <message>
        <source>Tag labels</source>
        <translation>Étiquettes de repère</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>Le PDF n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>LabelSheets</name>
    <message>
        <source>A4, 3 × 8 labels of 70 × 37 mm</source>
        <translation>A4, 3 × 8 étiquettes de 70 × 37 mm</translation>
    </message>
    <message>
        <source>A4, 2 × 7 labels of 99.1 × 38.1 mm</source>
        <translation>A4, 2 × 7 étiquettes de 99,1 × 38,1 mm</translation>
    </message>
    <message>
        <source>Letter, 3 × 10 labels of 66.7 × 25.4 mm</source>
        <translation>Letter, 3 × 10 étiquettes de 66,7 × 25,4 mm</translation>
    </message>
    <message>
        <source>Custom label size</source>
        <translation>Taille d&apos;étiquette personnalisée</translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message>
        <source>Print labels</source>
        <translation>Imprimer des étiquettes</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>No board to label.</source>
        <translation>Aucune carte à étiqueter.</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%Ln étiquette</numerusform>
            <numerusform>%Ln étiquettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%Ln page</numerusform>
            <numerusform>%Ln pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag labels %1.pdf</source>
        <translation>Étiquettes de repère %1.pdf</translation>
    </message>
    <message>
        <source>Save labels</source>
        <translation>Enregistrer les étiquettes</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Drawing the labels…</source>
        <translation>Dessin des étiquettes…</translation>
    </message>
    <message>
        <source>The labels couldn&apos;t be written to &apos;%1&apos;:</source>
        <translation>Les étiquettes n&apos;ont pas pu être écrites dans «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was written.</source>
        <translation>«&#xa0;%1&#xa0;» a été écrit.</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <source>New location</source>
        <translation>Nouveau lieu</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Modifier le lieu</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
</context>
<context>
    <name>LocationsDlg</name>
    <message>
        <source>Locations list</source>
        <translation>Liste des lieux</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Delete location ?</source>
        <translation>Supprimer le lieu&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MakerDlg</name>
    <message>
        <source>Manufacturers list</source>
        <translation>Liste des fabricants</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>L&apos;entrée ne peut pas être ajoutée, car elle existe déjà dans la base de données.</translation>
    </message>
</context>
<context>
    <name>MemberChoiceDlg</name>
    <message>
        <source>Read dump</source>
        <translation>Lire un dump</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n dump(s). Which one is the chip&apos;s?</source>
        <translation>
            <numerusform>%1 contient %Ln dump. Lequel est celui de la puce&#xa0;?</numerusform>
            <numerusform>%1 contient %Ln dumps. Lequel est celui de la puce&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing could be read</source>
        <translation>Rien n&apos;a pu être lu</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <source>New origin</source>
        <translation>Nouvelle origine</translation>
    </message>
    <message>
        <source>Edit origin</source>
        <translation>Modifier l&apos;origine</translation>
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
        <translation>Liste des origines</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Delete origin ?</source>
        <translation>Supprimer l&apos;origine&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PcbDlg</name>
    <message>
        <source>Analysis &amp; Actions</source>
        <translation>Analyse &amp; interventions</translation>
    </message>
    <message>
        <source>Pcb</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Analysis &amp;&amp; Action</source>
        <translation>Analyse &amp;&amp; intervention</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>New PCB</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Edit PCB</source>
        <translation>Modifier la carte</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non choisi</translation>
    </message>
    <message>
        <source>Null value not allowed.</source>
        <translation>Une valeur vide n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>Invalid date.</source>
        <translation>Date non valide.</translation>
    </message>
    <message>
        <source>Rom name</source>
        <translation>Nom de la ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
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
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Read dump</source>
        <translation>Lire un dump</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add analysis</source>
        <translation>Ajouter une analyse</translation>
    </message>
    <message>
        <source>Link an action</source>
        <translation>Lier une intervention</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete entry ?</source>
        <translation>Supprimer l&apos;entrée&#xa0;?</translation>
    </message>
    <message>
        <source>The record couldn&apos;t be stored:</source>
        <translation>L&apos;entrée n&apos;a pas pu être enregistrée&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PcbFaultDlg</name>
    <message>
        <source>PCB Fault</source>
        <translation>Pannes de carte</translation>
    </message>
</context>
<context>
    <name>PcbStateDlg</name>
    <message>
        <source>PCB State</source>
        <translation>États de carte</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>Impossible d&apos;insérer l&apos;entrée.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected %1 ?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;%1 sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>record</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>Impossible de supprimer l&apos;entrée.</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete state</source>
        <translation>Supprimer l&apos;état</translation>
    </message>
</context>
<context>
    <name>PcbTypeDlg</name>
    <message>
        <source>PCB Type</source>
        <translation>Types de carte</translation>
    </message>
</context>
<context>
    <name>PcbsDlg</name>
    <message>
        <source>Pcbs list</source>
        <translation>Liste des cartes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Générer le rapport</translation>
    </message>
    <message>
        <source>Printable report…</source>
        <translation>Rapport imprimable…</translation>
    </message>
    <message>
        <source>Export shown boards…</source>
        <translation>Exporter les cartes affichées…</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <translation>Imprimer des étiquettes…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source>The PCB couldn&apos;t be stored:</source>
        <translation>La carte n&apos;a pas pu être enregistrée&#xa0;:</translation>
    </message>
    <message>
        <source>Do you want to create an initial analysis ?</source>
        <translation>Voulez-vous créer une analyse initiale&#xa0;?</translation>
    </message>
    <message>
        <source>Delete PCB ?</source>
        <translation>Supprimer la carte&#xa0;?</translation>
    </message>
    <message>
        <source>The PCB couldn&apos;t be deleted:</source>
        <translation>La carte n&apos;a pas pu être supprimée&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was generated.</source>
        <translation>«&#xa0;%1&#xa0;» a été généré.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; couldn&apos;t be generated !</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être généré&#xa0;!</translation>
    </message>
    <message>
        <source>The PCB of this label (ID %1) no longer exists.</source>
        <translation>La carte de cette étiquette (ID %1) n&apos;existe plus.</translation>
    </message>
</context>
<context>
    <name>PcbsModel</name>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>(This picture cannot be read.)</source>
        <translation>(Cette image ne peut pas être lue.)</translation>
    </message>
    <message>
        <source>PCB %1</source>
        <translation>Carte %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Brochage</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>Current faults</source>
        <translation>Pannes en cours</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>Pannes initiales</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>Nom de la ROM</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Analyses and actions</source>
        <translation>Analyses et interventions</translation>
    </message>
    <message>
        <source>No analysis or action recorded.</source>
        <translation>Aucune analyse ni intervention enregistrée.</translation>
    </message>
    <message>
        <source>Analysis: </source>
        <translation>Analyse&#xa0;: </translation>
    </message>
    <message>
        <source>Action (finished): </source>
        <translation>Intervention (terminée)&#xa0;: </translation>
    </message>
    <message>
        <source>Action: </source>
        <translation>Intervention&#xa0;: </translation>
    </message>
    <message>
        <source>The PCB doesn&apos;t exist.</source>
        <translation>La carte n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The file &quot;%1&quot; is not a BMP, PNG or JPEG picture.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est pas une image BMP, PNG ou JPEG.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, too many to be read even at a reduced size.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» est trop grande&#xa0;: elle déclare %2 x %3 pixels, trop pour être lue même en taille réduite.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, and PNG and BMP pictures of at most %4 million pixels can be added.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» est trop grande&#xa0;: elle déclare %2 x %3 pixels, et seules les images PNG et BMP d&apos;au plus %4 millions de pixels peuvent être ajoutées.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, which need more memory to be read than a picture may take (%4 MiB).</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» est trop grande&#xa0;: elle déclare %2 x %3 pixels, dont la lecture demande plus de mémoire qu&apos;une image ne peut en prendre (%4 Mio).</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>Le fichier image «&#xa0;%1&#xa0;» est endommagé ou incomplet.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; holds more than %2 MB of text or other data besides its pixels, which no picture needs; it can&apos;t be added.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» contient, en plus de ses pixels, plus de %2 Mo de texte ou d&apos;autres données, ce dont aucune image n&apos;a besoin&#xa0;; elle ne peut pas être ajoutée.</translation>
    </message>
    <message>
        <source>No picture file is named: choose a BMP, PNG or JPEG file first.</source>
        <translation>Aucun fichier image indiqué&#xa0;: choisissez d&apos;abord un fichier BMP, PNG ou JPEG.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier image «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture file.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un fichier image.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (%2 MB) to be a picture that can be added.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est trop gros (%2 Mo) pour être une image qui peut être ajoutée.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le fichier image «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is empty.</source>
        <translation>Le fichier image «&#xa0;%1&#xa0;» est vide.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a picture that can be added.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est trop gros pour être une image qui peut être ajoutée.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be converted to JPEG.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» n&apos;a pas pu être convertie en JPEG.</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <source>Pasted %1</source>
        <translation>Collée le %1</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Le presse-papiers ne contient aucune image.</translation>
    </message>
    <message>
        <source>The pasted picture could not be encoded.</source>
        <translation>L&apos;image collée n&apos;a pas pu être encodée.</translation>
    </message>
</context>
<context>
    <name>PicturesPage</name>
    <message>
        <source>Choose the image file to open</source>
        <translation>Choisir le fichier image à ouvrir</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>No picture was added.</source>
        <translation>Aucune image n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>The picture could not be stored:</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée&#xa0;:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The picture could not be removed:</source>
        <translation>L&apos;image n&apos;a pas pu être supprimée&#xa0;:</translation>
    </message>
    <message>
        <source>This board has not been saved yet, so a picture cannot be attached to it.
Press &quot;OK&quot; to save the board, then open it again to add pictures.</source>
        <translation>Cette carte n&apos;a pas encore été enregistrée, aucune image ne peut donc y être jointe.
Appuyez sur «&#xa0;OK&#xa0;» pour enregistrer la carte, puis rouvrez-la pour ajouter des images.</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Non ajoutées&#xa0;:</translation>
    </message>
    <message>
        <source>Adding pictures…</source>
        <translation>Ajout des images…</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be stored: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être enregistré&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be added:</source>
        <translation>
            <numerusform>%Ln image n&apos;a pas pu être ajoutée&#xa0;:</numerusform>
            <numerusform>%Ln images n&apos;ont pas pu être ajoutées&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinoutDlg</name>
    <message>
        <source>New pinout</source>
        <translation>Nouveau brochage</translation>
    </message>
    <message>
        <source>Edit pinout</source>
        <translation>Modifier le brochage</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Brochage</translation>
    </message>
</context>
<context>
    <name>PinoutsDlg</name>
    <message>
        <source>Pinouts list</source>
        <translation>Liste des brochages</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Pin size</source>
        <translation>Nombre de broches</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Delete pinout ?</source>
        <translation>Supprimer le brochage&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>No image loaded!</source>
        <translation>Aucune image chargée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PreviewCtrl</name>
    <message>
        <source>Preview not available!</source>
        <translation>Aperçu non disponible&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ProgressRun</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReadDump</name>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
</context>
<context>
    <name>Rebuild</name>
    <message>
        <source>it holds a value longer than any collection&apos;s</source>
        <translation>elle contient une valeur plus longue que dans toute collection</translation>
    </message>
    <message>
        <source>its stored version %1 is not one VESK writes</source>
        <translation>sa version enregistrée %1 n&apos;est pas une version écrite par VESK</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>its table %1 has no column %2</source>
        <translation>sa table %1 n&apos;a pas de colonne %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>a row of its table %1 is not one VESK writes (%2)</source>
        <translation>une ligne de sa table %1 n&apos;est pas une ligne écrite par VESK (%2)</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Entry can&apos;t be deleted, at least one record is using it.</source>
        <translation>L&apos;entrée ne peut pas être supprimée, au moins un enregistrement l&apos;utilise.</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>Impossible de supprimer l&apos;entrée.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>Impossible d&apos;insérer l&apos;entrée.</translation>
    </message>
    <message>
        <source>Can&apos;t update record.</source>
        <translation>Impossible de modifier l&apos;entrée.</translation>
    </message>
</context>
<context>
    <name>RestoreDlg</name>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>VESK databases (*.db *.bck*);;All files (*)</source>
        <translation>Bases de données VESK (*.db *.bck*);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>RomCatalogue</name>
    <message>
        <source>Not a file</source>
        <translation>Pas un fichier</translation>
    </message>
</context>
<context>
    <name>RomDumpsDlg</name>
    <message>
        <source>ROM dumps</source>
        <translation>Dumps de ROM</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>No catalogue imported yet</source>
        <translation>Aucun catalogue importé pour l&apos;instant</translation>
    </message>
    <message>
        <source>The catalogue can&apos;t be read: %1</source>
        <translation>Le catalogue ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Catalogue: %1 of %2</source>
        <translation>Catalogue&#xa0;: %1 de %2</translation>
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
        <translation>Recherche des fichiers…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) read</source>
        <translation>
            <numerusform>%1 sur %Ln fichier lu</numerusform>
            <numerusform>%1 sur %Ln fichiers lus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %1 of %n file(s) read</source>
        <translation>
            <numerusform>Annulé&#xa0;: %1 sur %Ln fichier lu</numerusform>
            <numerusform>Annulé&#xa0;: %1 sur %Ln fichiers lus</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled while looking for files</source>
        <translation>Annulé pendant la recherche des fichiers</translation>
    </message>
    <message>
        <source>Drop files, folders, zip or 7z archives here, or add them with the buttons.</source>
        <translation>Déposez ici des fichiers, dossiers, archives zip ou 7z, ou ajoutez-les avec les boutons.</translation>
    </message>
    <message numerus="yes">
        <source>%n dump(s)</source>
        <translation>
            <numerusform>%Ln dump</numerusform>
            <numerusform>%Ln dumps</numerusform>
        </translation>
    </message>
    <message>
        <source>Add dumps</source>
        <translation>Ajouter des dumps</translation>
    </message>
    <message>
        <source>Dumps and archives (*);;Archives (*.zip *.7z)</source>
        <translation>Dumps et archives (*);;Archives (*.zip *.7z)</translation>
    </message>
    <message>
        <source>Add a folder of dumps</source>
        <translation>Ajouter un dossier de dumps</translation>
    </message>
    <message>
        <source>Export ROM dumps</source>
        <translation>Exporter les dumps de ROM</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1:
%2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>ScanCatcher</name>
    <message>
        <source>The scanned code “%1” names no board.</source>
        <translation>Le code scanné «&#xa0;%1&#xa0;» ne désigne aucune carte.</translation>
    </message>
</context>
<context>
    <name>SessionGuard</name>
    <message>
        <source>The database is full or the disk has no space left: the last change was not saved.</source>
        <translation>La base de données est pleine ou le disque n&apos;a plus de place&#xa0;: la dernière modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The database file is damaged: what VESK tried to read or save could not be. Close VESK and keep a copy of VESK.db before trying to repair it.</source>
        <translation>Le fichier de base de données est endommagé&#xa0;: ce que VESK a tenté de lire ou d&apos;enregistrer n&apos;a pas pu l&apos;être. Fermez VESK et gardez une copie de VESK.db avant de tenter de le réparer.</translation>
    </message>
    <message>
        <source>The database can&apos;t be written: the last change was not saved.</source>
        <translation>La base de données ne peut pas être écrite&#xa0;: la dernière modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The database is busy (another VESK is using it): the last change was not saved. Try again.</source>
        <translation>La base de données est occupée (un autre VESK l&apos;utilise)&#xa0;: la dernière modification n&apos;a pas été enregistrée. Réessayez.</translation>
    </message>
    <message>
        <source>The database file couldn&apos;t be read or written: the last change may not have been saved.</source>
        <translation>Le fichier de base de données n&apos;a pas pu être lu ou écrit&#xa0;: la dernière modification n&apos;a peut-être pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>SevenZipCheck</name>
    <message>
        <source>Its unpacking asks for %1 MiB of memory, more than the %2 MiB an archive of dumps ever needs: refused</source>
        <translation>Sa décompression demande %1 Mio de mémoire, plus que les %2 Mio dont une archive de dumps a jamais besoin&#xa0;: refusée</translation>
    </message>
    <message>
        <source>Its list of members takes more than %1 MiB: refused</source>
        <translation>Sa liste de fichiers dépasse %1 Mio&#xa0;: refusée</translation>
    </message>
    <message>
        <source>Damaged archive: its header can&apos;t be read</source>
        <translation>Archive endommagée&#xa0;: son en-tête est illisible</translation>
    </message>
    <message>
        <source>Its list of members is packed in a way VESK does not check: refused</source>
        <translation>Sa liste de fichiers est compressée d&apos;une façon que VESK ne vérifie pas&#xa0;: refusée</translation>
    </message>
</context>
<context>
    <name>SqlArray</name>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>Impossible d&apos;insérer l&apos;entrée.</translation>
    </message>
    <message>
        <source>Can&apos;t update record.</source>
        <translation>Impossible de modifier l&apos;entrée.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected %1 ?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;%1 sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>Impossible de supprimer l&apos;entrée.</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Insérer une %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier l&apos;%1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer l&apos;%1</translation>
    </message>
    <message>
        <source>record</source>
        <translation>entrée</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>No state</source>
        <translation>Sans état</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>Sans type</translation>
    </message>
    <message>
        <source>No maker</source>
        <translation>Sans fabricant</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>StatsDlg</name>
    <message>
        <source>On arrival</source>
        <translation>À l&apos;arrivée</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>There is nothing to show yet: the statistics appear once PCBs are entered.</source>
        <translation>Rien à afficher pour l&apos;instant&#xa0;: les statistiques apparaissent dès que des cartes sont saisies.</translation>
    </message>
    <message>
        <source>States</source>
        <translation>États</translation>
    </message>
    <message>
        <source>PCBs per state</source>
        <translation>Cartes par état</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>Pannes</translation>
    </message>
    <message>
        <source>PCBs per fault category, on arrival and now</source>
        <translation>Cartes par catégorie de panne, à l&apos;arrivée et en cours</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>PCBs per type</source>
        <translation>Cartes par type</translation>
    </message>
    <message>
        <source>Makers</source>
        <translation>Fabricants</translation>
    </message>
    <message>
        <source>PCBs per maker</source>
        <translation>Cartes par fabricant</translation>
    </message>
    <message>
        <source>Log per month</source>
        <translation>Journal par mois</translation>
    </message>
    <message>
        <source>No analysis or action with a date recorded yet</source>
        <translation>Aucune analyse ni intervention datée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Analyses and actions per month</source>
        <translation>Analyses et interventions par mois</translation>
    </message>
    <message>
        <source>Statistics - %1.png</source>
        <translation>Statistiques - %1.png</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>The chart couldn&apos;t be saved to &apos;%1&apos;:</source>
        <translation>Le graphique n&apos;a pas pu être enregistré dans «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved.</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TypeToNarrow</name>
    <message>
        <source>Type words of the name</source>
        <translation>Tapez des mots du nom</translation>
    </message>
</context>
<context>
    <name>VESK</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Manufacturers</source>
        <translation>Fabricants</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Origins</source>
        <translation>Origines</translation>
    </message>
    <message>
        <source>Pinouts</source>
        <translation>Brochages</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>PCB list</source>
        <translation>Liste des cartes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Default values</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>PCB Faults</source>
        <translation>Pannes de carte</translation>
    </message>
    <message>
        <source>PCB States</source>
        <translation>États de carte</translation>
    </message>
    <message>
        <source>PCB Types</source>
        <translation>Types de carte</translation>
    </message>
    <message>
        <source>Reset initial faults</source>
        <translation>Réinitialiser les pannes initiales</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Import games…</source>
        <translation>Importer des jeux…</translation>
    </message>
    <message>
        <source>Import boards…</source>
        <translation>Importer des cartes…</translation>
    </message>
    <message>
        <source>ROM dumps…</source>
        <translation>Dumps de ROM…</translation>
    </message>
    <message>
        <source>Find boards…</source>
        <translation>Rechercher des cartes…</translation>
    </message>
    <message>
        <source>Export boards…</source>
        <translation>Exporter des cartes…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <translation>Imprimer des étiquettes…</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Exit VESK ?</source>
        <translation>Quitter VESK&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to replace initial fault data for each pcb by its current fault value ?</source>
        <translation>Voulez-vous remplacer, pour chaque carte, les pannes initiales par ses pannes en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>&apos;%1&apos; couldn&apos;t be written in full; the disk may be full.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit en entier&#xa0;; le disque est peut-être plein.</translation>
    </message>
</context>
<context>
    <name>WithActionLayout</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WithFindLayout</name>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WithGamesLayout</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WithImportBoardsLayout</name>
    <message>
        <source>File</source>
        <translation>Fich.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Contenu du fichier</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codage</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Create missing makers</source>
        <translation>Créer les fabricants absents</translation>
    </message>
    <message>
        <source>Create missing games</source>
        <translation>Créer les jeux absents</translation>
    </message>
    <message>
        <source>Create missing locations</source>
        <translation>Créer les lieux absents</translation>
    </message>
    <message>
        <source>Create missing origins</source>
        <translation>Créer les origines absentes</translation>
    </message>
    <message>
        <source>Create missing pinouts</source>
        <translation>Créer les brochages absents</translation>
    </message>
    <message>
        <source>Create missing types</source>
        <translation>Créer les types absents</translation>
    </message>
    <message>
        <source>Create missing states</source>
        <translation>Créer les états absents</translation>
    </message>
    <message>
        <source>Create missing fault categories</source>
        <translation>Créer les pannes absentes</translation>
    </message>
    <message>
        <source>Update boards that have the same ID</source>
        <translation>Mettre à jour les cartes de même ID</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WithImportGamesLayout</name>
    <message>
        <source>File</source>
        <translation>Fich.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>Contenu du fichier</translation>
    </message>
    <message>
        <source>Coin-operated machines only</source>
        <translation>Machines à pièces uniquement</translation>
    </message>
    <message>
        <source>Leave out clones</source>
        <translation>Exclure les clones</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WithLabelsLayout</name>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Label size (mm)</source>
        <translation>Taille d&apos;étiquette (mm)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>First free label</source>
        <translation>Première étiquette libre</translation>
    </message>
    <message>
        <source>Each label shows</source>
        <translation>Chaque étiquette montre</translation>
    </message>
    <message>
        <source>Maker - Game</source>
        <translation>Fabricant - Jeu</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WithLocationLayout</name>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WithMakersLayout</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WithOriginLayout</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>WithPcbFaultsLayout</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WithPcbLayout</name>
    <message>
        <source>Tested last</source>
        <translation>Testée le</translation>
    </message>
    <message>
        <source> Origin</source>
        <translation> Origine</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Fault(s)</source>
        <translation>Panne(s)</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Brochage</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WithPcbStatesLayout</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WithPcbTypesLayout</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WithPcbsLayout</name>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Fault(s)</source>
        <translation>Panne(s)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WithPinoutLayout</name>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
</context>
<context>
    <name>WithRestoreLayout</name>
    <message>
        <source>Automatic copies, newest first:</source>
        <translation>Copies automatiques, les plus récentes d&apos;abord&#xa0;:</translation>
    </message>
    <message>
        <source>Other file…</source>
        <translation>Fichier…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WithRomDumpsLayout</name>
    <message>
        <source>Add files…</source>
        <translation>Fichiers…</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WithStatsLayout</name>
    <message>
        <source>Save as PNG…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WithTabMiscLayout</name>
    <message>
        <source>Original Fault(s)</source>
        <translation>Pannes initiales</translation>
    </message>
    <message>
        <source>Fluke Data</source>
        <translation>Données Fluke</translation>
    </message>
    <message>
        <source>Read dump…</source>
        <translation>Lire le dump…</translation>
    </message>
</context>
<context>
    <name>WithTabPicturesLayout</name>
    <message>
        <source>Add picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
</context>
<context>
    <name>WorkerConnection</name>
    <message>
        <source>SQLite&apos;s defensive mode is missing.</source>
        <translation>Le mode défensif de SQLite est absent.</translation>
    </message>
</context>
</TS>
