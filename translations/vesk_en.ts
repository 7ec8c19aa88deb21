<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BackupActions</name>
    <message numerus="yes">
        <source>%Ln board(s)</source>
        <translation>
            <numerusform>%Ln board</numerusform>
            <numerusform>%Ln boards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other(s)</source>
        <translation>
            <numerusform>%n other</numerusform>
            <numerusform>%n others</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardImport</name>
    <message numerus="yes">
        <source>%Ln maker(s)</source>
        <translation>
            <numerusform>%Ln maker</numerusform>
            <numerusform>%Ln makers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln game</numerusform>
            <numerusform>%Ln games</numerusform>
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
            <numerusform>%Ln state</numerusform>
            <numerusform>%Ln states</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln location(s)</source>
        <translation>
            <numerusform>%Ln location</numerusform>
            <numerusform>%Ln locations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln origin(s)</source>
        <translation>
            <numerusform>%Ln origin</numerusform>
            <numerusform>%Ln origins</numerusform>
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
            <numerusform>%Ln fault category</numerusform>
            <numerusform>%Ln fault categories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DumpIdentity</name>
    <message numerus="yes">
        <source>Matches %n sets: %1</source>
        <translation>
            <numerusform>Matches %n set: %1</numerusform>
            <numerusform>Matches %n sets: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SHA-1 differs from %n sets, though size and CRC-32 agree: %1</source>
        <translation>
            <numerusform>SHA-1 differs from %n set, though size and CRC-32 agree: %1</numerusform>
            <numerusform>SHA-1 differs from %n sets, though size and CRC-32 agree: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DumpSource</name>
    <message numerus="yes">
        <source>Damaged archive member: %n byte(s) instead of %1</source>
        <translation>
            <numerusform>Damaged archive member: %n byte instead of %1</numerusform>
            <numerusform>Damaged archive member: %n bytes instead of %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportUi</name>
    <message numerus="yes">
        <source>%n PCB(s) and %1 were exported to &apos;%2&apos;.</source>
        <translation>
            <numerusform>%n PCB and %1 were exported to &apos;%2&apos;.</numerusform>
            <numerusform>%n PCBs and %1 were exported to &apos;%2&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n picture</numerusform>
            <numerusform>%n pictures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n PCB(s) were exported to &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n PCB was exported to &apos;%1&apos;.</numerusform>
            <numerusform>%n PCBs were exported to &apos;%1&apos;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindDlg</name>
    <message numerus="yes">
        <source>%n board(s) found</source>
        <translation>
            <numerusform>%n board found</numerusform>
            <numerusform>%n boards found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportBoardsDlg</name>
    <message numerus="yes">
        <source>Reading the file: %Ln row(s)</source>
        <translation>
            <numerusform>Reading the file: %Ln row</numerusform>
            <numerusform>Reading the file: %Ln rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln row(s)</source>
        <translation>
            <numerusform>Importing: %Ln row</numerusform>
            <numerusform>Importing: %Ln rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportGamesDlg</name>
    <message numerus="yes">
        <source>Reading the file: %Ln machine(s) found</source>
        <translation>
            <numerusform>Reading the file: %Ln machine found</numerusform>
            <numerusform>Reading the file: %Ln machines found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing: %Ln machine(s) read</source>
        <translation>
            <numerusform>Importing: %Ln machine read</numerusform>
            <numerusform>Importing: %Ln machines read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message numerus="yes">
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n label</numerusform>
            <numerusform>%n labels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemberChoiceDlg</name>
    <message numerus="yes">
        <source>%1 holds %n dump(s). Which one is the chip&apos;s?</source>
        <translation>
            <numerusform>%1 holds %n dump. Which one is the chip&apos;s?</numerusform>
            <numerusform>%1 holds %n dumps. Which one is the chip&apos;s?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PicturesPage</name>
    <message numerus="yes">
        <source>%n picture(s) could not be added:</source>
        <translation>
            <numerusform>%n picture could not be added:</numerusform>
            <numerusform>%n pictures could not be added:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RomDumpsDlg</name>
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
            <numerusform>%Ln set</numerusform>
            <numerusform>%Ln sets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) read</source>
        <translation>
            <numerusform>%1 of %n file read</numerusform>
            <numerusform>%1 of %n files read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %1 of %n file(s) read</source>
        <translation>
            <numerusform>Cancelled: %1 of %n file read</numerusform>
            <numerusform>Cancelled: %1 of %n files read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dump(s)</source>
        <translation>
            <numerusform>%n dump</numerusform>
            <numerusform>%n dumps</numerusform>
        </translation>
    </message>
</context>
</TS>
