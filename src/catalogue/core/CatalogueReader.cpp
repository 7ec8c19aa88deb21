/*
 * Streams a MAME machine list or a DAT file through a pull parser and hands its machines over one
 * at a time, so that a whole catalogue never has to be held here. read() is the one loop: it feeds
 * the parser in chunks, fills a single Machine from the elements at depths 2 and 3, and passes it
 * to the handler when its element ends. The helpers before it bring raw attribute text into one
 * stored form, or into an empty text or -1 when it can't be used. survey() is a read() whose
 * handler only counts. A handler that returns false ends the reading as a failure, a progress
 * callback as a cancellation.
 */
#include "catalogue/core/CatalogueReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <atomic>

namespace Catalogue {

namespace {

// For messages only: the file itself is opened by the path as given. Symbolic links stay
// unresolved, unlike in sourceName().
QString shownPath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// An empty text passes, so callers check the length themselves.
bool isHex(QStringView s)
{
    for (QChar c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

// Hex digits, zeros in front up to `width`, in one letter case: one new string a
// checksum, as there are hundreds of thousands of them.
QString hexText(QStringView s, qsizetype width, bool upper)
{
    // The zeros are laid down first and the digits written over the tail: "1a2b" with a width of 8
    // starts at index 4 and gives "00001A2B". The text must not be longer than `width`, or writing
    // would start before the string; both callers check that first.
    QString out(width, u'0');
    QChar* to = out.data() + (width - s.size());
    for (const QChar c : s) {
        char16_t u = c.unicode();
        if (upper && u >= u'a' && u <= u'f')
            u = char16_t(u - (u'a' - u'A'));
        else if (!upper && u >= u'A' && u <= u'F')
            u = char16_t(u + (u'a' - u'A'));
        *to++ = QChar(u);
    }
    return out;
}

// Anything but one to eight hex digits gives an empty text, which Writer::add() stores as NULL.
QString crcText(QStringView raw)
{
    const QStringView s = raw.trimmed();
    if (s.isEmpty() || s.size() > 8 || !isHex(s))
        return {};
    // A DAT file may drop the leading zeros of a checksum.
    return hexText(s, 8, true);
}

// Exactly 40 digits or nothing: a shorter SHA-1 is not padded as a CRC-32 is. The result is in
// lower case and a CRC-32 in upper case; look-ups that compare text must use the same case.
QString sha1Text(QStringView raw)
{
    const QStringView s = raw.trimmed();
    if (s.size() != 40 || !isHex(s))
        return {};
    return hexText(s, 40, false);
}

// "0x4000" and "16384" both give 16384. A missing, malformed, negative or overflowing size gives
// -1, which Writer::add() stores as NULL, so that an unknown size stays apart from a size of 0.
qint64 sizeValue(QStringView raw)
{
    QStringView s = raw.trimmed();
    bool ok = false;
    qint64 n = -1;
    if (s.startsWith(u"0x") || s.startsWith(u"0X"))
        n = s.mid(2).toLongLong(&ok, 16);
    else
        n = s.toLongLong(&ok, 10);
    return ok && n >= 0 ? n : -1;
}

// Any other status, or none, becomes an empty text, which fits the STATUS column: it takes no
// NULL.
QString statusText(QStringView raw)
{
    if (raw == u"baddump")
        return QStringLiteral("baddump");
    if (raw == u"nodump")
        return QStringLiteral("nodump");
    return QString();
}

// Which text of the machine the parser is inside, and so where the next Characters token goes.
enum class Field { None, Description, Year, Maker };

std::atomic<qint64> g_readings{0};

} // namespace

// Counts readings from their start, so one whose file can't be opened is included.
qint64 readingsBegun()
{
    return g_readings;
}

// One instance for the whole program, handed out by reference so that a caller can change the
// bounds; applyLengthLimit() reads it too.
Limits& limits()
{
    static Limits current;
    return current;
}

QString formatName(Format format)
{
    switch (format) {
    case Format::Mame:
        return QCoreApplication::translate("Catalogue", "MAME machine list (-listxml)");
    case Format::Datafile:
        return QCoreApplication::translate("Catalogue", "DAT file");
    case Format::Unknown:
        break;
    }
    return QString();
}

ReadResult read(const QString& path, const MachineHandler& onMachine, const Progress& progress)
{
    ++g_readings;
    ReadResult result;
    const QString name = shownPath(path);
    // Returns the result as it stands: the format and the number of machines reached before the
    // failure stay in it.
    auto fail = [&](const QString& message) {
        result.ok = false;
        result.error = message;
        return result;
    };

    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("Catalogue", "The file %1 can't be read.").arg(name));

    QXmlStreamReader xml;
    xml.setNamespaceProcessing(false);
    // Catalogue files declare no entities; a file that does is refused below, and
    // this stops any expansion before that point from growing.
    xml.setEntityExpansionLimit(1024);

    // Bytes fed since the last complete token, which bound a single token, and bytes fed in all,
    // which tell an empty file from one that is not XML.
    qint64 fedSinceToken = 0;
    qint64 fedTotal = 0;
    bool readFailed = false;
    // False means no more bytes, at the end of the file as well as after a failed read; readFailed
    // tells the two apart.
    auto feed = [&] {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty()) {
            readFailed = file.error() != QFileDevice::NoError;
            return false;
        }
        xml.addData(chunk);
        fedSinceToken += chunk.size();
        fedTotal += chunk.size();
        return true;
    };

