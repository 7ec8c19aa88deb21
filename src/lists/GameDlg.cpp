/*
 * Shows the games in a table where rows are added, edited, searched and removed in place. The
 * constructor reads the manufacturers before it sets up the columns, since the combo box editor is
 * filled from that list, then hooks up the table's menu, Enter key and write check. Enter in the
 * name column goes through confirmGame(), which asks refuseDuplicate() itself, as the write check
 * does. Closing by the button and closing through reject() treat the row in edit differently, and
 * the destructor hands the write count taken at opening to GameChoices.
 */
#include "lists/GameDlg.h"

#include "db/Identifiers.h"
#include "db/KeyedListModel.h"
#include "db/LookupMAKERIDMAKER_NAME.h"
#include "db/SqliteStatement.h"
#include "lists/RecordList.h"
#include "lists/core/GameChoices.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/SqlArray.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <memory>

namespace {

QVariant textOrNull(const QString& text)
{
    // A typed null QVariant is bound as SQL NULL, so an empty name is looked up as NULL rather
    // than as an empty string.
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

} // namespace

void WithGamesLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    ES_Search = Layout::make<QLineEdit>(w, "ES_Search");
    TAB_game = Layout::make<SqlArray>(w, "TAB_game");
    BTN_Close = Layout::make<QPushButton>(w, "BTN_Close", tr("Close"));
    place(kSize, {{ES_Search, xw(4, 560), th(8, 19)},
                  {TAB_game, xw(4, 560), tb(32, 4)},
                  {BTN_Close, xw(572, 56), th(8, 15)}});
}

GameDlg::GameDlg(QWidget* parent) : QDialog(parent)
{
    // Taken before the table can write anything, because the destructor passes it on as the state
    // at opening.
    m_writesAtOpen = GameChoices::writeCount();
    createLayout(this);
    setWindowTitle(tr("Games list"));
    // Enter in a line edit would otherwise press an auto-default button and close the window.
    BTN_Close->setAutoDefault(false);
    ES_Search->setPlaceholderText(tr("Search: words of the manufacturer or the game"));
    ES_Search->setClearButtonEnabled(true);
    connect(ES_Search, &QLineEdit::textChanged, this, &GameDlg::search);

    SqliteStatement q(QString("select %1, %2 from %3 order by %2").arg(Sql::ID, Sql::MAKER_NAME, Sql::MAKER));
    while (q.next())
        m_makers.emplace_back(q.value(0), q.text(1));

    TAB_game->setTable(Sql::GAME, Sql::ID);
    TAB_game->addColumn(
        Sql::MAKER_ID, tr("Manufacturer"),
        [this](QWidget* parent) {
            auto* makers = Layout::make<QComboBox>(parent, "makerEditor");
            for (const auto& [id, name] : m_makers)
                makers->addItem(name, id);
            // A combo box selects its first item when filled; -1 leaves no manufacturer chosen,
            // which confirmGame() reads as null.
            makers->setCurrentIndex(-1);
            return makers;
        },
        &LookupMAKERIDMAKER_NAME::instance());
    TAB_game->addColumn(Sql::GAME_NAME, tr("Game name"), [](QWidget* parent) {
        auto* editor = Layout::make<QLineEdit>(parent, "nameEditor");
        return editor;
    });
    TAB_game->setOrderBy(Sql::GAME_NAME);
    TAB_game->setAppending(true);
    TAB_game->setRemoving(true);
    TAB_game->setHeadingSort(true);
    TAB_game->setMenuBuilder([this](QMenu& menu) {
        connect(menu.addAction(tr("Add")), &QAction::triggered, this, &GameDlg::add);
        connect(menu.addAction(tr("Edit")), &QAction::triggered, this, &GameDlg::edit);
        connect(menu.addAction(tr("Remove")), &QAction::triggered, this, &GameDlg::removeGame);
    });
    TAB_game->setEnterHandler([this](int column) {
        // Columns count from 0 in the order added, so 1 is the game name and 0 the manufacturer.
        if (column == 1)
            confirmGame();
        else
            TAB_game->accept();
    });
    // Every way of storing a row runs the same check, so no duplicate slips in by moving away.
    TAB_game->setWriteCheck(
        [this](const QVariantList& values, bool) { return !refuseDuplicate(values[0], values[1]); });
    connect(BTN_Close, &QPushButton::clicked, this, [this] {
        // The button gives up the row in edit, whereas reject() of the window stores it first.
        TAB_game->reject();
        done(kClosedByButton);
    });
    TAB_game->query();
    TAB_game->sortBy(1, Qt::AscendingOrder);
    TAB_game->setCurrentRow(TAB_game->rowCount() > 0 ? 0 : -1);
}

