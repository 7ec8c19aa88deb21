/*
 * Supplies catalogue texts for import tests and reads back what ended up on disk. A test takes one
 * of the XML texts, writes it to a folder, runs its import and then queries the resulting database
 * or compares raw bytes. Queries use a connection of their own, opened read-only and removed
 * again, so the application's connection is left alone. Failures to open or query come back as
 * empty results, not as errors.
 */
#include "support/CatalogueFixtures.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace CatalogueFixtures {

// The entries differ where a parser can slip: one SHA-1 is in capitals, one size is written as
// 0x400 (1024), one CRC has only four digits, and the nodump ROM has neither CRC nor SHA-1. One
// description holds a line break and another an escaped ampersand. Attributes left out take the
// defaults of the DTD, so a machine without runnable counts as "yes".
QByteArray mameList()
{
    // The literal starts directly with the XML declaration, because nothing may come before it,
    // not even a line break.
    return R"xml(<?xml version="1.0"?>
<!DOCTYPE mame [
<!ELEMENT mame (machine+)>
	<!ATTLIST mame build CDATA #IMPLIED>
	<!ELEMENT machine (description, year?, manufacturer?, rom*, input?)>
		<!ATTLIST machine name CDATA #REQUIRED>
		<!ATTLIST machine isbios (yes|no) "no">
		<!ATTLIST machine isdevice (yes|no) "no">
		<!ATTLIST machine runnable (yes|no) "yes">
		<!ELEMENT rom EMPTY>
			<!ATTLIST rom status (baddump|nodump|good) "good">
]>
<mame build="0.251">
	<machine name="neogeo" isbios="yes">
		<description>Neo-Geo MV-6F</description>
		<year>1990</year>
		<manufacturer>SNK</manufacturer>
		<rom name="sp-s2.sp1" size="131072" crc="9036d879" sha1="4f5ed7105b7128794654ce82b51723e16e389543"/>
		<input players="2" coins="2"/>
	</machine>
	<machine name="puckman">
		<description>Puck Man (Japan set 1)</description>
		<year>1980</year>
		<manufacturer>Namco</manufacturer>
		<rom name="pm1_prg1.6e" size="2048" crc="f36e88ab" sha1="813CECF44BF5464B1AED64B36F5047E4C79BA176"/>
		<rom name="pm1-1.7f" size="32" crc="2fc650bd" sha1="8d0268dee78e47c712202b0ec4f1f51109b1f2a5" status="baddump"/>
		<rom name="pm1-4.4a" size="256" status="nodump"/>
		<input players="2" coins="2">
			<control type="joy" player="1" ways="4"/>
		</input>
	</machine>
	<machine name="pacman" cloneof="puckman" romof="puckman">
		<description>  Pac-Man (Midway)
		</description>
		<year>1980</year>
		<manufacturer>Namco (Midway license)</manufacturer>
		<rom name="pacman.6e" size="4096" crc="c1e6ab10" sha1="e87e059c5be45753f7e9f33dff851f16d6751181"/>
		<input players="2" coins="1"/>
	</machine>
	<machine name="galaxian">
		<description>Galaxian (Namco set 1) &amp; more</description>
		<year>1979</year>
		<manufacturer>  Namco  </manufacturer>
		<rom name="galmidw.u" size="2048" crc="745e2d61" sha1="e65f74e73b2edb3545a8d4f01ae5ba8b1ab9eb1f"/>
		<input players="2" coins="1"/>
	</machine>
	<machine name="flipper">
		<description>Flipper Table</description>
		<year>1983</year>
		<manufacturer>Namco</manufacturer>
		<input players="1"/>
	</machine>
	<machine name="mystery">
		<description>Mystery Board</description>
		<manufacturer></manufacturer>
		<rom name="mystery.bin" size="0x400" crc="1234"/>
		<input players="1" coins="1"/>
	</machine>
	<machine name="z80" isdevice="yes" runnable="no">
		<description>Zilog Z80</description>
		<manufacturer>Zilog</manufacturer>
	</machine>
	<machine name="ticket" runnable="no">
		<description>Ticket Dispenser</description>
		<manufacturer>Namco</manufacturer>
		<input players="1" coins="1"/>
	</machine>
</mame>
)xml";
}

// Holds a parent, its clone with a bad dump, and a BIOS set that has neither year nor ROMs.
QByteArray datFile(bool machineElements)
{
    const QByteArray tag = machineElements ? "machine" : "game";
    QByteArray dat = R"xml(<?xml version="1.0"?>
<!DOCTYPE datafile PUBLIC "-//Logiqx//DTD ROM Management Datafile//EN" "http://www.logiqx.com/Dats/datafile.dtd">
<datafile>
	<header>
		<name>Arcade</name>
		<description>Arcade boards</description>
	</header>
	<TAG name="1942">
		<description>1942 (Revision B)</description>
		<year>1984</year>
		<manufacturer>Capcom</manufacturer>
		<rom name="srb-03.m3" size="16384" crc="d9dafcc3" sha1="a089a9bc55fb7d6d0ac53f91b258396d5d62677a"/>
	</TAG>
	<TAG name="1942a" cloneof="1942" romof="1942">
		<description>1942 (Revision A)</description>
		<year>1984</year>
		<manufacturer>Capcom</manufacturer>
		<rom name="sra-03.m3" size="16384" crc="40201bab" sha1="4886c07a4602223c21419118e10aee3580c3a4ae" status="baddump"/>
	</TAG>
	<TAG name="pgm" isbios="yes">
		<description>PGM (Polygame Master) System BIOS</description>
		<manufacturer>IGS</manufacturer>
	</TAG>
</datafile>
)xml";
    // Replaces each "TAG" in the text, opening and closing elements alike, so those capitals must
    // not occur in the data itself. With "game", the first entry becomes <game name="1942">.
    return dat.replace("TAG", tag);
}

// Replaces an existing file. The folder must exist already, and the path is returned even if the
// file could not be opened.
QString write(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir + "/" + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return path;
}

QStringList rowsOf(const QString& databaseFile, const QString& statement, const QVariantList& binds)
{
    QStringList rows;
    // A name of its own keeps this apart from the default connection; it is free again after each
    // call.
    const QString name = "fixture-reader";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(databaseFile);
        // Has to be set before open(). Read-only also means that a missing file is not created.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(statement);
            for (const QVariant& v : binds)
                q.addBindValue(v);
            if (q.exec())
                while (q.next()) {
                    QStringList columns;
                    // Marks NULL so that it differs from an empty text: the values a, NULL and ""
                    // give "a|<null>|".
                    for (int c = 0; c < q.record().count(); ++c)
                        columns << (q.value(c).isNull() ? QString("<null>") : q.value(c).toString());
                    rows << columns.join("|");
                }
        }
        db.close();
    }
    // The block above has ended by now, so no database or query object still uses the connection,
    // which Qt requires before removal.
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    // A missing file and an empty one give the same result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace CatalogueFixtures
