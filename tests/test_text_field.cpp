/*
 * Types, pastes and drops text into a TextField on screen and checks that its typed limit holds
 * for what the user enters but not for what the program sets. Each test first sets the limit, then
 * counts emissions of the refused signal with a QSignalSpy while keys, clipboard or drop events
 * change the text. Two more tests cover the field's other duties: passing its value through a
 * ColumnMap to a database row and back, and showing a caption as a placeholder that never becomes
 * its value.
 */
#include "support/TestSupport.h"
#include "ui/ColumnMap.h"
#include "ui/TextField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

class TestTextField : public QObject
{
    Q_OBJECT
private slots:
    void typingStopsAtTheLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("refusals");
        QTest::newRow("sig takes four") << 4 << "1A2B"
                                        << "1A2B" << 0;
        QTest::newRow("sig refuses a fifth") << 4 << "1A2BC"
                                             << "1A2B" << 1;
        QTest::newRow("crc takes eight") << 8 << "DEADBEEF"
                                         << "DEADBEEF" << 0;
        // Ten characters against a limit of eight: the "0" and the "1" are refused one by one,
        // hence two refusals.
        QTest::newRow("crc refuses a ninth and tenth") << 8 << "DEADBEEF01"
                                                       << "DEADBEEF" << 2;
        QTest::newRow("label of twenty") << 20 << "Main board, top side!"
                                         << "Main board, top side" << 1;
        // A limit of 0 stands for no limit, not for a field that takes nothing.
        QTest::newRow("no limit") << 0 << "a rather long text of many words"
                                  << "a rather long text of many words" << 0;
    }
    void typingStopsAtTheLimit()
    {
        QFETCH(int, limit);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, refusals);
        TextField field;
        field.setTypedLimit(limit);
        QSignalSpy refused(&field, &TextField::refused);
        field.show();
        // keyClicks sends one key event per character, so every character past the limit gives its
        // own refusal, unlike a paste, which is refused once as a whole.
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.text(), kept);
        QCOMPARE(refused.count(), refusals);
    }

    void programTextIsNeverCut()
    {
        TextField field;
        field.setTypedLimit(20);
        const QString path = "/home/collector/pictures/boards/rygar/main-board-top-side.png";
        field.setText(path);
        QCOMPARE(field.text(), path);
        field.setValue("Konami GX400 with sound daughterboard");
        // These 37 characters are already past the limit of 20, so the edits below start from an
        // overlong text.
        QCOMPARE(field.text(), QString("Konami GX400 with sound daughterboard"));

        // Growing it further is refused; shortening and like-for-like replacing are not.
        QSignalSpy refused(&field, &TextField::refused);
        field.show();
        field.setFocus();
        // Puts the cursor at the end with nothing selected, so that the X can only lengthen the
        // text and not replace part of it.
        field.end(false);
        QTest::keyClick(&field, 'X');
        QCOMPARE(field.text(), QString("Konami GX400 with sound daughterboard"));
        QCOMPARE(refused.count(), 1);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), QString("Konami GX400 with sound daughterboar"));
        // Selects "Konami". Typing K over it takes the text from 36 characters to 31, still above
        // 20 but shorter than before, so it is accepted and the refusal count stays at 1.
        field.setSelection(0, 6);
        QTest::keyClicks(&field, "K");
        QCOMPARE(field.text(), QString("K GX400 with sound daughterboar"));
        QCOMPARE(refused.count(), 1);
    }

    void pastingStopsAtTheLimit()
    {
        TextField field;
        field.setTypedLimit(8);
        QSignalSpy refused(&field, &TextField::refused);
        field.show();
        field.setFocus();
        QApplication::clipboard()->setText("1234");
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        // The second paste fills the field exactly: 4 + 4 = 8. The third would make 12 and is
        // refused with a single signal.
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field.text(), QString("12341234"));
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field.text(), QString("12341234"));
        QCOMPARE(refused.count(), 1);

        // A paste replacing the selection is measured without it.
        field.setSelection(4, 4);
        QApplication::clipboard()->setText("ABCD");
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field.text(), QString("1234ABCD"));

        // The menu's "Paste" obeys the same limit.
        QApplication::clipboard()->setText("Z");
        // createContextMenu leaves the menu to its caller to delete. The unique_ptr keeps it alive
        // for both triggers below.
        std::unique_ptr<QMenu> menu(field.createContextMenu());
        QAction* paste = nullptr;
        // Found by the start of its text, since a line edit's menu entries can carry their
        // shortcut after the name.
        for (QAction* a : menu->actions())
            if (a->text().startsWith("&Paste"))
                paste = a;
        QVERIFY(paste);
        paste->trigger();
        QCOMPARE(field.text(), QString("1234ABCD"));
        QCOMPARE(refused.count(), 2);
        field.setText("12");
        // The same action now succeeds, because the room is measured when it is triggered and not
        // when the menu was made: 2 + 1 = 3 of 8.
        paste->trigger();
        QCOMPARE(field.text(), QString("12Z"));
    }

    // Without a typed limit a field has none at all: not even a line edit's 32767.
    void noLimitMeansAnyLength()
    {
        TextField field;
        field.show();
        field.setFocus();
        // 40000 characters is more than QLineEdit's default maximum of 32767, which would cut the
        // paste short if it were left in place.
        const QString text = QString(40000, QChar('t'));
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field.text().size(), 40000);
        QTest::keyClicks(&field, "ag");
        QCOMPARE(field.text(), text + "ag");
        field.setValue(text + text);
        QCOMPARE(field.value().toString().size(), 80000);
    }

    void droppingStopsAtTheLimit()
    {
        // Offscreen there is no drag manager to deliver drops; the handler is called as it would be.
        struct DropTarget : TextField
        {
            // dropEvent is protected in the widget classes, so a derived type is needed to call it
            // from here.
            void drop(QDropEvent* event) { dropEvent(event); }
        } field;
        field.setTypedLimit(4);
        field.setText("AB");
        QSignalSpy refused(&field, &TextField::refused);
        field.show();
        QMimeData data;
        data.setText("CDE");
        // Two pixels inside the right edge, beyond the short text, so the dropped text lands after
        // "AB" and not within it.
        QDropEvent drop(QPointF(field.width() - 2, field.height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        field.drop(&drop);
        // 2 + 3 = 5 is over the limit of 4. The drop is refused whole: "CD" would have fitted, but
        // no part of "CDE" is taken.
        QCOMPARE(field.text(), QString("AB"));
        QCOMPARE(refused.count(), 1);
        data.setText("CD");
        QDropEvent fits(QPointF(field.width() - 2, field.height() / 2), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        field.drop(&fits);
        QCOMPARE(field.text(), QString("ABCD"));
        QCOMPARE(refused.count(), 1);
    }

    void valueProtocol()
    {
        TestDatabase db;
        QVERIFY(sqlExec("create table T (ID integer primary key, NAME text)"));
        TextField field;
        field.setTypedLimit(4);
        ColumnMap map;
        map.add("NAME", &field);
        // Nineteen characters against a limit of 4: a stored value longer than the limit has to
        // survive both insert and load uncut.
        field.setText("a long stored value");
        QVERIFY(map.insert("T"));
        const QVariant id = map.lastInsertId();
        QCOMPARE(sqlValue("select NAME from T where ID = ?", {id}).toString(),
                 QString("a long stored value"));
        // Emptied first, so that the text compared below can only have come from the row.
        field.clear();
        QVERIFY(map.load("T", id));
        QCOMPARE(field.text(), QString("a long stored value"));

        QVERIFY(sqlExec("update T set NAME = NULL where ID = ?", {id}));
        QVERIFY(map.load("T", id));
        QCOMPARE(field.text(), QString());
        // Shown as the empty text, kept as stored while the user leaves it alone...
        QVERIFY(map.update("T", id));
        // sqlRows writes NULL as "<null>" and the empty text as "", a difference that comparing
        // through toString would lose.
        QCOMPARE(sqlRows("select NAME from T where ID = ?", {id}), QStringList{"<null>"});
        // ... and written as the empty text, not NULL, by a map that loaded nothing.
        ColumnMap fresh;
        fresh.add("NAME", &field);
        QVERIFY(fresh.update("T", id));
        QCOMPARE(sqlRows("select NAME from T where ID = ?", {id}), QStringList{""});
    }

    void captionHintIsNeverText()
    {
        QWidget window;
        // Both fields are declared after their parent window, so they are destroyed before it and
        // the window does not try to delete objects that live on the stack.
        TextField field(&window);
        TextField other(&window);
        field.setCaptionHint("Sig");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Focus goes to the other field first, as the hint shows only while its own field is
        // without focus.
        other.setFocus();
        QCOMPARE(field.placeholderText(), QString("Sig"));
        QCOMPARE(field.palette().color(QPalette::PlaceholderText), QColor(128, 128, 128));
        QCOMPARE(field.text(), QString());
        QCOMPARE(field.value().toString(), QString(""));

        // Entering the field hides the hint; leaving it empty brings it back.
        field.setFocus();
        QVERIFY(field.hasFocus());
        QCOMPARE(field.placeholderText(), QString());
        other.setFocus();
        QCOMPARE(field.placeholderText(), QString("Sig"));

        // A value equal to the caption is an ordinary value and stays when the field is entered.
        field.setValue("Sig");
        field.setFocus();
        QCOMPARE(field.text(), QString("Sig"));
        other.setFocus();
        QCOMPARE(field.value().toString(), QString("Sig"));
    }
};

QTEST_MAIN(TestTextField)
#include "test_text_field.moc"