GameDlg::~GameDlg()
{
    // The board editor's game choices follow what was written here.
    GameChoices::changedSince(m_writesAtOpen);
}

void GameDlg::search(const QString& typed)
{
    const QStringList words = TextSearch::words(typed);
    if (words.isEmpty()) {
        TAB_game->setRowFilter({});
        return;
    }
    // A row matches on its shown text, "Manufacturer - Game name"; each maker's name
    // is folded once per search.
    auto makers = std::make_shared<QHash<qlonglong, QString>>();
    // The shared pointer lets this const lambda fill the cache and keeps the cache alive after
    // search() returns. Here row[1] is the manufacturer and row[2] the name, one place later than
    // in the write check's values.
    TAB_game->setRowFilter([words, makers](const QVariantList& row) {
        QString maker;
        if (!row[1].isNull()) {
            const qlonglong id = row[1].toLongLong();
            auto it = makers->constFind(id);
            if (it == makers->constEnd())
                it = makers->insert(
                    id, TextSearch::fold(LookupMAKERIDMAKER_NAME::instance().format(row[1]).toString()));
            maker = *it;
        }
        // A game without a manufacturer is matched as " - " and its name.
        return TextSearch::matches(maker + " - " + TextSearch::fold(row[2].toString()), words);
    });
}

void GameDlg::add()
{
    TAB_game->startInsert();
}

void GameDlg::edit()
{
    TAB_game->startEdit();
}

bool GameDlg::refuseDuplicate(const QVariant& makerId, const QVariant& name)
{
    QSqlQuery q;
    q.prepare(
        QString("select * from %1 where %2 = ? and %3 = ?").arg(Sql::GAME, Sql::MAKER_ID, Sql::GAME_NAME));
    // SQL's = is never true against NULL, so a game lacking a manufacturer or a name finds no
    // duplicate here.
    q.addBindValue(makerId.isNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(makerId.toInt()));
    q.addBindValue(name);
    if (q.exec() && q.next()) {
        Prompt::information(tr("Entry can't be added as it already exists in the database."));
        return true;
    }
    return false;
}

void GameDlg::confirmGame()
{
    auto* makers = qobject_cast<QComboBox*>(TAB_game->editor(0));
    auto* name = qobject_cast<QLineEdit*>(TAB_game->editor(1));
    if (!makers || !name)
        return;
    const QVariant makerId = makers->currentIndex() < 0 ? QVariant() : makers->currentData();
    if (refuseDuplicate(makerId, textOrNull(name->text())))
        TAB_game->reject();
    else
        TAB_game->accept(false);
    TAB_game->query();
}

void GameDlg::removeGame()
{
    const QVariant id = TAB_game->currentKey();
    if (id.isNull())
        return;
    // A board still holding this id in its GAME_ID stops the removal.
    if (RecordList::refuseWhileUsed(Sql::PCB, Sql::GAME_ID, id))
        return;
    TAB_game->remove();
}

void GameDlg::reject()
{
    // A refused row keeps the window open; done() then ends it without coming back through
    // reject().
    if (!TAB_game->accept())
        return;
    done(1);
}
