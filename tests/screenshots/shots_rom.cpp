/*
 * Registers the "rom" screenshot set, whose callback builds its own data, drives the real dialogs
 * over it and returns the names of the pictures taken. Blocks of noise become both catalogue rows
 * and files in a temporary folder, so the two can be made to agree or differ on purpose. The board
 * editor comes first, then the dump list, then the dump list without a catalogue. That last block
 * deletes the catalogue, so it has to stay behind the others.
 */
#include "screenshots/Shots.h"

#include "pcb/PcbDlg.h"
#include "rom/MemberChoiceDlg.h"
#include "rom/RomDumpsDlg.h"
#include "support/BoardFixtures.h"
#include "support/RomFixtures.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/TextField.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace RomFixture;

static RegisterShot romShots("rom", [](const QString& out) {
    // The catalogue is written into the folder of the open database, not into the temporary one.
    const QString dataDir = QFileInfo(QSqlDatabase::database().databaseName()).absolutePath();
    QTemporaryDir files;
    const QByteArray program = noise(16384, 1), gfx = noise(8192, 2), sound = noise(4096, 3),
                     lookalike = noise(4096, 6);
    QByteArray stuck = noise(8192, 4);
    // Clears bit 5 of each byte, like a data line stuck low: 0x7F becomes 0x5F, and 0x5F stays as
    // it is.
    for (char& c : stuck)
        c = char(c & ~0x20);
    auto sha = [](const QByteArray& b) {
        return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex());
    };
    writeCatalogue(dataDir + "/catalogue.db",
                   {{"galaga", "Galaga (Namco rev. B)", "Namco", "1981"},
                    {"galagamw", "Galaga (Midway set 1)", "Namco (Midway license)", "1981"},
                    {"gallag", "Gallag", "bootleg", "1982"}},
                   {{0, "gg1_1b.3p", 16384, crc32Of(program), sha(program), ""},
                    {0, "gg1_9.4l", 8192, crc32Of(gfx), sha(gfx), ""},
                    {1, "3200a.bin", 8192, crc32Of(gfx), sha(gfx), ""},
                    {2, "gallag.6", 8192, crc32Of(gfx), sha(gfx), "baddump"},
                    // Size and CRC-32 of a dump below, but another SHA-1.
                    {1, "3200b.bin", 4096, crc32Of(lookalike), sha(noise(4096, 7)), ""}});
    writeFile(files.filePath("gg1_9.4l"), gfx);
    writeFile(files.filePath("ic5p.bin"), program);
    writeFile(files.filePath("blank-2764.bin"), QByteArray(8192, char(0xFF)));
    writeFile(files.filePath("ic7h-suspect.bin"), stuck);
    // Two equal halves of 4096 bytes, 8192 in all; the catalogue has no row for this content.
    writeFile(files.filePath("twice.bin"), sound + sound);
    writeArchive(files.filePath("galaga.zip"), "zip", {{"gg1_1b.3p", program}, {"gg1_5.3f", sound}});
    writeFile(files.filePath("broken.7z"), noise(300, 5));
    writeFile(files.filePath("ic3c-lookalike.bin"), lookalike);

    QStringList shots;
    {
        const qint64 id = Fixture::board({}, {}, {}, "GAL-1");
        PcbDlg editor(1);
        editor.columnMap().load("PCB", id);
        editor.CreateFaultOptions();
        editor.TC_Tab->setCurrentIndex(2);
        editor.tabMisc.ES_FlukeSection->setText("Video board");
        Prompt::scriptFiles({files.filePath("gg1_9.4l")});
        editor.ReadDump();
        shots << grabWindow(editor, out, "pcb_misc_read_dump");

        // An archive of several dumps asks which one is the chip's.
        editor.tabMisc.ES_FlukeRomName->clear();
        // Queued before ReadDump(), because the choice dialog opens and closes inside that call.
        // Rows count from 0, so row 1 is the second member.
        pushModalHandler([&](QDialog& choice) {
            shots << grabWindow(choice, out, "read_dump_member_choice");
            static_cast<MemberChoiceDlg&>(choice).TAB_Members->setCurrentRow(1);
            choice.accept();
        });
        Prompt::scriptFiles({files.filePath("galaga.zip")});
        editor.ReadDump();
        shots << grabWindow(editor, out, "pcb_misc_read_dump_member");
    }
    {
        RomDumpsDlg dumps;
        QSignalSpy idle(&dumps, &RomDumpsDlg::idle);
        QStringList paths;
        // Sorting by name keeps the order of the added dumps the same from run to run.
        for (const QString& name : QDir(files.path()).entryList(QDir::Files, QDir::Name))
            paths << files.filePath(name);
        dumps.addPaths(paths);
        // Runs the event loop until idle() arrives, for 30 seconds at most, so the picture shows
        // finished rows.
        idle.wait(30000);
        shots << grabWindow(dumps, out, "rom_dumps");
    }
    {
        QFile::remove(dataDir + "/catalogue.db");
        RomDumpsDlg empty;
        shots << grabWindow(empty, out, "rom_dumps_empty");
    }
    // Empty names compare equal to QString() and are dropped here.
    shots.removeAll(QString());
    return shots;
});
