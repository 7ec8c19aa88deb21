// A catalogue of 40,000 games of 3,000 makers: one more letter typed into the
// editor's game choice, narrowing the 40,000 entries, against a plain
// case-insensitive substring scan of the same texts; and the Games window opened
// and shown on them, against its statement and the maker names, fully fetched.
#include "BenchSupport.h"

#include "lists/GameDlg.h"
#include "pcb/PcbDlg.h"
#include "ui/DropList.h"
#include "ui/TypeToNarrow.h"
#include "db/KeyedListModel.h"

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

    {
        PcbDlg dlg(0);
        Bench::waitUntilShown(dlg);
        dlg.DL_Game->setFocus();
        const auto* entries = qobject_cast<const KeyedListModel*>(dlg.DL_Game->model());
        if (!entries || entries->rowCount() != data.games)
            return 1;
        std::vector<QString> texts;
        for (int r = 0; r < entries->rowCount(); ++r)
            texts.push_back(entries->text(r));
        // "Maker " is in every entry: the list holds all 40,000 when the next letter comes.
        for (QChar c : QString("maker"))
            key(dlg.DL_Game, Qt::Key_A + (c.unicode() - 'a'), QString(c));
        key(dlg.DL_Game, Qt::Key_Space, " ");
        TypeToNarrow* narrowing = TypeToNarrow::of(dlg.DL_Game);
        if (!narrowing || narrowing->shownCount() != data.games)
            return 1;
        QCoreApplication::processEvents();
        const Bench::Comparison c = Bench::compare(
            21,
            [&] {
                const double ms = Bench::timeMs([&] {
                    key(narrowing->editor(), Qt::Key_7, "7");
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
                        n += t.contains(QLatin1StringView("maker 7"), Qt::CaseInsensitive) ? 1 : 0;
                    sink += n;
                });
            });
        key(narrowing->editor(), Qt::Key_7, "7");
        Bench::print("game search, entries after the letter", narrowing->shownCount(), "games");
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
