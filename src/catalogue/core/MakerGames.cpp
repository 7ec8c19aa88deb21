#include "catalogue/core/MakerGames.h"

#include <QSqlQuery>
#include <QVariant>

namespace Catalogue {

QHash<QString, qint64> existingMakers(QSqlDatabase db)
{
    QHash<QString, qint64> makers;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec("select min(ID), MAKER_NAME from MAKER where MAKER_NAME is not null group by MAKER_NAME"))
        while (q.next())
            makers.insert(q.value(1).toString(), q.value(0).toLongLong());
    return makers;
}

QHash<GameKey, qint64> existingGames(QSqlDatabase db)
{
    QHash<GameKey, qint64> games;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec("select min(ID), MAKER_ID, GAME_NAME from GAME where GAME_NAME is not null "
               "group by ifnull(MAKER_ID, 0), GAME_NAME"))
        while (q.next())
            games.insert({q.value(1).isNull() ? 0 : q.value(1).toLongLong(), q.value(2).toString()},
                         q.value(0).toLongLong());
    return games;
}

} // namespace Catalogue
