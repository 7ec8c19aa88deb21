#include "BenchCatalogue.h"

#include <QByteArray>
#include <QFile>

namespace Bench {

namespace {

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

quint32 hash(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

QByteArray hex(quint32 v, int digits)
{
    return QByteArray::number(v, 16).rightJustified(digits, '0').right(digits);
}

} // namespace

bool writeMameCatalogue(const QString& path, const CatalogueShape& shape)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray out;
    out.reserve(1 << 22);
    out += kHead;
    const int devices = shape.machines / 10;
    const int games = shape.machines - devices;
    qint64 romsLeft = shape.roms;
    for (int i = 0; i < shape.machines; ++i) {
        const quint32 h = hash(quint32(i) + 1);
        const bool device = i >= games;
        const bool bios = !device && i % 500 == 7;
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
        out += ">\n\t\t<description>Game " + QByteArray::number(i) + " &amp; " +
               (clone ? "(set 2, World)" : "(Japan)") + "</description>\n";
        out += "\t\t<year>19" + QByteArray::number(70 + h % 30) + "</year>\n";
        out +=
            "\t\t<manufacturer>Maker " + QByteArray::number(h % quint32(shape.makers)) + "</manufacturer>\n";
        if (!device) {
            const int left = games - i;
            const int roms = int((romsLeft + left - 1) / left);
            romsLeft -= roms;
            for (int r = 0; r < roms; ++r) {
                const quint32 rh = hash(h ^ quint32(r * 7919));
                out += "\t\t<rom name=\"" + name + "." + QByteArray::number(r) + "\" size=\"" +
                       QByteArray::number(1024 << (rh % 8)) + "\" crc=\"" + hex(rh, 8) + "\" sha1=\"" +
                       hex(hash(rh), 8) + hex(hash(rh + 1), 8) + hex(hash(rh + 2), 8) + hex(hash(rh + 3), 8) +
                       hex(hash(rh + 4), 8) + "\" region=\"maincpu\" offset=\"" +
                       QByteArray::number(r * 4096, 16) + "\"" + (rh % 97 == 0 ? " status=\"baddump\"" : "") +
                       "/>\n";
            }
        }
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
        if (out.size() > (1 << 22) - 65536) {
            if (file.write(out) != out.size())
                return false;
            out.clear();
        }
    }
    out += "</mame>\n";
    return file.write(out) == out.size() && file.flush();
}

} // namespace Bench
