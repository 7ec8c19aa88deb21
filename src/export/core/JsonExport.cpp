#include "export/core/JsonExport.h"

#include "export/core/BoardData.h"
#include "db/WholeFile.h"
#include "pcb/core/ActionTree.h"
#include "pcb/core/PictureCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTemporaryDir>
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
    QString safe = label;
    for (QChar& c : safe)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'_';
    // Room for the ID and the suffix within the 255 bytes of a file name.
    constexpr qsizetype kMaxLabelBytes = 200;
    if (safe.toUtf8().size() > kMaxLabelBytes) {
        qsizetype keep = std::min<qsizetype>(safe.size(), kMaxLabelBytes);
        while (keep > 0 &&
               (safe.left(keep).toUtf8().size() > kMaxLabelBytes || safe[keep - 1].isHighSurrogate()))
            --keep;
        safe.truncate(keep);
    }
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

struct LogRow
{
    qint64 id = 0;
    QVariant parentId, date, finished, type;
    QString comment;
};

QJsonValue text(const QString& s)
{
    return s.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(s);
}

QJsonArray logTree(const std::vector<LogRow>& rows)
{
    std::vector<QVariant> parentIds;
    parentIds.reserve(rows.size());
    for (const LogRow& r : rows)
        parentIds.push_back(r.parentId);
    const std::vector<int> parent = ActionTree::parentIndices(parentIds);
    const int n = int(rows.size());
    std::vector<std::vector<int>> children(n);
    std::vector<int> roots;
    for (int i = 0; i < n; ++i)
        (parent[i] < 0 ? roots : children[parent[i]]).push_back(i);
    // Depth first, without recursion: a long chain of actions must not exhaust the stack.
    std::vector<int> preorder, stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        preorder.push_back(i);
        stack.insert(stack.end(), children[i].rbegin(), children[i].rend());
    }
    std::vector<QJsonObject> node(n);
    for (auto it = preorder.rbegin(); it != preorder.rend(); ++it) {
        const LogRow& r = rows[*it];
        QJsonObject o;
        o["id"] = r.id;
        o["kind"] = r.type.toInt() == 0 && !r.type.isNull() ? "analysis" : "action";
        o["date"] = text(BoardData::isoDateTime(r.date));
        o["comment"] = r.comment;
        o["finished"] = BoardData::isFinished(r.finished);
        QJsonArray sub;
        for (int c : children[*it])
            sub.append(node[c]);
        o["children"] = sub;
        node[*it] = o;
    }
    QJsonArray top;
    for (int i : roots)
        top.append(node[i]);
    return top;
}

// Moves every file of `from` into `to` (made when missing), replacing files of the same names.
bool moveInto(const QString& from, const QString& to, QString* error)
{
    QDir target(to);
    if (!QFileInfo::exists(to)) {
        if (QDir().rename(from, to))
            return true;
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

    std::unordered_map<qint64, std::vector<LogRow>> logs;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec("select PCB_ID, ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE from PCB_ACTION "
               "order by PCB_ID, ACTION_DATE, ID");
        while (q.next()) {
            const qint64 board = q.value(0).toLongLong();
            if (wanted.count(board))
                logs[board].push_back({q.value(1).toLongLong(), q.value(2), q.value(3), q.value(5),
                                       q.value(6), q.value(4).toString()});
        }
    }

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
            QFile file(QDir(staging.path()).filePath(name));
            if (!file.open(WholeFile::kWriteMode)) {
                if (error)
                    *error = WholeFile::reason(file);
                return false;
            }
            if (!WholeFile::writeAll(file, bytes, error))
                return false;
            file.close();
            QJsonObject o;
            o["id"] = id;
            o["label"] = text(label);
            o["file"] = folderName + '/' + name;
            o["bytes"] = bytes.size();
            pictures[board].append(o);
            ++pictureCount;
        }
    }

    const auto counts = BoardData::logCounts(db);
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
        const auto c = counts.find(b.id);
        o["logEntries"] = c == counts.end() ? 0 : c->second.entries;
        o["openAnalyses"] = c == counts.end() ? 0 : c->second.openAnalyses;
        const auto log = logs.find(b.id);
        o["log"] = log == logs.end() ? QJsonArray() : logTree(log->second);
        const auto pics = pictures.find(b.id);
        o["pictures"] = pics == pictures.end() ? QJsonArray() : pics->second;
        list.append(o);
    }
    QJsonObject top;
    top["boards"] = list;
    const QByteArray json = QJsonDocument(top).toJson(QJsonDocument::Indented);

    QSaveFile file(path);
    if (!file.open(WholeFile::kWriteMode)) {
        if (error)
            *error = WholeFile::reason(file);
        return false;
    }
    if (!WholeFile::writeAll(file, json, error))
        return false;
    if (!file.commit()) {
        if (error)
            *error = WholeFile::reason(file);
        return false;
    }
    if (pictureCount > 0 && !moveInto(staging.path(), folder, error))
        return false;
    if (result) {
        result->boards = int(boards.size());
        result->pictures = pictureCount;
    }
    return true;
}

} // namespace JsonExport
