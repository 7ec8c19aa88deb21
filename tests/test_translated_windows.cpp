#include "app/Translations.h"
#include "app/VESK.h"
#include "screenshots/Shots.h"
#include "support/TestSupport.h"
#include "support/TsFiles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <map>
#include <set>

namespace {

using TsFiles::testedLanguages;
using TsFiles::tsPath;

void languageRows()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = testedLanguages();
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
    if (languages.isEmpty())
        QTest::newRow("none") << QString();
}

// The language's .ts is there and VESK shows it; otherwise the test is skipped.
#define USE_LANGUAGE(language)                                                                               \
    do {                                                                                                     \
        if (language.isEmpty())                                                                              \
            QSKIP("VESK_TEST_LANGUAGES names no language");                                                  \
        if (!QFile::exists(tsPath(language)) && TsFiles::required(language))                                 \
            QFAIL(qPrintable("translations/vesk_" + language + ".ts is missing"));                           \
        if (!QFile::exists(tsPath(language)))                                                                \
            QSKIP(qPrintable("translations/vesk_" + language + ".ts is not there yet"));                     \
        QVERIFY(Translations::use(language));                                                                \
    } while (false)

// A widget's place in its window: the object names (or class and index) from the window down.
QString pathOf(const QObject* o, const QObject* window)
{
    QStringList parts;
    for (; o && o != window; o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty()) {
            int index = 0;
            if (o->parent())
                for (const QObject* sibling : o->parent()->children()) {
                    if (sibling == o)
                        break;
                    if (sibling->metaObject() == o->metaObject())
                        ++index;
                }
            part = QString("%1#%2").arg(o->metaObject()->className()).arg(index);
        }
        parts.prepend(part);
    }
    return parts.join(u'/');
}

// Inside a box of Qt's own (standard buttons, message boxes): Qt's texts, not VESK's.
bool inQtBox(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QDialogButtonBox*>(w))
            return true;
    return false;
}

// The entries of a menu bar or menu and of the menus under them, by their places.
void menuTexts(const QList<QAction*>& actions, const QString& at, std::map<QString, QString>& texts)
{
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i]->isSeparator())
            continue;
        const QString place = at + QString("/%1").arg(i);
        texts[place] = actions[i]->text();
        if (actions[i]->menu())
            menuTexts(actions[i]->menu()->actions(), place, texts);
    }
}

// Every text a window shows, by its place: the title, captions, buttons, frames, tabs,
// menu entries and column headings.
std::map<QString, QString> shownTexts(QWidget& window, const QString& name)
{
    std::map<QString, QString> texts;
    const QString prefix = name + ":";
    texts[prefix + "title"] = window.windowTitle();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (inQtBox(w))
            continue;
        const QString at = prefix + pathOf(w, &window);
        if (auto* label = qobject_cast<QLabel*>(w))
            texts[at] = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts[at] = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts[at] = box->title();
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts[at + QString("/tab%1").arg(i)] = tabs->tabText(i);
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            menuTexts(bar->actions(), at, texts);
        else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && !qobject_cast<QHeaderView*>(w)) {
            if (QAbstractItemModel* model = view->model())
                for (int c = 0; c < model->columnCount(); ++c)
                    texts[at + QString("/column%1").arg(c)] =
                        model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
    }
    for (auto it = texts.begin(); it != texts.end();)
        it = it->second.trimmed().isEmpty() ? texts.erase(it) : std::next(it);
    return texts;
}

// Runs every area of the screenshot program (each with its own database), calling
// `observe` with each window it shows.
void everyWindow(const WindowObserver& observe)
{
    QTemporaryDir out;
    setWindowObserver(observe);
    for (const Shot& shot : shotRegistry()) {
        TestDatabase db;
        shot.render(out.path());
    }
    setWindowObserver({});
}

QString withoutAccelerator(QString text)
{
    text.replace(QRegularExpression("&(?!&)"), QString());
    return text.replace("&&", "&");
}

// The width a text takes in a widget's font, its widest line.
int textWidth(const QWidget* w, const QString& text)
{
    // Up to the last character's ink: the room it leaves on its right is no part of the text.
    const QFontMetrics metrics = w->fontMetrics();
    int widest = 0;
    for (const QString& line : withoutAccelerator(text).split(u'\n'))
        if (!line.isEmpty())
            widest = std::max(widest, metrics.tightBoundingRect(line).right() + 1);
    return widest;
}

