#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

// Dumps, archives and ROM catalogues that the tests write themselves.
namespace RomFixture {

// Bytes that look like a program: every bit changes, no two halves or quarters alike.
QByteArray noise(int size, quint32 seed = 7);

bool writeFile(const QString& path, const QByteArray& bytes);

// An archive written with libarchive: format "zip" or "7zip"; members are (path,
// bytes), a path ending in "/" is a folder. A passphrase makes a zip encrypted
// (traditional PKWARE encryption).
bool writeArchive(const QString& path, const QString& format,
                  const std::vector<std::pair<QString, QByteArray>>& members,
                  const QString& passphrase = QString());

// zlib's CRC-32, as 8 upper-case hexadecimal digits.
QString crc32Of(const QByteArray& bytes);

// catalogue.db in a data directory, with the catalogue's schema.
struct Machine
{
    QString name, description;
    QVariant maker, year; // NULL allowed
};
struct Rom
{
    int machine; // index into the machines
    QString name;
    qint64 size;
    QVariant crc32, sha1; // NULL for a nodump
    QString status;       // "", "baddump", "nodump"
};
bool writeCatalogue(const QString& path, const std::vector<Machine>& machines, const std::vector<Rom>& roms);

} // namespace RomFixture
