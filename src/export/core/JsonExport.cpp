#include "export/core/JsonExport.h"

#include "db/FileName.h"
#include "db/WholeFile.h"
#include "export/core/BoardData.h"
#include "pcb/core/ActionTree.h"
#include "pcb/core/PictureCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>

namespace JsonExport {

QString picturesFolder(const QString& jsonPath)
{
    const QFileInfo info(jsonPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(" pictures"));
}

QString pictureFileName(qint64 id, const QString& label, const QByteArray& bytes)
{
    // Room for the ID and the suffix within the 255 bytes of a file name.
    const QString safe = FileName::safe(label, 200);
    QString suffix;
    switch (Picture::sniff(bytes)) {
    case Picture::Format::Jpeg:
        suffix = QStringLiteral(".jpg");
        break;
    case Picture::Format::Png:
        suffix = QStringLiteral(".png");
        break;
    case Picture::Format::Bmp:
        suffix = QStringLiteral(".bmp");
        break;
    case Picture::Format::None:
        suffix = QStringLiteral(".bin");
        break;
    }
    return QString::number(id) + (safe.isEmpty() ? QString() : ' ' + safe) + suffix;
}

namespace {

QJsonValue text(const QString& s)
{
    return s.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(s);
}

QJsonObject logNode(const ActionTree::Entry& e)
{
    QJsonObject o;
    o["id"] = e.id;
    o["kind"] = ActionTree::isAnalysis(e) ? "analysis" : "action";
    o["date"] = text(BoardData::isoDateTime(e.date));
    o["comment"] = e.commentary;
    o["finished"] = ActionTree::isFinished(e.finished);
    return o;
}

QJsonArray logTree(const std::vector<ActionTree::Entry>& entries)
{
    // The walk gives every node before the nodes under it: a node is complete (and
    // goes into its parent's children) once the walk comes back to its depth or above.
    QJsonArray top;
    std::vector<QJsonObject> open;
    std::vector<QJsonArray> children;
    auto closeTo = [&](size_t depth) {
        while (open.size() > depth) {
            QJsonObject o = std::move(open.back());
            o["children"] = children.back();
            open.pop_back();
            children.pop_back();
            (children.empty() ? top : children.back()).append(o);
        }
    };
    for (const ActionTree::Step& step : ActionTree::walk(entries)) {
        closeTo(size_t(step.depth));
        open.push_back(logNode(entries[step.index]));
        children.emplace_back();
    }
    closeTo(0);
    return top;
}

// The process's file mode mask, read without changing it (umask() can only be
// read by setting it, which other threads would see).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
    return 022;
}

// Moves every file of `from` into `to` (made when missing), replacing files of the same names.
// A folder made here gets the user's umask, as the JSON file beside it does; the
// staging folder it comes from is private to the export.
bool moveInto(const QString& from, const QString& to, QString* error)
{
    QDir target(to);
    if (!QFileInfo::exists(to)) {
        if (QDir().rename(from, to)) {
            ::chmod(QFile::encodeName(to).constData(), 0777 & ~currentUmask());
            return true;
        }
        if (!QDir().mkpath(to)) {
            if (error)
                *error = QObject::tr("The folder '%1' couldn't be made.").arg(to);
            return false;
        }
    } else if (!QFileInfo(to).isDir()) {
        if (error)
            *error = QObject::tr("'%1' exists and is no folder.").arg(to);
        return false;
    }
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden)) {
        QFile::remove(target.filePath(name));
        if (!QFile::rename(source.filePath(name), target.filePath(name))) {
            if (error)
                *error = QObject::tr("'%1' couldn't be written.").arg(target.filePath(name));
            return false;
        }
    }
    return true;
}

} // namespace

bool write(const QString& path, const std::optional<std::vector<qint64>>& ids, Result* result, QString* error,
           QSqlDatabase db, const BoardData::Progress& progress)
{
    const std::vector<BoardData::Category> categories = BoardData::categories(db);
    const std::vector<BoardData::Board> boards = BoardData::loadBoards(ids, db);
    std::unordered_set<qint64> wanted;
    for (const BoardData::Board& b : boards)
        wanted.insert(b.id);

    const auto logs = ActionTree::loadEveryBoard([&](qint64 board) { return wanted.count(board) > 0; }, db);

    const QString folder = picturesFolder(path);
    const QString folderName = QFileInfo(folder).fileName();
    QTemporaryDir staging(QFileInfo(path).dir().filePath(QStringLiteral(".vesk-export-XXXXXX")));
    if (!staging.isValid()) {
        if (error)
            *error = staging.errorString();
        return false;
    }
    std::unordered_map<qint64, QJsonArray> pictures;
    int pictureCount = 0;
    {
        QSqlQuery count(db);
        count.exec("select count(*) from PICTURE");
        const qint64 total = count.next() ? count.value(0).toLongLong() : 0;
        qint64 seen = 0;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec("select ID, LABEL, DATA, PCB_ID from PICTURE order by PCB_ID, ID");
        while (q.next()) {
            if (progress && !progress(seen++, total)) {
                if (error)
                    *error = BoardData::cancelledText();
                return false;
            }
            const qint64 board = q.value(3).toLongLong();
            if (q.value(3).isNull() || !wanted.count(board))
                continue;
            const qint64 id = q.value(0).toLongLong();
            const QString label = q.value(1).toString();
            const QByteArray bytes = q.value(2).toByteArray();
            const QString name = pictureFileName(id, label, bytes);
            if (!WholeFile::save(QDir(staging.path()).filePath(name), bytes, error))
                return false;
            QJsonObject o;
            o["id"] = id;
            o["label"] = text(label);
            o["file"] = folderName + '/' + name;
            o["bytes"] = bytes.size();
            pictures[board].append(o);
            ++pictureCount;
        }
    }

    QJsonArray list;
    for (const BoardData::Board& b : boards) {
        QJsonObject o;
        o["id"] = b.id;
        o["maker"] = b.maker;
        o["game"] = b.game;
        o["type"] = b.type;
        o["state"] = b.state;
        o["tag"] = b.tag;
        o["location"] = b.location;
        o["origin"] = b.origin;
        o["pinout"] = b.pinout;
        o["faults"] = QJsonArray::fromStringList(BoardData::faultNames(categories, b.faultText));
        o["faultsOnArrival"] =
            QJsonArray::fromStringList(BoardData::faultNames(categories, b.originFaultText));
        o["lastTest"] =
            b.lastTest.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(BoardData::isoDate(b.lastTest));
        o["romName"] = b.romName;
        o["section"] = b.section;
        o["crc32"] = b.crc32;
        o["signature"] = b.signature;
        const auto log = logs.find(b.id);
        const BoardData::LogCounts counts =
            log == logs.end() ? BoardData::LogCounts{} : BoardData::countLog(log->second);
        o["logEntries"] = counts.entries;
        o["openAnalyses"] = counts.openAnalyses;
        o["log"] = log == logs.end() ? QJsonArray() : logTree(log->second);
        const auto pics = pictures.find(b.id);
        o["pictures"] = pics == pictures.end() ? QJsonArray() : pics->second;
        list.append(o);
    }
    QJsonObject top;
    top["boards"] = list;
    const QByteArray json = QJsonDocument(top).toJson(QJsonDocument::Indented);

    if (!WholeFile::save(path, json, error))
        return false;
    if (pictureCount > 0 && !moveInto(staging.path(), folder, error))
        return false;
    if (result) {
        result->boards = int(boards.size());
        result->pictures = pictureCount;
    }
    return true;
}

} // namespace JsonExport
