/*
 * Checks that the texts with a count in the program's sources have proper English singular and
 * plural forms, and that the installed translator uses them. The expected forms come from
 * vesk_en.ts, which is compared with a fresh lupdate run, with a plain text search of the sources,
 * and with what QCoreApplication::translate() returns. The search covers counts that lupdate
 * misses, so the two source checks complement each other. The translator is installed once before
 * all tests, and the translation checks depend on it.
 */
#include "app/Translations.h"
#include "support/TsFiles.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace {

// One count of a .ts file: its context and source text, and its forms (singular, plural).
struct Entry
{
    bool numerus = false;
    bool finished = true;
    QStringList forms;
};
using Entries = std::map<std::pair<QString, QString>, Entry>;

// The key is context plus source text, so the same words in two classes stay two entries. A
// message without a type attribute counts as finished; "unfinished", "obsolete" and the like
// don't.
Entries readTs(const QString& path, QString* error)
{
    Entries entries;
    for (const TsFiles::Message& m : TsFiles::read(path, error).messages)
        entries[{m.context, m.source}] = {m.numerus, m.type.isEmpty(), m.forms};
    return entries;
}

QString englishTs()
{
    return QStringLiteral(VESK_SOURCE_DIR "/translations/vesk_en.ts");
}

// The placeholders of a text, in order: "%n", "%Ln", "%1" ...
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?[n1-9]"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting lets a form put its placeholders in another order than the source: "%n of %1" and
    // "%1: %n" both give "%1", "%n". Repeats are kept, so a placeholder used twice must appear
    // twice in the form.
    found.sort();
    return found;
}

// What the program shows for `form` with the count `n`.
QString withCount(QString form, int n)
{
    // Mirrors what translate() does with a count: "%Ln" is written by the default locale, "%n" as
    // bare digits. With US English, 1000 gives "1,000" for the first and "1000" for the second.
    return form.replace(QLatin1String("%Ln"), QLocale().toString(n))
        .replace(QLatin1String("%n"), QString::number(n));
}

} // namespace

