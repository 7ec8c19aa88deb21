// How a label is laid out, read back from the printed PDF: the codes keep the quiet zone
// the QR standard asks and decode from whole pages, the texts grow with the label and
// "Maker - Game" takes two lines before it is cut, and a board without a game gets no
// lone dash.
#include "labels/core/LabelPrint.h"
#include "labels/core/LabelSheet.h"
#include "labels/core/QrCode.h"
#include "support/BoardFixtures.h"
#include "support/PdfReading.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace PdfReading;

namespace {

constexpr double kPxPerMm = 300 / 25.4;

bool dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// The words of the PDF's first label, in reading order, one string a line.
QStringList lines(const QList<Word>& words, const QRectF& label)
{
    QList<QPair<double, QString>> rows;
    for (const Word& w : words) {
        if (w.page != 1 || !label.contains(w.mm.center()))
            continue;
        auto it = std::find_if(rows.begin(), rows.end(), [&](const QPair<double, QString>& r) {
            return qAbs(r.first - w.mm.top()) < 0.3;
        });
        if (it == rows.end())
            rows.append({w.mm.top(), w.text});
        else
            it->second += ' ' + w.text;
    }
    std::sort(rows.begin(), rows.end());
    QStringList out;
    for (const auto& r : rows)
        out << r.second;
    return out;
}

// The height of the word's box, in millimetres: the size of its type.
double wordHeight(const QList<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return w.mm.height();
    return 0;
}

QString writeSheet(const QString& dir, const std::vector<qint64>& ids, const LabelSheet& sheet)
{
    LabelOptions options;
    options.sheet = sheet;
    const QString pdf = dir + "/labels.pdf";
    QString error;
    return LabelPrint::save(pdf, LabelPrint::contents(ids), options, &error) ? pdf : QString();
}

std::vector<LabelSheet> everySheet()
{
    std::vector<LabelSheet> sheets = LabelSheets::standard();
    sheets.push_back(LabelSheets::custom({50, 25}));
    return sheets;
}

} // namespace

