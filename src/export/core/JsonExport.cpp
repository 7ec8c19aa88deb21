#include "export/core/JsonExport.h"

#include "db/FileName.h"
#include "db/WholeFile.h"
#include "export/core/BoardData.h"
#include "pcb/core/ActionTree.h"
#include "pcb/core/PictureCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <filesystem>
#include <sys/stat.h>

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
                *error =
                    QCoreApplication::translate("JsonExport", "The folder '%1' couldn't be made.").arg(to);
            return false;
        }
    } else if (!QFileInfo(to).isDir()) {
        if (error)
            *error = QCoreApplication::translate("JsonExport", "'%1' exists and is no folder.").arg(to);
        return false;
    }
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden)) {
        // One step that replaces a file of the same name: the old one is there until the
        // new one is (QFile::rename refuses to replace).
        std::error_code failure;
        std::filesystem::rename(QFile::encodeName(source.filePath(name)).toStdString(),
                                QFile::encodeName(target.filePath(name)).toStdString(), failure);
        if (failure) {
            if (error)
                *error = QCoreApplication::translate("JsonExport", "'%1' couldn't be written.")
                             .arg(target.filePath(name));
            return false;
        }
    }
    return true;
}

} // namespace

namespace {

// Puts `fail`'s text in *error and says false.
bool failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// One board as the element of the top array: the board's own document, each of its
// lines moved in by the two levels it sits at in the whole file. A line break only
// ever ends a line there (one inside a text is written as an escape), so the bytes
// are those of the whole file written as one document.
QByteArray boardText(const QJsonObject& board)
{
    QByteArray own = QJsonDocument(board).toJson(QJsonDocument::Indented);
    if (own.endsWith('\n'))
        own.chop(1);
    const QByteArray indent(8, ' ');
    QByteArray text;
    text.reserve(own.size() + own.count('\n') * 8 + 8);
    text += indent;
    for (const char c : own) {
        text += c;
        if (c == '\n')
            text += indent;
    }
    return text;
}

} // namespace

bool write(const QString& path, const std::optional<std::vector<qint64>>& ids, Result* result, QString* error,
           QSqlDatabase db, const BoardData::Progress& progress)
{
    // A board at a time: its fields, its log and its pictures are read side by side
    // in the same order, its pictures copied one by one, and the board's text written
    // before the next is read. Nothing of the collection is held at once.
    const std::vector<BoardData::Category> categories = BoardData::categories(db);
    const BoardData::Selection selection(ids);
    const QVariantList binds = selection.binds();
    auto run = [&](QSqlQuery& q, const QString& statement) {
        q.setForwardOnly(true);
        if (!q.prepare(statement))
            return false;
        for (const QVariant& v : binds)
            q.addBindValue(v);
        return q.exec();
    };

    QString why;
    BoardData::BoardReader boards(selection, db);
    if (!boards.exec(&why))
        return failed(error, why);
    ActionTree::BoardEntries logs(db);
    if (!logs.exec(selection.rowsStatement(QStringLiteral("PCB_ACTION"), ActionTree::entryColumns(),
                                           ActionTree::positionOrder()),
                   binds, &why))
        return failed(error, why);
    QSqlQuery count(db);
    if (!run(count, QStringLiteral("select count(*) from (") +
                        selection.rowsStatement(QStringLiteral("PICTURE"), QStringLiteral("PICTURE.ID"),
                                                QStringLiteral("PICTURE.ID")) +
                        QStringLiteral(")")))
        return failed(error, count.lastError().text());
    const qint64 total = count.next() ? count.value(0).toLongLong() : 0;
    count.finish();
    // The pictures' bytes are read one at a time by key, never sorted with the rest.
    QSqlQuery pictures(db);
    if (!run(pictures,
             selection.rowsStatement(QStringLiteral("PICTURE"), QStringLiteral("PICTURE.ID, PICTURE.LABEL"),
                                     QStringLiteral("PICTURE.ID"))))
        return failed(error, pictures.lastError().text());
    QSqlQuery data(db);
    data.setForwardOnly(true);
    data.prepare(QStringLiteral("select DATA from PICTURE where ID = ?"));
    bool pending = pictures.next();

    const QString folder = picturesFolder(path);
    const QString folderName = QFileInfo(folder).fileName();
    QTemporaryDir staging(QFileInfo(path).dir().filePath(QStringLiteral(".vesk-export-XXXXXX")));
    if (!staging.isValid())
        return failed(error, staging.errorString());
    WholeFile::Stream file(path);
    if (!file.open(error))
        return false;
    file.write(QByteArray("{\n    \"boards\": [\n"));

    int boardCount = 0;
    int pictureCount = 0;
    qint64 seen = 0;
    BoardData::Board b;
    while (boards.next(b)) {
        // Boards without pictures still give Cancel a chance now and then.
        if (progress && boardCount % 1000 == 999 && !progress(seen, total))
            return failed(error, BoardData::cancelledText());
        QJsonArray boardPictures;
        while (pending && pictures.value(0).toLongLong() == b.id) {
            if (progress && !progress(seen++, total))
                return failed(error, BoardData::cancelledText());
            const qint64 id = pictures.value(1).toLongLong();
            const QString label = pictures.value(2).toString();
            data.addBindValue(id);
            // A picture that can't be read fails the export: an empty file in its place
            // would pass for the picture.
            if (!data.exec() || !data.next())
                return failed(
                    error, data.lastError().isValid()
                               ? data.lastError().text()
                               : QCoreApplication::translate("JsonExport", "The picture %1 couldn't be read.")
                                     .arg(id));
            const QByteArray bytes = data.value(0).toByteArray();
            data.finish();
            const QString name = pictureFileName(id, label, bytes);
            // Flushed together with the others before they are moved into place.
            if (!WholeFile::saveUnflushed(QDir(staging.path()).filePath(name), bytes, error))
                return false;
            QJsonObject o;
            o["id"] = id;
            o["label"] = text(label);
            o["file"] = folderName + '/' + name;
            o["bytes"] = bytes.size();
            boardPictures.append(o);
            ++pictureCount;
            pending = pictures.next();
        }
        const std::vector<ActionTree::Entry>& log = logs.take(b.id);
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
        const BoardData::LogCounts counts = BoardData::countLog(log);
        o["logEntries"] = counts.entries;
        o["openAnalyses"] = counts.openAnalyses;
        o["log"] = logTree(log);
        o["pictures"] = boardPictures;
        if (boardCount++)
            file.write(QByteArray(",\n"));
        file.write(boardText(o));
    }
    file.write(QByteArray(boardCount ? "\n    ]\n}\n" : "    ]\n}\n"));
    // The pictures first, the JSON that names them last: a file in place always finds
    // its pictures.
    if (pictureCount > 0 &&
        (!WholeFile::syncFileSystem(staging.path(), error) || !moveInto(staging.path(), folder, error) ||
         !WholeFile::syncFileSystem(folder, error)))
        return false;
    if (!file.commit(error))
        return false;
    if (result) {
        result->boards = boardCount;
        result->pictures = pictureCount;
    }
    return true;
}

} // namespace JsonExport