// The control drawn over a caption's text, if any: a field placed after the caption in
// its window that covers part of where the text is drawn (a frame behind it does not).
QWidget* coveredBy(QLabel* label, const QString& text)
{
    QWidget* parent = label->parentWidget();
    if (!parent)
        return nullptr;
    const QRect r = label->contentsRect();
    const int width = textWidth(label, text);
    const int height = label->fontMetrics().height() * int(text.count(u'\n') + 1);
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const int x = align & Qt::AlignRight     ? r.right() + 1 - width
                  : align & Qt::AlignHCenter ? r.left() + (r.width() - width) / 2
                                             : r.left() + label->margin() + std::max(0, label->indent());
    const int y = align & Qt::AlignTop      ? r.top()
                  : align & Qt::AlignBottom ? r.bottom() + 1 - height
                                            : r.top() + (r.height() - height) / 2;
    const QRect drawn(label->mapToParent(QPoint(x, y)), QSize(width, height));
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
        auto* other = qobject_cast<QWidget*>(siblings[i]);
        if (other && other->isVisibleTo(parent) && !qobject_cast<QGroupBox*>(other) && !other->isWindow() &&
            other->geometry().intersects(drawn))
            return other;
    }
    return nullptr;
}

struct Offender
{
    QString window, object, text;
    int needed, room;
};

// The controls of a window whose text does not fit: a caption or button wider than its
// widget leaves room for (a word-wrapping caption taller than its widget).
std::vector<Offender> tooWide(QWidget& window, const QString& name)
{
    std::vector<Offender> found;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || inQtBox(w))
            continue;
        int needed = 0, room = 0;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            if (text.isEmpty() || label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
                continue;
            const QRect r = label->contentsRect();
            if (label->wordWrap()) {
                needed = label->heightForWidth(r.width());
                room = r.height();
            } else {
                needed = textWidth(label, text) + 2 * label->margin() + std::max(0, label->indent());
                room = r.width();
                if (QWidget* over = coveredBy(label, text))
                    found.push_back({name, pathOf(w, &window) + " (under " + pathOf(over, &window) + ")",
                                     text, needed, over->x() - label->x()});
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox*>(button))
                contents = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<QRadioButton*>(button))
                contents = QStyle::SE_RadioButtonContents;
            else if (!qobject_cast<QPushButton*>(button))
                continue;
            if (auto* push = qobject_cast<QPushButton*>(button); push && push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect r = button->style()->subElementRect(contents, &option, button);
            needed = textWidth(button, text);
            if (!button->icon().isNull())
                needed += button->iconSize().width() + 4;
            room = r.width();
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            text = box->title();
            if (text.isEmpty())
                continue;
            needed = textWidth(box, text) + 2 * box->fontMetrics().horizontalAdvance(u' ');
            room = box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // A menu that does not fit goes into the bar's extension, out of sight.
            for (QAction* a : bar->actions()) {
                const QRect r = bar->actionGeometry(a);
                if (r.isEmpty() || r.right() >= bar->width())
                    found.push_back({name, pathOf(w, &window), a->text(), r.right() + 1, bar->width()});
            }
            continue;
        } else {
            continue;
        }
        if (needed > room)
            found.push_back({name, pathOf(w, &window), text, needed, room});
    }
    return found;
}

// The accelerators that two entries of one menu (or two menus of the bar) share.
QStringList clashes(const QList<QAction*>& actions, const QString& where)
{
    QStringList found;
    std::map<int, QString> taken;
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (key.isEmpty())
            continue;
        const auto [it, fresh] = taken.emplace(key[0].toCombined(), a->text());
        if (!fresh)
            found << where + ": \"" + it->second + "\" and \"" + a->text() + "\" share " + key.toString();
        if (a->menu())
            found << clashes(a->menu()->actions(), where + " > " + withoutAccelerator(a->text()));
    }
    return found;
}

} // namespace

class TestTranslatedWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Translations::install());
        everyWindow([this](QWidget& window, const QString& name) {
            for (const auto& [at, text] : shownTexts(window, name))
                m_english[at] = text;
        });
        QVERIFY(m_english.size() > 200);
    }

    void cleanup() { Translations::use(QString()); }

    // Every text a window shows comes through a translation: in a made-up language that
    // marks each translated text, no caption, button, heading or menu entry of any window
    // stays as written.
    void everyShownTextIsTranslated()
    {
        QTemporaryDir dir;
        QString error;
        const QString qm = TsFiles::pseudoTranslation(dir.path(), &error);
        QVERIFY2(!qm.isEmpty(), qPrintable(error));
        QTranslator pseudo;
        QVERIFY(pseudo.load(qm));
        QVERIFY(QCoreApplication::installTranslator(&pseudo));
        QStringList untranslated;
        int seen = 0;
        everyWindow([&](QWidget& window, const QString& name) {
            for (const auto& [at, text] : shownTexts(window, name)) {
                ++seen;
                if (!text.contains(QChar(TsFiles::kPseudoOpen)) &&
                    text.contains(QRegularExpression("[A-Za-z]")) && m_english.count(at) && !showsData(at))
                    untranslated << at + ": \"" + text + "\"";
            }
        });
        QCoreApplication::removeTranslator(&pseudo);
        QVERIFY(seen > 200);
        if (!untranslated.isEmpty())
            qInfo().noquote() << untranslated.join("\n");
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(QString("%1 text(s) shown as written").arg(untranslated.size())));
    }

    // The main window's menus mark no accelerator twice, in the bar or in any one menu.
    void menusWithoutClashes_data() { languageRows(); }
    void menusWithoutClashes()
    {
        QFETCH(QString, language);
        USE_LANGUAGE(language);
        TestDatabase db;
        VESK main;
        const QStringList found = clashes(main.menuBar()->actions(), language + ": menu bar");
        TS_REPORT(language, found, "accelerator clashes");
    }

    // Under each language every window shows that language's texts: each caption, button,
    // heading and menu entry whose English text has a translation shows that translation,
    // and every window of every subsystem shows some text unlike its English one.
    void windowsShowTheLanguage_data() { languageRows(); }
    void windowsShowTheLanguage()
    {
        QFETCH(QString, language);
        USE_LANGUAGE(language);
        QString error;
        const TsFiles::File file = TsFiles::read(tsPath(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        std::map<QString, std::set<QString>> translations;
        for (const TsFiles::Message& m : file.messages)
            if (!m.numerus && m.type.isEmpty() && !m.translation.isEmpty())
                translations[m.source].insert(m.translation);

        QStringList wrong;
        // window -> texts that its translation changes, and those shown unlike English
        std::map<QString, std::pair<int, int>> differing;
        everyWindow([&](QWidget& window, const QString& name) {
            auto& [changed, shown] = differing[name];
            for (const auto& [at, text] : shownTexts(window, name)) {
                const auto english = m_english.find(at);
                if (english == m_english.end() || showsData(at))
                    continue;
                if (text != english->second)
                    ++shown;
                const auto wanted = translations.find(english->second);
                if (wanted != translations.end() && !wanted->second.count(english->second))
                    ++changed;
                if (wanted != translations.end() && !wanted->second.count(text))
                    wrong << language + ": " + at + ": \"" + text + "\" where the translation of \"" +
                                 english->second + "\" is \"" + *wanted->second.begin() + "\"";
            }
        });
        for (const auto& [name, n] : differing)
            if (n.first > 0 && n.second == 0)
                wrong << language + ": " + name + " shows no text in " + language;
        TS_REPORT(language, wrong, "texts not in their language");
    }

    // Every caption, button and frame of every window holds its text in each language:
    // each one that does not is printed with its window, name, text and widths.
    void textsFitTheirControls_data() { languageRows(); }
    void textsFitTheirControls()
    {
        QFETCH(QString, language);
        USE_LANGUAGE(language);
        std::vector<Offender> found;
        everyWindow([&](QWidget& window, const QString& name) {
            for (Offender& o : tooWide(window, name))
                found.push_back(std::move(o));
        });
        QStringList lines;
        for (const Offender& o : found)
            lines << QString("%1: %2 %3: \"%4\" needs %5 px, has %6")
                         .arg(language, o.window, o.object, o.text)
                         .arg(o.needed)
                         .arg(o.room);
        TS_REPORT(language, lines, "texts too wide");
    }

private:
    // Places that show data, the same in every language: the fault categories (rows of the
    // collection), the headings of an imported file, the program's name and version.
    static bool showsData(const QString& at)
    {
        static const QRegularExpression data(
            QStringLiteral("^[a-z_]+:(.*/)?(fault_|originFault_)[0-9]+$|:AR_FirstRows/column[0-9]+$|"
                           "^main_window:title$|^backup_progress:title$"));
        return data.match(at).hasMatch();
    }

    std::map<QString, QString> m_english;
};

QTEST_MAIN(TestTranslatedWindows)
#include "test_translated_windows.moc"
