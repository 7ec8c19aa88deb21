<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Created by Orvant</source>
        <translation>作者：Orvant</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
</context>
<context>
    <name>ActionDlg</name>
    <message>
        <source>Action</source>
        <translation>処置</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>診断</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>not a file</source>
        <translation>ファイルではありません</translation>
    </message>
</context>
<context>
    <name>BackupActions</name>
    <message numerus="yes">
        <source>%Ln board(s)</source>
        <translation>
            <numerusform>基板 %Ln 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy could not be written to %1: the disk is full. No file was left there.</source>
        <translation>%1 にコピーを書き込めませんでした。ディスクがいっぱいです。ファイルは残していません。</translation>
    </message>
    <message>
        <source>The collection could not be read (%1): no copy was written.</source>
        <translation>コレクションを読み込めませんでした（%1）。コピーは書き込んでいません。</translation>
    </message>
    <message>
        <source>The copy written to %1 did not pass its check (%2); it was removed.</source>
        <translation>%1 に書き込んだコピーが検査を通らなかったため（%2）、削除しました。</translation>
    </message>
    <message>
        <source>The copy could not be written to %1 (%2). No file was left there.</source>
        <translation>%1 にコピーを書き込めませんでした（%2）。ファイルは残していません。</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection: it is not a database (%2). Nothing was changed.</source>
        <translation>%1 は VESK のコレクションではありません。データベースではありません（%2）。何も変更していません。</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection. Nothing was changed.</source>
        <translation>%1 は VESK のコレクションではありません。何も変更していません。</translation>
    </message>
    <message>
        <source>%1 is not a VESK collection: %2. Nothing was changed.</source>
        <translation>%1 は VESK のコレクションではありません：%2。何も変更していません。</translation>
    </message>
    <message>
        <source>%1 is damaged (%2). Nothing was changed.</source>
        <translation>%1 は破損しています（%2）。何も変更していません。</translation>
    </message>
    <message>
        <source>%1 could not be copied into VESK&apos;s data folder (%2). Nothing was changed.</source>
        <translation>%1 を VESK のデータフォルダにコピーできませんでした（%2）。何も変更していません。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message numerus="yes">
        <source>%n other(s)</source>
        <translation>
            <numerusform>ほか %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy also holds what VESK does not make; it is left out: %1.</source>
        <translation>このコピーには VESK が作らないものも含まれているため、それを除外します：%1。</translation>
    </message>
    <message>
        <source>Back up now…</source>
        <translation>今すぐバックアップ…</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>バックアップから復元…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>今すぐバックアップ</translation>
    </message>
    <message>
        <source>VESK databases (*.db);;All files (*)</source>
        <translation>VESK データベース (*.db);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>A copy can&apos;t be written into VESK&apos;s data folder (%1): choose another folder.</source>
        <translation>VESK のデータフォルダ（%1）にはコピーを書き込めません。別のフォルダを選んでください。</translation>
    </message>
    <message>
        <source>Copying the collection...</source>
        <translation>コレクションをコピーしています...</translation>
    </message>
    <message>
        <source>The collection was copied to %1 (%2); the copy was checked.</source>
        <translation>コレクションを %1 にコピーしました（%2）。コピーは検査済みです。</translation>
    </message>
    <message>
        <source>This is the collection in use: choose a copy of it.</source>
        <translation>これは使用中のコレクションです。そのコピーを選んでください。</translation>
    </message>
    <message>
        <source>Checking the copy...</source>
        <translation>コピーを検査しています...</translation>
    </message>
    <message>
        <source>Replace the current collection (%1) by the copy %2 (%3, %4)?

The current collection is first kept as an automatic copy in %5. Open windows are closed and VESK goes on with the restored collection.</source>
        <translation>現在のコレクション（%1）をコピー %2（%3、%4）で置き換えますか？

現在のコレクションは、先に自動コピーとして %5 に保管します。開いているウィンドウは閉じられ、VESK は復元したコレクションで作業を続けます。</translation>
    </message>
    <message>
        <source>Keeping the current collection...</source>
        <translation>現在のコレクションを保管しています...</translation>
    </message>
    <message>
        <source>The current collection could not be kept as a copy (%1). Nothing was changed.</source>
        <translation>現在のコレクションをコピーとして保管できませんでした（%1）。何も変更していません。</translation>
    </message>
    <message>
        <source>The collection could not be opened again. The previous one is kept in %1.</source>
        <translation>コレクションを開き直せませんでした。以前のコレクションは %1 に保管しています。</translation>
    </message>
    <message>
        <source>The collection was restored from %1: %2. The previous one is kept in %3.</source>
        <translation>%1 からコレクションを復元しました：%2。以前のコレクションは %3 に保管しています。</translation>
    </message>
    <message>
        <source>Another VESK has the collection open: close it and try again. Nothing was changed.</source>
        <translation>別の VESK がこのコレクションを開いています。そちらを閉じてからやり直してください。何も変更していません。</translation>
    </message>
    <message>
        <source>The collection&apos;s log file is not empty, so it can&apos;t be replaced safely. Nothing was changed.</source>
        <translation>コレクションのログファイルが空でないため、安全に置き換えられません。何も変更していません。</translation>
    </message>
    <message>
        <source>The collection could not be replaced (%1). Nothing was changed.</source>
        <translation>コレクションを置き換えられませんでした（%1）。何も変更していません。</translation>
    </message>
</context>
<context>
    <name>BoardData</name>
    <message>
        <source>The export was cancelled.</source>
        <translation>エクスポートを中止しました。</translation>
    </message>
</context>
<context>
    <name>BoardImport</name>
    <message>
        <source>Comma</source>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>セミコロン</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: it is no text file (line %2).</source>
        <translation>ファイル %1 はインポートできません。テキストファイルではありません（%2 行目）。</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be read.</source>
        <translation>画像 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The picture %1 is too large.</source>
        <translation>画像 %1 が大きすぎます。</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be written: %2</source>
        <translation>データベース %1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be read: %2</source>
        <translation>データベース %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>Boards added: %1, updated: %2, unchanged: %3, skipped: %4.</source>
        <translation>追加した基板：%1、更新：%2、変更なし：%3、スキップ：%4。</translation>
    </message>
    <message>
        <source>Nothing was created in the lists.</source>
        <translation>一覧には何も作成していません。</translation>
    </message>
    <message>
        <source>Created: %1.</source>
        <translation>作成：%1。</translation>
    </message>
    <message>
        <source>Log entries added: %1, pictures added: %2.</source>
        <translation>追加した履歴：%1、追加した画像：%2。</translation>
    </message>
    <message>
        <source>ID (for updates)</source>
        <translation>ID（更新用）</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>ピンアウト</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Faults now</source>
        <translation>現在の故障</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>入荷時の故障</translation>
    </message>
    <message>
        <source>Last test date</source>
        <translation>最終テスト日</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>ROM 名</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>シグネチャ</translation>
    </message>
    <message>
        <source>Log comment</source>
        <translation>履歴コメント</translation>
    </message>
    <message numerus="yes">
        <source>%Ln maker(s)</source>
        <translation>
            <numerusform>メーカー %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>ゲーム %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln type(s)</source>
        <translation>
            <numerusform>種別 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln state(s)</source>
        <translation>
            <numerusform>状態 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln location(s)</source>
        <translation>
            <numerusform>保管場所 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln origin(s)</source>
        <translation>
            <numerusform>入手先 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pinout(s)</source>
        <translation>
            <numerusform>ピンアウト %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fault category(-ies)</source>
        <translation>
            <numerusform>故障区分 %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>New board</source>
        <translation>新規の基板</translation>
    </message>
    <message>
        <source>Update of board %1</source>
        <translation>基板 %1 を更新</translation>
    </message>
    <message>
        <source>Board %1: nothing changes</source>
        <translation>基板 %1：変更なし</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>スキップ：%1</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; does not exist</source>
        <translation>種別「%1」がありません</translation>
    </message>
    <message>
        <source>the state &quot;%1&quot; does not exist</source>
        <translation>状態「%1」がありません</translation>
    </message>
    <message>
        <source>the location &quot;%1&quot; does not exist</source>
        <translation>保管場所「%1」がありません</translation>
    </message>
    <message>
        <source>the origin &quot;%1&quot; does not exist</source>
        <translation>入手先「%1」がありません</translation>
    </message>
    <message>
        <source>the pinout &quot;%1&quot; does not exist</source>
        <translation>ピンアウト「%1」がありません</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>ファイル %1 には行がありません。</translation>
    </message>
    <message>
        <source>The file %1 holds no boards: only a heading row.</source>
        <translation>ファイル %1 には基板がありません。見出し行しかありません。</translation>
    </message>
