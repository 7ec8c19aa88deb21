#include "db/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace WholeFile {

QString reason(const QFileDevice& file)
{
    if (file.error() != QFileDevice::NoError && file.errorString() != QLatin1String("Unknown error"))
        return file.errorString();
    return QCoreApplication::translate("WholeFile", "'%1' couldn't be written in full; the disk may be full.")
        .arg(QFileInfo(file.fileName()).fileName());
}

bool writeAll(QFileDevice& file, const QByteArray& bytes, QString* error)
{
    if (file.write(bytes) == bytes.size())
        return true;
    if (error)
        *error = reason(file);
    return false;
}

} // namespace WholeFile
