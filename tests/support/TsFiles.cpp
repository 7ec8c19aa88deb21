/*
 * Parses Linguist translation files into plain messages, picks placeholders and accelerators out
 * of texts, and runs lupdate and lrelease for the tests. pseudoTranslation() chains most of it:
 * update() extracts the sources' texts into a scratch file, read() parses that file, and the
 * bracketed texts are written out again and compiled by lrelease. Failures travel through the
 * caller's error string, which is written on failure and never cleared, so it has to be empty on
 * the way in. Tool paths and the source folder are compiled in, while two environment variables
 * narrow which languages are checked and which must pass.
 */
#include "support/TsFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace TsFiles {

QStringList testedLanguages()
{
    // Unset and empty differ: unset gives the five defaults, while a variable set to nothing
    // splits into an empty list and no language is tested.
    if (!qEnvironmentVariableIsSet("VESK_TEST_LANGUAGES"))
        return {"de", "fr", "it", "es", "ja"};
    return qEnvironmentVariable("VESK_TEST_LANGUAGES").split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
}

QString tsPath(const QString& language)
{
    return sourceDir() + "/translations/vesk_" + language + ".ts";
}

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
                // The one message is reused, so it is cleared here; otherwise a comment or plural
                // forms of the previous message would leak into it. The context is kept apart
                // because its name is read once, before the messages it covers.
                message = {};
                message.context = context;
                message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value("type").toString();
                // A count's translation holds numerusform children, and readElementText() raises
                // an error on child elements. It is left unread here so that the loop reaches each
                // form.
                if (!message.numerus)
                    message.translation = xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            file.messages.push_back(message);
        }
    }
    // A well-formed XML file without a language on its TS element is an error too. The messages
    // read up to a failure are still returned, so callers go by the error.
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
    // Sorting lets a translation reorder its markers: "%2 in %L1" and "%1: %2" both give "%1",
    // "%2". Repeated markers stay in the list.
    found.sort();
    return found;
}

int accelerators(const QString& text)
{
    int n = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        // Both characters of a pair are skipped, so "&&&x" counts one: a literal "&", then the
        // mark on x.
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

bool required(const QString& language)
{
    // Set but empty means that no language is required, the opposite of unset.
    if (!qEnvironmentVariableIsSet("VESK_REQUIRED_LANGUAGES"))
        return true;
    return qEnvironmentVariable("VESK_REQUIRED_LANGUAGES").split(u' ', Qt::SkipEmptyParts).contains(language);
}

QString sourceDir()
{
    return QStringLiteral(VESK_SOURCE_DIR);
}

bool update(const QString& tsPath, const QString& language, QString* error)
{
    QProcess process;
    // With -silent lupdate leaves out its usual report, so whatever it still prints can be taken
    // for a warning below.
    QStringList arguments{"-silent",    "-recursive", sourceDir() + "/src",
                          "-locations", "none",       "-no-obsolete"};
    if (!language.isEmpty())
        arguments << "-target-language" << language;
    process.start(lupdate(), arguments << "-ts" << tsPath);
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = "lupdate failed: " + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    // lupdate can warn and still exit with 0, so the output of both channels decides as well.
    const QString said =
        QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
    if (!said.trimmed().isEmpty()) {
        *error = "lupdate warns:\n" + said;
        return false;
    }
    return true;
}

QString pseudoTranslation(const QString& dir, QString* error)
{
    const QString extracted = QDir(dir).filePath("extracted.ts");
    if (!update(extracted, "de", error))
        return {};
    // read() leaves the error alone on success, so text already in it would make a good file look
    // unreadable here.
    const File sources = read(extracted, error);
    if (!error->isEmpty())
        return {};
    const QString ts = QDir(dir).filePath("vesk_pseudo.ts");
    QFile out(ts);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = ts + ": " + out.errorString();
        return {};
    }
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", "de");
    for (const Message& m : sources.messages) {
        xml.writeStartElement("context");
        xml.writeTextElement("name", m.context);
        xml.writeStartElement("message");
        if (m.numerus)
            xml.writeAttribute("numerus", "yes");
        xml.writeTextElement("source", m.source);
        if (!m.comment.isEmpty())
            xml.writeTextElement("comment", m.comment);
        // The whole source text stays between the marks, placeholders included: "%n boards"
        // becomes "‹%n boards›".
        const QString shown = QChar(kPseudoOpen) + m.source + QChar(kPseudoClose);
        if (m.numerus) {
            xml.writeStartElement("translation");
            xml.writeTextElement("numerusform", shown);
            xml.writeTextElement("numerusform", shown);
            xml.writeEndElement();
        } else {
            xml.writeTextElement("translation", shown);
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Closing flushes the file; lrelease reads it from another process and could otherwise find it
    // cut short.
    out.close();
    const QString qm = QDir(dir).filePath("vesk_pseudo.qm");
    QProcess process;
    process.start(lrelease(), {"-silent", ts, "-qm", qm});
    if (!process.waitForFinished(60000) || process.exitCode() != 0 || !QFile::exists(qm)) {
        *error = "lrelease failed: " + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return qm;
}

} // namespace TsFiles