</context>
<context>
    <name>BoardImport::CsvReader</name>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: %2 (line %3).</source>
        <translation>ファイル %1 はインポートできません：%2（%3 行目）。</translation>
    </message>
    <message>
        <source>its text is not %1</source>
        <translation>テキストが %1 ではありません</translation>
    </message>
    <message>
        <source>a row of more than %1 columns</source>
        <translation>%1 列を超える行があります</translation>
    </message>
    <message>
        <source>a quote is never closed</source>
        <translation>引用符が閉じられていません</translation>
    </message>
    <message>
        <source>a control character, so it is no text file</source>
        <translation>制御文字があり、テキストファイルではありません</translation>
    </message>
    <message>
        <source>a row of more than %1 characters</source>
        <translation>%1 文字を超える行があります</translation>
    </message>
    <message>
        <source>a field of more than %1 characters</source>
        <translation>%1 文字を超えるフィールドがあります</translation>
    </message>
    <message>
        <source>more than %1 rows</source>
        <translation>%1 行を超えています</translation>
    </message>
</context>
<context>
    <name>BoardImport::CsvRows</name>
    <message>
        <source>The file %1 holds no rows.</source>
        <translation>ファイル %1 には行がありません。</translation>
    </message>
    <message>
        <source>The file %1 holds no boards: only a heading row.</source>
        <translation>ファイル %1 には基板がありません。見出し行しかありません。</translation>
    </message>
</context>
<context>
    <name>BoardImport::JsonRows</name>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB を超えています</translation>
    </message>
    <message>
        <source>it is not JSON: %1 (line %2)</source>
        <translation>JSON ではありません：%1（%2 行目）</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (no list of boards)</source>
        <translation>VESK のエクスポートではありません（基板のリストがありません）</translation>
    </message>
    <message>
        <source>board %1</source>
        <translation>基板 %1</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1 is no board)</source>
        <translation>VESK のエクスポートではありません（%1 が基板ではありません）</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: &quot;%2&quot; is no text)</source>
        <translation>VESK のエクスポートではありません（%1：「%2」がテキストではありません）</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: &quot;%2&quot; is no list)</source>
        <translation>VESK のエクスポートではありません（%1：「%2」がリストではありません）</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: the log is no list)</source>
        <translation>VESK のエクスポートではありません（%1：履歴がリストではありません）</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: a log entry is damaged)</source>
        <translation>VESK のエクスポートではありません（%1：履歴の項目が破損しています）</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: too many log entries)</source>
        <translation>VESK のエクスポートではありません（%1：履歴の項目が多すぎます）</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: the pictures are no list)</source>
        <translation>VESK のエクスポートではありません（%1：画像がリストではありません）</translation>
    </message>
    <message>
        <source>it is not VESK&apos;s export (%1: a picture is not in &quot;%2&quot;)</source>
        <translation>VESK のエクスポートではありません（%1：画像が「%2」にありません）</translation>
    </message>
    <message>
        <source>The pictures folder %1 of the file %2 is missing.</source>
        <translation>ファイル %2 の画像フォルダ %1 がありません。</translation>
    </message>
    <message>
        <source>The picture %1 of the file %2 is missing.</source>
        <translation>ファイル %2 の画像 %1 がありません。</translation>
    </message>
    <message>
        <source>The file %1 of %2 is not a picture.</source>
        <translation>%2 のファイル %1 は画像ではありません。</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be imported: %2.</source>
        <translation>ファイル %1 はインポートできません：%2。</translation>
    </message>
</context>
<context>
    <name>BoardImport::Planner</name>
    <message>
        <source>the same as line %1</source>
        <translation>%1 行目と同じ</translation>
    </message>
    <message>
        <source>no board %1 to update: added as new</source>
        <translation>更新する基板 %1 がないため、新規に追加</translation>
    </message>
    <message>
        <source>board %1 is updated by line %2 already</source>
        <translation>基板 %1 は %2 行目ですでに更新されます</translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1が %2 文字を超えています</translation>
    </message>
    <message>
        <source>no game</source>
        <translation>ゲームなし</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; can&apos;t be read</source>
        <translation>日付「%1」を読み取れません</translation>
    </message>
    <message>
        <source>the maker &quot;%1&quot; does not exist</source>
        <translation>メーカー「%1」がありません</translation>
    </message>
    <message>
        <source>the game &quot;%1&quot; does not exist</source>
        <translation>ゲーム「%1」がありません</translation>
    </message>
    <message>
        <source>A name could not be stored.</source>
        <translation>名前を保存できませんでした。</translation>
    </message>
    <message>
        <source>the fault category &quot;%1&quot; does not exist: left out</source>
        <translation>故障区分「%1」がないため除外</translation>
    </message>
</context>
<context>
    <name>Bootstrap</name>
    <message>
        <source>Can&apos;t write to database file &apos;%1&apos;: the file or its folder is read-only. Nothing was changed.
</source>
        <translation>データベースファイル「%1」に書き込めません。ファイルかそのフォルダが読み取り専用です。何も変更していません。