class TestPlurals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Translations::install()); }

    // Every count lupdate finds in the sources has its English singular and plural in
    // vesk_en.ts, and the file holds nothing else: a new count without its forms fails.
    void everyCountHasItsForms()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString generated = dir.filePath("vesk_en.ts");
        QProcess lupdate;
        // The output goes to a temporary directory, so the file in the source tree stays as it is.
        // "-pluralonly" keeps just the texts with a count.
        lupdate.start(QStringLiteral(VESK_LUPDATE),
                      {"-silent", "-pluralonly", "-no-obsolete", "-locations", "none", "-target-language",
                       "en", QStringLiteral(VESK_SOURCE_DIR "/src"), "-ts", generated});
        // Also false when lupdate can't be started at all.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        QString error;
        const Entries inSources = readTs(generated, &error);
        const Entries inFile = readTs(englishTs(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A run that found nothing would let the loop below pass without checking anything, hence
        // a lower bound.
        QVERIFY(inSources.size() >= 20);
        for (const auto& [key, found] : inSources) {
            const QString where = key.first + ": \"" + key.second + "\"";
            QVERIFY2(found.numerus, qPrintable(where));
            const auto it = inFile.find(key);
            QVERIFY2(it != inFile.end(),
                     qPrintable(where + " has no entry in vesk_en.ts: run scripts/plurals"));
            const Entry& e = it->second;
            QVERIFY2(e.numerus && e.finished && e.forms.size() == 2,
                     qPrintable(where + " has no finished singular and plural"));
            for (const QString& form : e.forms) {
                QVERIFY2(!form.isEmpty(), qPrintable(where + ": \"" + form + "\""));
                // These are the source texts' shorthand for "one or more"; a form that still has
                // them was copied and not written out.
                QVERIFY2(!form.contains(QLatin1String("(s)")) && !form.contains(QLatin1String("(-ies)")),
                         qPrintable(where + ": \"" + form + "\""));
                // Both forms need the source's placeholders, the singular too: for "%n dump(s)" it
                // must be "%n dump", not "one dump".
                QCOMPARE(placeholders(form), placeholders(key.second));
            }
            // Equal forms would mean that one was pasted over the other.
            QVERIFY2(e.forms[0] != e.forms[1], qPrintable(where));
        }
        // The other direction: an entry whose text was changed or removed in the sources must
        // leave the file.
        for (const auto& [key, e] : inFile)
            QVERIFY2(inSources.count(key), qPrintable(key.first + ": \"" + key.second +
                                                      "\" is in vesk_en.ts but no longer in src/"));
    }

    // A "%n" text that lupdate can't see (passed through a function of the file's own)
    // would reach the user as written: every one in the sources is in vesk_en.ts.
    void everyCountInTheSourcesIsSeen()
    {
        QString error;
        const Entries inFile = readTs(englishTs(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The search below can't tell a literal's context, so only the source texts are compared.
        QSet<QString> texts;
        for (const auto& [key, e] : inFile)
            texts << key.second;

        // Drops lines that hold nothing but a comment; a comment after code on the same line
        // stays.
        static const QRegularExpression comment(QStringLiteral("^\\s*//.*$"),
                                                QRegularExpression::MultilineOption);
        // Literals split over lines are one string to the compiler and to lupdate, so they are
        // joined before the search: "%n dump(s) " followed by "read" on the next line becomes "%n
        // dump(s) read". Comment lines must be gone by then, or one between two halves would keep
        // them apart.
        static const QRegularExpression joined(QStringLiteral("\"\\s*\\n\\s*\""));
        // Matches a whole literal holding "%n" or "%Ln". A backslash is consumed together with the
        // character after it, so an escaped quote doesn't end the literal.
        static const QRegularExpression literal(
            QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*%L?n(?:[^\"\\\\\\n]|\\\\.)*)\""));
        int seen = 0;
        QDirIterator files(QStringLiteral(VESK_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString code =
                QString::fromUtf8(file.readAll()).replace(comment, QString()).replace(joined, QString());
            for (auto it = literal.globalMatch(code); it.hasNext();) {
                QString text = it.next().captured(1);
                // Only escaped quotes and line breaks are turned into the characters they stand
                // for, to match the text as read from the .ts file.
                text.replace(QLatin1String("\\\""), QLatin1String("\"")).replace(QLatin1String("\\n"), "\n");
                ++seen;
                QVERIFY2(texts.contains(text),
                         qPrintable(file.fileName() + ": \"" + text + "\" is not in vesk_en.ts"));
            }
        }
        // Guards against a wrong directory or pattern that finds nothing and so passes.
        QVERIFY(seen >= 20);
    }

    // With the translator as the program installs it, each count reads "1 dump", "2 dumps".
    void formsAsInstalled_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("many");
        QString error;
        const Entries inFile = readTs(englishTs(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Entries without exactly two forms get no row here; everyCountHasItsForms() reports them.
        for (const auto& [key, e] : inFile)
            if (e.forms.size() == 2)
                QTest::newRow(qPrintable(key.first + ": " + key.second))
                    << key.first << key.second << e.forms[0] << e.forms[1];
    }

    // The counts cover the singular, the plural, zero, which takes the plural in English ("0
    // dumps"), and 1000, where "%n" and "%Ln" can differ.
    void formsAsInstalled()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, one);
        QFETCH(QString, many);
        // translate() takes plain char pointers, so the byte arrays are kept in variables that
        // outlive the calls.
        const QByteArray c = context.toUtf8(), s = source.toUtf8();
        QCOMPARE(QCoreApplication::translate(c.constData(), s.constData(), nullptr, 1), withCount(one, 1));
        QCOMPARE(QCoreApplication::translate(c.constData(), s.constData(), nullptr, 2), withCount(many, 2));
        QCOMPARE(QCoreApplication::translate(c.constData(), s.constData(), nullptr, 0), withCount(many, 0));
        QCOMPARE(QCoreApplication::translate(c.constData(), s.constData(), nullptr, 1000),
                 withCount(many, 1000));
    }

    // A second install changes nothing: the program and the tests may both call it.
    void installsOnce()
    {
        const QString before = QCoreApplication::translate("RomDumpsDlg", "%n dump(s)", nullptr, 1);
        QVERIFY(Translations::install());
        QCOMPARE(QCoreApplication::translate("RomDumpsDlg", "%n dump(s)", nullptr, 1), before);
        // Without the fixed text, the comparison above would also pass if no translator worked and
        // both calls gave the source text.
        QCOMPARE(before, QString("1 dump"));
    }
};

QTEST_MAIN(TestPlurals)
#include "test_plurals.moc"
