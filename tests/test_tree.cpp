#include "db/ShownText.h"
#include "images/MyImages.h"
#include "pcb/ActionDlg.h"
#include "pcb/PcbDlg.h"
#include "pcb/core/ActionTree.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"
#include "ui/IntField.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeView>
#include <memory>

using Fixture::entry;

namespace {

QVariant n()
{
    return QVariant();
}

std::vector<QVariant> values(std::initializer_list<QVariant> list)
{
    return list;
}

QImage iconImage(const QModelIndex& node)
{
    const QImage& reference = MyImages::analysis();
    return node.data(Qt::DecorationRole)
        .value<QIcon>()
        .pixmap(reference.size())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

bool hasIcon(const QModelIndex& node, const QImage& image)
{
    return iconImage(node) == image.convertToFormat(QImage::Format_ARGB32);
}

void select(QTreeView* tree, const QModelIndex& node)
{
    Fixture::clickNode(tree, node);
    QCOMPARE(tree->currentIndex(), node);
}

// The menu entries' enabling, "1" or "0" in menu order.
QString enabling(PcbDlg& dlg)
{
    QMenu menu;
    dlg.TreeMenu(menu);
    QString out;
    for (QAction* a : menu.actions())
        out += a->isEnabled() ? '1' : '0';
    return out;
}

void trigger(PcbDlg& dlg, const QString& text)
{
    QMenu menu;
    dlg.TreeMenu(menu);
    for (QAction* a : menu.actions())
        if (a->text() == text) {
            QVERIFY(a->isEnabled());
            a->trigger();
            return;
        }
    QFAIL(qPrintable("no menu entry " + text));
}

} // namespace

class TestTree : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        const qint64 g = Fixture::game(Fixture::maker("Namco"), "Galaga");
        m_board = Fixture::board(g, 1, 1, "G1");
    }
    void cleanup() { m_db.reset(); }

    void parentIndices_data()
    {
        QTest::addColumn<std::vector<QVariant>>("parents");
        QTest::addColumn<std::vector<int>>("expected");
        QTest::newRow("A X Y B") << values({0, 1, 2, 0}) << std::vector<int>{-1, 0, 1, -1};
        QTest::newRow("names no entry") << values({n(), -3, 3, 9}) << std::vector<int>{-1, -1, -1, -1};
        QTest::newRow("link to a later entry") << values({2, 0}) << std::vector<int>{1, -1};
        QTest::newRow("loop broken, earlier link wins") << values({2, 1}) << std::vector<int>{-1, 0};
        QTest::newRow("text is no position") << values({0, QString("x")}) << std::vector<int>{-1, -1};
    }
    void parentIndices()
    {
        QFETCH(std::vector<QVariant>, parents);
        QFETCH(std::vector<int>, expected);
        QCOMPARE(ActionTree::parentIndices(parents), expected);
    }

    void walkDepthFirst_data()
    {
        QTest::addColumn<std::vector<int>>("parents");
        QTest::addColumn<QString>("steps"); // index:depth in walk order
        QTest::newRow("empty") << std::vector<int>{} << "";
        QTest::newRow("A X Y B") << std::vector<int>{-1, 0, 1, -1} << "0:0 1:1 2:2 3:0";
        QTest::newRow("parent at a later position") << std::vector<int>{1, -1} << "1:0 0:1";
        QTest::newRow("children in position order")
            << std::vector<int>{-1, 0, -1, 0, 2, 1} << "0:0 1:1 5:2 3:1 2:0 4:1";
    }
    void walkDepthFirst()
    {
        QFETCH(std::vector<int>, parents);
        QFETCH(QString, steps);
        QStringList got;
        for (const ActionTree::Step& s : ActionTree::walk(parents))
            got << QString("%1:%2").arg(s.index).arg(s.depth);
        QCOMPARE(got.join(' '), steps);
    }

    void walkAndDatesOfStoredEntries()
    {
        // A chain far deeper than a recursive walk could go.
        std::vector<int> chain(200000);
        for (int i = 0; i < int(chain.size()); ++i)
            chain[i] = i - 1;
        const std::vector<ActionTree::Step> steps = ActionTree::walk(chain);
        QCOMPARE(int(steps.size()), int(chain.size()));
        QCOMPARE(steps.back().index, int(chain.size()) - 1);
        QCOMPARE(steps.back().depth, int(chain.size()) - 1);

        entry(m_board, 0, "2012-03-02 10:00:00", "B");
        entry(m_board, 2, "2012-03-01 09:00:00", "X under B");
        entry(m_board, 0, "not a date", "C");
        const std::vector<ActionTree::Entry> entries = ActionTree::loadEntries(m_board);
        QStringList got;
        for (const ActionTree::Step& s : ActionTree::walk(entries))
            got << QString("%1 %2 %3")
                       .arg(s.depth)
                       .arg(entries[s.index].commentary, entries[s.index].date.toString());
        QCOMPARE(got, (QStringList{"0 B 2012-03-02 10:00:00", "1 X under B 2012-03-01 09:00:00",
                                   "0 C not a date"}));
    }

    void storedValuesReadAsQtReadsThem()
    {
        // Each kind of value SQLite may hold, in every column, as another program may
        // have written it: the log is read straight from SQLite and must read as Qt's
        // driver reads it, down to the type of each value.
        const QStringList stored{"null",
                                 "3",
                                 "2.5",
                                 "1e20",
                                 "-0.0",
                                 "'0'",
                                 "'1'",
                                 "''",
                                 "'Röhre ✓' || char(10) || 'x'",
                                 "x'30'",
                                 "x'ff007a'",
                                 "cast(x'ff41' as text)",
                                 "cast(x'c328e282' as text)",
                                 "cast(x'c0afeda080' as text)",
                                 "cast(x'efbbbf41' as text)",
                                 "cast(x'41efbfbd20efbfbf' as text)",
                                 "cast(x'41efbfbe42' as text)",
                                 "cast(x'efbfbf' as text)",
                                 "cast(x'410042' as text)"};
        for (const QString& value : stored) {
            QSqlQuery insert;
            QVERIFY(insert.exec(QString("insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, "
                                        "FINISHED, ACTION_TYPE) values (%1, %2, %2, %2, %2, 1)")
                                    .arg(m_board)
                                    .arg(value)));
        }
        QSqlQuery q;
        q.setForwardOnly(true);
        QVERIFY(q.prepare("select " + ActionTree::entryColumns() +
                          " from PCB_ACTION where PCB_ID = ? order by " + ActionTree::positionOrder()));
        q.addBindValue(m_board);
        QVERIFY(q.exec());
        const std::vector<ActionTree::Entry> entries = ActionTree::loadEntries(m_board);
        const std::vector<ActionTree::Entry> undated =
            ActionTree::loadEntries(m_board, QSqlDatabase::database(), false);
        QCOMPARE(int(entries.size()), int(stored.size()));
        QCOMPARE(int(undated.size()), int(stored.size()));
        const auto same = [](const QVariant& a, const QVariant& b) {
            return a.metaType() == b.metaType() && a.isNull() == b.isNull() && a == b;
        };
        for (size_t i = 0; q.next(); ++i) {
            for (const ActionTree::Entry& e : {entries[i], undated[i]}) {
                const QString row = QString("row %1: %2").arg(i).arg(q.value(4).toString());
                QCOMPARE(e.id, q.value(0).toLongLong());
                QVERIFY2(same(e.parentId, q.value(1)), qPrintable(row));
                QCOMPARE(e.commentary, q.value(2).toString());
                QVERIFY2(same(e.finished, q.value(3)), qPrintable(row));
                QCOMPARE(ActionTree::isFinished(e.finished), ActionTree::isFinished(q.value(3)));
            }
            QVERIFY2(same(entries[i].date, q.value(4)), qPrintable(q.value(4).toString()));
            QVERIFY(undated[i].date.isNull());
        }
        // The editor's tree reads the same log its own way: each node's text, icon and
        // key as Qt's driver reads them.
        PcbDlg dlg(1);
        dlg.E_PcbId->setValue(m_board);
        dlg.LoadTree(int(m_board));
        QVERIFY(q.exec());
        for (int p = 1; q.next(); ++p) {
            const QModelIndex node = dlg.treeNode(p);
            const QString row = QString("row %1: %2").arg(p).arg(q.value(4).toString());
            QCOMPARE(node.data(Qt::DisplayRole), QVariant(ShownText::cell(q.value(2).toString())));
            QCOMPARE(node.data(Qt::UserRole).toLongLong(), q.value(0).toLongLong());
            const QImage icon = ActionTree::isAnalysis(q.value(1))   ? MyImages::analysis()
                                : ActionTree::isFinished(q.value(3)) ? MyImages::actionDone()
                                                                     : MyImages::action();
            QVERIFY2(hasIcon(node, icon), qPrintable(row));
        }
    }

    void rewriting_data()
    {
        QTest::addColumn<std::vector<qint64>>("beforeIds");
        QTest::addColumn<std::vector<QVariant>>("beforeParents");
        QTest::addColumn<std::vector<qint64>>("afterIds");
        QTest::addColumn<std::vector<QVariant>>("afterParents");
        QTest::addColumn<std::vector<QVariant>>("expected");
        // A(10) B(11) X(12, under A) Y(13, under X); B removed.
        QTest::newRow("early leaf removed")
            << std::vector<qint64>{10, 11, 12, 13} << values({0, 0, 1, 3}) << std::vector<qint64>{10, 12, 13}
            << values({0, 1, 3}) << values({0, 1, 2});
        // A(10) X(11, under A) Y(12, under X); A re-dated after the others.
        QTest::newRow("parent re-dated later")
            << std::vector<qint64>{10, 11, 12} << values({0, 1, 2}) << std::vector<qint64>{11, 12, 10}
            << values({1, 2, 0}) << values({3, 1, 0});
        // A(10) X(11, under A); a new action Z(12) linked to X, dated before A.
        QTest::newRow("new entry dated first")
            << std::vector<qint64>{10, 11} << values({0, 1}) << std::vector<qint64>{12, 10, 11}
            << values({2, 0, 1}) << values({3, 0, 2});
        // W(11) names position 3, which does not exist until C(12) is added.
        QTest::newRow("orphan stays under the root")
            << std::vector<qint64>{10, 11} << values({0, 3}) << std::vector<qint64>{10, 11, 12}
            << values({0, 3, 0}) << values({0, -1, 0});
        QTest::newRow("null kept") << std::vector<qint64>{10, 11} << values({0, n()})
                                   << std::vector<qint64>{12, 10, 11} << values({0, 0, n()})
                                   << values({0, 0, n()});
    }
    void rewriting()
    {
        QFETCH(std::vector<qint64>, beforeIds);
        QFETCH(std::vector<QVariant>, beforeParents);
        QFETCH(std::vector<qint64>, afterIds);
        QFETCH(std::vector<QVariant>, afterParents);
        QFETCH(std::vector<QVariant>, expected);
        const std::vector<QVariant> got =
            ActionTree::rewrittenParents(beforeIds, beforeParents, afterIds, afterParents);
        QCOMPARE(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].isNull(), expected[i].isNull());
            if (!expected[i].isNull())
                QCOMPARE(got[i].toLongLong(), expected[i].toLongLong());
        }
    }

    void treeOfAnalysesAndActions()
    {
        entry(m_board, 0, "2012-03-01 10:00:00", "A: no picture", "1");
        const qint64 x = entry(m_board, 1, "2012-03-02 10:00:00", "X: check the video DAC", "0");
        entry(m_board, 2, "2012-03-03 10:00:00", "Y: replace resistor R12", "1");
        entry(m_board, 0, "2012-03-04 10:00:00", "B: no sound");
        PcbDlg dlg(1);
        dlg.E_PcbId->setValue(m_board);
        dlg.show();
        dlg.LoadTree(int(m_board));
        QCOMPARE(Fixture::treeOutline(dlg.TC_AnalysisAction),
                 QString("Analysis & Actions\n  A: no picture\n    X: check the video DAC\n"
                         "      Y: replace resistor R12\n  B: no sound\n"));
        QCOMPARE(dlg.CountEntries(int(m_board)), 4);
        for (int p = 0; p <= 4; ++p)
            QVERIFY(dlg.TC_AnalysisAction->isExpanded(dlg.treeNode(p)) ||
                    dlg.TC_AnalysisAction->model()->rowCount(dlg.treeNode(p)) == 0);
        QVERIFY(hasIcon(dlg.treeNode(1), MyImages::analysis()));
        QVERIFY(hasIcon(dlg.treeNode(2), MyImages::action()));
        QVERIFY(hasIcon(dlg.treeNode(3), MyImages::actionDone()));
        QVERIFY(dlg.treeNode(0).data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(dlg.treeNode(2).data(Qt::UserRole).toLongLong(), x);

        QCOMPARE(enabling(dlg), QString("1000")); // no selection
        select(dlg.TC_AnalysisAction, dlg.treeNode(0));
        QCOMPARE(enabling(dlg), QString("1000"));
        select(dlg.TC_AnalysisAction, dlg.treeNode(1));
        QCOMPARE(enabling(dlg), QString("1110"));
        select(dlg.TC_AnalysisAction, dlg.treeNode(4));
        QCOMPARE(enabling(dlg), QString("1111"));

        Prompt::scriptAnswers({Prompt::Answer::Yes});
        trigger(dlg, "Remove");
        QCOMPARE(Prompt::shownTexts(), QStringList{"Delete entry ?"});
        QCOMPARE(sqlRows("select COMMENTARY, PARENT_ID from PCB_ACTION order by ID"),
                 (QStringList{"A: no picture|0", "X: check the video DAC|1", "Y: replace resistor R12|2"}));
        QCOMPARE(dlg.CountEntries(int(m_board)), 3);
    }

    void rowsPaintAsTheStandardDelegatePaintsThem()
    {
        // One line that fits, one cut with an ellipsis, one of two lines, finished or not.
        entry(m_board, 0, "2012-03-01 10:00:00", "A: no picture", "1");
        entry(m_board, 1, "2012-03-02 10:00:00",
              "X: " + QString("check the video DAC and the resistor ladder beside it ").repeated(4), "0");
        entry(m_board, 2, "2012-03-03 10:00:00", "Y: first line\nsecond line", "1");
        entry(m_board, 0, "2012-03-04 10:00:00", "B: no sound");
        PcbDlg dlg(1);
        dlg.E_PcbId->setValue(m_board);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.LoadTree(int(m_board));
        QTreeView* tree = dlg.TC_AnalysisAction;
        select(tree, dlg.treeNode(2));
        const auto look = [&] {
            QStringList rows;
            for (int p = 0; p <= 4; ++p)
                rows << QString("%1:%2").arg(p).arg(tree->visualRect(dlg.treeNode(p)).height());
            return std::make_pair(rows, tree->viewport()->grab().toImage());
        };
        const auto drawn = look();
        QVERIFY(drawn.first.last() != "4:0");
        tree->setItemDelegate(new QStyledItemDelegate(tree));
        tree->doItemsLayout();
        const auto standard = look();
        QCOMPARE(drawn.first, standard.first);
        QVERIFY(drawn.second == standard.second);
    }

    void removeAnsweredNoKeepsTheEntry()
    {
        entry(m_board, 0, "2012-03-01 10:00:00", "A");
        PcbDlg dlg(1);
        dlg.E_PcbId->setValue(m_board);
        dlg.show();
        dlg.LoadTree(int(m_board));
        select(dlg.TC_AnalysisAction, dlg.treeNode(1));
        Prompt::scriptAnswers({Prompt::Answer::No});
        trigger(dlg, "Remove");
        QCOMPARE(dlg.CountEntries(int(m_board)), 1);
    }

    void entriesWithoutAParentHangUnderTheRoot()
    {
        entry(m_board, 0, "2012-03-01 10:00:00", "A");
        entry(m_board, 7, "2012-03-02 10:00:00", "lost link", "0", 1);
        entry(m_board, n(), "2012-03-03 10:00:00", "no link", "0", 1);
        entry(m_board, 4, "2012-03-04 10:00:00", "itself", "0", 1);
        PcbDlg dlg(1);
        dlg.LoadTree(int(m_board));
        QCOMPARE(Fixture::treeOutline(dlg.TC_AnalysisAction),
                 QString("Analysis & Actions\n  A\n  lost link\n  no link\n  itself\n"));
    }

    void removingAnEarlyLeafKeepsLaterLinks()
    {
        entry(m_board, 0, "2012-03-01 10:00:00", "A");
        entry(m_board, 1, "2012-03-02 10:00:00", "X under A");
        entry(m_board, 0, "2012-03-03 10:00:00", "B");
        entry(m_board, 3, "2012-03-04 10:00:00", "Z under B");
        entry(m_board, 4, "2012-03-05 10:00:00", "W under Z");
        PcbDlg dlg(1);
        dlg.E_PcbId->setValue(m_board);
        dlg.show();
        dlg.LoadTree(int(m_board));
        select(dlg.TC_AnalysisAction, dlg.treeNode(2));
        Prompt::scriptAnswers({Prompt::Answer::Yes});
        trigger(dlg, "Remove");
        QCOMPARE(Fixture::treeOutline(dlg.TC_AnalysisAction),
                 QString("Analysis & Actions\n  A\n  B\n    Z under B\n      W under Z\n"));
        QCOMPARE(sqlRows("select COMMENTARY, PARENT_ID from PCB_ACTION order by ID"),
                 (QStringList{"A|0", "B|0", "Z under B|2", "W under Z|3"}));
    }

    void reDatingAnEntryKeepsEveryActionUnderItsParent()
    {
        entry(m_board, 0, "2012-03-01 10:00:00", "A");
        entry(m_board, 1, "2012-03-02 10:00:00", "X under A");
        entry(m_board, 0, "2012-03-03 10:00:00", "B");
        entry(m_board, 3, "2012-03-04 10:00:00", "Z under B");
        PcbDlg dlg(1);
        dlg.E_PcbId->setValue(m_board);
        dlg.show();
        dlg.LoadTree(int(m_board));
        // B moves before A: every position shifts.
        select(dlg.TC_AnalysisAction, dlg.treeNode(3));
        pushModalHandler([](QDialog& d) {
            auto& a = static_cast<ActionDlg&>(d);
            QCOMPARE(a.DE_Comment->toPlainText(), QString("B"));
            a.E_Time->setDateTime(QDateTime(QDate(2012, 2, 1), QTime(9, 0, 0)));
            QTest::mouseClick(a.ok, Qt::LeftButton);
        });
        trigger(dlg, "Edit");
        QCOMPARE(Fixture::treeOutline(dlg.TC_AnalysisAction),
                 QString("Analysis & Actions\n  B\n    Z under B\n  A\n    X under A\n"));
        QCOMPARE(sqlRows("select COMMENTARY, PARENT_ID, ACTION_DATE from PCB_ACTION order by ID"),
                 (QStringList{"A|0|2012-03-01 10:00:00", "X under A|2|2012-03-02 10:00:00",
                              "B|0|2012-02-01 09:00:00", "Z under B|1|2012-03-04 10:00:00"}));
    }

    // A date the dialog cannot show (none, or unreadable) stays as stored when the
    // entry is edited, until the user picks a date.
    void unreadableDateKeptUnlessChanged_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("null") << QVariant();
        QTest::newRow("unreadable") << QVariant("yesterday");
        QTest::newRow("out of range") << QVariant("2012-13-45 10:00:00");
    }
    void unreadableDateKeptUnlessChanged()
    {
        QFETCH(QVariant, stored);
        const qint64 id = entry(m_board, 0, "2012-03-01 10:00:00", "A");
        QVERIFY(sqlExec("update PCB_ACTION set ACTION_DATE = ? where ID = ?", {stored, id}));
        PcbDlg dlg(1);
        dlg.E_PcbId->setValue(m_board);
        dlg.show();
        dlg.LoadTree(int(m_board));
        select(dlg.TC_AnalysisAction, dlg.treeNode(1));
        pushModalHandler([](QDialog& d) {
            auto& a = static_cast<ActionDlg&>(d);
            QTest::keyClick(a.DE_Comment, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(a.DE_Comment, " checked");
            QTest::mouseClick(a.ok, Qt::LeftButton);
        });
        trigger(dlg, "Edit");
        QCOMPARE(sqlRows("select COMMENTARY, ACTION_DATE from PCB_ACTION"),
                 QStringList{"A checked|" + (stored.isNull() ? QString("<null>") : stored.toString())});

        select(dlg.TC_AnalysisAction, dlg.treeNode(1));
        pushModalHandler([](QDialog& d) {
            auto& a = static_cast<ActionDlg&>(d);
            a.E_Time->setDateTime(QDateTime(QDate(2012, 3, 9), QTime(8, 30, 0)));
            QTest::mouseClick(a.ok, Qt::LeftButton);
        });
        trigger(dlg, "Edit");
        QCOMPARE(sqlRows("select COMMENTARY, ACTION_DATE from PCB_ACTION"),
                 QStringList{"A checked|2012-03-09 08:30:00"});
    }

    void linkingAnActionDatedEarlierKeepsLinks()
    {
        entry(m_board, 0, "2012-03-01 10:00:00", "A");
        entry(m_board, 1, "2012-03-02 10:00:00", "X under A");
        PcbDlg dlg(1);
        dlg.E_PcbId->setValue(m_board);
        dlg.show();
        dlg.LoadTree(int(m_board));
        select(dlg.TC_AnalysisAction, dlg.treeNode(2));
        pushModalHandler([](QDialog& d) {
            auto& a = static_cast<ActionDlg&>(d);
            QCOMPARE(a.windowTitle(), QString("Action"));
            QCOMPARE(a.E_ParentId->value().toInt(), 2);
            a.E_Time->setDateTime(QDateTime(QDate(2012, 1, 1), QTime(8, 0, 0)));
            QTest::keyClicks(a.DE_Comment, "Y under X");
            Fixture::tick(a.O_Finished);
            QTest::mouseClick(a.ok, Qt::LeftButton);
        });
        trigger(dlg, "Link an action");
        QCOMPARE(Fixture::treeOutline(dlg.TC_AnalysisAction),
                 QString("Analysis & Actions\n  A\n    X under A\n      Y under X\n"));
        QCOMPARE(sqlRows("select COMMENTARY, PARENT_ID, FINISHED, ACTION_TYPE from PCB_ACTION order by ID"),
                 (QStringList{"A|0|0|0", "X under A|2|0|1", "Y under X|3|1|1"}));
    }

    void emptyBoardShowsNoRootUntilTheFirstAnalysis()
    {
        PcbDlg dlg(1);
        dlg.E_PcbId->setValue(m_board);
        dlg.show();
        dlg.LoadTree(int(m_board));
        QCOMPARE(dlg.CountEntries(int(m_board)), 0);
        dlg.setTreeRootVisible(false);
        QCOMPARE(Fixture::treeOutline(dlg.TC_AnalysisAction), QString());
        QCOMPARE(enabling(dlg), QString("1000"));
        pushModalHandler([](QDialog& d) {
            auto& a = static_cast<ActionDlg&>(d);
            QTest::keyClicks(a.DE_Comment, "First look");
            QTest::mouseClick(a.ok, Qt::LeftButton);
        });
        trigger(dlg, "Add analysis");
        QCOMPARE(Fixture::treeOutline(dlg.TC_AnalysisAction), QString("Analysis & Actions\n  First look\n"));
        QCOMPARE(dlg.CountEntries(int(m_board)), 1);
    }

    void cancelledDialogWritesNothing()
    {
        PcbDlg dlg(1);
        dlg.E_PcbId->setValue(m_board);
        pushModalHandler([](QDialog& d) {
            auto& a = static_cast<ActionDlg&>(d);
            QTest::keyClicks(a.DE_Comment, "not kept");
            QTest::mouseClick(a.cancel, Qt::LeftButton);
        });
        dlg.AddAnalysis(int(m_board));
        QCOMPARE(dlg.CountEntries(int(m_board)), 0);
    }

    void failedInsertShowsTheDatabaseError()
    {
        QVERIFY(sqlExec("create trigger refuse before insert on PCB_ACTION begin "
                        "select raise(abort, 'log is read-only'); end"));
        PcbDlg dlg(1);
        pushModalHandler([](QDialog& d) { static_cast<ActionDlg&>(d).accept(); });
        dlg.AddAnalysis(int(m_board));
        QCOMPARE(Prompt::history().size(), 1);
        QCOMPARE(Prompt::history().first().kind, Prompt::Kind::Information);
        QVERIFY(Prompt::history().first().text.contains("log is read-only"));
        QCOMPARE(dlg.CountEntries(int(m_board)), 0);
    }

    void newEntryDialog()
    {
        ActionDlg analysis(int(m_board), 0, 5);
        analysis.show();
        QCOMPARE(analysis.windowTitle(), QString("Analysis"));
        QVERIFY(!analysis.O_Finished->isVisible());
        QVERIFY(!analysis.E_PcbId->isVisible());
        QCOMPARE(analysis.E_ParentId->value().toInt(), 0);
        QVERIFY(qAbs(analysis.E_Time->dateTime().secsTo(QDateTime::currentDateTime())) < 5);
        QCOMPARE(analysis.E_Time->dateTime().time().msec(), 0);
        QVERIFY(analysis.columnMap().insert("PCB_ACTION"));
        QCOMPARE(sqlRows("select PCB_ID, PARENT_ID, FINISHED, ACTION_TYPE, COMMENTARY from PCB_ACTION"),
                 QStringList{QString("%1|0|0|0|").arg(m_board)});
        QCOMPARE(sqlValue("select length(ACTION_DATE) from PCB_ACTION").toInt(), 19);

        ActionDlg action(int(m_board), 1, 3);
        action.show();
        QCOMPARE(action.windowTitle(), QString("Action"));
        QVERIFY(action.O_Finished->isVisible());
        QCOMPARE(action.E_ParentId->value().toInt(), 3);
        QCOMPARE(ActionDlg::displayFormat(), QString("dd/MM/yyyy HH:mm:ss"));
    }

    void editDialog()
    {
        const qint64 a = entry(m_board, 4, "2012-03-01 10:00:00", "odd analysis", "1", 0);
        const qint64 x = entry(m_board, 2, "2012-03-02 11:12:13", "action", "1", 1);
        {
            ActionDlg dlg{int(a)};
            QVERIFY(dlg.loaded());
            QCOMPARE(dlg.windowTitle(), QString("Analysis"));
            QVERIFY(dlg.columnMap().update("PCB_ACTION", a));
        }
        {
            ActionDlg dlg{int(x)};
            dlg.show();
            QCOMPARE(dlg.windowTitle(), QString("Action"));
            QVERIFY(dlg.O_Finished->isChecked());
            QCOMPARE(dlg.E_Time->dateTime(), QDateTime(QDate(2012, 3, 2), QTime(11, 12, 13)));
            QVERIFY(dlg.columnMap().update("PCB_ACTION", x));
        }
        QCOMPARE(
            sqlRows(
                "select PCB_ID, PARENT_ID, ACTION_DATE, FINISHED, ACTION_TYPE from PCB_ACTION order by ID"),
            (QStringList{QString("%1|0|2012-03-01 10:00:00|1|0").arg(m_board),
                         QString("%1|2|2012-03-02 11:12:13|1|1").arg(m_board)}));
        ActionDlg missing(999);
        QVERIFY(!missing.loaded());
        missing.accept();
        QCOMPARE(missing.result(), int(QDialog::Rejected));
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    qint64 m_board = 0;
};

QTEST_MAIN(TestTree)
#include "test_tree.moc"
