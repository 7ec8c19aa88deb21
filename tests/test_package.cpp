// The Debian package: cpack builds it from the build tree; it holds the program,
// its manual page, copyright and Debian changelog, the desktop entry, the icons and
// the metadata under /usr and depends on the libraries dpkg-shlibdeps found, plus
// Qt's SQLite driver, all of which apt finds. lintian, when installed, finds nothing
// to complain of.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kWaitMs = 240000;

QString buildDir()
{
    return QFileInfo(VESK_PROGRAM).absolutePath();
}

QString output(const QString& program, const QStringList& args, int* code)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    *code = p.waitForFinished(kWaitMs) && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT
private slots:
    void buildsTheDebianPackage()
    {
        QTemporaryDir out;
        int code = 0;
        const QString log = output(
            "cpack", {"-G", "DEB", "--config", buildDir() + "/CPackConfig.cmake", "-B", out.path()}, &code);
        QVERIFY2(code == 0, qPrintable(log));
        const QStringList debs = QDir(out.path()).entryList({"vesk_*.deb"}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = out.path() + "/" + debs.first();
        QVERIFY(debs.first().startsWith("vesk_1.1-1_"));

        const QString listing = output("dpkg-deb", {"-c", deb}, &code);
        QCOMPARE(code, 0);
        QStringList files;
        for (const QString& line : listing.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith('d'))
                files << line.section(' ', -1);
        files.sort();
        QCOMPARE(
            files,
            QStringList({"./usr/bin/VESK", "./usr/share/applications/vesk.desktop",
                         "./usr/share/doc/vesk/changelog.Debian.gz", "./usr/share/doc/vesk/copyright",
                         "./usr/share/icons/hicolor/128x128/apps/vesk.png",
                         "./usr/share/icons/hicolor/16x16/apps/vesk.png",
                         "./usr/share/icons/hicolor/256x256/apps/vesk.png",
                         "./usr/share/icons/hicolor/32x32/apps/vesk.png",
                         "./usr/share/icons/hicolor/48x48/apps/vesk.png", "./usr/share/man/man1/VESK.1.gz",
                         "./usr/share/metainfo/io.github.orvant.vesk.metainfo.xml"}));

        QCOMPARE(output("dpkg-deb", {"-f", deb, "Package"}, &code).trimmed(), QString("vesk"));
        QCOMPARE(output("dpkg-deb", {"-f", deb, "Version"}, &code).trimmed(), QString("1.1-1"));
        const QString depends = output("dpkg-deb", {"-f", deb, "Depends"}, &code).trimmed();
        QCOMPARE(code, 0);
        QStringList names;
        for (const QString& d : depends.split(',', Qt::SkipEmptyParts))
            names << d.trimmed().section(' ', 0, 0);
        for (const char* needed : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                                   "libqt6sql6", "libqt6sql6-sqlite", "libsqlite3-0"})
            QVERIFY2(names.contains(needed), qPrintable(depends));
        // Versions from the symbols files, not guessed.
        QVERIFY2(QRegularExpression(R"(libc6 \(>= [0-9.]+\))").match(depends).hasMatch(),
                 qPrintable(depends));

        // apt finds every dependency on this system (simulated: nothing is installed).
        const QString apt =
            output("apt-get", {"install", "--simulate", "--no-install-recommends", deb}, &code);
        QVERIFY2(code == 0 && apt.contains("Inst vesk (1.1-1"), qPrintable(apt));

        checkDescription(deb);
        checkLintian(deb);
    }

private:
    // The extended description: a summary line, then lines of at most 80 columns that
    // read as the sentence they are (no CMake list separators), as lintian and apt show it.
    static void checkDescription(const QString& deb)
    {
        int code = 0;
        const QString description = output("dpkg-deb", {"-f", deb, "Description"}, &code);
        QCOMPARE(code, 0);
        const QStringList lines = description.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() >= 2, qPrintable(description));
        QCOMPARE(lines.first(), QString("Keep track of arcade-game circuit boards and their repairs"));
        QString body;
        for (const QString& line : lines.mid(1)) {
            QVERIFY2(line.size() <= 80, qPrintable(line));
            body += line.trimmed() + ' ';
        }
        QVERIFY2(!description.contains(';'), qPrintable(description));
        QVERIFY2(
            body.contains("in one SQLite database: games, makers, states, faults, a dated log of analyses "
                          "and repairs, pictures and a text report per board."),
            qPrintable(body));
    }

    // Every tag lintian --pedantic gives, except the few the README explains, fails the test.
    static void checkLintian(const QString& deb)
    {
        const QString lintian = QStandardPaths::findExecutable("lintian");
        if (lintian.isEmpty())
            QSKIP("lintian is not installed (scripts/deps.sh installs it)");
        int code = 0;
        const QString log = output(lintian, {"--pedantic", "--tag-display-limit", "0", deb}, &code);
        QStringList tags;
        for (const QString& line : log.split('\n', Qt::SkipEmptyParts))
            if (QRegularExpression("^[EWIP]: ").match(line).hasMatch())
                tags << line;
        // The README's "The Debian package" says why these stay.
        const QStringList explained = {"initial-upload-closes-no-bugs"};
        QStringList unexplained;
        for (const QString& tag : tags) {
            const QString name = tag.section(' ', 2, 2);
            if (!explained.contains(name))
                unexplained << tag;
        }
        QVERIFY2(unexplained.isEmpty(), qPrintable(log));
        QVERIFY2(code == 0, qPrintable(log));
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "test_package.moc"