</translation>
    </message>
    <message>
        <source>Can&apos;t write to database file &apos;%1&apos;.</source>
        <translation>データベースファイル「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>The file or its folder is read-only. Nothing was changed.</source>
        <translation>ファイルかそのフォルダが読み取り専用です。何も変更していません。</translation>
    </message>
    <message>
        <source>Its folder &apos;%1&apos; can&apos;t be made.</source>
        <translation>フォルダ「%1」を作成できません。</translation>
    </message>
    <message>
        <source>The file can&apos;t be created in its folder.</source>
        <translation>フォルダ内にファイルを作成できません。</translation>
    </message>
    <message>
        <source>The file can&apos;t be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>ファイルはデータベースではありません。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Its stored version %1 is not one VESK writes: the file was written by another program. Nothing was changed.</source>
        <translation>保存されているバージョン %1 は VESK が書き込むものではありません。別のプログラムが書き込んだファイルです。何も変更していません。</translation>
    </message>
    <message>
        <source>Can&apos;t create or open database file &apos;%1&apos;.</source>
        <translation>データベースファイル「%1」を作成することも開くこともできません。</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>MAME machine list (-listxml)</source>
        <translation>MAME のマシンリスト (-listxml)</translation>
    </message>
    <message>
        <source>DAT file</source>
        <translation>DAT ファイル</translation>
    </message>
    <message>
        <source>The file %1 can&apos;t be read.</source>
        <translation>ファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>In the file %1, a machine&apos;s name</source>
        <translation>ファイル %1 のマシン名</translation>
    </message>
    <message>
        <source>In the file %1, the %2 of the machine &quot;%3&quot;</source>
        <translation>ファイル %1 のマシン「%3」の%2</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters, which no catalogue file holds; the file is refused.</source>
        <translation>%1が %2 文字を超えています。そのようなカタログファイルはないため、このファイルは受け付けません。</translation>
    </message>
    <message>
        <source>The file %1 holds a single piece larger than a catalogue file ever holds; it is refused.</source>
        <translation>ファイル %1 には、カタログファイルにはありえない大きさの要素が含まれているため、受け付けません。</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>ファイル %1 は空です。</translation>
    </message>
    <message>
        <source>The file %1 is not an XML file.</source>
        <translation>ファイル %1 は XML ファイルではありません。</translation>
    </message>
    <message>
        <source>The file %1 ends before its catalogue is complete; it may have been cut short.</source>
        <translation>ファイル %1 はカタログの途中で終わっています。途中で切れている可能性があります。</translation>
    </message>
    <message>
        <source>The file %1 is not a readable XML file: %2 (line %3).</source>
        <translation>ファイル %1 は読み取れる XML ファイルではありません：%2（%3 行目）。</translation>
    </message>
    <message>
        <source>The file %1 declares entities, which catalogue files never do; it is refused.</source>
        <translation>ファイル %1 はエンティティを宣言しています。カタログファイルにはないことなので、受け付けません。</translation>
    </message>
    <message>
        <source>The file %1 nests its elements deeper than a catalogue file does; it is refused.</source>
        <translation>ファイル %1 は要素の入れ子がカタログファイルより深いため、受け付けません。</translation>
    </message>
    <message>
        <source>The file %1 is not a MAME machine list (-listxml) or a DAT file: its root element is &lt;%2&gt;.</source>
        <translation>ファイル %1 は MAME のマシンリスト (-listxml) でも DAT ファイルでもありません。ルート要素が &lt;%2&gt; です。</translation>
    </message>
    <message>
        <source>parent&apos;s name</source>
        <translation>親セット名</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>ROM 名</translation>
    </message>
    <message>
        <source>In the file %1, the machine &quot;%2&quot; lists more than %3 ROMs, which no catalogue file does; the file is refused.</source>
        <translation>ファイル %1 のマシン「%2」には %3 個を超える ROM が記載されています。そのようなカタログファイルはないため、このファイルは受け付けません。</translation>
    </message>
    <message>
        <source>description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>In the file %1, the machine &quot;%2&quot; has no description; the file is refused.</source>
        <translation>ファイル %1 のマシン「%2」には説明がないため、このファイルは受け付けません。</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be written: %2</source>
        <translation>データベース %1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>The database %1 can&apos;t be read: %2</source>
        <translation>データベース %1 を読み込めません：%2</translation>
    </message>
</context>
<context>
    <name>Catalogue::Writer</name>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be written: %2</source>
        <translation>ROM カタログ %1 を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>同じ名前のファイルがあります</translation>
    </message>
    <message>
        <source>no database handle</source>
        <translation>データベースのハンドルがありません</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 can&apos;t be read, so it can&apos;t be added to; move it away and import again.</source>
        <translation>ROM カタログ %1 を読み込めないため、追加できません。別の場所に移してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be written to the disk.</source>
        <translation>ROM カタログ %1 をディスクに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The ROM catalogue %1 couldn&apos;t be replaced.</source>
        <translation>ROM カタログ %1 を置き換えられませんでした。</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>No colour</source>
        <translation>色なし</translation>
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
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>ピンアウト</translation>
    </message>
    <message>
        <source>Current faults</source>
        <translation>現在の故障</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>入荷時の故障</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>最終テスト日</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>ROM 名</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>シグネチャ</translation>
    </message>
    <message>
        <source>Log entries</source>
        <translation>履歴数</translation>
    </message>
    <message>
        <source>Open analyses</source>
        <translation>未処置の診断</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像数</translation>
    </message>
</context>
<context>
    <name>DumpChecks</name>
    <message>
        <source>No data (0 bytes)</source>
        <translation>データなし（0 バイト）</translation>
    </message>
    <message>
        <source>Blank (every byte FF)</source>
        <translation>未書き込み（全バイト FF）</translation>
    </message>
    <message>
        <source>Empty (every byte 00)</source>
        <translation>空（全バイト 00）</translation>
    </message>
    <message>
        <source>Data bit %1 never changes (always %2): a stuck data line or a wrong chip?</source>
        <translation>データビット %1 が変化しません（常に %2）。データ線の固着か、チップの間違いでは？</translation>
    </message>
    <message>
        <source>Its four quarters are identical: read with a chip size four times too large?</source>
        <translation>4 等分した各部分が同一です。4 倍大きいチップサイズで読み出したのでは？</translation>
    </message>
    <message>
        <source>Its two halves are identical: read with a chip size twice too large?</source>
        <translation>前半と後半が同一です。2 倍大きいチップサイズで読み出したのでは？</translation>
    </message>
    <message>
        <source>Size is not a power of two</source>
        <translation>サイズが 2 のべき乗ではありません</translation>
    </message>
</context>
<context>
    <name>DumpIdentity</name>
    <message>
        <source>No catalogue imported yet</source>
        <translation>カタログはまだインポートされていません</translation>
    </message>
    <message>
        <source>The catalogue can&apos;t be read</source>
        <translation>カタログを読み込めません</translation>
    </message>
    <message>
        <source>No match in the catalogue</source>
        <translation>カタログに一致なし</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <translation>%1 と一致</translation>
    </message>
    <message numerus="yes">
        <source>Matches %n sets: %1</source>
        <translation>
            <numerusform>%Ln 件のセットと一致：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-1 differs from %1, though size and CRC-32 agree</source>
        <translation>サイズと CRC-32 は一致しますが、SHA-1 が %1 と異なります</translation>
    </message>
    <message numerus="yes">
        <source>SHA-1 differs from %n sets, though size and CRC-32 agree: %1</source>
        <translation>
            <numerusform>サイズと CRC-32 は一致しますが、SHA-1 が %Ln 件のセットと異なります：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>, listed in the catalogue as a bad dump</source>
        <translation>（カタログ上はバッドダンプ）</translation>
    </message>
