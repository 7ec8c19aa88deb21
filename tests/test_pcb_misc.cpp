/*
 * Checks the board editor's third tab by working its fields and fault boxes, then, where a board
 * is saved, reading the PCB row back with SQL. Tests that go through the board list queue a
 * handler first; opening the dialog runs it, it types or ticks, and accepting the dialog writes
 * the row. Results needed afterwards are copied into locals of the test, because the handler works
 * on a dialog that is over by then. Each test row starts with a new database holding the same
 * three faults, so IDs and fault order are predictable.
 */
#include "pcb/PcbDlg.h"
#include "pcb/PcbsDlg.h"
#include "pcb/PicturesPage.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The cast is unchecked, so use this only in handlers that are run by a PcbDlg.
PcbDlg& editor(QDialog& d)
{
    return static_cast<PcbDlg&>(d);
}

// The expected rows join these four columns with "|" in this order, so "|||" stands for four empty
// values.
const char* kSignature = "select ROM_NAME, SECTION, CRC_32, FLUKE_SIG from PCB where ID = ?";

// Runs the editor the way the board list does, working it with `work` before "OK".
void editBoard(qint64 id, std::function<void(PcbDlg&)> work)
{
    PcbsDlg list;
    // Queue the handler before EditPcb, which does not return until the dialog is closed. That is
    // also why capturing `work` by reference is sound.
    pushModalHandler([&](QDialog& d) {
        // Without an active window, setFocus() in `work` would not give a field the real focus
        // that the hint checks depend on.
        QApplication::setActiveWindow(&d);
        editor(d).TC_Tab->setCurrentIndex(2);
        work(editor(d));
        QTest::mouseClick(editor(d).ok, Qt::LeftButton);
    });
    list.EditPcb(id);
    // Zero shows that the editor did open and run the handler. A failure here returns from this
    // helper only, so the calling test still goes on to its own checks.
    QCOMPARE(pendingModalHandlers(), 0);
}

// Finds the field by its Qt object name and gives null when there is none.
TextField* field(PcbDlg& d, const QString& name)
{
    return d.tabMisc.page->findChild<TextField*>(name);
}

} // namespace

