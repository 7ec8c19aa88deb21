// The Find window's list paints its rows for less than it did, and must look exactly as
// before: its plain columns as the standard delegate paints them (colours of the state
// included) and fitted to their texts as wide, its text column as drawing every piece
// whole with drawText did, chosen or not, with the focus or without, whatever the texts
// and the column's width.
#include "find/FindDlg.h"
#include "find/FindModel.h"
#include "find/MatchDelegate.h"
#include "find/core/FindIndex.h"
#include "support/BoardFixtures.h"
#include "support/PaintedCell.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(QStyle::State)

namespace {

// The text column as it was drawn: each piece whole with drawText, the next one placed
// by the piece's QFontMetrics advance.
class DrawnWhole : public QStyledItemDelegate
{
public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString marked = index.data(FindModel::MarkedTextRole).toString();
        opt.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QRect area =
            style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, -2, 0);
        painter->save();
        painter->setClipRect(area);
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        QFont bold = opt.font;
        bold.setBold(true);
        int x = area.left();
        bool inMatch = false;
        QString piece;
        const auto flush = [&](bool last) {
            if (piece.isEmpty())
                return;
            painter->setFont(inMatch ? bold : opt.font);
            painter->drawText(QRect(x, area.top(), area.right() - x + 1, area.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece);
            if (!last)
                x += QFontMetrics(painter->font()).horizontalAdvance(piece);
            piece.clear();
        };
        for (QChar c : marked) {
            if (c == FindIndex::kMatchStart || c == FindIndex::kMatchEnd) {
                flush(false);
                inMatch = c == FindIndex::kMatchStart;
            } else {
                piece += c;
            }
            if (x > area.right())
                break;
        }
        flush(true);
        painter->restore();
    }
};

// A text with the words between the marks, as the model gives it: "[" starts a word, "]" ends it.
QString marked(QString text)
{
    return text.replace('[', FindIndex::kMatchStart).replace(']', FindIndex::kMatchEnd);
}

} // namespace

