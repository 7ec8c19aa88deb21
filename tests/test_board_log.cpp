// Every output of a board's log tells analyses from actions by one rule, also for rows
// that another program wrote (a PARENT_ID of 0 with the action type, an empty text
// with the analysis type, none at all).
#include "export/core/CsvExport.h"
#include "export/core/JsonExport.h"
#include "export/core/PdfReport.h"
#include "images/MyImages.h"
#include "pcb/PcbDlg.h"
#include "pcb/core/ActionTree.h"
#include "pcb/core/Report.h"
#include "stats/core/Statistics.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>
#include <memory>

namespace {

struct Row
{
    QVariant parentId;
    int type;
    const char* finished;
    const char* comment;
    bool analysis; // what the text report and the editor's tree have always shown
};

// In date order; the second analysis stays open (its only action is unfinished), so
// does the first (nothing under it), the plain one is closed by its finished action.
const Row kRows[] = {
    {0, 1, "0", "Zero parent, action type", true},
    {QString(""), 0, "0", "Empty parent, analysis type", true},
    {2, 1, "0", "Unfinished action under the empty parent", false},
    {QVariant(), 0, "1", "No parent, analysis type", false},
    {0, 0, "0", "Plain analysis", true},
    {5, 1, "1", "Finished action under the plain analysis", false},
};
constexpr int kOpenAnalyses = 2;

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The comment and kind of every entry of a JSON log, depth first.
void jsonKinds(const QJsonArray& nodes, QMap<QString, QString>& kinds)
{
    for (const QJsonValue& v : nodes) {
        const QJsonObject o = v.toObject();
        kinds[o["comment"].toString()] = o["kind"].toString();
        jsonKinds(o["children"].toArray(), kinds);
    }
}

} // namespace

class TestBoardLog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_work = std::make_unique<WorkingDirectory>();
        m_board = Fixture::board(Fixture::game(Fixture::maker("Namco"), "Galaga"), 1, 1, "G1");
        int day = 1;
        for (const Row& r : kRows)
            Fixture::entry(m_board, r.parentId, QString("2012-03-%1 10:00:00").arg(day++, 2, 10, QChar('0')),
                           r.comment, r.finished, r.type);
    }
    void cleanup()
    {
        m_work.reset();
        m_db.reset();
    }

    void theRuleOnStoredValues_data()
    {
        QTest::addColumn<QVariant>("parentId");
        QTest::addColumn<bool>("analysis");
        QTest::newRow("0") << QVariant(0) << true;
        QTest::newRow("text 0") << QVariant(QString("0")) << true;
        QTest::newRow("empty text") << QVariant(QString("")) << true;
        QTest::newRow("NULL") << QVariant() << false;
        QTest::newRow("1") << QVariant(1) << false;
        QTest::newRow("-1") << QVariant(-1) << false;
        QTest::newRow("text 3") << QVariant(QString("3")) << false;
    }
    void theRuleOnStoredValues()
    {
        QFETCH(QVariant, parentId);
        QFETCH(bool, analysis);
        QCOMPARE(ActionTree::isAnalysis(parentId), analysis);
    }

    void everyOutputTellsAnalysesAlike()
    {
        // The text report.
        const QString report = QString::fromUtf8(PcbReport::build(m_board).text);
        for (const Row& r : kRows) {
            const QString line =
                (r.analysis ? "\r\n- Analysis : " : "\r\n     - Action : ") + QString(r.comment);
            QVERIFY2(report.contains(line + "\r\n"), r.comment);
        }

        // The printable report, as its document holds it before it becomes the PDF.
        QTextDocument doc;
        QVERIFY(PdfReport::build(m_board, doc, QPageSize::A4).found);
        const QString pdf = doc.toPlainText();
        for (const Row& r : kRows) {
            const QString kind = r.analysis ? "Analysis: " : "Action";
            QVERIFY2(pdf.contains(QRegularExpression(QRegularExpression::escape(kind) + "[^\n]*" +
                                                     QRegularExpression::escape(r.comment))),
                     r.comment);
            QCOMPARE(pdf.contains(QString("Analysis: ") + r.comment), r.analysis);
        }

        // The editor's tree.
        {
            const std::unique_ptr<PcbDlg> dlg = Fixture::openEditor(m_board);
            QVERIFY(dlg);
            dlg->LoadTree(int(m_board));
            QCOMPARE(Fixture::treeOutline(dlg->TC_AnalysisAction),
                     QString("Analysis & Actions\n  Zero parent, action type\n  Empty parent, analysis type\n"
                             "    Unfinished action under the empty parent\n  No parent, analysis type\n"
                             "  Plain analysis\n    Finished action under the plain analysis\n"));
            const QImage analysisIcon = MyImages::analysis().convertToFormat(QImage::Format_ARGB32);
            for (int i = 0; i < int(std::size(kRows)); ++i) {
                const QModelIndex node = dlg->treeNode(i + 1);
                QVERIFY(node.isValid());
                QCOMPARE(node.data().toString(), QString(kRows[i].comment));
                const QImage icon = node.data(Qt::DecorationRole)
                                        .value<QIcon>()
                                        .pixmap(analysisIcon.size())
                                        .toImage()
                                        .convertToFormat(QImage::Format_ARGB32);
                QCOMPARE(icon == analysisIcon, kRows[i].analysis);
            }
        }

        // The JSON export: every entry's kind and the board's open analyses.
        QVERIFY(JsonExport::write(m_work->filePath("boards.json")));
        const QJsonObject board = QJsonDocument::fromJson(readFile(m_work->filePath("boards.json")))
                                      .object()["boards"]
                                      .toArray()
                                      .first()
                                      .toObject();
        QMap<QString, QString> kinds;
        jsonKinds(board["log"].toArray(), kinds);
        QCOMPARE(kinds.size(), int(std::size(kRows)));
        for (const Row& r : kRows)
            QCOMPARE(kinds.value(r.comment), QString(r.analysis ? "analysis" : "action"));
        QCOMPARE(board["openAnalyses"].toInt(), kOpenAnalyses);
        QCOMPARE(board["logEntries"].toInt(), int(std::size(kRows)));

        // The CSV export's counts: "Log entries" and "Open analyses".
        QVERIFY(CsvExport::write(m_work->filePath("boards.csv")));
        const QList<QByteArray> lines = readFile(m_work->filePath("boards.csv")).split('\n');
        QVERIFY(lines.size() >= 2);
        // The last three columns are numbers: counted from the end, no quoted comma can shift them.
        const QList<QByteArray> header = lines[0].trimmed().split(','), cells = lines[1].trimmed().split(',');
        QVERIFY(header.size() >= 3 && cells.size() >= 3);
        QCOMPARE(header.mid(header.size() - 3),
                 (QList<QByteArray>{"Log entries", "Open analyses", "Pictures"}));
        QCOMPARE(cells.mid(cells.size() - 3), (QList<QByteArray>{QByteArray::number(int(std::size(kRows))),
                                                                 QByteArray::number(kOpenAnalyses), "0"}));

        // The statistics count every entry, whichever its kind.
        QCOMPARE(Statistics::load().entries, int(std::size(kRows)));
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<WorkingDirectory> m_work;
    qint64 m_board = 0;
};

QTEST_MAIN(TestBoardLog)
#include "test_board_log.moc"
