/*
 * Turns one board into a PDF in three steps: build() lays the report out in a QTextDocument,
 * render() prints that document into bytes in memory, and write() saves those bytes to a file. One
 * cursor moves down the document, adding the title, the table of fields, the log and then the
 * pictures. The page size and margins are set before the content, because the pictures are sized
 * and the page breaks found from them. Lengths on the page are pixels of layoutDpi(), while font
 * sizes stay in points. A board that isn't there comes back with `found` false, which each later
 * step checks before it goes on.
 */
#include "export/core/PdfReport.h"

#include "db/DateConventions.h"
#include "db/Encodings.h"
#include "db/WholeFile.h"
#include "export/core/BoardData.h"
#include "pcb/core/ActionTree.h"
#include "pcb/core/PictureCodec.h"
#include "pcb/core/Report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QScreen>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

namespace PdfReport {

namespace {

// Margins of every page, in points.
constexpr qreal kMarginPt = 48;

// What the document's layout counts in: pixels of the screen's resolution, as a
// text document lays out without a paint device of its own.
qreal layoutDpi()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchY();
    // Without a screen the layout still needs a scale: at 96, the margin of 48 points becomes 48 *
    // 96 / 72 = 64 pixels.
    return 96;
}

// A text whose date can't be read is printed as it is stored, so the reader still sees what the
// log holds; otherwise the date and the time are read separately from the same text.
QString dateTimeText(const QVariant& stored)
{
    const QString text = stored.toString();
    const QDate date = Encoding::dateFromText(text);
    if (!date.isValid())
        return text;
    return DateConventions::format(date) + ' ' +
           Encoding::timeFromText(text).toString(QStringLiteral("HH:mm"));
}

// Null and empty both mean that no test is recorded. A text that is there but can't be read as a
// date is shown as stored, so that it isn't taken for "Never".
QString lastTestText(const QVariant& stored)
{
    if (stored.isNull() || stored.toString().isEmpty())
        return QCoreApplication::translate("PdfReport", "Never");
    const QDate date = Encoding::dateFromText(stored.toString());
    return date.isValid() ? DateConventions::format(date) : stored.toString();
}

// A comment's own line breaks stay line breaks inside its paragraph.
QString oneParagraph(QString text)
{
    // The pair goes first: "a\r\nb" becomes one break, where replacing the single characters first
    // would make two. A '\n' left in would make insertText() start a new block, without the
    // one-paragraph layout that the callers expect.
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(u'\n', QChar::LineSeparator);
    text.replace(u'\r', QChar::LineSeparator);
    return text;
}

// Starts a new block and leaves the cursor inside it, which addPictures() relies on to get the
// heading's block number. The space around it grows with the size: 14 gives 14 above and 7 below.
void addHeading(QTextCursor& cursor, const QString& text, qreal pointSize)
{
    QTextBlockFormat block;
    block.setTopMargin(pointSize);
    block.setBottomMargin(pointSize / 2);
    QTextCharFormat chars;
    chars.setFontWeight(QFont::Bold);
    chars.setFontPointSize(pointSize);
    cursor.insertBlock(block, chars);
    cursor.insertText(text, chars);
}

// `indent` is in layout pixels, not points, so the caller converts it. Like addHeading(), it
// leaves the cursor in the block it made.
void addParagraph(QTextCursor& cursor, const QString& text, qreal indent = 0, bool bold = false)
{
    QTextBlockFormat block;
    block.setLeftMargin(indent);
    block.setBottomMargin(3);
    QTextCharFormat chars;
    chars.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    chars.setFontPointSize(10);
    cursor.insertBlock(block, chars);
    cursor.insertText(oneParagraph(text), chars);
}

// A page break falls between any two lines of the document, so a label could end a
// page while its picture opens the next. Each of these runs of blocks (a label and its
// picture, the first with the heading before it) that the layout splits starts a page
// of its own instead; the layout is asked again after each change, since every later
// block moves with it.
void keepTogether(QTextDocument& doc, const std::vector<std::pair<int, int>>& runs)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const qreal pageHeight = doc.pageSize().height();
    for (const auto& [first, last] : runs) {
        const QTextBlock top = doc.findBlockByNumber(first), bottom = doc.findBlockByNumber(last);
        const QTextLayout* topLines = top.layout();
        const QTextLayout* bottomLines = bottom.layout();
        // A block without lines has no first or last line to measure.
        if (!topLines || !bottomLines || topLines->lineCount() == 0 || bottomLines->lineCount() == 0)
            continue;
        const QTextLine lastLine = bottomLines->lineAt(bottomLines->lineCount() - 1);
        // Measured from the top of the first line to the foot of the last, in the document's one
        // continuous height, where page n starts at n * pageHeight.
        const qreal from = layout->blockBoundingRect(top).top() + topLines->lineAt(0).y();
        const qreal to = layout->blockBoundingRect(bottom).top() + lastLine.y() + lastLine.height();
        // The half pixel keeps a run that ends exactly at the foot of a page on that page: with
        // pages 1000 high, a run from 900 to 1000 gives 0 and int(999.5 / 1000) = 0, where 1000 /
        // 1000 would give 1 and look split.
        if (int(from / pageHeight) == int((to - 0.5) / pageHeight))
            continue;
        // Starts from the block's own format, so that its alignment and margins stay. Only formats
        // change here, never the number of blocks, so the block numbers of the later runs still
        // hold.
        QTextBlockFormat format = top.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(top).setBlockFormat(format);
    }
}