class TestLabelLayout : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetSeams(); }

    // Every code has 4 modules of white on every side, inside its own label, on every sheet;
    // and a decoder reading whole pages at 300 dpi finds every code of the page.
    void codesKeepTheirQuietZone()
    {
        for (const LabelSheet& sheet : everySheet()) {
            TestDatabase db;
            QTemporaryDir out;
            std::vector<qint64> ids;
            const qint64 location = Fixture::location("Shelf A, box 3");
            for (int i = 0; i < sheet.labelsPerPage(); ++i)
                ids.push_back(Fixture::board(
                    Fixture::game(Fixture::maker("Capcom"), QString("Street Fighter %1").arg(i)), 1, 1,
                    QString("SF-%1").arg(i), {}, {}, location));
            const QString pdf = writeSheet(out.path(), ids, sheet);
            QVERIFY(!pdf.isEmpty());
            const QList<QImage> pages = pdfPages(pdf, out.path());
            QCOMPARE(pages.size(), sheet.labelsPerPage() == 1 ? int(ids.size()) : 1);

            QStringList pageFiles, expectedPages;
            for (int p = 0; p < pages.size(); ++p) {
                pageFiles << out.filePath(QString("whole-%1.png").arg(p));
                QVERIFY(pages[p].save(pageFiles.last()));
                QStringList codes;
                const int perPage = sheet.labelsPerPage();
                for (int i = p * perPage; i < std::min(int(ids.size()), (p + 1) * perPage); ++i)
                    codes << QString("VESK:%1").arg(ids[size_t(i)]);
                codes.sort();
                expectedPages << codes.join(",");
            }
            QCOMPARE(decodeEach(pageFiles), expectedPages);

            for (int slot = 0; slot < int(ids.size()); ++slot) {
                const QImage& page = pages[sheet.labelsPerPage() == 1 ? slot : 0];
                const QImage label = labelPicture(page, sheet, sheet.labelsPerPage() == 1 ? 0 : slot);
                const int modules = QrCode::encode(LabelPrint::codeText(ids[size_t(slot)])).size;
                QVERIFY(modules > 0);
                // The code's top left corner is the first dark pixel in the label's left
                // fifth, where no text comes; its finder pattern there is 7 modules wide.
                QPoint corner(-1, -1);
                for (int y = 0; y < label.height() && corner.y() < 0; ++y)
                    for (int x = 0; x < label.width() / 5 && corner.y() < 0; ++x)
                        if (dark(label, x, y))
                            corner = QPoint(x, y);
                QVERIFY2(corner.y() >= 0, qPrintable(sheet.name));
                int finder = 0;
                while (dark(label, corner.x() + finder, corner.y()))
                    ++finder;
                const double module = finder / 7.0;
                const int side = int(std::round(modules * module));
                // A renderer may round the code's far edges out by a pixel.
                const QRect code(corner, QSize(side + 1, side + 1));
                const int quiet = int(std::ceil(4 * module));
                const QRect zone = code.adjusted(-quiet, -quiet, quiet, quiet);
                const QString where =
                    QString("%1, label %2: code at %3,%4 %5x%6 px, %7 px a module, label %8x%9")
                        .arg(sheet.name)
                        .arg(slot)
                        .arg(code.x())
                        .arg(code.y())
                        .arg(code.width())
                        .arg(code.height())
                        .arg(module)
                        .arg(label.width())
                        .arg(label.height());
                QVERIFY2(label.rect().contains(zone), qPrintable(where));
                // The code itself reads on its own.
                QVERIFY2(dark(label, code.right() - 1, code.top() + 1) &&
                             dark(label, code.left() + 1, code.bottom() - 1),
                         qPrintable(where));
                for (int y = zone.top(); y <= zone.bottom(); ++y)
                    for (int x = zone.left(); x <= zone.right(); ++x)
                        if (!code.contains(x, y) && dark(label, x, y))
                            QFAIL(qPrintable(where + QString(": dark at %1,%2").arg(x).arg(y)));
            }
        }
    }

    // Type grows with the label: the 70 x 37 and 99.1 x 38.1 mm labels' texts are larger
    // than the 66.7 x 25.4 mm one's, a name that fits two lines shows whole, and a longer
    // one is cut at the end of its second line.
    void textsGrowWithTheLabel()
    {
        TestDatabase db;
        const qint64 capcom = Fixture::maker("Capcom");
        const qint64 shelf = Fixture::location("Shelf A, box 3");
        const qint64 sf2 = Fixture::board(Fixture::game(capcom, "Street Fighter II: The World Warrior"), 1, 1,
                                          "SF2-CPS1", {}, {}, shelf);
        const qint64 endless =
            Fixture::board(Fixture::game(capcom, QString("Endless Title ").repeated(12).trimmed()), 1, 1,
                           "E-1", {}, {}, shelf);
        const qint64 harrier = Fixture::board(Fixture::game(Fixture::maker("Sega"), "Space Harrier"), 1, 1,
                                              "SH-2", {}, {}, shelf);
        double heights[3] = {};
        for (int sheet = 0; sheet < 3; ++sheet) {
            const LabelSheet& s = LabelSheets::standard().at(size_t(sheet));
            QTemporaryDir out;
            const QString pdf = writeSheet(out.path(), {sf2, endless, harrier}, s);
            QVERIFY(!pdf.isEmpty());
            const QList<Word> words = pdfWords(pdf);
            const QStringList first = lines(words, s.labelRect(0));
            QCOMPARE(first.size(), 4);
            QCOMPARE(QString(first[0] + ' ' + first[1]),
                     QString("Capcom - Street Fighter II: The World Warrior"));
            QCOMPARE(first.mid(2), (QStringList{"SF2-CPS1", "Shelf A, box 3"}));
            // The longer name: its first line whole words, the second cut with an ellipsis.
            const QStringList second = lines(words, s.labelRect(1));
            QCOMPARE(second.size(), 4);
            const QString name = "Capcom - " + QString("Endless Title ").repeated(12).trimmed();
            QVERIFY2(name.startsWith(second[0] + ' '), qPrintable(second[0]));
            QVERIFY2(second[1].endsWith(QChar(0x2026)), qPrintable(second[1]));
            QVERIFY2(name.startsWith(second[0] + ' ' + second[1].chopped(1)), qPrintable(second[1]));
            QCOMPARE(second.mid(2), (QStringList{"E-1", "Shelf A, box 3"}));
            const QStringList third = lines(words, s.labelRect(2));
            QVERIFY2(third.size() >= 3, qPrintable(third.join('|')));
            QCOMPARE(third.mid(0, third.size() - 2).join(' '), QString("Sega - Space Harrier"));
            QCOMPARE(third.mid(third.size() - 2), (QStringList{"SH-2", "Shelf A, box 3"}));
            heights[sheet] = wordHeight(words, "SH-2");
        }
        // A4 3 x 8 (37 mm high) and 2 x 7 (38.1 mm) against Letter 3 x 10 (25.4 mm): type of
        // about 8 points (a 3.4 mm box) used to stand on all of them.
        const QString all = QString("%1 %2 %3").arg(heights[0]).arg(heights[1]).arg(heights[2]);
        QVERIFY2(heights[0] > 4.5 && heights[1] > 4.5, qPrintable(all));
        QVERIFY2(heights[2] > 3.5 && heights[2] < heights[0], qPrintable(all));
    }

    // A board without a game leaves the line out; a game without a maker shows alone.
    void aBoardWithoutAGameHasNoDash()
    {
        TestDatabase db;
        QTemporaryDir out;
        const qint64 shelf = Fixture::location("Shelf B");
        const qint64 unknown = Fixture::board(QVariant(), 1, 1, "UNKNOWN-7", {}, {}, shelf);
        const qint64 orphan = Fixture::board(Fixture::game(0, "Mystery Board"), 1, 1, "M-1", {}, {}, shelf);
        const std::vector<LabelContent> contents = LabelPrint::contents({unknown, orphan});
        QCOMPARE(contents.size(), size_t(2));
        QCOMPARE(contents[0].makerGame, QString());
        QCOMPARE(contents[1].makerGame, QString("Mystery Board"));

        const LabelSheet& s = LabelSheets::standard().at(0);
        const QString pdf = writeSheet(out.path(), {unknown, orphan}, s);
        QVERIFY(!pdf.isEmpty());
        const QList<Word> words = pdfWords(pdf);
        QCOMPARE(lines(words, s.labelRect(0)), (QStringList{"UNKNOWN-7", "Shelf B"}));
        QCOMPARE(lines(words, s.labelRect(1)), (QStringList{"Mystery Board", "M-1", "Shelf B"}));
    }
};

QTEST_MAIN(TestLabelLayout)
#include "test_label_layout.moc"
