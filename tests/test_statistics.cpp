/*
 * Checks the figures computed from the collection's database and the window that charts them.
 * Tests insert boards, games and log entries through Fixture, then either compare the result of
 * Statistics::load() as short strings or build a StatsDlg and read its tabs, series and drawn
 * texts. The database is filled before the dialog is made. Charts are addressed by page number, in
 * the order of the tabs: states, faults, types, makers, log per month. Each test function and data
 * row gets a new database and working directory from init().
 */
#include "app/VESK.h"
#include "stats/StatsDlg.h"
#include "stats/core/Statistics.h"
#include "support/BoardFixtures.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QAction>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHorizontalStackedBarSeries>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

// Turns the bars into "label=count" in their given order, so one comparison covers labels, counts
// and order. Colours are not part of it.
QStringList bars(const std::vector<Statistics::Bar>& list)
{
    QStringList out;
    for (const Statistics::Bar& b : list)
        out << QString("%1=%2").arg(b.label).arg(b.count);
    return out;
}

// A text the chart shows, where it shows it (scene coordinates).
struct Shown
{
    QString text;
    QRectF rect;
};

// The texts of the chart on that page once laid out as the window shows it: `inPlot` the
// ones inside the plot area (the bars' numbers), else the ones outside (axes, title).
QList<Shown> shownTexts(StatsDlg& dlg, int page, bool inPlot)
{
    // The page number serves both as tab index and as index into charts(). The tab has to be the
    // current one for its chart to be laid out at the size the window gives it.
    dlg.TC_Charts->setCurrentIndex(page);
    QChartView* view = dlg.charts()[size_t(page)];
    QApplication::processEvents();
    // The picture is thrown away. Drawing it makes the chart finish its layout, so that the text
    // items stand where a user would see them.
    view->grab();
    // The plot area is given in the chart's coordinates and is mapped to the scene's, in which the
    // texts' rectangles are measured.
    const QRectF plot = view->chart()->mapToScene(view->chart()->plotArea()).boundingRect();
    QList<Shown> out;
    for (QGraphicsItem* item : view->scene()->items()) {
        // The chart's texts are picked out from among all the items of the scene. Hidden and empty
        // ones are skipped, as nobody can read them.
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF rect = text->sceneBoundingRect();
        // The centre decides, so a text lying across the edge of the plot area belongs to exactly
        // one side.
        if (plot.contains(rect.center()) == inPlot)
            out.append({text->toPlainText(), rect});
    }
    return out;
}

