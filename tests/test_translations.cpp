#include "app/Translations.h"
#include "db/Bootstrap.h"
#include "db/Defaults.h"
#include "pcb/core/Report.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"
#include "support/TsFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

using TsFiles::testedLanguages;
using TsFiles::tsPath;

// One row per language; a language whose .ts is not there yet is skipped by the test.
void languageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : testedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

#define REQUIRE_TS(language)                                                                                 \
    do {                                                                                                     \
        if (!QFile::exists(tsPath(language)) && TsFiles::required(language))                                 \
            QFAIL(qPrintable("translations/vesk_" + language + ".ts is missing"));                           \
        if (!QFile::exists(tsPath(language)))                                                                \
            QSKIP(qPrintable("translations/vesk_" + language + ".ts is not there yet"));                     \
    } while (false)

QString where(const TsFiles::Message& m)
{
    return m.context + ": \"" + m.source + "\"";
}

// What the program stores and writes for one board, as bytes and names: the report,
// the schema scripts and the default rows of a new collection.
QStringList dataWritten()
{
    QStringList written;
    {
        TestDatabase db(false);
        Bootstrap::openDatabase(db.dataDir());
        Bootstrap::prepareSchema(db.dataDir());
        seedDefaults();
        for (const char* table : {"PCB_TYPE", "PCB_STATE", "PCB_FAULT"})
            written << sqlRows(QString("select * from %1 order by ID").arg(table));
        for (const QString& name : QDir(db.dataDir() + "/schema").entryList(QDir::Files, QDir::Name))
            written << name << QString::fromUtf8(TestFiles::bytesOf(db.dataDir() + "/schema/" + name));
    }
    TestDatabase db;
    WorkingDirectory work;
    Fixture::faults({"Sound", "Video", "Inputs"});
    const qint64 board =
        Fixture::board(Fixture::game(Fixture::maker("Namco"), "Pac-Man"), 1, 1, "P1", "1:1;", "3:0;2:1;1:0;");
    Fixture::entry(board, 0, "2012-03-02 10:00:00", "No sound");
    Fixture::entry(board, 1, "2012-03-01 09:00:00", "Reflowed the Z80 socket", "1");
    const PcbReport::Report report = PcbReport::build(board);
    if (!PcbReport::write(report, work.path()))
        return {"the report couldn't be written"};
    for (const QString& name : QDir(work.path()).entryList(QDir::Files))
        written << name << QString::fromUtf8(TestFiles::bytesOf(work.filePath(name)));
    return written;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Translations::install()); }

    // lupdate sees every text of the sources in a context of its own, without a warning,
    // and no file goes around it with a tr() of its own or a context of Qt's.
    void lupdateSeesEveryText()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY2(TsFiles::update(dir.filePath("vesk_de.ts"), "de", &error), qPrintable(error));
        const TsFiles::File found = TsFiles::read(dir.filePath("vesk_de.ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(found.messages.size() > 600);

        static const QRegularExpression ownTr(QStringLiteral("\\bQString\\s+tr\\s*\\("));
        static const QRegularExpression borrowed(QStringLiteral(
            "\\b(QObject|QDialog|QWidget|QMainWindow|QProgressDialog|QMessageBox|QLineEdit|QCoreApplication|"
            "QApplication)::tr\\s*\\("));
        static const QRegularExpression translateQt(QStringLiteral("translate\\(\\s*\"(Q[A-Z][A-Za-z]+)\""));
        QDirIterator files(TsFiles::sourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString code = QString::fromUtf8(TestFiles::bytesOf(path));
            QVERIFY2(!ownTr.match(code).hasMatch(), qPrintable(path + " defines a tr() of its own"));
            const auto b = borrowed.match(code);
            QVERIFY2(!b.hasMatch(), qPrintable(path + " borrows a context of Qt's: " + b.captured()));
            const auto t = translateQt.match(code);
            QVERIFY2(!t.hasMatch(), qPrintable(path + " translates in a context of Qt's: " + t.captured()));
        }
        for (const TsFiles::Message& m : found.messages)
            QVERIFY2(!m.context.startsWith(u'Q') || m.context.size() < 2 || !m.context.at(1).isUpper(),
                     qPrintable(where(m)));
    }

    // Each translation is up to date with the sources (lupdate changes nothing in it) and
    // complete: nothing unfinished, vanished or obsolete.
    void upToDate_data() { languageRows(); }
    void upToDate()
    {
        QFETCH(QString, language);
        REQUIRE_TS(language);
        QTemporaryDir dir;
        const QString copy = dir.filePath("vesk_" + language + ".ts");
        QVERIFY(QFile::copy(tsPath(language), copy));
        QString error;
        QVERIFY2(TsFiles::update(copy, QString(), &error), qPrintable(error));
        QStringList faults;
        if (TestFiles::bytesOf(copy) != TestFiles::bytesOf(tsPath(language)))
            faults << "lupdate changes translations/vesk_" + language + ".ts: run scripts/translations";
        const TsFiles::File file = TsFiles::read(tsPath(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(file.language.section(u'_', 0, 0), language);
        for (const TsFiles::Message& m : file.messages)
            if (!m.type.isEmpty())
                faults << m.type + ": " + where(m);
        TS_REPORT(language, faults, "entries out of date or unfinished");
    }

    // A translation keeps its source's placeholders (%1 ..., %n), marks at most one
    // accelerator, and writes a count's number in the user's number format (%Ln).
    void placeholdersAndAccelerators_data() { languageRows(); }
    void placeholdersAndAccelerators()
    {
        QFETCH(QString, language);
        REQUIRE_TS(language);
        QString error;
        const TsFiles::File file = TsFiles::read(tsPath(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const TsFiles::Message& m : file.messages) {
            if (!m.type.isEmpty())
                continue;
            const QStringList wanted = TsFiles::placeholders(m.source);
            for (const QString& text : m.texts()) {
                if (TsFiles::placeholders(text) != wanted)
                    faults << where(m) + ": \"" + text + "\" has " + TsFiles::placeholders(text).join(" ") +
                                  ", the source " + wanted.join(" ");
                if (TsFiles::accelerators(text) > 1)
                    faults << where(m) + ": \"" + text + "\" marks more than one accelerator";
                if (TsFiles::accelerators(text) != TsFiles::accelerators(m.source))
                    faults << where(m) + ": \"" + text + "\": the source marks " +
                                  QString::number(TsFiles::accelerators(m.source)) + " accelerator(s)";
                if (wanted.contains("%n") && text.contains(QRegularExpression("%n")))
                    faults << where(m) + ": \"" + text + "\" writes its count as %n: write %Ln";
            }
        }
        TS_REPORT(language, faults, "translations with wrong placeholders or accelerators");
    }

    // The language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG as the C library reads
    // them; English or C wins over any language after it.
    void languageFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << QStringList{"C"} << "";
        QTest::newRow("C") << ""
                           << ""
                           << ""
                           << "C.UTF-8" << QStringList{"C"} << "";
        QTest::newRow("LANG") << ""
                              << ""
                              << ""
                              << "de_DE.UTF-8" << QStringList{"de_DE"} << "de";
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << ""
                                               << "fr_CA.UTF-8"
                                               << "de_DE.UTF-8" << QStringList{"fr_CA"} << "fr";
        QTest::newRow("LC_ALL over both") << ""
                                          << "ja_JP.UTF-8"
                                          << "fr_FR"
                                          << "de_DE.UTF-8" << QStringList{"ja_JP"} << "ja";
        QTest::newRow("LANGUAGE first") << "it:es"
                                        << ""
                                        << ""
                                        << "de_DE.UTF-8" << QStringList{"it", "es", "de_DE"} << "it";
        QTest::newRow("LANGUAGE skips what VESK lacks")
            << "pt_BR:nl::es"
            << ""
            << ""
            << "de_DE.UTF-8" << QStringList{"pt_BR", "nl", "es", "de_DE"} << "es";
        QTest::newRow("English before German") << "en_GB:de"
                                               << ""
                                               << ""
                                               << "de_DE.UTF-8" << QStringList{"en_GB", "de", "de_DE"} << "";
        QTest::newRow("LANGUAGE under C.UTF-8") << "de"
                                                << ""
                                                << ""
                                                << "C.UTF-8" << QStringList{"de", "C"} << "de";
        QTest::newRow("LANGUAGE ignored under C") << "de"
                                                  << "C"
                                                  << ""
                                                  << "de_DE.UTF-8" << QStringList{"C"} << "";
        QTest::newRow("POSIX") << "fr"
                               << ""
                               << "POSIX"
                               << "" << QStringList{"C"} << "";
        QTest::newRow("encoding and modifier") << ""
                                               << ""
                                               << ""
                                               << "de_AT.ISO-8859-15@euro" << QStringList{"de_AT"} << "de";
        QTest::newRow("American English") << ""
                                          << ""
                                          << ""
                                          << "en_US.UTF-8" << QStringList{"en_US"} << "";
    }
    void languageFromTheEnvironment()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QProcessEnvironment env;
        const std::pair<const char*, QString> values[] = {
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        for (const auto& [name, value] : values)
            if (!value.isEmpty())
                env.insert(name, value);
        QCOMPARE(Translations::wantedLanguages(env), wanted);
        QCOMPARE(Translations::chooseLanguage(wanted, {"de", "es", "fr", "it", "ja"}), chosen);
    }

    // Every language whose .ts is there is built into the program and can be shown; under
    // the tests' C locale none is installed.
    void everyTranslationIsBuiltIn()
    {
        QCOMPARE(Translations::language(), QString());
        QStringList present;
        for (const QString& file : QDir(TsFiles::sourceDir() + "/translations").entryList({"vesk_*.ts"}))
            if (file != "vesk_en.ts")
                present << file.mid(5, file.size() - 8);
        QCOMPARE(Translations::availableLanguages(), present);
        for (const QString& language : present) {
            QVERIFY(Translations::use(language));
            QCOMPARE(Translations::language(), language);
        }
        QVERIFY(Translations::use(QString()));
        QCOMPARE(QCoreApplication::translate("RomDumpsDlg", "%n dump(s)", nullptr, 2), QString("2 dumps"));
        QVERIFY(!Translations::use("xx"));
        QCOMPARE(Translations::language(), QString());
    }

    // A report is the same file whatever the language and the locale, and so are the schema
    // scripts and the rows a new collection starts with: they are data, never translated.
    void dataIsNeverTranslated()
    {
        const QStringList english = dataWritten();
        QVERIFY(english.size() > 10);
        QTemporaryDir dir;
        QString error;
        const QString qm = TsFiles::pseudoTranslation(dir.path(), &error);
        QVERIFY2(!qm.isEmpty(), qPrintable(error));
        QTranslator pseudo;
        QVERIFY(pseudo.load(qm));
        QVERIFY(QCoreApplication::installTranslator(&pseudo));
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The made-up language is in place: a text of the board list reads in it.
        QCOMPARE(QCoreApplication::translate("PcbsDlg", "Generate report"), QString("‹Generate report›"));
        const QStringList translated = dataWritten();
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&pseudo);
        QCOMPARE(translated, english);
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
