#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

// The source folders stand in layers: the data layer needs no window, the toolkit
// layer builds on it, the lists and the board windows on the toolkit, and the
// application on all of them. A file includes only its own layer and those below;
// the window-free parts (db/ and every core/ folder) include no window code at all.
class TestLayers : public QObject
{
    Q_OBJECT
private slots:
    void eachLayerIncludesOnlyThoseBelow()
    {
        const QString src = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../src";
        QVERIFY2(QFileInfo(src + "/db").isDir(), qPrintable(src));
        const QHash<QString, int> level{{"db", 0},    {"images", 1}, {"ui", 1},
                                        {"lists", 2}, {"pcb", 3},    {"app", 4}};
        const QRegularExpression include("^\\s*#\\s*include\\s+\"([a-z]+)/([^\"]*)\"",
                                         QRegularExpression::MultilineOption);
        QStringList wrong;
        int checked = 0;
        QDirIterator it(src, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(src).relativeFilePath(path);
            const QString layer = relative.section('/', 0, 0);
            if (!level.contains(layer))
                continue; // the entry point and the subsystems of the Tools menu
            const bool windowFree = layer == "db" || relative.section('/', 1, 1) == "core";
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                const QString target = match.captured(1);
                if (!level.contains(target))
                    continue;
                ++checked;
                const bool targetWindowFree = target == "db" || match.captured(2).startsWith("core/");
                const bool sameLayer = target == layer;
                const bool allowed = windowFree ? targetWindowFree && (sameLayer || target == "db")
                                                : sameLayer || level[target] < level[layer];
                if (!allowed)
                    wrong << relative + " includes " + target + "/" + match.captured(2);
            }
        }
        QVERIFY(checked > 100);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "test_layers.moc"
