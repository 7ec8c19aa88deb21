#include "pcb/core/Report.h"

#include "pcb/core/FaultSet.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlQuery>

namespace PcbReport {

QString fileNameFor(const QString& maker, const QString& game)
{
    QString name = maker + ' ' + game;
    name.replace(QChar('/'), QChar('_'));
    name.replace(QChar(u'\0'), QChar('_'));
    return name + ".txt";
}

Report build(qint64 pcbId, QSqlDatabase db)
{
    Report report;
    QString text;
    QString originFaults;
    {
        // A board whose game or maker row is missing is reported too, with empty names.
        QSqlQuery q(db);
        q.prepare("select MAKER.MAKER_NAME, GAME.GAME_NAME, PCB.PCB_ORIGIN_FAULT_OPTION from PCB "
                  "left outer join GAME on PCB.GAME_ID = GAME.ID "
                  "left outer join MAKER on GAME.MAKER_ID = MAKER.ID "
                  "where PCB.ID = ?");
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
    {
        QSqlQuery q(db);
        // Read once, front to back: no cache of the rows already read.
        q.setForwardOnly(true);
        q.prepare("select ID,PARENT_ID,COMMENTARY,FINISHED from PCB_ACTION where PCB_ID = ? "
                  "order by ACTION_DATE, ID");
        q.addBindValue(pcbId);
        q.exec();
        while (q.next()) {
            const QVariant parent = q.value(1);
            const bool analysis = !parent.isNull() && parent.toLongLong() == 0;
            text += analysis ? QLatin1StringView("- Analysis : ") : QLatin1StringView("     - Action : ");
            text += q.value(2).toString();
            text += QLatin1StringView("\r\n");
        }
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
    QSaveFile file(QDir(directory).filePath(report.fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(report.text) != report.text.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace PcbReport