</context>
<context>
    <name>DumpSource</name>
    <message>
        <source>Larger than 1 GiB: refused</source>
        <translation>1 GiB を超えるため拒否</translation>
    </message>
    <message>
        <source>Can&apos;t read the file: %1</source>
        <translation>ファイルを読み込めません：%1</translation>
    </message>
    <message>
        <source>Not a regular file: skipped</source>
        <translation>通常のファイルではないためスキップ</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Damaged archive member: %1</source>
        <translation>アーカイブ内のファイルが破損：%1</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>一時コピー用の空き容量がありません：%1</translation>
    </message>
    <message>
        <source>Damaged archive, or not an archive: %1</source>
        <translation>アーカイブが破損しているか、アーカイブではありません：%1</translation>
    </message>
    <message>
        <source>Damaged archive: %1</source>
        <translation>アーカイブが破損：%1</translation>
    </message>
    <message>
        <source>Damaged archive entry: %1</source>
        <translation>アーカイブの項目が破損：%1</translation>
    </message>
    <message>
        <source>Its name is longer than %1 characters: not read</source>
        <translation>名前が %1 文字を超えるため読み込まず</translation>
    </message>
    <message>
        <source>A symbolic link: not read</source>
        <translation>シンボリックリンクのため読み込まず</translation>
    </message>
    <message>
        <source>Encrypted: it can&apos;t be read without its password</source>
        <translation>暗号化されています。パスワードなしでは読み込めません</translation>
    </message>
    <message numerus="yes">
        <source>Damaged archive member: %n byte(s) instead of %1</source>
        <translation>
            <numerusform>アーカイブ内のファイルが破損：%1 バイトのはずが %Ln バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>No file in the archive</source>
        <translation>アーカイブにファイルがありません</translation>
    </message>
</context>
<context>
    <name>DumpSource::Walker</name>
    <message>
        <source>Symbolic link loop: it can&apos;t be followed</source>
        <translation>シンボリックリンクがループしているため、たどれません</translation>
    </message>
    <message>
        <source>Broken symbolic link</source>
        <translation>リンク先のないシンボリックリンク</translation>
    </message>
    <message>
        <source>Can&apos;t be read: %1</source>
        <translation>読み込めません：%1</translation>
    </message>
    <message>
        <source>Not a regular file: skipped</source>
        <translation>通常のファイルではないためスキップ</translation>
    </message>
    <message>
        <source>Symbolic link loop: it leads back to a folder being read</source>
        <translation>シンボリックリンクのループ：読み込み中のフォルダに戻ります</translation>
    </message>
    <message>
        <source>A folder already read through another link: skipped</source>
        <translation>別のリンクから読み込み済みのフォルダのためスキップ</translation>
    </message>
    <message>
        <source>Can&apos;t open the folder: %1</source>
        <translation>フォルダを開けません：%1</translation>
    </message>
</context>
<context>
    <name>DumpTable</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>格納ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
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
        <translation>シグネチャ</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>識別結果</translation>
    </message>
    <message>
        <source>What looks wrong</source>
        <translation>疑わしい点</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>読み込めず</translation>
    </message>
</context>
<context>
    <name>ExportUi</name>
    <message>
        <source>The list shows no PCB to export.</source>
        <translation>一覧にエクスポートする基板が表示されていません。</translation>
    </message>
    <message>
        <source>Export boards</source>
        <translation>基板をエクスポート</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;JSON file (*.json)</source>
        <translation>CSV ファイル (*.csv);;JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Exporting the PCBs and their pictures…</source>
        <translation>基板とその画像をエクスポートしています…</translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) and %1 were exported to &apos;%2&apos;.</source>
        <translation>
            <numerusform>基板 %Ln 枚と%1を「%2」にエクスポートしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>画像 %Ln 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting the PCBs…</source>
        <translation>基板をエクスポートしています…</translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) were exported to &apos;%1&apos;.</source>
        <translation>
            <numerusform>基板 %Ln 枚を「%1」にエクスポートしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The PCBs couldn&apos;t be exported to &apos;%1&apos;:</source>
        <translation>基板を「%1」にエクスポートできませんでした：</translation>
    </message>
    <message>
        <source>Choose a PCB in the list first.</source>
        <translation>先に一覧で基板を選んでください。</translation>
    </message>
    <message>
        <source>Save the printable report</source>
        <translation>印刷用レポートを保存</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was generated.</source>
        <translation>「%1」を作成しました。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; couldn&apos;t be generated !</source>
        <translation>ファイル「%1」を作成できませんでした！</translation>
    </message>
</context>
<context>
    <name>FindDlg</name>
    <message>
        <source>Find boards</source>
        <translation>基板を検索</translation>
    </message>
    <message>
        <source>Game, maker, tag, ROM, fault, log or picture words</source>
        <translation>ゲーム、メーカー、タグ、ROM、故障、履歴、画像の語句</translation>
    </message>
    <message>
        <source>The search index is being made anew (%1 %): the boards are listed when it is done.</source>
        <translation>検索インデックスを作り直しています（%1 %）。完了すると基板が表示されます。</translation>
    </message>
    <message>
        <source>The search index %1 can&apos;t be made: %2. The collection itself is not affected.</source>
        <translation>検索インデックス %1 を作成できません：%2。コレクション自体には影響ありません。</translation>
    </message>
    <message>
        <source>Type one or more words: the boards holding all of them are listed.</source>
        <translation>語句を 1 つ以上入力してください。そのすべてを含む基板が表示されます。</translation>
    </message>
    <message>
        <source>No board found</source>
        <translation>該当する基板はありません</translation>
    </message>
    <message numerus="yes">
        <source>%n board(s) found</source>
        <translation>
            <numerusform>基板が %Ln 枚見つかりました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindIndex</name>
    <message>
        <source>it holds what the search index does not make</source>
        <translation>検索インデックスが作らないものが含まれています</translation>
    </message>
    <message>
        <source>SQLite&apos;s full-text search is missing.</source>
        <translation>SQLite の全文検索機能がありません。</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>データベースが開かれていません。</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>ピンアウト</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>ROM 名</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>シグネチャ</translation>
    </message>
    <message>
        <source>Faults now</source>
        <translation>現在の故障</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>入荷時の故障</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>FindModel</name>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Found in</source>
        <translation>該当箇所</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>内容</translation>
    </message>
</context>
<context>
    <name>GameDlg</name>
    <message>
        <source>Games list</source>
        <translation>ゲーム一覧</translation>
    </message>
    <message>
        <source>Search: words of the manufacturer or the game</source>
        <translation>検索：メーカー名またはゲーム名の語句</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Game name</source>
        <translation>ゲーム名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>この項目はすでにデータベースにあるため、追加できません。</translation>
    </message>
</context>
<context>
    <name>ImportBoardsDlg</name>
    <message>
        <source>Import boards</source>
        <translation>基板をインポート</translation>
    </message>
    <message>
        <source>A CSV file of a spreadsheet, or VESK&apos;s own CSV or JSON export</source>
        <translation>表計算ソフトの CSV ファイル、または VESK 自身の CSV・JSON エクスポート</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>日/月/年</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>月/日/年</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>処理内容</translation>
    </message>
    <message>
        <source>Kind: -</source>
        <translation>種類：-</translation>
    </message>
    <message>
        <source>Rows: -</source>
        <translation>行数：-</translation>
    </message>
    <message>
        <source>Boards (*.csv *.tsv *.txt *.json);;All files (*)</source>
        <translation>基板 (*.csv *.tsv *.txt *.json);;すべてのファイル (*)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the file: %Ln row(s)</source>
        <translation>
            <numerusform>ファイルを読み込み中：%Ln 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>種類：%1</translation>
    </message>
    <message>
        <source>VESK&apos;s JSON export</source>
        <translation>VESK の JSON エクスポート</translation>
    </message>
    <message>
        <source>VESK&apos;s CSV export</source>
        <translation>VESK の CSV エクスポート</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>行数：%1</translation>
    </message>
    <message>
        <source>Boards: %1, pictures: %2</source>
        <translation>基板：%1、画像：%2</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>取り込まない</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>Checking the rows: %1</source>
        <translation>行を確認中：%1</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>確認を中止しました。</translation>
    </message>
    <message>
        <source>New boards: %1, updates: %2, unchanged: %3, skipped: %4.</source>
        <translation>新規：%1、更新：%2、変更なし：%3、スキップ：%4。</translation>
    </message>
    <message>
        <source>To be created: %1.</source>
        <translation>作成：%1。</translation>
    </message>
    <message>
        <source>Importing the same file again adds its boards again.</source>
        <translation>同じファイルを再度インポートすると、基板が再度追加されます。</translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln row(s)</source>
        <translation>
            <numerusform>インポート中：%Ln 行</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>インポートを中止しました。何も保存していません。</translation>
    </message>
