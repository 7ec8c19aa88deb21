#pragma once

#include "catalogue/core/MakerGames.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <memory>

// The makers and games of an import going into VESK.db, merged with those there:
// one transaction on a connection of its own (on the thread that makes it), with the
// write lock taken at once so that nothing else writes half-way through. Until
// commit() nothing is stored; destroying it before rolls everything back.
namespace Catalogue {

struct ImportResult;

class GameMerge
{
public:
    explicit GameMerge(const QString& databasePath);
    ~GameMerge();
    GameMerge(const GameMerge&) = delete;
    GameMerge& operator=(const GameMerge&) = delete;

    // Takes the write lock and reads the makers and games that are there.
    bool begin(QString* error);
    // One imported game: its maker (empty for none) made where there is none of that
    // name, the game where that maker has none of that name.
    bool add(const QString& maker, const QString& description, QString* error);
    bool commit(QString* error);
    // How many of the makers and games seen were added and how many were there.
    void countInto(ImportResult& result) const;

private:
    class Session;
    QString m_databasePath;
    std::unique_ptr<Session> m_session;
    QHash<QString, qint64> m_makers;
    QSet<GameKey> m_games;
    QHash<QString, qint64> m_makersBefore;
    QSet<GameKey> m_gamesBefore;
    QSet<QString> m_makersSeen;
    QSet<GameKey> m_gamesSeen;
};

} // namespace Catalogue
