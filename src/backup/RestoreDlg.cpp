/*
 * Builds a dialog that ends with one path in m_chosen, taken either from the list of copies or
 * from a file prompt. The constructor creates the widgets, fills one row per copy and then
 * connects the buttons. Both ways of choosing store the path before accept(), so a caller woken by
 * the accepted dialog finds it set. Nothing is restored here.
 */
#include "backup/RestoreDlg.h"

#include "db/DateConventions.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

void WithRestoreLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    // Positions are given as start and length within kSize: the list starts at 20 and is 152 high,
    // so it ends at 172, 8 above the buttons.
    fixSize(w, kSize);
    L_Copies = Layout::make<QLabel>(w, "L_Copies", tr("Automatic copies, newest first:"));
    TAB_Copies = Layout::make<QTreeWidget>(w, "TAB_Copies");
    BTN_Other = Layout::make<QPushButton>(w, "BTN_Other", tr("Other file…"));
    ok = Layout::make<QPushButton>(w, "ok", tr("Restore"));
    cancel = Layout::make<QPushButton>(w, "cancel", tr("Cancel"));
    place(kSize, {{L_Copies, xw(8, 384), th(4, 15)},
                  {TAB_Copies, xw(8, 384), th(20, 152)},
                  {BTN_Other, xw(8, 80), th(180, 15)},
                  {ok, xw(276, 56), th(180, 15)},
                  {cancel, xw(340, 56), th(180, 15)}});
}

RestoreDlg::RestoreDlg(const QList<AutoBackup::Copy>& copies, QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(tr("Restore from backup"));
    TAB_Copies->setColumnCount(3);
    TAB_Copies->setHeaderLabels({tr("Date"), tr("Boards"), tr("Size")});
    TAB_Copies->setRootIsDecorated(false);
    TAB_Copies->setSelectionMode(QAbstractItemView::SingleSelection);
    TAB_Copies->header()->setStretchLastSection(false);
    TAB_Copies->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    TAB_Copies->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    TAB_Copies->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    const QLocale locale;
    for (const AutoBackup::Copy& c : copies) {
        // A negative count shows as "unreadable", but the row stays in the list and can still be
        // chosen.
        const qint64 boards = Backup::boardsIn(c.path);
        auto* item = new QTreeWidgetItem(TAB_Copies);
        item->setText(0, dateText(c.taken));
        item->setText(1, boards >= 0 ? locale.toString(boards) : tr("unreadable"));
        item->setText(2, locale.formattedDataSize(c.bytes));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The row carries its path because its text can't identify the copy: two taken in the same
        // second show the same date.
        item->setData(0, Qt::UserRole, c.path);
    }
    if (TAB_Copies->topLevelItemCount() > 0)
        TAB_Copies->setCurrentItem(TAB_Copies->topLevelItem(0));
    // Set by hand, since the first row became current before the signal below was connected; with
    // no copies, only the other file can be chosen.
    ok->setEnabled(TAB_Copies->currentItem() != nullptr);
    ok->setDefault(true);
    connect(TAB_Copies, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { ok->setEnabled(current != nullptr); });
    connect(TAB_Copies, &QTreeWidget::itemDoubleClicked, this, &RestoreDlg::chooseSelected);
    connect(ok, &QPushButton::clicked, this, &RestoreDlg::chooseSelected);
    connect(BTN_Other, &QPushButton::clicked, this, &RestoreDlg::chooseOther);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString RestoreDlg::dateText(const QDateTime& when)
{
    return DateConventions::format(when.date()) + " " + when.time().toString("HH:mm:ss");
}

void RestoreDlg::chooseSelected()
{
    // Without a current row the dialog stays open and m_chosen is left as it was.
    if (QTreeWidgetItem* item = TAB_Copies->currentItem()) {
        m_chosen = item->data(0, Qt::UserRole).toString();
        accept();
    }
}

void RestoreDlg::chooseOther()
{
    const QString path = Prompt::openFileName(this, tr("Restore from backup"),
                                              tr("VESK databases (*.db *.bck*);;All files (*)"));
    // No file was picked: the dialog stays open, with the list still there to choose from.
    if (path.isEmpty())
        return;
    m_chosen = path;
    accept();
}
