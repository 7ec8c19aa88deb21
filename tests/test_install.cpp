// The desktop install: cmake --install into a temporary prefix gives the program,
// its desktop entry, its icons and its AppStream metadata, and the real
// validators accept them.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kWaitMs = 120000;

// The build tree is where the program was built.
QString buildDir()
{
    // `cmake --install` needs the top of the build tree, so this holds only while the program sits
    // directly in it, not in a subdirectory.
    return QFileInfo(VESK_PROGRAM).absolutePath();
}

struct Run
{
    // Stays -1 when the program can't start, times out or crashes, so a check for 0 fails in those
    // cases too.
    int code = -1;
    QString output;
};

Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    // Errors written to stderr land in the same output, which the failing checks print.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Run r;
    // The wait is false for a failed start as well as after two minutes; a crash ends the wait
    // normally and shows only in the exit status.
    if (p.waitForFinished(kWaitMs) && p.exitStatus() == QProcess::NormalExit)
        r.code = p.exitCode();
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT
private slots:
    void installIntoAnyPrefix()
    {
        // Removed with its contents when the method returns, including the early return of a
        // failed check.
        QTemporaryDir prefix;
        // The space catches install rules that break on unquoted paths; arguments go as a list
        // without a shell, so none is quoted here.
        const QString root = prefix.path() + "/some where/usr";
        const Run install = run("cmake", {"--install", buildDir(), "--prefix", root});
        QVERIFY2(install.code == 0, qPrintable(install.output));

        const QFileInfo program(root + "/bin/VESK");
        QVERIFY(program.isFile() && program.isExecutable());

        const QString desktop = root + "/share/applications/vesk.desktop";
        QVERIFY(QFileInfo(desktop).isFile());
        const Run desktopCheck = run("desktop-file-validate", {desktop});
        // The validator can print warnings and still exit with 0, so its output must be empty too.
        QVERIFY2(desktopCheck.code == 0 && desktopCheck.output.trimmed().isEmpty(),
                 qPrintable(desktopCheck.output));
        QSettings entry(desktop, QSettings::IniFormat);
        entry.beginGroup("Desktop Entry");
        QCOMPARE(entry.value("Exec").toString(), QString("VESK"));
        QCOMPARE(entry.value("Icon").toString(), QString("vesk"));
        QCOMPARE(entry.value("Type").toString(), QString("Application"));

        for (int size : {16, 32, 48, 128, 256}) {
            // One arg fills both %2 places: 16 gives 16x16.
            const QString path = QString("%1/share/icons/hicolor/%2x%2/apps/vesk.png").arg(root).arg(size);
            const QImage icon(path);
            QVERIFY2(!icon.isNull(), qPrintable(path));
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
            // Drawn, not empty: the corner is clear, the middle is the board.
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        }

        const QString metainfo = root + "/share/metainfo/io.github.orvant.vesk.metainfo.xml";
        QVERIFY(QFileInfo(metainfo).isFile());
        const Run metaCheck = run("appstreamcli", {"validate", "--no-net", "--pedantic", metainfo});
        QVERIFY2(metaCheck.code == 0, qPrintable(metaCheck.output));
        // The entry, the icon and the metadata agree with each other.
        const Run treeCheck = run("appstreamcli", {"validate-tree", "--no-net", "--pedantic", root});
        QVERIFY2(treeCheck.code == 0, qPrintable(treeCheck.output));
        QFile xml(metainfo);
        QVERIFY(xml.open(QIODevice::ReadOnly));
        const QByteArray text = xml.readAll();
        // Compares raw bytes, so even a harmless change of spacing or quotes in the XML fails
        // here.
        QVERIFY(text.contains("<launchable type=\"desktop-id\">vesk.desktop</launchable>"));
        QVERIFY(text.contains("<description>"));
        QVERIFY(text.contains("<screenshot type=\"default\">"));
    }
};

// QImage works without a GUI application, so no display is needed; QPixmap would need one.
QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
