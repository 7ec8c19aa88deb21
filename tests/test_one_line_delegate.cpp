// The log tree and the picture list paint their rows through a delegate of their own
// that must look exactly as the standard one: every text that fits, every one cut with
// an ellipsis (those it guesses too long before laying them out among them, very long
// ones too), wrapped
// or not, plain, chosen or with the focus, with an icon or without.
#include "images/MyImages.h"
#include "pcb/PcbDlg.h"
#include "pcb/PicturesPage.h"
#include "support/BoardFixtures.h"
#include "support/PaintedCell.h"
#include "support/TestSupport.h"
#include "ui/OneLineDelegate.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <memory>

Q_DECLARE_METATYPE(QStyle::State)

namespace {

// The sentence whose every start is painted: kerned pairs, ligatures, digits, capitals.
const QString kSentence = QStringLiteral("AV To Wa: reflowed the fine 74LS245 at 5F, then \"checked\" "
                                         "the sync & video RAM (4E) - all fixed; it works again!");

} // namespace

class TestOneLineDelegate : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void paintsEveryTextAsTheStandardDelegate_data()
    {
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<QStyle::State>("state");
        QTest::addColumn<bool>("wholeRow"); // the text takes all the room beside the icon
        const QStyle::State plain = QStyle::State_Enabled | QStyle::State_Active;
        const QStyle::State chosen = plain | QStyle::State_Selected | QStyle::State_HasFocus;
        QTest::newRow("plain") << false << false << plain << true;
        QTest::newRow("icon, chosen, focus") << false << true << chosen << true;
        QTest::newRow("inactive, chosen")
            << false << true << (QStyle::State_Enabled | QStyle::State_Selected) << true;
        QTest::newRow("wraps") << true << false << plain << true;
        QTest::newRow("wraps, chosen, focus") << true << false << chosen << true;
        QTest::newRow("text fitted to its place") << false << true << chosen << false;
    }
    void paintsEveryTextAsTheStandardDelegate()
    {
        QFETCH(bool, wraps);
        QFETCH(bool, icon);
        QFETCH(QStyle::State, state);
        QFETCH(bool, wholeRow);
        QTreeView view;
        view.resize(400, 300);
        QStandardItemModel model;
        // Every start of the sentence, and texts the guess leaves to the layout: one of
        // other characters, one ending in a space.
        QStringList texts;
        for (int length = 1; length <= kSentence.size(); ++length)
            texts << kSentence.left(length);
        texts << QStringLiteral("Röhre getauscht, Bild wieder da — alles gut, sagt der Händler am Stand")
              << kSentence.left(60) + "   "
              // Very long texts, cut from a start of them; one whose end the guess leaves
              // to the layout.
              << kSentence.repeated(40) << QStringLiteral("74LS245").repeated(700)
              << kSentence.repeated(20) + QStringLiteral(" — Ende");
        const QIcon analysis(QPixmap::fromImage(MyImages::analysis()));
        for (const QString& text : texts) {
            auto* item = new QStandardItem(text);
            if (icon)
                item->setIcon(analysis);
            model.appendRow(item);
        }
        view.setModel(&model);
        OneLineDelegate mine;
        QStyledItemDelegate standard;
        int differing = 0;
        for (int width : {120, 333}) {
            for (int row = 0; row < model.rowCount(); ++row) {
                QStyleOptionViewItem option;
                option.initFrom(&view);
                option.widget = &view;
                option.state = state;
                option.rect = QRect(2, 2, width, 20);
                option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
                option.decorationAlignment = Qt::AlignCenter;
                option.decorationPosition = QStyleOptionViewItem::Left;
                option.decorationSize = QSize(16, 16);
                option.textElideMode = Qt::ElideRight;
                option.showDecorationSelected = wholeRow;
                if (wraps)
                    option.features |= QStyleOptionViewItem::WrapText;
                const QModelIndex index = model.index(row, 0);
                if (paintedCell(mine, option, index) != paintedCell(standard, option, index)) {
                    ++differing;
                    qWarning("differs at width %d: %s", width, qPrintable(texts[row]));
                }
            }
        }
        QCOMPARE(differing, 0);
    }

    void pictureListPaintsAsTheStandardDelegatePaintsIt()
    {
        const qint64 board =
            Fixture::board(Fixture::game(Fixture::maker("Taito"), "Bubble Bobble"), 1, 1, "BB");
        for (const QString& label : {QString("Top side"), QString("B board, solder side, after the reflow"),
                                     QString("Picture 3"), QString("Ä")})
            Fixture::picture(board, label);
        std::unique_ptr<PcbDlg> editor = Fixture::openEditor(board);
        QVERIFY(editor);
        editor->TC_Tab->setCurrentIndex(1);
        QTableWidget* list = editor->picturesPage().TAB_Pictures;
        QCOMPARE(list->rowCount(), 4);
        list->setFocus();
        list->selectRow(1);
        QApplication::processEvents();
        const QImage drawn = list->viewport()->grab().toImage();
        list->setItemDelegate(new QStyledItemDelegate(list));
        const QImage standard = list->viewport()->grab().toImage();
        QVERIFY(drawn == standard);
    }

private:
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_MAIN(TestOneLineDelegate)
#include "test_one_line_delegate.moc"
