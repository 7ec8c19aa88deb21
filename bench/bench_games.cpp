// A catalogue of 40,000 games of 3,000 makers, named as the real catalogue's are
// (mixed case, accents, digits, shared titles, makers of very different sizes): the
// first key and one more letter typed into the editor's game choice, narrowing the
// 40,000 entries, each against a plain case-insensitive substring scan of the same
// texts; and the Games window opened and shown on them, sorted by name, against
// its statement and the maker names, fully fetched.
#include "BenchCatalogue.h"
#include "BenchSupport.h"

#include "db/KeyedListModel.h"
#include "lists/GameDlg.h"
#include "pcb/PcbDlg.h"
#include "ui/DropList.h"
#include "ui/TypeToNarrow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>

namespace {

int sink = 0;

// A key pressed and released on the widget, as the keyboard delivers it.
void key(QWidget* w, int code, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Bench::Home home;
    Bench::Data data;
    data.boards = 1000;
    data.games = 40000;
    data.makers = 3000;
    if (!Bench::createDatabase(home.dataDir(), data))
        return 1;

    if (!Bench::nameCatalogueAsReal(data.games, data.makers))
        return 1;

    {
        PcbDlg dlg(PcbDlg::kNewBoard);
        Bench::waitUntilShown(dlg);
        dlg.DL_Game->setFocus();
        const auto* entries = qobject_cast<const KeyedListModel*>(dlg.DL_Game->model());
        if (!entries || entries->rowCount() != data.games)
            return 1;
        std::vector<QString> texts;
        for (int r = 0; r < entries->rowCount(); ++r)
            texts.push_back(entries->text(r));
        QCoreApplication::processEvents();
        // The first key opens the narrowed list on all 40,000 entries; "s" is in most of them.
        const Bench::Comparison first = Bench::compare(
            21,
            [&] {
                const double ms = Bench::timeMs([&] {
                    key(dlg.DL_Game, Qt::Key_S, "s");
                    QCoreApplication::processEvents();
                });
                TypeToNarrow* narrowing = TypeToNarrow::of(dlg.DL_Game);
                if (narrowing)
                    key(narrowing->editor(), Qt::Key_Escape);
                QCoreApplication::processEvents();
                return ms;
            },
            [&] {
                return Bench::timeMs([&] {
                    int n = 0;
                    for (const QString& t : texts)
                        n += t.contains(QLatin1Char('s'), Qt::CaseInsensitive) ? 1 : 0;
                    sink += n;
                });
            });
        key(dlg.DL_Game, Qt::Key_S, "s");
        TypeToNarrow* narrowing = TypeToNarrow::of(dlg.DL_Game);
        if (!narrowing || !narrowing->isOpen())
            return 1;
        QCoreApplication::processEvents();
        Bench::print("game search, entries after the first key", narrowing->shownCount(), "games");
        const Bench::Comparison c = Bench::compare(
            21,
            [&] {
                const double ms = Bench::timeMs([&] {
                    key(narrowing->editor(), Qt::Key_T, "t");
                    QCoreApplication::processEvents();
                });
                key(narrowing->editor(), Qt::Key_Backspace);
                QCoreApplication::processEvents();
                return ms;
            },
            [&] {
                return Bench::timeMs([&] {
                    int n = 0;
                    for (const QString& t : texts)
                        n += t.contains(QLatin1StringView("st"), Qt::CaseInsensitive) ? 1 : 0;
                    sink += n;
                });
            });
        key(narrowing->editor(), Qt::Key_T, "t");
        Bench::print("game search, entries after the next letter", narrowing->shownCount(), "games");
        Bench::printComparison("game search (first key, 40,000 games)", first, 2);
        Bench::printComparison("game search (one more letter, 40,000 games)", c, 2);
    }

    const Bench::Comparison open = Bench::compare(
        11,
        [] {
            const auto start = Bench::Clock::now();
            {
                GameDlg dlg;
                Bench::waitUntilShown(dlg);
            }
            Bench::settle();
            return Bench::msSince(start);
        },
        [] {
            return Bench::timeMs([] {
                Bench::fetchAll("select ID,MAKER_ID,GAME_NAME from GAME order by GAME_NAME");
                Bench::fetchAll("select ID, MAKER_NAME from MAKER order by MAKER_NAME");
            });
        });
    Bench::printComparison("games list open (40,000 games)", open, 1.5);
    Bench::closeDatabase();
    return sink < 0;
}