// Every picture with its label above it, as large as its pixels are (at most the
// page), each label on its picture's page. Returns the pictures placed.
int addPictures(QTextCursor& cursor, qint64 pcbId, const QFont& font, QSqlDatabase db)
{
    QTextDocument& doc = *cursor.document();
    const QSizeF page = doc.pageSize();
    const qreal margin = doc.documentMargin();
    const QSizeF body(page.width() - 2 * margin, page.height() - 2 * margin);
    // Four lines of text are kept free beside the picture for what shares its page. On A4 at 96
    // pixels an inch the page is about 793 wide, less two margins of 64, so a picture may be 665
    // wide; one of 400 by 300 keeps its size.
    const QSize box(int(body.width()), int(body.height() - 4 * QFontMetricsF(font).height()));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare("select ID, LABEL, DATA from PICTURE where PCB_ID = ? order by ID");
    q.addBindValue(pcbId);
    q.exec();
    int pictures = 0;
    std::vector<std::pair<int, int>> runs;
    while (q.next()) {
        // The heading waits for the first row, so a board without pictures gets none. Each pass
        // must add a run, or the heading would come again.
        if (runs.empty())
            addHeading(cursor, QCoreApplication::translate("PdfReport", "Pictures"), 14);
        // The first run starts at the heading the cursor is in, a later one at the label about to
        // be added. With the heading in block 40, the first run is 40 to 42 (heading, label,
        // picture) and the second starts at 43.
        const int first = runs.empty() ? cursor.block().blockNumber() : cursor.block().blockNumber() + 1;
        const qint64 id = q.value(0).toLongLong();
        addParagraph(cursor, q.value(1).toString(), 0, true);
        {
            // Centred over its picture, farther from the picture above than from its own.
            QTextBlockFormat label = cursor.blockFormat();
            label.setAlignment(Qt::AlignHCenter);
            label.setTopMargin(6);
            cursor.setBlockFormat(label);
        }
        const Picture::Decoded decoded =
            Picture::decodePicture(q.value(2).toByteArray(), Picture::kStoredBox);
        // An unreadable picture leaves a note under its label and the report goes on; it isn't
        // counted, but label and note are kept together like the others.
        if (!decoded.ok() || decoded.image.isNull()) {
            addParagraph(cursor, QCoreApplication::translate("PdfReport", "(This picture cannot be read.)"));
            runs.emplace_back(first, cursor.block().blockNumber());
            continue;
        }
        const QImage& image = decoded.image;
        const QSize shown =
            Picture::exceeds(image.size(), box) ? Picture::fitInto(image.size(), box) : image.size();
        // The image format holds only a name, by which the document finds the image among its
        // resources, so both must use the same URL. The ID keeps one picture's name apart from
        // another's.
        const QUrl url(QStringLiteral("picture:%1").arg(id));
        doc.addResource(QTextDocument::ImageResource, url, image);
        QTextImageFormat format;
        format.setName(url.toString());
        format.setWidth(shown.width());
        format.setHeight(shown.height());
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        block.setBottomMargin(12);
        cursor.insertBlock(block);
        cursor.insertImage(format);
        runs.emplace_back(first, cursor.block().blockNumber());
        ++pictures;
    }
    // Done once all blocks are in, since the runs are measured on the finished layout.
    keepTogether(doc, runs);
    return pictures;
}

} // namespace