    // A copy, so that one reading keeps the same bounds from start to end.
    const Limits bounds = limits();
    // What a text is, for the sentence that refuses one too long.
    auto tooLong = [&](const QString& what, const QString& machine) {
        const QString where =
            machine.isEmpty()
                ? QCoreApplication::translate("Catalogue", "In the file %1, a machine's name").arg(name)
                : QCoreApplication::translate("Catalogue", "In the file %1, the %2 of the machine \"%3\"")
                      .arg(name, what, machine);
        return fail(
            QCoreApplication::translate(
                "Catalogue",
                "%1 is longer than %2 characters, which no catalogue file holds; the file is refused.")
                .arg(where)
                .arg(bounds.textChars));
    };

    // The root element is at depth 1, a machine at 2, its ROMs and texts at 3.
    int depth = 0;
    bool rootSeen = false;
    bool inMachine = false;
    Field field = Field::None;
    Machine m;

    while (true) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (xml.hasError()) {
            // Not a final error: the parser has run out of bytes and goes on once it is fed. The
            // first readNext() comes here too, as nothing has been fed yet.
            if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                // The parser keeps an unfinished token whole; one that grows past
                // any real catalogue's is an attack on memory.
                if (fedSinceToken > kMaxTokenBytes)
                    return fail(QCoreApplication::translate(
                                    "Catalogue",
                                    "The file %1 holds a single piece larger than a catalogue file ever "
                                    "holds; it is refused.")
                                    .arg(name));
                if (feed())
                    continue;
                // A failed read is reported first, since it could pass for any of the cases after
                // it. Those go from no bytes at all, through no root element, to a file cut off
                // inside its root.
                if (readFailed)
                    return fail(
                        QCoreApplication::translate("Catalogue", "The file %1 can't be read.").arg(name));
                if (fedTotal == 0)
                    return fail(QCoreApplication::translate("Catalogue", "The file %1 is empty.").arg(name));
                if (!rootSeen)
                    return fail(QCoreApplication::translate("Catalogue", "The file %1 is not an XML file.")
                                    .arg(name));
                return fail(QCoreApplication::translate(
                                "Catalogue",
                                "The file %1 ends before its catalogue is complete; it may have been cut "
                                "short.")
                                .arg(name));
            }
            if (xml.error() == QXmlStreamReader::CustomError)
                return fail(xml.errorString());
            return fail(QCoreApplication::translate("Catalogue",
                                                    "The file %1 is not a readable XML file: %2 (line %3).")
                            .arg(name, xml.errorString())
                            .arg(xml.lineNumber()));
        }
        // A whole token came out, so the count starts again: the size of one token is bounded
        // here, not that of the file.
        fedSinceToken = 0;

