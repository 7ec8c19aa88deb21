#include "find/FindDlg.h"
#include "db/DataFolder.h"
#include "find/FindModel.h"
#include "find/FindRebuild.h"
#include "find/MatchDelegate.h"
#include "find/core/FindIndex.h"
#include "find/core/FindQuery.h"
#include "pcb/PcbsDlg.h"
#include "ui/ColumnWeights.h"
#include "ui/Layout.h"
#include "ui/OneLineDelegate.h"
#include "ui/ScanCatcher.h"
#include "ui/TextField.h"

#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <cmath>

using namespace Layout;

void WithFindLayout::setupFindLayout(QWidget* w)
{
    L_Words = make<QLabel>(w, "L_Words", tr("Words"));
    ES_Find = make<TextField>(w, "ES_Find");
    BTN_Close = make<QPushButton>(w, "BTN_Close", tr("Close"));
    TAB_Results = make<QTableView>(w, "TAB_Results");
    L_Count = make<QLabel>(w, "L_Count");
    // It may show an error naming a file.
    L_Count->setTextFormat(Qt::PlainText);
    placeFindLayout(kSize);
}

void WithFindLayout::placeFindLayout(QSize size)
{
    place(size, {
                    {L_Words, xw(8, 44), th(10, 19)},
                    {ES_Find, lr(56, 80), th(10, 19)},
                    {BTN_Close, rw(8, 56), th(10, 19)},
                    {TAB_Results, lr(4, 4), tb(38, 28)},
                    {L_Count, lr(8, 8), bh(6, 16)},
                });
}

FindDlg::FindDlg(QWidget* parent) : QDialog(parent)
{
    setupFindLayout(this);
    resize(Layout::px(kSize));
    setMinimumSize(Layout::px(kSize));
    setWindowTitle(tr("Find boards"));
    ES_Find->setCaptionHint(tr("Game, maker, tag, ROM, fault, log or picture words"));
    BTN_Close->setAutoDefault(false);

    m_model = new FindModel(this);
    TAB_Results->setModel(m_model);
    // One-line texts in rows chosen whole: each laid out once to be painted.
    TAB_Results->setItemDelegate(new OneLineDelegate(TAB_Results, OneLineDelegate::Width::Text));
    TAB_Results->setItemDelegateForColumn(FindModel::TextColumn, new MatchDelegate(TAB_Results));
    TAB_Results->setSelectionBehavior(QAbstractItemView::SelectRows);
    TAB_Results->setSelectionMode(QAbstractItemView::SingleSelection);
    TAB_Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TAB_Results->setWordWrap(false);
    TAB_Results->setShowGrid(false);
    TAB_Results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed row heights: the view never asks for rows it does not show.
    TAB_Results->verticalHeader()->hide();
    TAB_Results->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TAB_Results->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Whatever measures rows to contents measures those on screen only: the rest are read
    // from the index on demand.
    TAB_Results->verticalHeader()->setResizeContentsPrecision(0);
    TAB_Results->horizontalHeader()->setStretchLastSection(true);
    TAB_Results->horizontalHeader()->setHighlightSections(false);
    setColumnWidths();

    connect(ES_Find, &QLineEdit::textChanged, this, &FindDlg::Search);
    connect(TAB_Results, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            OpenBoard();
    });
    connect(BTN_Close, &QPushButton::clicked, this, &FindDlg::reject);
    ES_Find->installEventFilter(this);
    // A tag label's code, typed by a scanner and ended by Enter, or pasted whole.
    connect(new ScanCatcher(ES_Find), &ScanCatcher::scanned, this, &FindDlg::OpenScanned);
    // While the index is rebuilt in the background the window says how far it got,
    // and searches for what is typed once it is done.
    connect(&FindRebuild::instance(), &FindRebuild::progressed, this, [this] { showCount(QString()); });
    connect(&FindRebuild::instance(), &FindRebuild::finished, this, [this] { Search(ES_Find->text()); });
    ES_Find->setFocus();
    showCount(QString());
}