class TestFindPaint : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY(sqlExec("insert into PCB_TYPE (ID, LABEL) values (10, 'Bootleg')"));
        QVERIFY(sqlExec("insert into PCB_STATE (ID, LABEL, INK, PAPER) values (10, 'Awaiting parts', 255, "
                        "65535), (11, 'Dead', -1, -1)"));
        const qint64 capcom = Fixture::maker("Capcom");
        const qint64 games[] = {Fixture::game(capcom, "Street Fighter II: The World Warrior (World 910522)"),
                                Fixture::game(Fixture::maker("Nichibutsu"), "Terra Cresta"),
                                Fixture::game(Fixture::maker("Namco"), "Galaga")};
        const qint64 places[] = {Fixture::location("Shelf A, box 12"), Fixture::location("Garage"), 0};
        const QString findings[] = {
            "No sound, the amplifier stays cold; Replaced the 74LS245 at 5F, then checked the sync",
            "AV To Wa: reflowed the fine 74LS245, it works again", "74LS245"};
        for (int i = 0; i < 12; ++i) {
            const qint64 board =
                Fixture::board(games[i % 3], i % 2 ? 10 : 1, i % 3 ? 10 : 11 - i % 2,
                               QString("TAG-%1").arg(i, 4, 10, QLatin1Char('0')), {}, {}, places[i % 3]);
            Fixture::entry(board, 0, "2012-03-07 10:00:00", findings[i % 3]);
            if (i % 4 == 0)
                Fixture::entry(board, 0, "2012-03-08 10:00:00", findings[(i + 1) % 3] + " (again)");
        }
        QVERIFY(FindIndex::makeInStep());
    }

    void cleanup()
    {
        FindIndex::close();
        m_db.reset();
    }

    void plainColumnsPaintAsTheStandardDelegate_data()
    {
        QTest::addColumn<bool>("focus");
        QTest::addColumn<int>("wider");
        QTest::newRow("field has the focus") << false << 0;
        QTest::newRow("list has the focus") << true << 0;
        QTest::newRow("window made larger") << true << 300;
    }
    void plainColumnsPaintAsTheStandardDelegate()
    {
        QFETCH(bool, focus);
        QFETCH(int, wider);
        FindDlg dlg;
        QVERIFY(showActive(dlg));
        dlg.resize(dlg.size() + QSize(wider, 0));
        dlg.ES_Find->setText("74LS245");
        QTableView* view = dlg.TAB_Results;
        QCOMPARE(dlg.model()->rowCount(), 12);
        if (focus)
            view->setFocus();
        view->setCurrentIndex(dlg.model()->index(1, FindModel::TagColumn));
        QApplication::processEvents();
        // Some rows in the colours of their state, some in the list's own.
        QVERIFY(dlg.model()->index(1, FindModel::GameColumn).data(Qt::BackgroundRole).isValid());
        QVERIFY(!dlg.model()->index(0, FindModel::GameColumn).data(Qt::BackgroundRole).isValid());
        const QImage drawn = view->viewport()->grab().toImage();
        QAbstractItemDelegate* own = view->itemDelegate();
        view->setItemDelegate(new QStyledItemDelegate(view));
        const QImage standard = view->viewport()->grab().toImage();
        QVERIFY(drawn == standard);
        // A column fitted to its texts (its divider double-clicked) as wide as before.
        const auto fitted = [view] {
            QList<int> widths;
            for (int c = 0; c < FindModel::TextColumn; ++c) {
                view->resizeColumnToContents(c);
                widths << view->columnWidth(c);
            }
            return widths;
        };
        const QList<int> standardWidths = fitted();
        view->setItemDelegate(own);
        QCOMPARE(fitted(), standardWidths);
    }

    void textColumnPaintsAsDrawingEachPieceWhole_data()
    {
        QTest::addColumn<QStyle::State>("state");
        const QStyle::State plain = QStyle::State_Enabled | QStyle::State_Active;
        QTest::newRow("plain") << plain;
        QTest::newRow("chosen, focus") << (plain | QStyle::State_Selected | QStyle::State_HasFocus);
        QTest::newRow("inactive, chosen") << (QStyle::State_Enabled | QStyle::State_Selected);
    }
    void textColumnPaintsAsDrawingEachPieceWhole()
    {
        QFETCH(QStyle::State, state);
        // Every start of a long text with words found in it, pieces of kerned pairs and
        // ligatures, pieces ending in spaces, words at either end or side by side, and
        // texts the cut leaves whole: accents and dashes, another script, another
        // direction, a character of another font, line breaks, tabs.
        const QString sentence = marked(
            "Log: \u2026 AV To Wa: [reflowed] the fine [74LS245] at 5F, then \"checked\" the sync & video "
            "RAM (4E) [Replaced][74LS245]  \u2014  Picture: [74ls245] side, office fix ffi fl Ta Yo "
            "[j]ammed [J]AMMA edge, all fixed; it works again and again and again!");
        QStringList texts;
        for (int length = 1; length <= sentence.size(); length += 3)
            texts << sentence.left(length);
        texts << marked("[Sprites]") << marked("[Sprites] ") << marked("   [Sprites]") << marked("[]x[]")
              << marked(
                     "Log: R\u00f6hre getauscht, [Bild] wieder da \u2014 alles gut, sagt der H\u00e4ndler am "
                     "Stand, [Bild] und Ton")
              << marked("Log: [\u0417\u0432\u0443\u043a] \u043f\u0440\u043e\u043f\u0430\u043b "
                        "\u043f\u043e\u0441\u043b\u0435 \u0437\u0430\u043c\u0435\u043d\u044b, "
                        "\u0441\u043d\u043e\u0432\u0430 \u0437\u0432\u0443\u043a")
              << marked("Log: [sound] \u57fa\u677f\u306e\u97f3\u304c\u51fa\u306a\u3044 and more text to "
                        "fill the row past its edge, far past it")
              << marked("Log: [sound] \u05e7\u05d5\u05dc \u05dc\u05d0 \u05e2\u05d5\u05d1\u05d3 "
                        "and more text to fill the row past its edge, far past it")
              << marked("Log: [tab]\tand\rline\nbreaks and a long piece to fill the row past its edge")
              << marked("Log: [x] \U0001F600 emoji then a long piece of text to fill the row past its edge");
        QTableView view;
        view.resize(800, 300);
        QStandardItemModel model;
        for (const QString& text : texts) {
            auto* item =
                new QStandardItem(QString(text).remove(FindIndex::kMatchStart).remove(FindIndex::kMatchEnd));
            item->setData(text, FindModel::MarkedTextRole);
            model.appendRow(item);
        }
        view.setModel(&model);
        MatchDelegate mine;
        DrawnWhole before;
        int differing = 0;
        // Rows of either parity of height: a line centred on half a pixel goes to a whole one.
        for (const QSize size : {QSize(90, 19), QSize(283, 20), QSize(517, 23)}) {
            for (int row = 0; row < model.rowCount(); ++row) {
                QStyleOptionViewItem option;
                option.initFrom(&view);
                option.widget = &view;
                option.state = state;
                option.rect = QRect(QPoint(3, 2), size);
                option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
                option.decorationAlignment = Qt::AlignCenter;
                option.decorationPosition = QStyleOptionViewItem::Left;
                option.textElideMode = Qt::ElideRight;
                option.showDecorationSelected = true;
                const QModelIndex index = model.index(row, 0);
                if (paintedCell(mine, option, index) != paintedCell(before, option, index)) {
                    ++differing;
                    qWarning("differs at width %d: %s", size.width(), qPrintable(texts[row]));
                }
            }
        }
        QCOMPARE(differing, 0);
    }

private:
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_MAIN(TestFindPaint)
#include "test_find_paint.moc"