</context>
<context>
    <name>ImportGamesDlg</name>
    <message>
        <source>Import games</source>
        <translation>ゲームをインポート</translation>
    </message>
    <message>
        <source>A MAME machine list (mame -listxml) or a DAT file</source>
        <translation>MAME のマシンリスト (mame -listxml) または DAT ファイル</translation>
    </message>
    <message>
        <source>Kind: -</source>
        <translation>種類：-</translation>
    </message>
    <message>
        <source>Machines found: -</source>
        <translation>見つかったマシン：-</translation>
    </message>
    <message>
        <source>Games to import: -</source>
        <translation>インポートするゲーム：-</translation>
    </message>
    <message>
        <source>Catalogue files (*.xml *.dat);;All files (*)</source>
        <translation>カタログファイル (*.xml *.dat);;すべてのファイル (*)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the file: %Ln machine(s) found</source>
        <translation>
            <numerusform>ファイルを読み込み中：マシン %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>種類：%1</translation>
    </message>
    <message>
        <source>Machines found: %1, of which games: %2</source>
        <translation>見つかったマシン：%1、うちゲーム：%2</translation>
    </message>
    <message>
        <source>Games to import: %1</source>
        <translation>インポートするゲーム：%1</translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln machine(s) read</source>
        <translation>
            <numerusform>インポート中：マシン %Ln 件を読み込み済み</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was stored.</source>
        <translation>インポートを中止しました。何も保存していません。</translation>
    </message>
    <message>
        <source>Makers added: %1, already there: %2.
Games added: %3, already there: %4.</source>
        <translation>追加したメーカー：%1、登録済み：%2。
追加したゲーム：%3、登録済み：%4。</translation>
    </message>
</context>
<context>
    <name>JsonExport</name>
    <message>
        <source>The folder &apos;%1&apos; couldn&apos;t be made.</source>
        <translation>フォルダ「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists and is no folder.</source>
        <translation>「%1」はすでにあり、フォルダではありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; couldn&apos;t be written.</source>
        <translation>「%1」を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The picture %1 couldn&apos;t be read.</source>
        <translation>画像 %1 を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>LabelList</name>
    <message>
        <source>Label</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>record</source>
        <translation>項目</translation>
    </message>
</context>
<context>
    <name>LabelPrint</name>
    <message>
        <source>Tag labels</source>
        <translation>タグラベル</translation>
    </message>
    <message>
        <source>The PDF could not be made.</source>
        <translation>PDF を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>LabelSheets</name>
    <message>
        <source>A4, 3 × 8 labels of 70 × 37 mm</source>
        <translation>A4、70 × 37 mm のラベル 3 × 8 枚</translation>
    </message>
    <message>
        <source>A4, 2 × 7 labels of 99.1 × 38.1 mm</source>
        <translation>A4、99.1 × 38.1 mm のラベル 2 × 7 枚</translation>
    </message>
    <message>
        <source>Letter, 3 × 10 labels of 66.7 × 25.4 mm</source>
        <translation>レター、66.7 × 25.4 mm のラベル 3 × 10 枚</translation>
    </message>
    <message>
        <source>Custom label size</source>
        <translation>ラベルサイズを指定</translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message>
        <source>Print labels</source>
        <translation>ラベルを印刷</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行目、%2 列目</translation>
    </message>
    <message>
        <source>No board to label.</source>
        <translation>ラベルを作る基板がありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>ラベル %Ln 枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%Ln ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag labels %1.pdf</source>
        <translation>タグラベル %1.pdf</translation>
    </message>
    <message>
        <source>Save labels</source>
        <translation>ラベルを保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Drawing the labels…</source>
        <translation>ラベルを描画しています…</translation>
    </message>
    <message>
        <source>The labels couldn&apos;t be written to &apos;%1&apos;:</source>
        <translation>ラベルを「%1」に書き込めませんでした：</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was written.</source>
        <translation>「%1」を書き込みました。</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <source>New location</source>
        <translation>新しい保管場所</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>保管場所を編集</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
</context>
<context>
    <name>LocationsDlg</name>
    <message>
        <source>Locations list</source>
        <translation>保管場所一覧</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Delete location ?</source>
        <translation>保管場所を削除しますか？</translation>
    </message>
</context>
<context>
    <name>MakerDlg</name>
    <message>
        <source>Manufacturers list</source>
        <translation>メーカー一覧</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>この項目はすでにデータベースにあるため、追加できません。</translation>
    </message>
</context>
<context>
    <name>MemberChoiceDlg</name>
    <message>
        <source>Read dump</source>
        <translation>ダンプを読む</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n dump(s). Which one is the chip&apos;s?</source>
        <translation>
            <numerusform>%1 にはダンプが %Ln 件あります。このチップのダンプはどれですか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing could be read</source>
        <translation>何も読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <source>New origin</source>
        <translation>新しい入手先</translation>
    </message>
    <message>
        <source>Edit origin</source>
        <translation>入手先を編集</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
</context>
<context>
    <name>OriginsDlg</name>
    <message>
        <source>Origins list</source>
        <translation>入手先一覧</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>入手経路</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Delete origin ?</source>
        <translation>入手先を削除しますか？</translation>
    </message>
</context>
<context>
    <name>PcbDlg</name>
    <message>
        <source>Analysis &amp; Actions</source>
        <translation>診断と処置</translation>
    </message>
    <message>
        <source>Pcb</source>
        <translation>基板</translation>
    </message>
    <message>
        <source>Analysis &amp;&amp; Action</source>
        <translation>診断と処置</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>New PCB</source>
        <translation>新しい基板</translation>
    </message>
    <message>
        <source>Edit PCB</source>
        <translation>基板を編集</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Null value not allowed.</source>
        <translation>空欄にはできません。</translation>
    </message>
    <message>
        <source>Invalid date.</source>
        <translation>日付が正しくありません。</translation>
    </message>
    <message>
        <source>Rom name</source>
        <translation>ROM 名</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>CRC32</source>
        <translation>CRC32</translation>
    </message>
    <message>
        <source>Sig</source>
        <translation>Sig</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Read dump</source>
        <translation>ダンプを読む</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add analysis</source>
        <translation>診断を追加</translation>
    </message>
    <message>
        <source>Link an action</source>
        <translation>処置を追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete entry ?</source>
        <translation>この項目を削除しますか？</translation>
    </message>
    <message>
        <source>The record couldn&apos;t be stored:</source>
        <translation>項目を保存できませんでした：</translation>
    </message>