namespace {

// A board whose game (and so its maker) is missing is named by its key.
void name(const BoardData::Board& b, Board& result)
{
    // Both must be empty: board 12 is then titled "PCB 12" and its file "PCB 12.pdf". A maker or a
    // game alone is enough for the usual title.
    if (b.maker.isEmpty() && b.game.isEmpty()) {
        result.title = QCoreApplication::translate("PdfReport", "PCB %1").arg(b.id);
        result.fileName = result.title + QStringLiteral(".pdf");
        return;
    }
    result.title = b.maker + ' ' + b.game;
    result.fileName = fileNameFor(b.maker, b.game);
}

} // namespace

QString fileNameFor(const QString& maker, const QString& game)
{
    // Takes over the text report's name and changes only the suffix: "Maker Game.txt" becomes
    // "Maker Game.pdf". The 4 below is the length of ".txt".
    QString name = PcbReport::fileNameFor(maker, game);
    if (name.endsWith(QLatin1String(".txt")))
        name.chop(4);
    return name + QStringLiteral(".pdf");
}

QPageSize::PageSizeId pageSizeFor(const QLocale& locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::DominicanRepublic:
    case QLocale::ElSalvador:
    case QLocale::Guatemala:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::Venezuela:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

QLocale paperLocale()
{
    // The first variable that isn't empty decides, and one set to nothing counts as not set. The
    // encoding after the dot is cut off: "de_DE.UTF-8" is read as "de_DE".
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return QLocale(value.section(u'.', 0, 0));
    }
    return QLocale::system();
}

Board describe(qint64 pcbId, QSqlDatabase db)
{
    Board result;
    const std::vector<BoardData::Board> boards = BoardData::loadBoards(std::vector<qint64>{pcbId}, db);
    if (boards.empty())
        return result;
    result.found = true;
    // build() names the board through the same function, so the file name proposed here matches
    // the report made later.
    name(boards.front(), result);
    return result;
}

