#pragma once

#include "export/core/BoardData.h"

#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

// The boards as JSON, for other programs: every field of every board in words, its
// log as a tree, and its pictures as files in a folder beside the JSON file.
namespace JsonExport {

// "<name> pictures" beside "<name>.json": where the pictures of that file go.
QString picturesFolder(const QString& jsonPath);
// "<picture ID> <label>.<format>", the label made safe as a file name
// (FileName::safe), a long label cut.
QString pictureFileName(qint64 id, const QString& label, const QByteArray& bytes);

struct Result
{
    int boards = 0;
    int pictures = 0;
};

// Writes every board (or those of `ids`, in that order) to `path` and their pictures,
// byte for byte as stored, into picturesFolder(path). Nothing is left behind when
// a write fails: the pictures are written into a hidden folder first and the JSON
// file in one step, and only then are the pictures moved into place. `progress`
// counts the pictures.
bool write(const QString& path, const std::optional<std::vector<qint64>>& ids = std::nullopt,
           Result* result = nullptr, QString* error = nullptr, QSqlDatabase db = QSqlDatabase::database(),
           const BoardData::Progress& progress = {});

} // namespace JsonExport