</context>
<context>
    <name>PcbFaultDlg</name>
    <message>
        <source>PCB Fault</source>
        <translation>基板の故障区分</translation>
    </message>
</context>
<context>
    <name>PcbStateDlg</name>
    <message>
        <source>PCB State</source>
        <translation>基板の状態</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>項目を追加できません。</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected %1 ?</source>
        <translation>選択した%1を本当に削除しますか？</translation>
    </message>
    <message>
        <source>record</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>項目を削除できません。</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete state</source>
        <translation>状態を削除</translation>
    </message>
</context>
<context>
    <name>PcbTypeDlg</name>
    <message>
        <source>PCB Type</source>
        <translation>基板の種別</translation>
    </message>
</context>
<context>
    <name>PcbsDlg</name>
    <message>
        <source>Pcbs list</source>
        <translation>基板一覧</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>レポートを作成</translation>
    </message>
    <message>
        <source>Printable report…</source>
        <translation>印刷用レポート…</translation>
    </message>
    <message>
        <source>Export shown boards…</source>
        <translation>表示中の基板をエクスポート…</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <translation>ラベルを印刷…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (コピー)</translation>
    </message>
    <message>
        <source>The PCB couldn&apos;t be stored:</source>
        <translation>基板を保存できませんでした：</translation>
    </message>
    <message>
        <source>Do you want to create an initial analysis ?</source>
        <translation>最初の診断を作成しますか？</translation>
    </message>
    <message>
        <source>Delete PCB ?</source>
        <translation>基板を削除しますか？</translation>
    </message>
    <message>
        <source>The PCB couldn&apos;t be deleted:</source>
        <translation>基板を削除できませんでした：</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was generated.</source>
        <translation>「%1」を作成しました。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; couldn&apos;t be generated !</source>
        <translation>ファイル「%1」を作成できませんでした！</translation>
    </message>
    <message>
        <source>The PCB of this label (ID %1) no longer exists.</source>
        <translation>このラベルの基板（ID %1）はもうありません。</translation>
    </message>
</context>
<context>
    <name>PcbsModel</name>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
</context>
<context>
    <name>PdfReport</name>
    <message>
        <source>Never</source>
        <translation>未テスト</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>(This picture cannot be read.)</source>
        <translation>（この画像は読み込めません。）</translation>
    </message>
    <message>
        <source>PCB %1</source>
        <translation>基板 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>ピンアウト</translation>
    </message>
    <message>
        <source>Last test</source>
        <translation>最終テスト日</translation>
    </message>
    <message>
        <source>Current faults</source>
        <translation>現在の故障</translation>
    </message>
    <message>
        <source>Faults on arrival</source>
        <translation>入荷時の故障</translation>
    </message>
    <message>
        <source>ROM name</source>
        <translation>ROM 名</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>シグネチャ</translation>
    </message>
    <message>
        <source>Analyses and actions</source>
        <translation>診断と処置</translation>
    </message>
    <message>
        <source>No analysis or action recorded.</source>
        <translation>診断・処置の記録はありません。</translation>
    </message>
    <message>
        <source>Analysis: </source>
        <translation>診断：</translation>
    </message>
    <message>
        <source>Action (finished): </source>
        <translation>処置（完了）：</translation>
    </message>
    <message>
        <source>Action: </source>
        <translation>処置：</translation>
    </message>
    <message>
        <source>The PCB doesn&apos;t exist.</source>
        <translation>その基板はありません。</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The file &quot;%1&quot; is not a BMP, PNG or JPEG picture.</source>
        <translation>ファイル「%1」は BMP、PNG、JPEG のいずれの画像でもありません。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, too many to be read even at a reduced size.</source>
        <translation>画像「%1」が大きすぎます。%2 x %3 ピクセルと宣言されており、縮小しても読み込めない大きさです。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, and PNG and BMP pictures of at most %4 million pixels can be added.</source>
        <translation>画像「%1」が大きすぎます。%2 x %3 ピクセルと宣言されていますが、追加できる PNG・BMP 画像は %4 メガピクセルまでです。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large: it declares %2 x %3 pixels, which need more memory to be read than a picture may take (%4 MiB).</source>
        <translation>画像「%1」が大きすぎます。%2 x %3 ピクセルと宣言されており、読み込みに画像 1 枚分の上限（%4 MiB）を超えるメモリが必要です。</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is damaged or incomplete.</source>
        <translation>画像ファイル「%1」は破損しているか、不完全です。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; holds more than %2 MB of text or other data besides its pixels, which no picture needs; it can&apos;t be added.</source>
        <translation>画像「%1」にはピクセル以外のテキストなどのデータが %2 MB を超えて含まれています。画像には不要なデータなので、追加できません。</translation>
    </message>
    <message>
        <source>No picture file is named: choose a BMP, PNG or JPEG file first.</source>
        <translation>画像ファイルが指定されていません。先に BMP、PNG、JPEG のファイルを選んでください。</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; does not exist.</source>
        <translation>画像ファイル「%1」がありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture file.</source>
        <translation>「%1」はフォルダで、画像ファイルではありません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (%2 MB) to be a picture that can be added.</source>
        <translation>ファイル「%1」は大きすぎるため（%2 MB）、画像として追加できません。</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; cannot be read: %2.</source>
        <translation>画像ファイル「%1」を読み込めません：%2。</translation>
    </message>
    <message>
        <source>The picture file &quot;%1&quot; is empty.</source>
        <translation>画像ファイル「%1」は空です。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to be a picture that can be added.</source>
        <translation>ファイル「%1」は大きすぎるため、画像として追加できません。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be converted to JPEG.</source>
        <translation>画像「%1」を JPEG に変換できませんでした。</translation>
    </message>
</context>
<context>
    <name>PictureBatch</name>
    <message>
        <source>Pasted %1</source>
        <translation>貼り付け %1</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>クリップボードに画像がありません。</translation>
    </message>
    <message>
        <source>The pasted picture could not be encoded.</source>
        <translation>貼り付けた画像をエンコードできませんでした。</translation>
    </message>
</context>
<context>
    <name>PicturesPage</name>
    <message>
        <source>Choose the image file to open</source>
        <translation>開く画像ファイルを選んでください</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>No picture was added.</source>
        <translation>画像は追加されませんでした。</translation>
    </message>
    <message>
        <source>The picture could not be stored:</source>
        <translation>画像を保存できませんでした：</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>The picture could not be removed:</source>
        <translation>画像を削除できませんでした：</translation>
    </message>
    <message>
        <source>This board has not been saved yet, so a picture cannot be attached to it.
Press &quot;OK&quot; to save the board, then open it again to add pictures.</source>
        <translation>この基板はまだ保存されていないため、画像を添付できません。
「OK」を押して基板を保存し、もう一度開いてから画像を追加してください。</translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>追加しなかったもの：</translation>
    </message>
    <message>
        <source>Adding pictures…</source>
        <translation>画像を追加しています…</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be stored: %2</source>
        <translation>「%1」を保存できませんでした：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be added:</source>
        <translation>
            <numerusform>画像 %Ln 枚を追加できませんでした：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinoutDlg</name>
    <message>
        <source>New pinout</source>
        <translation>新しいピンアウト</translation>
    </message>
    <message>
        <source>Edit pinout</source>
        <translation>ピンアウトを編集</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>ピンアウト</translation>
    </message>
