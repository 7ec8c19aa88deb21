/*
 * Loads the makers and games already stored into hashes that map each name or maker-and-name key
 * to its lowest ID. Both clear the hash first, so a failed query leaves it empty.
 */
#include "catalogue/core/MakerGames.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Catalogue {

bool existingMakers(QSqlDatabase db, QHash<QString, qint64>* makers, QString* error)
{
    makers->clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec("select min(ID), MAKER_NAME from MAKER where MAKER_NAME is not null group by MAKER_NAME")) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    while (q.next())
        makers->insert(q.value(1).toString(), q.value(0).toLongLong());
    return true;
}

bool existingGames(QSqlDatabase db, QHash<GameKey, qint64>* games, QString* error)
{
    games->clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A missing maker and maker 0 fall into one group, as both become key 0 below: rows 5 (NULL,
    // X) and 9 (0, X) give one entry with ID 5.
    if (!q.exec("select min(ID), MAKER_ID, GAME_NAME from GAME where GAME_NAME is not null "
                "group by ifnull(MAKER_ID, 0), GAME_NAME")) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    while (q.next())
        games->insert({q.value(1).isNull() ? 0 : q.value(1).toLongLong(), q.value(2).toString()},
                      q.value(0).toLongLong());
    return true;
}

} // namespace Catalogue