class TestPcbMisc : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The faults get IDs 1, 2 and 3 as inserted, but the boxes are sorted by label. Box 0 is
        // therefore Inputs with key 3, box 1 Sound with key 1 and box 2 Video with key 2, hence
        // the stored order "3:..;1:..;2:..;".
        m_db = std::make_unique<TestDatabase>();
        // Label order Inputs, Sound, Video.
        Fixture::faults({"Sound", "Video", "Inputs"});
    }
    void cleanup() { m_db.reset(); }

    void newBoardStoresNoCaptions()
    {
        PcbsDlg list;
        QStringList hints;
        pushModalHandler([&](QDialog& d) {
            PcbDlg& e = editor(d);
            e.TC_Tab->setCurrentIndex(2);
            for (TextField* f : {e.tabMisc.ES_FlukeRomName, e.tabMisc.ES_FlukeSection,
                                 e.tabMisc.ES_FlukeCrc32, e.tabMisc.ES_FlukeSig})
                hints << f->placeholderText() + "=" + f->text();
            // Original faults of a new board follow its current faults, whatever is ticked here.
            Fixture::tick(e.originFaultOptions[0].second);
            Fixture::tick(e.faultOptions[2].second);
            d.accept();
        });
        list.CreatePcb();
        QCOMPARE(hints, (QStringList{"Rom name=", "Section=", "CRC32=", "Sig="}));
        const qint64 id = sqlValue("select max(ID) from PCB").toLongLong();
        QCOMPARE(sqlRows(kSignature, {id}), QStringList{"|||"});
        // The tick on the original Inputs box would have given "3:1" in the second column. Finding
        // "3:0" and "2:1" there shows that it was copied from the current faults.
        QCOMPARE(sqlRows("select PCB_FAULT_OPTION, PCB_ORIGIN_FAULT_OPTION from PCB where ID = ?", {id}),
                 QStringList{"3:0;1:0;2:1;|3:0;1:0;2:1;"});
    }

    void typedLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("refusals");
        // 23 characters are typed and 20 fit, so "M", the space and "1" are refused one by one,
        // giving 3 signals.
        QTest::newRow("rom name 20") << "ES_FlukeRomName"
                                     << "ROM_NAME"
                                     << "Sound CPU program ROM 1"
                                     << "Sound CPU program RO" << 3;
        QTest::newRow("section 20") << "ES_FlukeSection"
                                    << "SECTION"
                                    << "0x0000-0x7FFF"
                                    << "0x0000-0x7FFF" << 0;
        QTest::newRow("crc32 8") << "ES_FlukeCrc32"
                                 << "CRC_32"
                                 << "DEADBEEF0"
                                 << "DEADBEEF" << 1;
        QTest::newRow("sig 4") << "ES_FlukeSig"
                               << "FLUKE_SIG"
                               << "1A2B"
                               << "1A2B" << 0;
        QTest::newRow("sig refuses a fifth") << "ES_FlukeSig"
                                             << "FLUKE_SIG"
                                             << "1A2B3"
                                             << "1A2B" << 1;
    }
    void typedLimits()
    {
        QFETCH(QString, name);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, refusals);
        const qint64 id = Fixture::board({}, {}, {}, "Rygar");
        int refused = 0;
        editBoard(id, [&](PcbDlg& d) {
            TextField* f = field(d, name);
            QVERIFY(f);
            // The spy has to exist before the first key. It lives only as long as the handler, so
            // its count is copied out.
            QSignalSpy spy(f, &TextField::refused);
            f->setFocus();
            QTest::keyClicks(f, typed);
            refused = int(spy.count());
        });
        QCOMPARE(refused, refusals);
        // A column name cannot be bound as a parameter, so it is joined into the statement; it
        // comes from the fixed rows above.
        QCOMPARE(sqlValue("select " + column + " from PCB where ID = ?", {id}).toString(), kept);
    }

    void storedValuesShownAndWrittenWhole()
    {
        // The typing limit must not cut stored data: the ROM name set below has 25 characters
        // against a limit of 20, and has to survive opening and "OK".
        const qint64 id = Fixture::board({}, {}, {}, "Rygar");
        // Longer than the typed limits, and two that equal their captions.
        QVERIFY(sqlExec("update PCB set ROM_NAME = ?, SECTION = ?, CRC_32 = ?, FLUKE_SIG = ? where ID = ?",
                        {"Rygar main program ROM 5P", "Section", "CRC32", "", id}));
        QStringList seen;
        editBoard(id, [&](PcbDlg& d) {
            TextField* section = d.tabMisc.ES_FlukeSection;
            TextField* sig = d.tabMisc.ES_FlukeSig;
            seen << d.tabMisc.ES_FlukeRomName->text() << section->text() << d.tabMisc.ES_FlukeCrc32->text();
            // The text equals the caption, so only its colour tells a real value from a hint.
            QVERIFY(section->palette().color(QPalette::Text) != TextField::hintColor());
            QCOMPARE(sig->placeholderText(), QString("Sig"));
            QCOMPARE(sig->palette().color(QPalette::PlaceholderText), QColor(128, 128, 128));

            // Entering a caption-valued field keeps its value.
            section->setFocus();
            QVERIFY(section->hasFocus());
            QCOMPARE(section->text(), QString("Section"));
            // Entering the empty field hides its hint; leaving it brings the hint back.
            sig->setFocus();
            QVERIFY(sig->hasFocus());
            QCOMPARE(sig->placeholderText(), QString());
            section->setFocus();
            QCOMPARE(sig->placeholderText(), QString("Sig"));
            QCOMPARE(sig->text(), QString());
        });
        QCOMPARE(seen, (QStringList{"Rygar main program ROM 5P", "Section", "CRC32"}));
        QCOMPARE(sqlRows(kSignature, {id}), QStringList{"Rygar main program ROM 5P|Section|CRC32|"});
    }

    void hintsForEveryField()
    {
        PcbDlg d(1);
        const QStringList names{"ES_FlukeRomName", "ES_FlukeSection", "ES_FlukeCrc32", "ES_FlukeSig"};
        QStringList hints;
        for (const QString& n : names)
            hints << field(d, n)->placeholderText();
        hints << d.picturesPage().ES_PictureLabel->placeholderText()
              << d.picturesPage().ES_PicturePath->placeholderText();
        QCOMPARE(hints, (QStringList{"Rom name", "Section", "CRC32", "Sig", "Label", "Path"}));
        // Showing a page again changes nothing of a field's text.
        d.tabMisc.ES_FlukeSig->setText("1A2B");
        d.TC_Tab->setCurrentIndex(2);
        d.TC_Tab->setCurrentIndex(1);
        d.TC_Tab->setCurrentIndex(2);
        QCOMPARE(d.tabMisc.ES_FlukeSig->text(), QString("1A2B"));
        QCOMPARE(d.tabMisc.ES_FlukeRomName->text(), QString());
        QCOMPARE(d.tabMisc.ES_FlukeRomName->placeholderText(), QString("Rom name"));
    }

    void originalFaultsStoredFromThisPage_data()
    {
        // These are positions in originFaultOptions, not fault keys: 0 clears Inputs, which is
        // stored under key 3.
        QTest::addColumn<QList<int>>("untick");
        QTest::addColumn<QString>("stored");
        QTest::newRow("all unticked") << QList<int>{0, 1, 2} << "3:0;1:0;2:0;";
        QTest::newRow("sound unticked") << QList<int>{1} << "3:1;1:0;2:1;";
        QTest::newRow("as they were") << QList<int>{} << "3:1;1:1;2:1;";
    }
    void originalFaultsStoredFromThisPage()
    {
        QFETCH(QList<int>, untick);
        QFETCH(QString, stored);
        const qint64 id = Fixture::board({}, {}, {}, "Rygar", "3:0;1:1;2:0;", "3:1;1:1;2:1;");
        QStringList shown;
        editBoard(id, [&](PcbDlg& d) {
            for (const auto& [key, box] : d.originFaultOptions) {
                shown << QString("%1%2").arg(box->text(), box->isChecked() ? "+" : "-");
                QVERIFY(box->isVisible());
                QCOMPARE(box->parentWidget(), d.tabMisc.page);
            }
            // The tick helper flips a box, and these boxes all start ticked, so here it clears
            // them. The states were collected above, before any change.
            for (int i : untick)
                Fixture::tick(d.originFaultOptions[i].second);
        });
        QCOMPARE(shown, (QStringList{"Inputs+", "Sound+", "Video+"}));
        // The current faults differ from the original ones at the start and must come back
        // unchanged, which would expose a mix-up of the two columns.
        QCOMPARE(sqlRows("select PCB_FAULT_OPTION, PCB_ORIGIN_FAULT_OPTION from PCB where ID = ?", {id}),
                 QStringList{"3:0;1:1;2:0;|" + stored});
    }

private:
    std::unique_ptr<TestDatabase> m_db;
};

// The moc output is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPcbMisc)
#include "test_pcb_misc.moc"