</context>
<context>
    <name>PinoutsDlg</name>
    <message>
        <source>Pinouts list</source>
        <translation>ピンアウト一覧</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Pin size</source>
        <translation>ピン数</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Delete pinout ?</source>
        <translation>ピンアウトを削除しますか？</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>No image loaded!</source>
        <translation>画像が読み込まれていません！</translation>
    </message>
</context>
<context>
    <name>PreviewCtrl</name>
    <message>
        <source>Preview not available!</source>
        <translation>プレビューできません！</translation>
    </message>
</context>
<context>
    <name>ProgressRun</name>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
</context>
<context>
    <name>ReadDump</name>
    <message>
        <source>Reading %1…</source>
        <translation>%1 を読み込んでいます…</translation>
    </message>
</context>
<context>
    <name>Rebuild</name>
    <message>
        <source>it holds a value longer than any collection&apos;s</source>
        <translation>どのコレクションにもないほど長い値が含まれています</translation>
    </message>
    <message>
        <source>its stored version %1 is not one VESK writes</source>
        <translation>保存されているバージョン %1 は VESK が書き込むものではありません</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>its table %1 has no column %2</source>
        <translation>テーブル %1 に列 %2 がありません</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>a row of its table %1 is not one VESK writes (%2)</source>
        <translation>テーブル %1 に VESK が書き込まない行があります（%2）</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Entry can&apos;t be deleted, at least one record is using it.</source>
        <translation>この項目を使っているデータがあるため、削除できません。</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>項目を削除できません。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>項目を追加できません。</translation>
    </message>
    <message>
        <source>Can&apos;t update record.</source>
        <translation>項目を更新できません。</translation>
    </message>
</context>
<context>
    <name>RestoreDlg</name>
    <message>
        <source>Restore from backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>基板数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読み込み不可</translation>
    </message>
    <message>
        <source>VESK databases (*.db *.bck*);;All files (*)</source>
        <translation>VESK データベース (*.db *.bck*);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>RomCatalogue</name>
    <message>
        <source>Not a file</source>
        <translation>ファイルではありません</translation>
    </message>
</context>
<context>
    <name>RomDumpsDlg</name>
    <message>
        <source>ROM dumps</source>
        <translation>ROM ダンプ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>No catalogue imported yet</source>
        <translation>カタログはまだインポートされていません</translation>
    </message>
    <message>
        <source>The catalogue can&apos;t be read: %1</source>
        <translation>カタログを読み込めません：%1</translation>
    </message>
    <message>
        <source>Catalogue: %1 of %2</source>
        <translation>カタログ：%2、%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ROM(s)</source>
        <translation>
            <numerusform>ROM %Ln 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln set(s)</source>
        <translation>
            <numerusform>セット %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>ファイルを探しています…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) read</source>
        <translation>
            <numerusform>%Ln 件中 %1 件のファイルを読み込み済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %1 of %n file(s) read</source>
        <translation>
            <numerusform>中止：%Ln 件中 %1 件のファイルを読み込み済み</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled while looking for files</source>
        <translation>ファイルを探している途中で中止しました</translation>
    </message>
    <message>
        <source>Drop files, folders, zip or 7z archives here, or add them with the buttons.</source>
        <translation>ここにファイル、フォルダ、zip・7z アーカイブをドロップするか、ボタンで追加してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n dump(s)</source>
        <translation>
            <numerusform>ダンプ %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Add dumps</source>
        <translation>ダンプを追加</translation>
    </message>
    <message>
        <source>Dumps and archives (*);;Archives (*.zip *.7z)</source>
        <translation>ダンプとアーカイブ (*);;アーカイブ (*.zip *.7z)</translation>
    </message>
    <message>
        <source>Add a folder of dumps</source>
        <translation>ダンプのフォルダを追加</translation>
    </message>
    <message>
        <source>Export ROM dumps</source>
        <translation>ROM ダンプをエクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1:
%2</source>
        <translation>%1 に書き込めません：
%2</translation>
    </message>
</context>
<context>
    <name>ScanCatcher</name>
    <message>
        <source>The scanned code “%1” names no board.</source>
        <translation>読み取ったコード「%1」に該当する基板はありません。</translation>
    </message>
</context>
<context>
    <name>SessionGuard</name>
    <message>
        <source>The database is full or the disk has no space left: the last change was not saved.</source>
        <translation>データベースがいっぱいか、ディスクの空き容量がありません。最後の変更は保存されていません。</translation>
    </message>
    <message>
        <source>The database file is damaged: what VESK tried to read or save could not be. Close VESK and keep a copy of VESK.db before trying to repair it.</source>
        <translation>データベースファイルが破損しています。VESK が読み込もうとした、または保存しようとしたものを処理できませんでした。VESK を閉じ、修復を試みる前に VESK.db のコピーを取っておいてください。</translation>
    </message>
    <message>
        <source>The database can&apos;t be written: the last change was not saved.</source>
        <translation>データベースに書き込めません。最後の変更は保存されていません。</translation>
    </message>
    <message>
        <source>The database is busy (another VESK is using it): the last change was not saved. Try again.</source>
        <translation>データベースが使用中です（別の VESK が使っています）。最後の変更は保存されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The database file couldn&apos;t be read or written: the last change may not have been saved.</source>
        <translation>データベースファイルを読み書きできませんでした。最後の変更は保存されていない可能性があります。</translation>
    </message>
</context>
<context>
    <name>SevenZipCheck</name>
    <message>
        <source>Its unpacking asks for %1 MiB of memory, more than the %2 MiB an archive of dumps ever needs: refused</source>
        <translation>展開に %1 MiB のメモリが必要で、ダンプのアーカイブに必要な %2 MiB を超えるため拒否</translation>
    </message>
    <message>
        <source>Its list of members takes more than %1 MiB: refused</source>
        <translation>格納ファイルの一覧が %1 MiB を超えるため拒否</translation>
    </message>
    <message>
        <source>Damaged archive: its header can&apos;t be read</source>
        <translation>アーカイブが破損：ヘッダーを読み込めません</translation>
    </message>
    <message>
        <source>Its list of members is packed in a way VESK does not check: refused</source>
        <translation>格納ファイルの一覧が VESK の検査しない方式で圧縮されているため拒否</translation>
    </message>
