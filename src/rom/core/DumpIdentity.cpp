/*
 * Words the outcome of a catalogue lookup as a single line. line() settles the state of the
 * catalogue first, then splits the matches by SHA-1 and gives each group to setPieces(), which
 * merges the matches of one set and names it through setName(). Agreement and disagreement become
 * separate sentences, in that order. The groups hold pointers into the caller's vector, which must
 * stay unchanged during the call.
 */
#include "rom/core/DumpIdentity.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <map>

namespace {

// One piece per set, in the order found ("<ROM> of <set>"); a set may hold the same
// ROM under several names.
QStringList setPieces(const std::vector<const RomMatch*>& matches)
{
    // The map sorts by set name, so the order of first appearance has to be kept apart.
    std::vector<QString> order;
    std::map<QString, std::vector<const RomMatch*>> bySet;
    for (const RomMatch* m : matches) {
        if (!bySet.count(m->setName))
            order.push_back(m->setName);
        bySet[m->setName].push_back(m);
    }
    QStringList pieces;
    for (const QString& set : order) {
        const auto& roms = bySet[set];
        QStringList names;
        bool bad = false;
        for (const RomMatch* m : roms) {
            names << m->romName;
            // One bad dump marks the whole piece, even when the set's other names for the ROM have
            // another status.
            bad = bad || m->status == "baddump";
        }
        // Giving both texts to one arg() call replaces %1 and %2 together, so a "%2" inside a ROM
        // name is not taken for a placeholder.
        QString piece = QCoreApplication::translate("DumpIdentity", "%1 of %2")
                            .arg(names.join(" / "), DumpIdentity::setName(*roms.front()));
        if (bad)
            piece += QCoreApplication::translate("DumpIdentity", ", listed in the catalogue as a bad dump");
        pieces << piece;
    }
    return pieces;
}

int count(qsizetype n)
{
    // translate() takes its plural count as an int, so a larger number is capped instead of
    // wrapping round.
    return int(std::min<qsizetype>(n, INT_MAX));
}

} // namespace

namespace DumpIdentity {

QString setName(const RomMatch& rom)
{
    QStringList parts;
    if (!rom.maker.isEmpty())
        parts << rom.maker;
    if (!rom.year.isEmpty())
        parts << rom.year;
    const QString name = rom.description.isEmpty() ? rom.setName : rom.description;
    return parts.isEmpty() ? name : QString("%1 (%2)").arg(name, parts.join(", "));
}

QString line(RomCatalogue::State state, const std::vector<RomMatch>& matches, const QString& sha1)
{
    if (state == RomCatalogue::State::Missing)
        return QCoreApplication::translate("DumpIdentity", "No catalogue imported yet");
    if (state == RomCatalogue::State::Unreadable)
        return QCoreApplication::translate("DumpIdentity", "The catalogue can't be read");
    if (matches.empty())
        return QCoreApplication::translate("DumpIdentity", "No match in the catalogue");
    // Where either side has no SHA-1, size and CRC-32 are all there is to go by.
    std::vector<const RomMatch*> agree, differ;
    // The conditional yields one of the two vectors itself, not a copy, so push_back() fills agree
    // or differ directly. The digits are compared as text, which makes the letter case matter.
    for (const RomMatch& m : matches)
        (m.sha1.isEmpty() || sha1.isEmpty() || m.sha1 == sha1 ? agree : differ).push_back(&m);
    QStringList sentences;
    if (!agree.empty()) {
        const QStringList pieces = setPieces(agree);
        // The choice goes by sets, not matches: two names of a ROM in one set still give the
        // singular wording.
        sentences << (pieces.size() == 1
                          ? QCoreApplication::translate("DumpIdentity", "Matches %1").arg(pieces.front())
                          : QCoreApplication::translate("DumpIdentity", "Matches %n sets: %1", nullptr,
                                                        count(pieces.size()))
                                .arg(pieces.join("; ")));
    }
    if (!differ.empty()) {
        const QStringList pieces = setPieces(differ);
        sentences << (pieces.size() == 1
                          ? QCoreApplication::translate("DumpIdentity",
                                                        "SHA-1 differs from %1, though size and CRC-32 agree")
                                .arg(pieces.front())
                          : QCoreApplication::translate(
                                "DumpIdentity",
                                "SHA-1 differs from %n sets, though size and CRC-32 agree: %1", nullptr,
                                count(pieces.size()))
                                .arg(pieces.join("; ")));
    }
    return sentences.join(". ");
}

} // namespace DumpIdentity
