#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Which part of the source may include which. A part is a folder's windows ("pcb")
// or its window-free core ("pcb/core", built into vesk_core with db/). A part may
// include itself and what it stands on here, and through them whatever those stand
// on: the table is read transitively. A core part stands only on db/ and other
// cores, so nothing window-free reaches a window; app/ is on top, and nothing
// stands on it. A new folder has to find its place here before its files pass.
const QMap<QString, QStringList>& mayUse()
{
    static const QMap<QString, QStringList> table{
        {"db", {}},
        {"ui", {"db"}},
        {"images", {"db"}},
        {"lists/core", {"db"}},
        {"lists", {"lists/core", "ui", "images"}},
        {"labels/core", {"db"}},
        {"labels", {"labels/core", "ui"}},
        {"catalogue/core", {"db"}},
        {"catalogue", {"catalogue/core", "lists", "ui"}},
        {"rom/core", {"catalogue/core"}},
        {"rom", {"rom/core", "ui"}},
        {"pcb/core", {"db"}},
        {"export/core", {"pcb/core"}},
        {"export", {"export/core", "ui"}},
        {"pcb", {"pcb/core", "lists", "rom", "labels", "export", "images", "ui"}},
        {"import/core", {"export/core", "catalogue/core"}},
        {"import", {"import/core", "lists", "ui"}},
        {"stats/core", {"pcb/core"}},
        {"stats", {"stats/core", "ui"}},
        {"find/core", {"pcb/core"}},
        {"find", {"find/core", "pcb", "ui"}},
        {"backup/core", {"db"}},
        {"backup", {"backup/core", "ui"}},
        {"app",
         {"db", "ui", "images", "lists", "labels", "catalogue", "import", "rom", "pcb", "export", "stats",
          "find", "backup"}},
    };
    return table;
}

bool isCore(const QString& part)
{
    return part == "db" || part.endsWith("/core");
}

// Everything `part` stands on, directly or through others.
QSet<QString> below(const QString& part)
{
    QSet<QString> seen;
    QStringList todo = mayUse().value(part);
    while (!todo.isEmpty()) {
        const QString next = todo.takeLast();
        if (!seen.contains(next)) {
            seen.insert(next);
            todo += mayUse().value(next);
        }
    }
    return seen;
}

// The part a file of src/ belongs to, from its path relative to src/ ("pcb/core/Report.h").
QString partOf(const QString& relative)
{
    const QStringList pieces = relative.split('/');
    if (pieces.size() > 2 && pieces[1] == "core")
        return pieces[0] + "/core";
    return pieces[0];
}

QString sourceRoot()
{
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../src";
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT
private slots:
    // The table is a ladder: no part stands on itself, a core stands on no window,
    // nothing stands on app/, and every part it names exists.
    void theTableIsALadder()
    {
        QStringList wrong;
        for (auto it = mayUse().cbegin(); it != mayUse().cend(); ++it) {
            const QString& part = it.key();
            if (below(part).contains(part))
                wrong << part + " stands on itself";
            for (const QString& used : it.value()) {
                if (!mayUse().contains(used))
                    wrong << part + " names the unknown part " + used;
                if (used == "app" || used.startsWith("app/"))
                    wrong << part + " stands on app";
                if (isCore(part) && !isCore(used))
                    wrong << part + " is window-free but stands on the windows of " + used;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QVERIFY(below("pcb").contains("catalogue/core"));
        QVERIFY(!below("pcb/core").contains("export/core"));
    }

    // Every folder of src/ has its place, so that no folder escapes the rule by being new.
    void everyFolderHasItsPlace()
    {
        const QString src = sourceRoot();
        QVERIFY2(QFileInfo(src + "/db").isDir(), qPrintable(src));
        QStringList missing;
        int folders = 0;
        for (const QString& folder : QDir(src).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            ++folders;
            if (!mayUse().contains(folder))
                missing << folder;
            if (QFileInfo(src + "/" + folder + "/core").isDir() && !mayUse().contains(folder + "/core"))
                missing << folder + "/core";
        }
        QVERIFY(folders >= 12);
        QVERIFY2(missing.isEmpty(), qPrintable("not in the table: " + missing.join(", ")));
    }

    void eachFileIncludesOnlyWhatItsPartStandsOn()
    {
        const QString src = sourceRoot();
        const QRegularExpression include("^\\s*#\\s*include\\s+\"([a-z]+/[^\"]*)\"",
                                         QRegularExpression::MultilineOption);
        QStringList wrong;
        QSet<QString> partsSeen;
        int checked = 0;
        QDirIterator it(src, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(src).relativeFilePath(path);
            if (!relative.contains('/'))
                continue; // the entry point, on top of everything
            const QString part = partOf(relative);
            partsSeen.insert(part);
            if (!mayUse().contains(part)) {
                wrong << relative + " lies in a folder the table does not know";
                continue;
            }
            const QSet<QString> allowed = below(part);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const QString target = m.next().captured(1);
                if (!QFileInfo::exists(src + "/" + target))
                    continue; // a system or generated header
                ++checked;
                const QString targetPart = partOf(target);
                if (targetPart != part && !allowed.contains(targetPart))
                    wrong << relative + " includes " + target + " (" + part + " may not use " + targetPart +
                                 ")";
            }
        }
        QVERIFY(checked > 300);
        QVERIFY(partsSeen.size() >= 20);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "test_layers.moc"