// First entry with exactly this text, or null. The pointer leads into the caller's list, which
// must stay alive and unchanged while it is used; callers therefore keep the list in a variable.
const Shown* find(const QList<Shown>& texts, const QString& text)
{
    for (const Shown& s : texts)
        if (s.text == text)
            return &s;
    return nullptr;
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, and again for each data row.
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_work = std::make_unique<WorkingDirectory>();
    }
    // Also runs after a failed test. The two objects go in the reverse order of their making.
    void cleanup()
    {
        m_work.reset();
        m_db.reset();
    }

    void largestKeepsTheBiggestAndSumsTheRest_data()
    {
        QTest::addColumn<QVariantList>("counts");
        QTest::addColumn<int>("keep");
        QTest::addColumn<QStringList>("expected");
        // Counts get the labels a, b, c by position, so {1, 3, 2} means a=1, b=3, c=2, and the
        // result is ordered by count, largest first.
        QTest::newRow("fewer than kept") << QVariantList{1, 3, 2} << 15 << QStringList{"b=3", "c=2", "a=1"};
        // Even a single bar left over is folded into "Other" and loses its own label a.
        QTest::newRow("one more than kept")
            << QVariantList{1, 2, 3} << 2 << QStringList{"c=3", "b=2", "Other=1"};
        QTest::newRow("as many as kept") << QVariantList{1, 2} << 2 << QStringList{"b=2", "a=1"};
        // 4 and 3 are kept, and 1 + 2 = 3 goes into "Other".
        QTest::newRow("rest summed") << QVariantList{1, 2, 3, 4} << 2 << QStringList{"d=4", "c=3", "Other=3"};
        QTest::newRow("ties by label") << QVariantList{2, 2, 5} << 15 << QStringList{"c=5", "a=2", "b=2"};
        QTest::newRow("zeros dropped") << QVariantList{0, 1} << 15 << QStringList{"b=1"};
    }
    void largestKeepsTheBiggestAndSumsTheRest()
    {
        QFETCH(QVariantList, counts);
        QFETCH(int, keep);
        QFETCH(QStringList, expected);
        std::vector<Statistics::Bar> list;
        for (int i = 0; i < counts.size(); ++i)
            list.push_back({QString(QChar('a' + i)), counts[i].toInt(), {}, {}});
        QCOMPARE(bars(Statistics::largest(list, keep, "Other")), expected);
    }

    void figuresOfASmallCollection()
    {
        Fixture::faults({"Sound", "Video", "Inputs"});
        const qint64 g = Fixture::game(Fixture::maker("Namco"), "Galaga");
        // States 1 x3, 2 x1, 4 x2, a state that does not exist x1; types 1 x4, 2 x2, none x1.
        Fixture::board(g, 1, 1, "a", "1:1;2:1;", "1:1;2:1;3:1;");
        // The first string of id:flag pairs ends up in `now` and the second in `onArrival`; a flag
        // of 0 doesn't count. Sound (1) is set in the second string of a and b, but in the first
        // string of a alone, hence "Sound 2/1" below.
        Fixture::board(g, 1, 1, "b", "1:0;2:1;", "1:1;");
        Fixture::board(g, 1, 1, "c", "", "");
        Fixture::board(g, 2, 2, "d", "3:1;", "");
        Fixture::board(g, 2, 4, "e", "13:1;", "13:1;");
        Fixture::board(g, 1, 4, "f", "", "2:1;");
        // No type and an unknown state 99: the board isn't dropped but counted under "No type" and
        // "No state".
        const qint64 lost = Fixture::board(g, QVariant(), 99, "g", "", "");
        Fixture::entry(lost, 0, "2012-01-05 10:00:00", "one");
        // An entry of the other kind; both kinds count, which gives January its 2.
        Fixture::entry(lost, 1, "2012-01-25 10:00:00", "two");
        Fixture::entry(lost, 0, "2012-03-01 10:00:00", "three");
        // The first and the last second of April are included to show that both ends belong to the
        // month.
        for (const char* d : {"2012-04-01 00:00:00", "2012-04-15 10:00:00", "2012-04-30 23:59:59"})
            Fixture::entry(lost, 0, d, "april");
        Fixture::entry(lost, 0, "garbage", "no date");

        const Statistics::Figures f = Statistics::load();
        QVERIFY(!f.empty());
        QCOMPARE(f.boards, 7);
        // 3 + 3 + 1 entries. The one with an unreadable date is counted here but in no month; the
        // months below add up to 6.
        QCOMPARE(f.entries, 7);
        QStringList states;
        // The labels are read from the database rather than repeated here. States without a board
        // keep a bar of 0, and "No state" follows after the eight.
        for (int id = 1; id <= 8; ++id) {
            const QString label = sqlValue("select LABEL from PCB_STATE where ID = ?", {id}).toString();
            states << QString("%1=%2").arg(label).arg(id == 1 ? 3 : id == 2 ? 1 : id == 4 ? 2 : 0);
        }
        states << "No state=1";
        QCOMPARE(bars(f.states), states);
        QCOMPARE(f.states[0].paper, QColor(0, 128, 0));
        QCOMPARE(f.states[0].ink, QColor(255, 255, 255));
        QCOMPARE(bars(f.types), (QStringList{"Original=4", "Bootleg=2", "No type=1"}));
        QCOMPARE(bars(f.makers), QStringList{"Namco=7"});

        // Label order: Inputs (3), Sound (1), Video (2); category 13 does not exist.
        QStringList faults;
        for (const Statistics::FaultBar& b : f.faults)
            faults << QString("%1 %2/%3").arg(b.label).arg(b.onArrival).arg(b.now);
        QCOMPARE(faults, (QStringList{"Inputs 1/1", "Sound 2/1", "Video 2/2"}));

        QStringList months;
        for (const Statistics::Month& m : f.months)
            months << QString("%1=%2").arg(m.month.toString("yyyy-MM")).arg(m.count);
        // February has no entry and still appears with 0: the months run without a gap from the
        // first to the last dated entry.
        QCOMPARE(months, (QStringList{"2012-01=2", "2012-02=0", "2012-03=1", "2012-04=3"}));
    }

    void fifteenMakersAndTheOthers()
    {
        // Maker k has k boards; one board's game is missing.
        for (int k = 1; k <= 17; ++k) {
            // The number is padded to two digits, as in "Maker 03", so all the names have the same
            // form.
            const qint64 g =
                Fixture::game(Fixture::maker(QString("Maker %1").arg(k, 2, 10, QChar('0'))), "G");
            for (int i = 0; i < k; ++i)
                Fixture::board(g, 1, 1, "t");
        }
        // No game has the id 999, so this board has no maker to be counted under.
        Fixture::board(999, 1, 1, "lost");
        const Statistics::Figures f = Statistics::load();
        // 1 + 2 + ... + 17 = 153, and the board without a game makes 154.
        QCOMPARE(f.boards, 17 * 18 / 2 + 1);
        QStringList expected;
        // 17 down to 3 are the fifteen makers that get a bar of their own.
        for (int k = 17; k >= 3; --k)
            expected << QString("Maker %1=%2").arg(k, 2, 10, QChar('0')).arg(k);
        // 1 + 2 + 1 = 4. "Other" stands last although 4 is more than the 3 of Maker 03, so it is
        // not sorted in among the makers.
        expected << "Other=4"; // makers 1 and 2, and the board without a maker
        QCOMPARE(bars(f.makers), expected);
        QCOMPARE(f.months.size(), size_t(0));
    }

    void emptyDatabaseHasNothingToShow()
    {
        QVERIFY(Statistics::load().empty());
        StatsDlg dlg;
        QVERIFY(showActive(dlg));
        QVERIFY(dlg.L_Empty->isVisible());
        QVERIFY(dlg.L_Empty->text().startsWith("There is nothing to show yet"));
        QVERIFY(!dlg.TC_Charts->isVisible());
        QVERIFY(!dlg.BTN_Save->isEnabled());
        // Without data no chart is made at all, so charts() must not be indexed in this state.
        QCOMPARE(dlg.charts().size(), size_t(0));
    }

    void windowFromTheToolsMenuChartsAndSaves()
    {
        const qint64 g = Fixture::game(Fixture::maker("Namco"), "Galaga");
        Fixture::board(g, 1, 1, "a");
        Fixture::board(g, 1, 1, "b");
        Fixture::board(g, 2, 3, "c");
        QStringList titles;
        std::vector<int> stateBars;
        QList<QColor> colours;
        QString monthTitle;
        // Set up before the menu action is triggered, because the action opens a modal dialog and
        // returns only after it is closed. The handler copies what it sees into the variables
        // above, for comparison once the dialog has gone.
        pushModalHandler([&](QDialog& d) {
            auto* stats = qobject_cast<StatsDlg*>(&d);
            QVERIFY(stats);
            QVERIFY(!stats->L_Empty->isVisible());
            for (int i = 0; i < stats->TC_Charts->count(); ++i)
                titles << stats->TC_Charts->tabText(i);
            monthTitle = stats->charts()[4]->chart()->title();
            auto* series =
                qobject_cast<QHorizontalStackedBarSeries*>(stats->charts()[0]->chart()->series().value(0));
            QVERIFY(series);
            // There is one bar set per state, so each can have its own colour. A set's sum is then
            // the number of boards in its state.
            for (QBarSet* set : series->barSets()) {
                stateBars.push_back(int(set->sum()));
                colours << set->color();
            }
            // Each chart saved as PNG; a folder that does not exist is said so.
            stats->TC_Charts->setCurrentIndex(3);
            // Answers the next two file questions in this order. The folder "missing" doesn't
            // exist, so the second save has to fail.
            Prompt::scriptFiles({m_work->filePath("makers.png"), m_work->filePath("missing/types.png")});
            // The button saves the chart of the current tab: page 3, the makers, now and page 2,
            // the types, after the switch.
            QTest::mouseClick(stats->BTN_Save, Qt::LeftButton);
            stats->TC_Charts->setCurrentIndex(2);
            QTest::mouseClick(stats->BTN_Save, Qt::LeftButton);
            d.accept();
        });
        VESK main;
        main.menuAction("Statistics")->trigger();
        QCOMPARE(titles, (QStringList{"States", "Faults", "Types", "Makers", "Log per month"}));
        // Two boards in state 1 and one in state 3. No board lacks a state, so there is no ninth
        // bar.
        QCOMPARE(stateBars, (std::vector<int>{2, 0, 1, 0, 0, 0, 0, 0}));
        QCOMPARE(monthTitle, QString("No analysis or action with a date recorded yet"));
        QCOMPARE(colours.value(0), QColor(0, 128, 0));   // "Fully working" paper
        // 16711808 is FF0080 in hexadecimal, with red in the lowest byte: red 80 (128), green 00,
        // blue FF (255).
        QCOMPARE(colours.value(2), QColor(128, 0, 255)); // "Incomplete" paper 16711808
        // The proposed name is made from the title of the tab and lies in the working directory.
        QCOMPARE(Prompt::history().first().proposed, m_work->filePath("Statistics - Makers.png"));
        QCOMPARE(shownInformation(), QStringList{"'makers.png' was saved."});
        QCOMPARE(shownWarnings().size(), 1);
        // Checked up to the line break only; the reason that follows is not compared.
        QVERIFY2(shownWarnings()[0].startsWith("The chart couldn't be saved to 'types.png':\n"),
                 qPrintable(shownWarnings()[0]));
        // QDir() is the working directory, new for this test. The failed save has left neither a
        // file nor the missing folder.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"makers.png"});
        const QImage png("makers.png", "PNG");
        QVERIFY(!png.isNull());
        QVERIFY(png.width() > 300 && png.height() > 200);
    }

    // What the charts show, read off the drawn scene: category names whole, the states'
    // bars with their numbers, every month of the log under its own point.
    void chartsShowTheirTextsWhole()
    {
        // The default fault categories and two more.
        Fixture::faults(
            {"Other", "Controls", "Graphics", "Logical", "Doesn't boot", "Sound", "Video", "Inputs"});
        const qint64 g = Fixture::game(Fixture::maker("Namco"), "Galaga");
        const qint64 a = Fixture::board(g, 1, 1, "a", "5:1;", "5:1;2:1;");
        Fixture::board(g, 1, 1, "b", "", "5:1;");
        Fixture::board(g, 2, 3, "c", "1:1;", "");
        // Entries from January to June 2024, none in March.
        for (const char* d : {"2024-01-10 10:00:00", "2024-02-03 10:00:00", "2024-02-20 10:00:00",
                              "2024-04-01 10:00:00", "2024-05-31 23:00:00", "2024-06-15 10:00:00"})
            Fixture::entry(a, 0, d, "entry");
        StatsDlg dlg;
        QVERIFY(showActive(dlg));

        const QList<Shown> faultAxis = shownTexts(dlg, 1, false);
        for (const char* label : {"Other", "Controls", "Graphics", "Logical", "Doesn't boot", "Sound"})
            QVERIFY2(find(faultAxis, label), label);
        for (const Shown& s : faultAxis) {
            // Qt Charts shortens a label that doesn't fit and ends it in dots, so a text ending
            // that way was cut. U+2026 is the ellipsis as a single character.
            QVERIFY2(!s.text.endsWith(QChar(0x2026)) && !s.text.endsWith("..."), qPrintable(s.text));
            // Compares every pair, skipping an entry with itself by its address; two texts that
            // touch each other's area would be unreadable.
            for (const Shown& other : faultAxis)
                QVERIFY2(&s == &other || !s.rect.intersects(other.rect),
                         qPrintable(s.text + " / " + other.text));
        }

        // States: "Fully working" 2, the third state 1, each number beside its own bar; no
        // number for an empty state.
        const QList<Shown> stateNumbers = shownTexts(dlg, 0, true);
        QStringList numbers;
        for (const Shown& s : stateNumbers)
            numbers << s.text;
        // The order of the scene's items says nothing about their place in the chart, so the
        // numbers are sorted first.
        numbers.sort();
        QCOMPARE(numbers, (QStringList{"1", "2"}));
        const QList<Shown> stateAxis = shownTexts(dlg, 0, false);
        // The two counts differ, so find() can tell the numbers apart by their text alone.
        for (const auto& [state, count] : {std::pair{1, "2"}, std::pair{3, "1"}}) {
            const QString label = sqlValue("select LABEL from PCB_STATE where ID = ?", {state}).toString();
            const Shown* name = find(stateAxis, label);
            const Shown* number = find(stateNumbers, count);
            QVERIFY2(name && number, qPrintable(label));
            // Number and name count as the same row if their middles are less than one label's
            // height apart.
            QVERIFY2(qAbs(name->rect.center().y() - number->rect.center().y()) < name->rect.height(),
                     qPrintable(label));
        }

        // Months: each point right above its month's label, March (no entry) included.
        const QList<Shown> monthAxis = shownTexts(dlg, 4, false);
        QChart* chart = dlg.charts()[4]->chart();
        auto* line = qobject_cast<QLineSeries*>(chart->series().value(0));
        QVERIFY(line);
        const QStringList months{"Jan 2024", "Feb 2024", "Mar 2024", "Apr 2024", "May 2024", "Jun 2024"};
        // One point for each month from January to June, March included although it has no entry.
        QCOMPARE(line->count(), int(months.size()));
        const std::vector<int> counts{1, 2, 0, 1, 1, 1};
        for (int i = 0; i < months.size(); ++i) {
            QCOMPARE(int(line->at(i).y()), counts[size_t(i)]);
            const Shown* label = find(monthAxis, months[i]);
            QVERIFY2(label, qPrintable(months[i]));
            // mapToPosition() gives the point in the chart's coordinates; mapToScene() brings it
            // to those of the label's rectangle.
            const QPointF point = chart->mapToScene(chart->mapToPosition(line->at(i), line));
            // Two units leave room for rounding in the layout, far less than the distance between
            // months.
            QVERIFY2(qAbs(label->rect.center().x() - point.x()) < 2,
                     qPrintable(QString("%1: label at %2, point at %3")
                                    .arg(months[i])
                                    .arg(label->rect.center().x())
                                    .arg(point.x())));
        }
    }

    // Long logs label a regular subset of their months, on months that divide the year.
    void longLogsLabelEveryFewMonths_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("labels");
        // Twelve months are still labelled one by one.
        QTest::newRow("a year") << "2023-01-05"
                                << "2023-12-05"
                                << QStringList{"Jan 2023", "Feb 2023", "Mar 2023", "Apr 2023",
                                               "May 2023", "Jun 2023", "Jul 2023", "Aug 2023",
                                               "Sep 2023", "Oct 2023", "Nov 2023", "Dec 2023"};
        // From thirteen months on, every second one is labelled, counted from January: Jan, Mar,
        // May and so on. The log's first and last month, both February, therefore have no label.
        QTest::newRow("thirteen months")
            << "2023-02-05"
            << "2024-02-05"
            << QStringList{"Mar 2023", "May 2023", "Jul 2023", "Sep 2023", "Nov 2023", "Jan 2024"};
        // Thirty months get a label every third month: Jan, Apr, Jul, Oct.
        QTest::newRow("thirty months")
            << "2021-11-05"
            << "2024-04-05" << QStringList{"Jan 2022", "Apr 2022", "Jul 2022", "Oct 2022", "Jan 2023",
                                           "Apr 2023", "Jul 2023", "Oct 2023", "Jan 2024", "Apr 2024"};
        // 93 months are labelled at each January with the year alone. The log begins in June 2016,
        // after that year's January, so 2016 is missing.
        QTest::newRow("eight years") << "2016-06-05"
                                     << "2024-02-05" << QStringList{"2017", "2018", "2019", "2020",
                                                                    "2021", "2022", "2023", "2024"};
    }
    void longLogsLabelEveryFewMonths()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, labels);
        const qint64 board = Fixture::board(Fixture::game(Fixture::maker("Namco"), "Galaga"), 1, 1, "a");
        Fixture::entry(board, 0, first + " 10:00:00", "first");
        Fixture::entry(board, 0, last + " 10:00:00", "last");
        // The dialog isn't shown: axis and series are complete once it is constructed, and no
        // drawn positions are needed here.
        StatsDlg dlg;
        auto* axis = qobject_cast<QCategoryAxis*>(dlg.charts()[4]->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        QCOMPARE(axis->categoriesLabels(), labels);
        auto* line = qobject_cast<QLineSeries*>(dlg.charts()[4]->chart()->series().value(0));
        QVERIFY(line);
        // Each label stands on its own month's x.
        for (const QString& label : labels) {
            // A category's end value is the place of its label, counted in months from the log's
            // first. In "thirteen months", "Mar 2023" is at 1, one month after February 2023.
            const int at = int(axis->endValue(label));
            // Checked before at() is called below, which needs an index within the series.
            QVERIFY(at >= 0 && at < line->count());
            const QDate month = QDate::fromString(first, "yyyy-MM-dd").addMonths(at);
            // A label of four characters is a year alone; the others are month and year.
            QCOMPARE(QLocale().toString(month, label.size() == 4 ? "yyyy" : "MMM yyyy"), label);
            QCOMPARE(line->at(at).x(), double(at));
        }
    }

private:
    // Held by pointer so that init() can make a new one for each test and cleanup() can end it.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<WorkingDirectory> m_work;
};

// Supplies main() with the QApplication that charts and dialogs need; the moc file for the class
// above follows.
QTEST_MAIN(TestStatistics)
#include "test_statistics.moc"