FindDlg::~FindDlg() = default;

void FindDlg::setColumnWidths()
{
    // Every cell is plain text in the table's font (the model gives no font, icon or
    // check box), so what it needs is its text's width; a text that shows again on
    // the page (a type, a location) is measured once.
    QHash<QString, int> widths;
    ColumnWeights::apply(TAB_Results, {180, 56, 52, 60, 112, 300}, ColumnWeights::Fit::Contents,
                         [this, &widths](const QModelIndex& cell) {
                             const QString text = cell.data().toString();
                             auto known = widths.constFind(text);
                             if (known == widths.cend())
                                 known =
                                     widths.insert(text, ColumnWeights::plainTextWidth(TAB_Results, text));
                             return *known;
                         });
}

void FindDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const double f = Layout::unitFactor();
    placeFindLayout(QSize(int(std::floor(width() / f)), int(std::floor(height() / f))));
    setColumnWidths();
}

qint64 FindDlg::cursorKey() const
{
    const QModelIndex current = TAB_Results->currentIndex();
    return current.isValid() ? m_model->keyAt(current.row()) : 0;
}

void FindDlg::OpenScanned(qint64 id)
{
    // The next scan replaces the code rather than adding to it.
    ES_Find->selectAll();
    if (PcbsDlg::editScanned(this, id))
        Search(ES_Find->text());
}

void FindDlg::Search(const QString& words)
{
    const qint64 before = cursorKey();
    const QStringList typed = FindQuery::words(words);
    if (FindIndex::rebuilding()) {
        m_model->setResults({}, typed, {});
        showCount(QString());
        return;
    }
    QString error;
    std::vector<FindIndex::Found> first;
    std::vector<qint64> ids =
        FindIndex::search(typed, &error, &first, FindModel::kFirstRows, std::move(m_spareKeys));
    m_spareKeys = m_model->setResults(std::move(ids), typed, first);
    const int row = m_model->rowOfKey(before);
    if (row >= 0)
        TAB_Results->setCurrentIndex(m_model->index(row, 0));
    // The columns fit what the rows found show.
    setColumnWidths();
    showCount(error);
}

void FindDlg::showCount(const QString& error)
{
    const int n = m_model->rowCount();
    if (FindIndex::rebuilding()) {
        const FindRebuild& rebuild = FindRebuild::instance();
        const int percent =
            rebuild.total() > 0 ? int(std::min<qint64>(100, rebuild.done() * 100 / rebuild.total())) : 0;
        L_Count->setText(
            tr("The search index is being made anew (%1 %): the boards are listed when it is done.")
                .arg(percent));
    } else if (!error.isEmpty())
        L_Count->setText(
            tr("The search index %1 can't be made: %2. The collection itself is not affected.")
                .arg(QDir::toNativeSeparators(DataFolder::searchIndex(DataFolder::current())), error));
    else if (ES_Find->text().trimmed().isEmpty())
        L_Count->setText(tr("Type one or more words: the boards holding all of them are listed."));
    else if (n == 0)
        L_Count->setText(tr("No board found"));
    else
        L_Count->setText(tr("%n board(s) found", nullptr, n));
}

void FindDlg::OpenBoard()
{
    qint64 id = cursorKey();
    if (id == 0)
        id = m_model->keyAt(0);
    if (id == 0)
        return;
    if (!PcbsDlg::editBoard(this, id))
        return;
    TAB_Results->setCurrentIndex(m_model->index(m_model->rowOfKey(id), 0));
    Search(ES_Find->text());
}

void FindDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenBoard();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FindDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Down from the field goes on into the results.
    if (watched == ES_Find && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && m_model->rowCount() > 0) {
        TAB_Results->setFocus();
        if (!TAB_Results->currentIndex().isValid())
            TAB_Results->setCurrentIndex(m_model->index(0, 0));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
