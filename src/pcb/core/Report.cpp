#include "pcb/core/Report.h"

#include "db/FileName.h"
#include "db/SqliteStatement.h"
#include "db/WholeFile.h"

#include "pcb/core/ActionTree.h"
#include "pcb/core/FaultSet.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace PcbReport {

QString fileNameFor(const QString& maker, const QString& game)
{
    // File names hold at most 255 bytes, the suffix included.
    return FileName::safe(maker + ' ' + game, 255 - 4) + QStringLiteral(".txt");
}

Report build(qint64 pcbId, QSqlDatabase db)
{
    Report report;
    QString head;
    QString originFaults;
    {
        // A board whose game or maker row is missing has no name to give its file:
        // no row comes back, and nothing is written.
        QSqlQuery q(db);
        q.prepare("select MAKER.MAKER_NAME, GAME.GAME_NAME, PCB.PCB_ORIGIN_FAULT_OPTION "
                  "from PCB, GAME, MAKER "
                  "where PCB.GAME_ID = GAME.ID "
                  "and GAME.MAKER_ID = MAKER.ID "
                  "and PCB.ID = ?");
        q.addBindValue(pcbId);
        if (q.exec() && q.next()) {
            report.found = true;
            const QString maker = q.value(0).toString(), game = q.value(1).toString();
            head = maker + ' ' + game;
            report.fileName = fileNameFor(maker, game);
            originFaults = q.value(2).toString();
        }
    }
    head += "\r\nOriginal fault(s): ";
    {
        QSqlQuery q(db);
        q.exec("select ID,LABEL from PCB_FAULT order by LABEL");
        while (q.next())
            if (IsFaultSet(q.value(0).toInt(), originFaults))
                head += q.value(1).toString() + ' ';
    }
    head += "\r\nAnalysis `& actions :\r\n";
    // The log, the bulk of a long report, is read straight from SQLite and its texts go
    // into the one buffer as UTF-8: only what tells an analysis and the text are read.
    QByteArray& text = report.text;
    text = head.toUtf8();
    SqliteStatement q("select PCB_ACTION.PARENT_ID, PCB_ACTION.COMMENTARY from PCB_ACTION where PCB_ID = ? "
                      "order by " +
                          ActionTree::positionOrder(),
                      db);
    q.bind(1, pcbId);
    while (q.next()) {
        text += ActionTree::isAnalysis(q.value(0)) ? QByteArrayView("- Analysis : ")
                                                   : QByteArrayView("     - Action : ");
        q.appendUtf8(text, 1);
        text += QByteArrayView("\r\n");
    }
    return report;
}

bool write(const Report& report, const QString& directory, QString* error)
{
    if (!report.found || report.fileName.isEmpty()) {
        if (error)
            *error = QStringLiteral("no board");
        return false;
    }
    const QString path = QDir(directory).filePath(report.fileName);
    const QFileInfo existing(path);
    if (!existing.isSymLink() && (!existing.exists() || existing.isFile())) {
        return WholeFile::save(path, report.text, error);
    }
    // A link (or a device) in the working directory is written through, as any
    // program writes to a name: replacing it in one step as above would put a new
    // file where the link points, next to the thing it names, and swap that out.
    QFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    ok = ok && file.write(report.text) == report.text.size() && file.flush();
    if (!ok) {
        if (error)
            *error = file.errorString();
        // What was written is no report; an empty file says so.
        if (file.isOpen() && QFileInfo(existing.canonicalFilePath()).isFile())
            file.resize(0);
        return false;
    }
    return true;
}

} // namespace PcbReport
