#include "support/BackupFixtures.h"

#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <csignal>
#include <sys/mount.h>

namespace BackupFixture {

void fill(const QString& tag, int boards, int pictures, int pictureBytes)
{
    QSqlQuery q;
    q.exec("begin");
    q.prepare("insert into PCB (TAG, PCB_FAULT_OPTION) values (?, '1:1;')");
    for (int i = 0; i < boards; ++i) {
        q.addBindValue(QString("%1 %2").arg(tag).arg(i));
        q.exec();
    }
    QRandomGenerator random(quint32(boards * 31 + pictures));
    q.prepare("insert into PICTURE (LABEL, DATA, PCB_ID) values (?, ?, 1)");
    for (int i = 0; i < pictures; ++i) {
        QByteArray bytes(pictureBytes, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        q.addBindValue(QString("%1 picture %2").arg(tag).arg(i));
        q.addBindValue(bytes);
        q.exec();
    }
    QSqlQuery().exec("commit");
}

QMap<QString, QString> listing(const QString& dir)
{
    QMap<QString, QString> entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        entries.insert(QDir(dir).relativeFilePath(f.filePath()),
                       f.isDir() ? QString("dir")
                                 : QString("%1 %2").arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch()));
    }
    return entries;
}

QStringList partFiles(const QString& dir)
{
    return QDir(dir).entryList({"*.part*"}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace BackupFixture

TinyDisk::TinyDisk(const QString& path, qint64 bytes) : m_path(path)
{
    QDir().mkpath(path);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    m_mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options.constData()) == 0;
}

TinyDisk::~TinyDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

