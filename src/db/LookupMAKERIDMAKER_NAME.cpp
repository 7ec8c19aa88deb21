#include "db/LookupMAKERIDMAKER_NAME.h"

#include "db/Identifiers.h"
#include "db/Session.h"

#include <QHash>
#include <QSqlQuery>

namespace {

struct Cache
{
    // Names of another collection are no names of this one.
    Cache()
    {
        Session::onReplaced([this] {
            names.clear();
            lastFlush = -1;
        });
    }
    QHash<qint32, QString> names;
    qint64 lastFlush = -1;
    LookupMAKERIDMAKER_NAME::Clock clock;
    int reads = 0;
};

Cache& cache()
{
    static Cache c;
    return c;
}

// Milliseconds since the epoch: the system clock read without a time zone, which a
// list of thousands of rows asks for at every cell.
qint64 now()
{
    const Cache& c = cache();
    return c.clock ? c.clock().toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

} // namespace

LookupMAKERIDMAKER_NAME::~LookupMAKERIDMAKER_NAME() = default;

LookupMAKERIDMAKER_NAME& LookupMAKERIDMAKER_NAME::instance()
{
    static LookupMAKERIDMAKER_NAME lookup;
    return lookup;
}

QVariant LookupMAKERIDMAKER_NAME::format(const QVariant& value) const
{
    if (value.isNull())
        return QVariant();
    Cache& c = cache();
    const qint64 t = now();
    // Counted in whole seconds, as the flush time is kept to the second: 12:00:00.900
    // to 12:10:01.100 is 601 seconds. Exactly 600, or a clock set back, keeps the cache.
    if (c.lastFlush < 0 || t / 1000 - c.lastFlush / 1000 > 600) {
        c.names.clear();
        c.lastFlush = t;
    }
    const qint32 key = value.toInt();
    const auto hit = c.names.constFind(key);
    if (hit != c.names.constEnd())
        return *hit;

    QSqlQuery q;
    q.prepare(QString("select %1, %2 from %3 where %1 = ?").arg(Sql::ID, Sql::MAKER_NAME, Sql::MAKER));
    q.addBindValue(key);
    ++c.reads;
    // A failed query counts as no row; a miss is not cached so the next call asks again.
    if (!q.exec() || !q.next())
        return QString();
    const QString name = q.value(1).toString();
    c.names.insert(q.value(0).toInt(), name);
    return name;
}

void LookupMAKERIDMAKER_NAME::setClock(Clock clock)
{
    cache().clock = std::move(clock);
}

void LookupMAKERIDMAKER_NAME::resetCache()
{
    Cache& c = cache();
    c.names.clear();
    c.lastFlush = -1;
    c.reads = 0;
}

int LookupMAKERIDMAKER_NAME::databaseReads()
{
    return cache().reads;
}