Board build(qint64 pcbId, QTextDocument& doc, QPageSize::PageSizeId pageSize, QSqlDatabase db)
{
    Board result;
    // Cleared before the board is looked up, so a missing board leaves an empty document and not
    // the report it held before.
    doc.clear();
    const std::vector<BoardData::Board> boards = BoardData::loadBoards(std::vector<qint64>{pcbId}, db);
    if (boards.empty())
        return result;
    const BoardData::Board& b = boards.front();
    result.found = true;
    name(b, result);

    const qreal dpi = layoutDpi();
    const QSizeF page = QPageSize(pageSize).sizePoints() * (dpi / 72.0);
    const qreal margin = kMarginPt * dpi / 72.0;
    doc.setPageSize(page);
    doc.setDocumentMargin(margin);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    // No ligatures: a reader searching or copying the text finds "fi" as typed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    // The formats used for the text set only weight and size; the family comes from this default.
    doc.setDefaultFont(font);
    doc.setMetaInformation(QTextDocument::DocumentTitle, result.title);

    QTextCursor cursor(&doc);
    {
        QTextCharFormat chars;
        chars.setFontWeight(QFont::Bold);
        chars.setFontPointSize(18);
        QTextBlockFormat block;
        block.setBottomMargin(12);
        // A cleared document already has one empty block. The title takes it over, where
        // insertBlock() would leave a blank line above.
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(chars);
        cursor.insertText(result.title, chars);
    }

    const std::vector<BoardData::Category> categories = BoardData::categories(db);
    auto faults = [&](const QString& set) {
        const QStringList names = BoardData::faultNames(categories, set);
        return names.isEmpty() ? QCoreApplication::translate("PdfReport", "None")
                               : names.join(QStringLiteral(", "));
    };
    // Printed in this order, one table row each; the table takes its row count from this array, so
    // a new field needs only a new pair.
    const std::pair<QString, QString> fields[] = {
        {QCoreApplication::translate("PdfReport", "Type"), b.type},
        {QCoreApplication::translate("PdfReport", "State"), b.state},
        {QCoreApplication::translate("PdfReport", "Tag"), b.tag},
        {QCoreApplication::translate("PdfReport", "Location"), b.location},
        {QCoreApplication::translate("PdfReport", "Origin"), b.origin},
        {QCoreApplication::translate("PdfReport", "Pinout"), b.pinout},
        {QCoreApplication::translate("PdfReport", "Last test"), lastTestText(b.lastTest)},
        {QCoreApplication::translate("PdfReport", "Current faults"), faults(b.faultText)},
        {QCoreApplication::translate("PdfReport", "Faults on arrival"), faults(b.originFaultText)},
        {QCoreApplication::translate("PdfReport", "ROM name"), b.romName},
        {QCoreApplication::translate("PdfReport", "Section"), b.section},
        {QCoreApplication::translate("PdfReport", "CRC-32"), b.crc32},
        {QCoreApplication::translate("PdfReport", "Signature"), b.signature},
    };
    {
        QTextTableFormat table;
        table.setBorder(0);
        table.setCellPadding(2);
        table.setCellSpacing(0);
        table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table.setColumnWidthConstraints(
            {QTextLength(QTextLength::PercentageLength, 28), QTextLength(QTextLength::PercentageLength, 72)});
        QTextTable* t = cursor.insertTable(int(std::size(fields)), 2, table);
        // This `name` is the format of the left column and hides the function name() within this
        // block.
        QTextCharFormat name, value;
        name.setFontWeight(QFont::Bold);
        name.setFontPointSize(10);
        value.setFontPointSize(10);
        for (int row = 0; row < int(std::size(fields)); ++row) {
            t->cellAt(row, 0).firstCursorPosition().insertText(fields[row].first, name);
            t->cellAt(row, 1).firstCursorPosition().insertText(oneParagraph(fields[row].second), value);
        }
        // insertTable() leaves the cursor in the first cell, and the cells are filled through
        // cursors of their own. Without this move the log would be written inside the table.
        cursor.movePosition(QTextCursor::End);
    }

    addHeading(cursor, QCoreApplication::translate("PdfReport", "Analyses and actions"), 14);
    const std::vector<ActionTree::Entry> entries = ActionTree::loadEntries(pcbId, db);
    if (entries.empty())
        addParagraph(cursor, QCoreApplication::translate("PdfReport", "No analysis or action recorded."));
    // 18 points a level: at 96 pixels an inch that is 24 pixels, so an entry at depth 2 starts 48
    // pixels in.
    const qreal indentStep = 18 * dpi / 72.0;
    for (const ActionTree::Step& step : ActionTree::walk(entries)) {
        const ActionTree::Entry& e = entries[step.index];
        const bool analysis = ActionTree::isAnalysis(e);
        QString line = dateTimeText(e.date) + QStringLiteral("  ");
        // An analysis is set in bold and carries no mark; only actions show whether they are
        // finished.
        if (analysis)
            line += QCoreApplication::translate("PdfReport", "Analysis: ") + e.commentary;
        else if (ActionTree::isFinished(e.finished))
            line += QStringLiteral("\u2714 ") +
                    QCoreApplication::translate("PdfReport", "Action (finished): ") + e.commentary;
        else
            line += QStringLiteral("\u25CB ") + QCoreApplication::translate("PdfReport", "Action: ") +
                    e.commentary;
        addParagraph(cursor, line, step.depth * indentStep, analysis);
    }

    result.pictures = addPictures(cursor, pcbId, font, db);
    return result;
}

QByteArray render(qint64 pcbId, QPageSize::PageSizeId pageSize, Board* board, QSqlDatabase db)
{
    QTextDocument doc;
    const Board b = build(pcbId, doc, pageSize, db);
    // Filled in even when the board isn't found, so the caller can read `found`.
    if (board)
        *board = b;
    if (!b.found)
        return {};
    QByteArray bytes;
    {
        // The writer writes into the buffer and the buffer into `bytes`, so they are declared in
        // that order and both are gone before the bytes are returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(pageSize));
        // The document has its margins within its own pages; margins here would be added to them.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Sets how finely the writer places things, not the layout: a document with a page size of
        // its own is printed with the pages it already has.
        writer.setResolution(300);
        writer.setTitle(b.title);
        writer.setCreator(QStringLiteral("VESK"));
        doc.print(&writer);
    }
    return bytes;
}

bool write(qint64 pcbId, const QString& path, QPageSize::PageSizeId pageSize, Board* board, QString* error,
           QSqlDatabase db)
{
    Board b;
    // The whole PDF is made in memory before `path` is touched, so asking for a missing board
    // leaves a file already there as it was.
    const QByteArray pdf = render(pcbId, pageSize, &b, db);
    if (board)
        *board = b;
    if (!b.found || pdf.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("PdfReport", "The PCB doesn't exist.");
        return false;
    }
    return WholeFile::save(path, pdf, error);
}

} // namespace PdfReport