        switch (token) {
        case QXmlStreamReader::DTD:
            // A DTD by itself is accepted, as MAME's own -listxml output carries one.
            if (!xml.entityDeclarations().isEmpty())
                return fail(QCoreApplication::translate(
                                "Catalogue",
                                "The file %1 declares entities, which catalogue files never do; it is "
                                "refused.")
                                .arg(name));
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (depth > kMaxDepth)
                return fail(QCoreApplication::translate(
                                "Catalogue",
                                "The file %1 nests its elements deeper than a catalogue file does; it is "
                                "refused.")
                                .arg(name));
            // A view into the parser's memory, good only until the next readNext().
            const QStringView tag = xml.name();
            if (depth == 1) {
                rootSeen = true;
                if (tag == u"mame")
                    result.format = Format::Mame;
                else if (tag == u"datafile")
                    result.format = Format::Datafile;
                else
                    return fail(QCoreApplication::translate(
                                    "Catalogue",
                                    "The file %1 is not a MAME machine list (-listxml) or a DAT file: its "
                                    "root element is <%2>.")
                                    .arg(name, tag.toString()));
            } else if (depth == 2 && (tag == u"machine" || tag == u"game")) {
                inMachine = true;
                m = Machine();
                const QXmlStreamAttributes a = xml.attributes();
                m.name = a.value(QLatin1StringView("name")).toString();
                m.cloneOf = a.value(QLatin1StringView("cloneof")).trimmed().toString();
                // Checked before the other texts, because their messages quote the name.
                if (m.name.size() > bounds.textChars)
                    return tooLong({}, {});
                if (m.cloneOf.size() > bounds.textChars)
                    return tooLong(QCoreApplication::translate("Catalogue", "parent's name"), m.name);
                // Missing attributes mean the ordinary case: no device, no BIOS, and runnable
                // unless the value is exactly "no".
                m.device = a.value(QLatin1StringView("isdevice")) == u"yes";
                m.bios = a.value(QLatin1StringView("isbios")) == u"yes";
                m.runnable = a.value(QLatin1StringView("runnable")) != u"no";
            } else if (depth == 3 && inMachine) {
                // Only inside a machine: a DAT file's header has a description at this depth too,
                // which belongs to no machine.
                if (tag == u"rom") {
                    const QXmlStreamAttributes a = xml.attributes();
                    Rom r;
                    r.name = a.value(QLatin1StringView("name")).toString();
                    r.size = sizeValue(a.value(QLatin1StringView("size")));
                    r.crc32 = crcText(a.value(QLatin1StringView("crc")));
                    r.sha1 = sha1Text(a.value(QLatin1StringView("sha1")));
                    r.status = statusText(a.value(QLatin1StringView("status")));
                    if (r.name.size() > bounds.textChars)
                        return tooLong(QCoreApplication::translate("Catalogue", "ROM name"), m.name);
                    // Tested before the ROM is added: with a bound of 3, the third finds 2 in the
                    // list and goes in, the fourth finds 3 and the file is refused.
                    if (qsizetype(m.roms.size()) >= bounds.romsPerMachine)
                        return fail(
                            QCoreApplication::translate(
                                "Catalogue",
                                "In the file %1, the machine \"%2\" lists more than %3 ROMs, which no "
                                "catalogue file does; the file is refused.")
                                .arg(name, m.name)
                                .arg(bounds.romsPerMachine));
                    m.roms.push_back(std::move(r));
                } else if (tag == u"description") {
                    field = Field::Description;
                } else if (tag == u"year") {
                    field = Field::Year;
                } else if (tag == u"manufacturer") {
                    field = Field::Maker;
                } else if (tag == u"input") {
                    m.hasInput = true;
                    // Lets the caller tell a file that lists no inputs from one whose machines
                    // take no coins.
                    result.hasInputs = true;
                    bool ok = false;
                    const int coins = xml.attributes().value(QLatin1StringView("coins")).toInt(&ok);
                    m.coins = ok ? coins : 0;
                }
            }
            break;
        }
        // One text can come in several pieces, for instance around a comment or a CDATA section,
        // so each is appended to what is there.
        case QXmlStreamReader::Characters: {
            QString* text = nullptr;
            QString what;
            switch (field) {
            case Field::Description:
                text = &m.description;
                what = QCoreApplication::translate("Catalogue", "description");
                break;
            case Field::Year:
                text = &m.year;
                what = QCoreApplication::translate("Catalogue", "year");
                break;
            case Field::Maker:
                text = &m.maker;
                what = QCoreApplication::translate("Catalogue", "manufacturer");
                break;
            case Field::None:
                break;
            }
            if (!text)
                break;
            // Checked before the piece is added, so that no text grows past the limit.
            if (text->size() + xml.text().size() > bounds.textChars)
                return tooLong(what, m.name);
            *text += xml.text();
            break;
        }
        case QXmlStreamReader::EndElement:
            // depth still counts the element that is closing. The end of an element nested in a
            // text is at depth 4 and leaves the field open.
            if (depth == 3)
                field = Field::None;
            if (depth == 2 && inMachine) {
                inMachine = false;
                // Trimmed only once complete: a space at the edge of a piece may stand between two
                // words.
                m.description = m.description.trimmed();
                m.maker = m.maker.trimmed();
                m.year = m.year.trimmed();
                if (m.description.isEmpty())
                    return fail(QCoreApplication::translate(
                                    "Catalogue",
                                    "In the file %1, the machine \"%2\" has no description; the file is "
                                    "refused.")
                                    .arg(name, m.name));
                ++result.machines;
                // The message stays empty, as the handler itself knows why it stopped. The next
                // machine overwrites m, so a handler must copy what it keeps.
                if (onMachine && !onMachine(m))
                    return fail(QString());
                if (progress && result.machines % 16 == 0 && !progress(result.machines)) {
                    result.cancelled = true;
                    return result;
                }
            }
            --depth;
            break;
        case QXmlStreamReader::EndDocument:
            // Gives the exact total: for 40 machines the calls come at 16, 32 and here. A false
            // still cancels, though the file was read to its end. A list without machines is a
            // success with a count of 0.
            if (progress && !progress(result.machines)) {
                result.cancelled = true;
                return result;
            }
            result.ok = true;
            return result;
        default:
            break;
        }
    }
}

void tally(Survey& s, const Machine& m)
{
    if (!m.isGame())
        return;
    ++s.games;
    // An index of 1 means that choice is on. A coin-operated clone counts in [0][0] and [1][0], a
    // game that is neither in [0][0] and [0][1]. The conditions match those in
    // Writer::eachStaged() and must change with them.
    for (int coin = 0; coin < 2; ++coin)
        for (int clones = 0; clones < 2; ++clones)
            if ((!coin || m.isCoinOperated()) && (!clones || !m.isClone()))
                ++s.within[coin][clones];
}

// Counts made before a failure or a cancellation stay in the survey, so the caller must look at
// its `read` result before using them.
Survey survey(const QString& path, const Progress& progress)
{
    Survey s;
    s.read = read(
        path,
        [&s](const Machine& m) {
            tally(s, m);
            return true;
        },
        progress);
    return s;
}

} // namespace Catalogue
