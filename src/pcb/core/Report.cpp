#include "pcb/core/Report.h"

#include "db/FileName.h"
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
    QString text;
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
            text = maker + ' ' + game;
            report.fileName = fileNameFor(maker, game);
            originFaults = q.value(2).toString();
        }
    }
    text += "\r\nOriginal fault(s): ";
    {
        QSqlQuery q(db);
        q.exec("select ID,LABEL from PCB_FAULT order by LABEL");
        while (q.next())
            if (IsFaultSet(q.value(0).toInt(), originFaults))
                text += q.value(1).toString() + ' ';
    }
    text += "\r\nAnalysis `& actions :\r\n";
    for (const ActionTree::Entry& e : ActionTree::loadEntries(pcbId, db)) {
        text += ActionTree::isAnalysis(e) ? QLatin1StringView("- Analysis : ")
                                          : QLatin1StringView("     - Action : ");
        text += e.commentary;
        text += QLatin1StringView("\r\n");
    }
    report.text = text.toUtf8();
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
