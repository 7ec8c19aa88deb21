#include "support/TsFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace TsFiles {

File read(const QString& path, QString* error)
{
    File file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = path + ": " + in.errorString();
        return file;
    }
    QXmlStreamReader xml(&in);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                file.language = xml.attributes().value("language").toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = {};
                message.context = context;
                message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value("type").toString();
                if (!message.numerus)
                    message.translation = xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            file.messages.push_back(message);
        }
    }
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    else if (file.language.isEmpty())
        *error = path + ": no language";
    return file;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?([n1-9])"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << "%" + it.next().captured(1);
    found.sort();
    return found;
}

int accelerators(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        if (!text.at(i + 1).isSpace())
            ++n;
    }
    return n;
}

QString lupdate()
{
    return QStringLiteral(VESK_LUPDATE);
}

QString lrelease()
{
    return QStringLiteral(VESK_LRELEASE);
}

} // namespace TsFiles
