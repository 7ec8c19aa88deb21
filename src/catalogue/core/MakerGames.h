#pragma once

#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

// The makers and games already in the lists, as every import merges with them: a maker
// is the one of exactly the same name, a game the one of the same maker and exactly
// the same name. Of two rows of the same name (which only edits that bypass the
// lists' duplicate check can make) the first is the one taken.
namespace Catalogue {

// A game is its maker (0 for none) and its exact name.
using GameKey = QPair<qint64, QString>;

// False with the database's reason when the lists can't be read: an import that went
// on with none would make every maker and game a second time.
bool existingMakers(QSqlDatabase db, QHash<QString, qint64>* makers, QString* error);
bool existingGames(QSqlDatabase db, QHash<GameKey, qint64>* games, QString* error);

} // namespace Catalogue
