// Outside text that looks like markup (a machine name from a catalogue file, an
// archive member's name, a file name) is shown as it is: in every message box, in
// the labels that show such text and in the ROM dumps' tooltips.
#include "catalogue/ImportGamesDlg.h"
#include "find/FindDlg.h"
#include "pcb/PcbDlg.h"
#include "pcb/PcbLayout.h"
#include "rom/RomDumpsDlg.h"
#include "rom/RomDumpsModel.h"
#include "support/RomFixtures.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <memory>

namespace {

// Holds a heading, an image and a link, so each kind of markup would leave a visible trace if it
// were rendered. The dump test also uses the string whole as an archive member's name.
const QString kMarkup = "<h1 style='color:red'>Your collection is damaged!</h1><img src='/etc/x.png'>"
                        "<a href='file:///etc/passwd'>click</a>";

} // namespace

// Each test gets a fresh database from init(). The tests come at the same rule from three sides: a
// live message box, the format set on labels, and a tooltip read back as HTML.
class TestPlainText : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_db = std::make_unique<TestDatabase>(); }
    // Runs after a failed test too. A handler that was never called would still refer to locals of
    // the finished test, so it must go, and scripted prompts are switched back on for the next
    // test.
    void cleanup()
    {
        clearModalHandlers();
        Prompt::setScripted(true);
        m_db.reset();
    }

    // Shown for real (not scripted): the box is handed to the modal handler.
    void messageBoxesShowTextNeverMarkup_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("information") << 0;
        QTest::newRow("warning") << 1;
        QTest::newRow("question") << 2;
    }
    void messageBoxesShowTextNeverMarkup()
    {
        QFETCH(int, kind);
        Prompt::setScripted(false);
        const QString text = tr("'%1' was generated.").arg(kMarkup);
        bool seen = false;
        // A failing check in here leaves only the lambda, before `seen` is set. The check of
        // `seen` after the call also catches a box that never reached the handler.
        pushModalHandler([&](QDialog& d) {
            auto* box = qobject_cast<QMessageBox*>(&d);
            QVERIFY(box);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->text(), text);
            // Qt gives this object name to the label inside a QMessageBox that draws the text, so
            // the test looks at the widget itself as well as the box's own property.
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            QVERIFY(label);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!(label->textInteractionFlags() & Qt::LinksAccessibleByMouse));
            QVERIFY(!label->openExternalLinks());
            seen = true;
            // The click ends the modal box. A question needs Yes because the test expects yesNo()
            // to return true.
            box->button(kind == 2 ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
        if (kind == 0)
            Prompt::information(text);
        else if (kind == 1)
            Prompt::warning(text);
        else
            QVERIFY(Prompt::yesNo(text));
        QVERIFY(seen);
    }

    void labelsThatShowOutsideTextShowItAsText()
    {
        RomDumpsDlg dumps;
        ImportGamesDlg import;
        FindDlg find;
        PcbDlg editor(0);
        const QList<QLabel*> labels{dumps.L_Catalogue,
                                    dumps.L_Progress,
                                    import.L_Kind,
                                    import.L_Machines,
                                    import.L_Games,
                                    find.L_Count,
                                    editor.tabMisc.L_DumpIdentity};
        // The object name in the message tells which label of the list failed.
        for (QLabel* label : labels)
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }

    // A member's name in markup: its cell and its tooltip show the name itself.
    void dumpTooltipsShowTheNameAsText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("markup.zip");
        QVERIFY(RomFixture::writeArchive(path, "zip", {{kMarkup, RomFixture::noise(64, 9)}}));
        RomDumpsDlg dlg;
        dlg.show();
        // The spy has to exist before addPaths(), or an early idle signal would be missed.
        QSignalSpy idle(&dlg, &RomDumpsDlg::idle);
        dlg.addPaths({path});
        // Both conditions must hold: idle was signalled at least once and no reading is under way.
        // Each further wait gets its own 30 seconds.
        while (idle.count() == 0 || dlg.isReading())
            QVERIFY(idle.wait(30000));
        const QModelIndex member = dlg.model()->index(0, 1);
        QCOMPARE(member.data().toString(), kMarkup);
        const QString tip = member.data(Qt::ToolTipRole).toString();
        // Reading the tip as HTML does what a rich text tooltip does. The name comes back whole
        // only if its angle brackets were escaped; raw tags would vanish and leave little more
        // than the heading and "click".
        QCOMPARE(QTextDocumentFragment::fromHtml(tip).toPlainText(), kMarkup);
    }

private:
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_MAIN(TestPlainText)
#include "test_plain_text.moc"
