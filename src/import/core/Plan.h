#pragma once

#include "catalogue/core/MakerGames.h"
#include "import/core/Dates.h"
#include "import/core/Rows.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

// What each row of a file does to the collection, decided the same way for the preview
// and for the import: a new board, an update of a board of the same ID, or skipped with
// its reason. Names are merged as the catalogue import merges makers and games: a row's
// maker, game, type, state, location, origin, pinout or fault category is the existing
// one of exactly the same name; a missing one is created only where the options say so;
// existing rows are never changed or renamed.
namespace BoardImport {

struct Options
{
    bool createMakers = true;
    bool createGames = true;
    bool createLocations = true;
    bool createOrigins = true;
    bool createPinouts = true;
    bool createTypes = false;
    bool createStates = false;
    bool createFaults = false;
    // Rows whose ID names a board of the collection update it (CSV with VESK's ID column).
    bool updateSameId = false;
    DateOrder dateOrder = DateOrder::DayFirst;
};

enum NameKind {
    KindMaker,
    KindGame,
    KindType,
    KindState,
    KindLocation,
    KindOrigin,
    KindPinout,
    KindFault,
    KindCount
};
// "1 maker", "2 games" ... for the totals and the closing box, in the user's number format.
QString kindCount(int kind, qint64 n);

enum class Verdict { New, Update, Unchanged, Skipped };

struct RowVerdict
{
    qint64 line = 0;
    Verdict verdict = Verdict::New;
    qint64 boardId = 0; // the board an update changes
    QString reason;     // why a row is skipped
    QStringList warnings;
};
// "New board", "Update of board 12", "Skipped: no game" ...
QString verdictText(const RowVerdict& verdict);

struct Totals
{
    qint64 rows = 0;
    qint64 added = 0;
    qint64 updated = 0;
    qint64 unchanged = 0;
    qint64 skipped = 0;
    qint64 warnings = 0;
    qint64 logEntries = 0;
    qint64 pictures = 0;
    std::array<qint64, KindCount> created{};
};

// The columns of PCB a row sets, as they are stored.
struct BoardValues
{
    qint64 updateId = 0;
    std::bitset<FieldCount> set; // on an update: the fields that change
    QVariant gameId, typeId, stateId, locationId, originId, pinoutId;
    QString tag, faults, faultsOnArrival, romName, section, crc32, signature, comment;
    QVariant lastTest;
};

class Planner
{
    Q_DECLARE_TR_FUNCTIONS(BoardImport::Planner)
public:
    // Stores a missing name and returns its key, 0 when it failed. A game comes with its maker's key.
    using Create = std::function<qint64(int kind, const QString& name, qint64 makerId)>;
    // Without `create` (the preview) a missing name is only counted.
    Planner(QSqlDatabase db, const Options& options, Create create = {});
    bool load(QString* error);

    RowVerdict plan(const Row& row, BoardValues& board);
    const Totals& totals() const { return m_totals; }
    // Set when a name could not be stored.
    const QString& failure() const { return m_failure; }

private:
    enum class Found { Yes, Missing, Failed };
    Found name(int kind, const QString& text, QVariant& id, qint64 makerId = 0);
    QString faultSet(const QString& names, QStringList& warnings, bool& failed);
    bool sameAsStored(const BoardValues& b, const std::bitset<FieldCount>& fields,
                      std::bitset<FieldCount>& changed);

    QSqlDatabase m_db;
    Options m_options;
    Create m_create;
    std::array<QHash<QString, qint64>, KindCount> m_names; // games: by name alone, first ID
    QHash<Catalogue::GameKey, qint64> m_games;
    std::vector<std::pair<int, QString>> m_faults; // in label order as the editor lists them
    qint64 m_placeholder = 0;
    std::unordered_map<size_t, qint64> m_seen;    // row contents -> first line
    std::unordered_map<qint64, qint64> m_updated; // board -> line
    QSqlQuery m_stored;
    QSqlQuery m_comment;
    Totals m_totals;
    QString m_failure;
};

} // namespace BoardImport
