/*
 * Builds benchmark data in two forms: a machine catalogue written as XML, and lifelike game and
 * maker names written into the open database. Variation comes from hash() applied to an index plus
 * fixed offsets, with no random generator and no state kept between calls, so equal counts give
 * equal output. writeMameCatalogue stands alone and streams its text to the file in blocks.
 * nameCatalogueAsReal gets its lists from realMakerNames and realGameNames and stores them by ID
 * over the default connection, which must already be open with the rows in place. The maker index
 * in a game refers to a position in the maker list, so both lists must be made with the same maker
 * count.
 */
#include "BenchCatalogue.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Bench {

namespace {

// Ends inside the open mame element; writeMameCatalogue appends the machines and then the closing
// tag.
const char kHead[] = R"xml(<?xml version="1.0"?>
<!DOCTYPE mame [
<!ELEMENT mame (machine+)>
	<!ATTLIST mame build CDATA #IMPLIED>
	<!ELEMENT machine (description, year?, manufacturer?, rom*, device_ref*, chip*, display*, sound?, input?, dipswitch*, driver?, feature*)>
		<!ATTLIST machine name CDATA #REQUIRED>
		<!ATTLIST machine sourcefile CDATA #IMPLIED>
		<!ATTLIST machine isbios (yes|no) "no">
		<!ATTLIST machine isdevice (yes|no) "no">
		<!ATTLIST machine runnable (yes|no) "yes">
		<!ATTLIST machine cloneof CDATA #IMPLIED>
		<!ATTLIST machine romof CDATA #IMPLIED>
		<!ELEMENT description (#PCDATA)>
		<!ELEMENT year (#PCDATA)>
		<!ELEMENT manufacturer (#PCDATA)>
		<!ELEMENT rom EMPTY>
			<!ATTLIST rom name CDATA #REQUIRED>
			<!ATTLIST rom size CDATA #REQUIRED>
			<!ATTLIST rom crc CDATA #IMPLIED>
			<!ATTLIST rom sha1 CDATA #IMPLIED>
			<!ATTLIST rom region CDATA #IMPLIED>
			<!ATTLIST rom offset CDATA #IMPLIED>
			<!ATTLIST rom status (baddump|nodump|good) "good">
]>

<mame build="0.251 (bench)" debug="no" mameconfig="10">
)xml";

// Mixes the bits so that neighbouring indices give unrelated values. Each step can be undone, so
// different inputs never collide, but 0 maps to 0. Changing a constant here changes all the
// generated data, and results measured before and after no longer compare.
quint32 hash(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Fixed-width hexadecimal: padded with zeros on the left, and cut to the lowest digits if too
// long. 0x1a2b with 8 digits gives "00001a2b".
QByteArray hex(quint32 v, int digits)
{
    return QByteArray::number(v, 16).rightJustified(digits, '0').right(digits);
}

} // namespace

// shape.makers must not be 0, since the maker number is a remainder by it. A false return can
// leave a partly written file behind.
bool writeMameCatalogue(const QString& path, const CatalogueShape& shape)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray out;
    out.reserve(1 << 22);
    out += kHead;
    // Devices take the last tenth of the indices: of 45000 machines, 0 to 40499 are games and
    // 40500 to 44999 are devices.
    const int devices = shape.machines / 10;
    const int games = shape.machines - devices;
    qint64 romsLeft = shape.roms;
    for (int i = 0; i < shape.machines; ++i) {
        // The 1 is added because hash(0) is 0, which would give the first machine the lowest value
        // in everything derived from h.
        const quint32 h = hash(quint32(i) + 1);
        const bool device = i >= games;
        // 7, 507, 1007 and so on: odd indices, so a BIOS set takes the place of a clone and never
        // that of a parent.
        const bool bios = !device && i % 500 == 7;
        // A clone has an odd index and names the machine just before it as its parent. That one is
        // even, hence neither a clone nor a BIOS set, and it is already written when the clone
        // refers to it.
        const bool clone = !device && !bios && i % 2 == 1;
        const QByteArray name = "m" + QByteArray::number(i);
        out +=
            "\t<machine name=\"" + name + "\" sourcefile=\"src/drv" + QByteArray::number(h % 900) + ".cpp\"";
        if (device)
            out += " isdevice=\"yes\" runnable=\"no\"";
        if (bios)
            out += " isbios=\"yes\"";
        if (clone)
            out += " cloneof=\"m" + QByteArray::number(i - 1) + "\" romof=\"m" + QByteArray::number(i - 1) +
                   "\"";
        // The ampersand has to be written as an entity to keep the XML well formed; the other
        // generated values hold no character that needs escaping.
        out += ">\n\t\t<description>Game " + QByteArray::number(i) + " &amp; " +
               (clone ? "(set 2, World)" : "(Japan)") + "</description>\n";
        out += "\t\t<year>19" + QByteArray::number(70 + h % 30) + "</year>\n";
        out +=
            "\t\t<manufacturer>Maker " + QByteArray::number(h % quint32(shape.makers)) + "</manufacturer>\n";
        if (!device) {
            const int left = games - i;
            // The average still owed to the remaining games, rounded up, so the total comes out
            // exact. With 330000 ROMs for 40500 games, the first 6000 games get 9 and the other
            // 34500 get 8. The last game has left == 1 and takes whatever remains; left cannot be
            // 0 because devices do not come here.
            const int roms = int((romsLeft + left - 1) / left);
            romsLeft -= roms;
            for (int r = 0; r < roms; ++r) {
                // Depends on both the machine and the ROM's position, so ROMs within one machine
                // differ. Size is 1024 shifted by 0 to 7, thus 1024 to 131072 bytes, and the sha1
                // is five 8-digit pieces, making the 40 digits such a sum has.
                const quint32 rh = hash(h ^ quint32(r * 7919));
                out += "\t\t<rom name=\"" + name + "." + QByteArray::number(r) + "\" size=\"" +
                       QByteArray::number(1024 << (rh % 8)) + "\" crc=\"" + hex(rh, 8) + "\" sha1=\"" +
                       hex(hash(rh), 8) + hex(hash(rh + 1), 8) + hex(hash(rh + 2), 8) + hex(hash(rh + 3), 8) +
                       hex(hash(rh + 4), 8) + "\" region=\"maincpu\" offset=\"" +
                       QByteArray::number(r * 4096, 16) + "\"" + (rh % 97 == 0 ? " status=\"baddump\"" : "") +
                       "/>\n";
            }
        }
        // Written for devices too. None of these names is a machine of this file, as those are
        // called m0, m1 and so on.
        for (const char* ref : {"z80", "ls259", "watchdog", "gfxdecode", "palette", "screen", "speaker"})
            out += QByteArray("\t\t<device_ref name=\"") + ref + "\"/>\n";
        out += "\t\t<chip type=\"cpu\" tag=\"maincpu\" name=\"Zilog Z80\" clock=\"3072000\"/>\n"
               "\t\t<chip type=\"audio\" tag=\"mono\" name=\"Speaker\"/>\n"
               "\t\t<display tag=\"screen\" type=\"raster\" rotate=\"90\" width=\"288\" height=\"224\" "
               "refresh=\"60.606061\" pixclock=\"6144000\" htotal=\"384\" hbend=\"0\" hbstart=\"288\" "
               "vtotal=\"264\" vbend=\"0\" vbstart=\"224\" />\n"
               "\t\t<sound channels=\"1\"/>\n";
        if (!device) {
            out += "\t\t<input players=\"2\" coins=\"" + QByteArray::number(h % 5 == 0 ? 0 : 2) +
                   "\">\n\t\t\t<control type=\"joy\" player=\"1\" ways=\"4\"/>\n"
                   "\t\t\t<control type=\"joy\" player=\"2\" ways=\"4\"/>\n\t\t</input>\n";
            // Two neighbouring switches share a tag through d / 2: 0 and 1 get DSW0, 10 and 11 get
            // DSW5.
            for (int d = 0; d < 12; ++d) {
                out += "\t\t<dipswitch name=\"Switch " + QByteArray::number(d) + "\" tag=\"DSW" +
                       QByteArray::number(d / 2) +
                       "\" mask=\"3\">\n"
                       "\t\t\t<diplocation name=\"SW\" number=\"1\"/>\n"
                       "\t\t\t<diplocation name=\"SW\" number=\"2\"/>\n"
                       "\t\t\t<dipvalue name=\"2 Coins/1 Credit\" value=\"3\"/>\n"
                       "\t\t\t<dipvalue name=\"1 Coin/1 Credit\" value=\"1\" default=\"yes\"/>\n"
                       "\t\t\t<dipvalue name=\"1 Coin/2 Credits\" value=\"2\"/>\n"
                       "\t\t\t<dipvalue name=\"Free Play\" value=\"0\"/>\n"
                       "\t\t</dipswitch>\n";
            }
            for (int p = 0; p < 10; ++p)
                out += "\t\t<port tag=\":IN" + QByteArray::number(p) + "\">\n\t\t\t<analog mask=\"" +
                       QByteArray::number(1 << p) + "\"/>\n\t\t</port>\n";
            out += "\t\t<driver status=\"good\" emulation=\"good\" savestate=\"supported\"/>\n";
        }
        out += "\t</machine>\n";
        // Hands the text over once it passes 4128768 bytes, so the whole catalogue is never held
        // in memory. The check comes after a complete machine.
        if (out.size() > (1 << 22) - 65536) {
            if (file.write(out) != out.size())
                return false;
            out.clear();
        }
    }
    out += "</mame>\n";
    // QFile buffers, so a write can appear to succeed and the disk still refuse the data; flush
    // brings that error out before success is reported.
    return file.write(out) == out.size() && file.flush();
}

} // namespace Bench

namespace Bench {

namespace {

// Names are drawn by remainder of the list length, so adding or removing an entry here or in the
// lists below reshuffles the names. An entry listed twice is drawn twice as often.
const char* const kWords[] = {
    "Street",   "Fighter", "Super",    "Mario",   "Pac-Man",  "Galaxian", "Dragon",  "Ninja",    "Space",
    "Invaders", "Mahjong", "Puzzle",   "Bubble",  "Bobble",   "Tetris",   "Final",   "Fight",    "Rally",
    "Golden",   "Axe",     "Metal",    "Slug",    "King",     "of",       "the",     "Monsters", "Battle",
    "Star",     "Wars",    "Double",   "Dragon",  "Magical",  "Drop",     "Twin",    "Bee",      "Thunder",
    "Cross",    "Blade",   "Power",    "Stone",   "Sonic",    "Wings",    "Quiz",    "Derby",    "Pinball",
    "Crazy",    "Climber", "Donkey",   "Kong",    "Raiden",   "Strikers", "Gun",     "Bird",     "Ghost",
    "Goblins",  "Moon",    "Patrol",   "Circus",  "Jump",     "Bug",      "Kung-Fu", "Master",   "World",
    "Cup",      "Soccer",  "Baseball", "Stars",   "Poker",    "Joker",    "Slots",   "Fruit",    "Bonus",
    "Lucky",    "Gals",    "Panic",    "Zero",    "Hero",     "Shinobi",  "Road",    "Runner",   "Out",
    "Turbo",    "Galaga",  "Xevious",  "Frogger", "Scramble", "Defender", "Tempest", "Robotron", "Joust",
};
// A few titles in other languages, with their accents.
const char16_t* const kAccented[] = {
    u"Astérix", u"Pokémon",         u"Fútbol",   u"Señor",  u"Göal",    u"Ōzumō",   u"Pétanque",
    u"Étoile",  u"Mahjong Kōshien", u"Kyūkyoku", u"Zürich", u"Pärchen", u"Théâtre", u"Crème",
};
// Put in front of a word by seriesTitle, to give titles that do not begin with a capital.
const char* const kLower[] = {"beatmania", "pop'n music", "dancemania", "iidx", "vs.", "e-Sports", "dj"};
const char* const kRegions[] = {"World", "Japan",  "USA",      "Europe", "Asia",
                                "Korea", "Taiwan", "Hispanic", "Brazil", "Germany",
                                "Italy", "Spain",  "France",   "UK",     "Oceania"};
// Entries bring their own separator, a space or a colon, because realGameNames appends them
// directly to the title.
const char* const kSequels[] = {" II",     " 2",       " III",    " '88", ": Champion Edition",
                                " Plus",   " Turbo",   " 3",      " EX",  " 2000",
                                " Deluxe", " Special", " Gaiden", " 64",  " '95"};
// The order matters: realMakerNames uses these first and unchanged, and the earliest indices
// receive the most games.
const char* const kMakerBase[] = {
    "Sega",         "Namco",    "Konami", "Taito",   "Capcom",        "bootleg", "Nichibutsu", "Jaleco",
    "Data East",    "Irem",     "SNK",    "Atari",   "Williams",      "IGS",     "Sammy",      "Bally",
    "Midway",       "Nintendo", "Kaneko", "Toaplan", "Seibu",         "Gaelco",  "Tecmo",      "Video System",
    "Dynax",        "Sunsoft",  "Nova",   "Exidy",   "Cinematronics", "Stern",   "Universal",  "Gottlieb",
    "Alpha Denshi", "Orca",     "Tehkan", "Cave",
};
const char16_t* const kMakerAccented[] = {u"Électronique Ludique", u"Société Française", u"Jürgen Spiele",
                                          u"Cómputo Español", u"Tōyō Denki"};

// Reads the bytes as Latin-1, so entries of the char lists should stay plain ASCII; accented text
// belongs in the char16_t lists.
QString pick(const char* const* list, size_t n, quint32 h)
{
    return QString::fromLatin1(list[h % n]);
}

// The length is deduced from the array, so the index stays in range when a list grows.
template <size_t N> QString pickOf(const char* const (&list)[N], quint32 h)
{
    return pick(list, N, h);
}

template <size_t N> QString pickOf(const char16_t* const (&list)[N], quint32 h)
{
    return QString::fromUtf16(list[h % N]);
}

// A title of 1 to 3 words, as series names run: digits, lower case and accents now and then.
QString seriesTitle(quint32 h)
{
    // Splits the titles by percentage: 4 begin with a number from 1900 to 2019, 4 with a
    // lower-case name, 3 with an accented one, 2 with an apostrophe, and the other 87 are plain
    // words. The result depends on h alone, which is how games of one series come to share a
    // title.
    const quint32 kind = h % 100;
    if (kind < 4) // "1942", "19XX", "720 Degrees"
        return QString::number(1900 + hash(h) % 120) + (kind < 2 ? "" : " " + pickOf(kWords, hash(h + 1)));
    if (kind < 8)
        return pickOf(kLower, hash(h)) + " " + pickOf(kWords, hash(h + 1));
    if (kind < 11)
        return pickOf(kAccented, hash(h)) + " " + pickOf(kWords, hash(h + 1));
    if (kind < 13) // "'99: The Last War", "(Vs.) ..." sort before the letters
        return "'" + QString::number(hash(h) % 100).rightJustified(2, '0') + ": " +
               pickOf(kWords, hash(h + 2));
    const int words = 1 + int(hash(h + 3) % 3);
    QString title;
    for (int w = 0; w < words; ++w) {
        // The offsets 10 to 12 for the words and 20 to 22 for the capitals keep these draws apart
        // from each other and from the word count at h + 3.
        QString word = pickOf(kWords, hash(h + 10 + quint32(w)));
        if (hash(h + 20 + quint32(w)) % 40 == 0)
            word = word.toUpper();
        title += (w ? " " : "") + word;
    }
    return title;
}

} // namespace

// makers must not be negative, because it is converted to size_t for the reservation and the loop.
std::vector<QString> realMakerNames(int makers)
{
    std::vector<QString> names;
    names.reserve(size_t(makers));
    QSet<QString> seen;
    // Runs until enough names exist, not for a fixed number of turns, so a repeated name would be
    // skipped without shortening the list. Names beyond the table contain i, which keeps them
    // distinct.
    for (int i = 0; names.size() < size_t(makers); ++i) {
        const quint32 h = hash(quint32(i) * 2654435761U + 17);
        QString name;
        if (i < int(std::size(kMakerBase)))
            name = QString::fromLatin1(kMakerBase[i]);
        else if (h % 50 == 0)
            name = pickOf(kMakerAccented, hash(h)) + " " + QString::number(i);
        else if (h % 5 == 0)
            name = "bootleg (" + pickOf(kMakerBase, hash(h)) + " " + QString::number(i) + ")";
        else if (h % 5 == 1)
            name = pickOf(kMakerBase, hash(h)) + " / " + pickOf(kMakerBase, hash(h + 1)) + " " +
                   QString::number(i);
        else if (h % 5 == 2)
            name = pickOf(kMakerBase, hash(h)) + " (" + pickOf(kMakerBase, hash(h + 1)) + " license) " +
                   QString::number(i);
        else
            name = pickOf(kWords, hash(h)) + " " + pickOf(kWords, hash(h + 1)) + " Co. " + QString::number(i);
        if (!seen.contains(name)) {
            seen.insert(name);
            names.push_back(name);
        }
    }
    return names;
}

std::vector<CatalogueGame> realGameNames(int games, int makers)
{
    // Maker sizes fall off as 1/rank, as the real list's do: the largest holds about
    // a tenth of the games, most hold one or two.
    std::vector<double> cumulative(size_t(std::max(1, makers)));
    // Running sums turn an even draw into a weighted one. For 3 makers they are 1, 1.5 and 1.83; a
    // draw of 0.7 looks for 1.28 and finds index 1.
    double total = 0;
    for (size_t k = 0; k < cumulative.size(); ++k)
        cumulative[k] = total += 1.0 / double(k + 1);
    // Series sizes fall off the same way: a few titles with dozens of sets.
    const int series = std::max(1, games / 3);
    std::vector<double> seriesCumulative(static_cast<size_t>(series));
    double seriesTotal = 0;
    // The square root makes this fall off more gently than the makers' sizes: the fourth series
    // weighs 1/2, where the fourth maker weighs 1/4.
    for (size_t k = 0; k < seriesCumulative.size(); ++k)
        seriesCumulative[k] = seriesTotal += 1.0 / std::sqrt(double(k + 1));
    std::vector<CatalogueGame> out;
    out.reserve(size_t(games));
    QSet<QString> seen;
    for (int i = 0; i < games; ++i) {
        const quint32 h = hash(quint32(i) * 40503U + 5);
        // Dividing by 2 to the 32nd gives a value from 0 up to but not including 1, so the search
        // below always ends on an existing series.
        const double u = double(hash(h + 7)) / 4294967296.0;
        const int s =
            int(std::lower_bound(seriesCumulative.begin(), seriesCumulative.end(), u * seriesTotal) -
                seriesCumulative.begin());
        // Taken from the series number and not from the game, so that all games of the series get
        // the same title.
        const quint32 sh = hash(quint32(s) + 0x9e3779b9U);
        QString name = seriesTitle(sh);
        if (h % 3 == 0)
            name += QString::fromLatin1(kSequels[hash(h + 1) % std::size(kSequels)]);
        // Of ten values, 0 to 2 give region and number, 3 to 5 region alone, 6 and 7 a set, 8 a
        // bootleg, and 9 leaves the name as it is.
        const quint32 r = hash(h + 2) % 10;
        if (r < 6)
            name += " (" + pickOf(kRegions, hash(h + 3)) +
                    (r < 3 ? " " + QString::number(880101 + hash(h + 4) % 150000) : QString()) + ")";
        else if (r < 8)
            name += " (set " + QString::number(1 + hash(h + 5) % 9) + ")";
        else if (r < 9)
            name += " (bootleg)";
        // Each turn lengthens the name, which changes both the draw and the candidate, so the loop
        // comes to an end and the names returned are unique.
        while (seen.contains(name))
            name += " (set " + QString::number(2 + hash(h + quint32(name.size())) % 98) + ")";
        seen.insert(name);
        const double m = double(hash(h + 11)) / 4294967296.0;
        const int maker =
            int(std::lower_bound(cumulative.begin(), cumulative.end(), m * total) - cumulative.begin());
        out.push_back({name, std::min(maker, std::max(0, makers - 1))});
    }
    return out;
}

bool nameCatalogueAsReal(int games, int makers)
{
    QSqlDatabase db = QSqlDatabase::database();
    // One transaction spares a commit per row and means that a failed update leaves the old names
    // in place.
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    bool ok = q.prepare("update MAKER set MAKER_NAME = ? where ID = ?");
    const std::vector<QString> makerNames = realMakerNames(makers);
    for (int i = 0; ok && i < makers; ++i) {
        // Values are bound by position and must follow the order of the question marks. List
        // indices start at 0 and IDs at 1, hence the added 1. An ID without a row updates nothing
        // and does not count as a failure.
        q.addBindValue(makerNames[size_t(i)]);
        q.addBindValue(i + 1);
        ok = q.exec();
    }
    // After a failure nothing more is run on q, so lastError below still describes the statement
    // that failed.
    ok = ok && q.prepare("update GAME set MAKER_ID = ?, GAME_NAME = ? where ID = ?");
    const std::vector<CatalogueGame> gameNames = realGameNames(games, makers);
    for (int i = 0; ok && i < games; ++i) {
        q.addBindValue(gameNames[size_t(i)].maker + 1);
        q.addBindValue(gameNames[size_t(i)].name);
        q.addBindValue(i + 1);
        ok = q.exec();
    }
    if (!ok) {
        std::fprintf(stderr, "bench names: %s\n", qPrintable(q.lastError().text()));
        db.rollback();
        return false;
    }
    return db.commit();
}

} // namespace Bench