</context>
<context>
    <name>SqlArray</name>
    <message>
        <source>Can&apos;t insert record.</source>
        <translation>項目を追加できません。</translation>
    </message>
    <message>
        <source>Can&apos;t update record.</source>
        <translation>項目を更新できません。</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected %1 ?</source>
        <translation>選択した%1を本当に削除しますか？</translation>
    </message>
    <message>
        <source>Can&apos;t delete record.</source>
        <translation>項目を削除できません。</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>%1を追加</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1を編集</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1を削除</translation>
    </message>
    <message>
        <source>record</source>
        <translation>項目</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>No state</source>
        <translation>状態なし</translation>
    </message>
    <message>
        <source>No type</source>
        <translation>種別なし</translation>
    </message>
    <message>
        <source>No maker</source>
        <translation>メーカーなし</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>StatsDlg</name>
    <message>
        <source>On arrival</source>
        <translation>入荷時</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>There is nothing to show yet: the statistics appear once PCBs are entered.</source>
        <translation>まだ表示するものがありません。基板を登録すると統計が表示されます。</translation>
    </message>
    <message>
        <source>States</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>PCBs per state</source>
        <translation>状態ごとの基板数</translation>
    </message>
    <message>
        <source>Faults</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>PCBs per fault category, on arrival and now</source>
        <translation>故障区分ごとの基板数（入荷時と現在）</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>PCBs per type</source>
        <translation>種別ごとの基板数</translation>
    </message>
    <message>
        <source>Makers</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>PCBs per maker</source>
        <translation>メーカーごとの基板数</translation>
    </message>
    <message>
        <source>Log per month</source>
        <translation>月ごとの履歴</translation>
    </message>
    <message>
        <source>No analysis or action with a date recorded yet</source>
        <translation>日付のある診断・処置はまだ記録されていません</translation>
    </message>
    <message>
        <source>Analyses and actions per month</source>
        <translation>月ごとの診断と処置</translation>
    </message>
    <message>
        <source>Statistics - %1.png</source>
        <translation>統計 - %1.png</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>グラフを保存</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>The chart couldn&apos;t be saved to &apos;%1&apos;:</source>
        <translation>グラフを「%1」に保存できませんでした：</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved.</source>
        <translation>「%1」を保存しました。</translation>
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
        <translation>取り消し</translation>
    </message>
</context>
<context>
    <name>TypeToNarrow</name>
    <message>
        <source>Type words of the name</source>
        <translation>名前の語句を入力</translation>
    </message>
</context>
<context>
    <name>VESK</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Manufacturers</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Origins</source>
        <translation>入手先</translation>
    </message>
    <message>
        <source>Pinouts</source>
        <translation>ピンアウト</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>PCB</source>
        <translation>基板</translation>
    </message>
    <message>
        <source>PCB list</source>
        <translation>基板一覧</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Default values</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>PCB Faults</source>
        <translation>基板の故障区分</translation>
    </message>
    <message>
        <source>PCB States</source>
        <translation>基板の状態</translation>
    </message>
    <message>
        <source>PCB Types</source>
        <translation>基板の種別</translation>
    </message>
    <message>
        <source>Reset initial faults</source>
        <translation>入荷時の故障をリセット</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Import games…</source>
        <translation>ゲームをインポート…</translation>
    </message>
    <message>
        <source>Import boards…</source>
        <translation>基板をインポート…</translation>
    </message>
    <message>
        <source>ROM dumps…</source>
        <translation>ROM ダンプ…</translation>
    </message>
    <message>
        <source>Find boards…</source>
        <translation>基板を検索…</translation>
    </message>
    <message>
        <source>Export boards…</source>
        <translation>基板をエクスポート…</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <translation>ラベルを印刷…</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Exit VESK ?</source>
        <translation>VESK を終了しますか？</translation>
    </message>
    <message>
        <source>Do you want to replace initial fault data for each pcb by its current fault value ?</source>
        <translation>すべての基板について、入荷時の故障を現在の故障で置き換えますか？</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>操作を中止しました</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>&apos;%1&apos; couldn&apos;t be written in full; the disk may be full.</source>
        <translation>「%1」をすべて書き込めませんでした。ディスクがいっぱいの可能性があります。</translation>
    </message>
</context>
<context>
    <name>WithActionLayout</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
</context>
<context>
    <name>WithFindLayout</name>
    <message>
        <source>Words</source>
        <translation>検索語</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WithGamesLayout</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WithImportBoardsLayout</name>
    <message>
        <source>File</source>
        <translation>読込元</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>ファイルの内容</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>文字コード</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Create missing makers</source>
        <translation>未登録のメーカーを作成</translation>
    </message>
    <message>
        <source>Create missing games</source>
        <translation>未登録のゲームを作成</translation>
    </message>
    <message>
        <source>Create missing locations</source>
        <translation>未登録の保管場所を作成</translation>
    </message>
    <message>
        <source>Create missing origins</source>
        <translation>未登録の入手先を作成</translation>
    </message>
    <message>
        <source>Create missing pinouts</source>
        <translation>未登録のピンアウトを作成</translation>
    </message>
    <message>
        <source>Create missing types</source>
        <translation>未登録の種別を作成</translation>
    </message>
    <message>
        <source>Create missing states</source>
        <translation>未登録の状態を作成</translation>
    </message>
    <message>
        <source>Create missing fault categories</source>
        <translation>未登録の故障区分を作成</translation>
    </message>
    <message>
        <source>Update boards that have the same ID</source>
        <translation>同じ ID の基板を更新</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取り込む</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
</context>
<context>
    <name>WithImportGamesLayout</name>
    <message>
        <source>File</source>
        <translation>読込元</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>What the file holds</source>
        <translation>ファイルの内容</translation>
    </message>
    <message>
        <source>Coin-operated machines only</source>
        <translation>コイン式のマシンのみ</translation>
    </message>
    <message>
        <source>Leave out clones</source>
        <translation>クローンを除く</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取り込む</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
</context>
<context>
    <name>WithLabelsLayout</name>
    <message>
        <source>Sheet</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>Label size (mm)</source>
        <translation>ラベルサイズ (mm)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>First free label</source>
        <translation>最初の空きラベル</translation>
    </message>
    <message>
        <source>Each label shows</source>
        <translation>ラベルの内容</translation>
    </message>
    <message>
        <source>Maker - Game</source>
        <translation>メーカー - ゲーム</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
</context>
<context>
    <name>WithLocationLayout</name>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
</context>
<context>
    <name>WithMakersLayout</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>取り消し</translation>
    </message>
</context>
<context>
    <name>WithOriginLayout</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>入手経路</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
</context>
<context>
    <name>WithPcbFaultsLayout</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WithPcbLayout</name>
    <message>
        <source>Tested last</source>
        <translation>最終テスト</translation>
    </message>
    <message>
        <source> Origin</source>
        <translation> 入手先</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Fault(s)</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>ピンアウト</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
</context>
<context>
    <name>WithPcbStatesLayout</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WithPcbTypesLayout</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WithPcbsLayout</name>
    <message>
        <source>Filters</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Fault(s)</source>
        <translation>故障</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WithPinoutLayout</name>
    <message>
        <source>Label</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ピン数</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>WithRestoreLayout</name>
    <message>
        <source>Automatic copies, newest first:</source>
        <translation>自動コピー（新しい順）：</translation>
    </message>
    <message>
        <source>Other file…</source>
        <translation>別のファイル…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
</context>
<context>
    <name>WithRomDumpsLayout</name>
    <message>
        <source>Add files…</source>
        <translation>ファイル追加…</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>フォルダ追加…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WithStatsLayout</name>
    <message>
        <source>Save as PNG…</source>
        <translation>PNG で保存…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>WithTabMiscLayout</name>
    <message>
        <source>Original Fault(s)</source>
        <translation>入荷時の故障</translation>
    </message>
    <message>
        <source>Fluke Data</source>
        <translation>Fluke データ</translation>
    </message>
    <message>
        <source>Read dump…</source>
        <translation>ダンプを読む…</translation>
    </message>
</context>
<context>
    <name>WithTabPicturesLayout</name>
    <message>
        <source>Add picture</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>WorkerConnection</name>
    <message>
        <source>SQLite&apos;s defensive mode is missing.</source>
        <translation>SQLite の defensive モードがありません。</translation>
    </message>
</context>
</TS>
