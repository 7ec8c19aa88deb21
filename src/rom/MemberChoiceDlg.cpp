/*
 * Boils the lines read off one file down to the single dump the caller needs, asking the user only
 * when more than one of them could be read. pick() filters the rows and opens the dialog on the
 * readable ones. The list is filled in that same order, so the list row the user chooses is also
 * the index into the filtered rows.
 */
#include "rom/MemberChoiceDlg.h"

#include "ui/Layout.h"
#include "ui/RunModal.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

void WithMemberChoiceLayout::setupMemberChoiceLayout(QWidget* w)
{
    L_Question = Layout::make<QLabel>(w, "L_Question");
    TAB_Members = Layout::make<QListWidget>(w, "TAB_Members");
    BTN_Ok = Layout::make<QPushButton>(w, "BTN_Ok", tr("OK"));
    BTN_Cancel = Layout::make<QPushButton>(w, "BTN_Cancel", tr("Cancel"));
    using namespace Layout;
    place(kSize, {
                     {L_Question, lr(8, 8), th(8, 32)},
                     {TAB_Members, lr(8, 8), tb(44, 36)},
                     {BTN_Ok, rw(76, 64), bh(8, 19)},
                     {BTN_Cancel, rw(8, 64), bh(8, 19)},
                 });
}

MemberChoiceDlg::MemberChoiceDlg(const QString& archive, const QList<DumpRow>& members, QWidget* parent)
    : QDialog(parent)
{
    setupMemberChoiceLayout(this);
    Layout::fixSize(this, kSize);
    setWindowTitle(tr("Read dump"));
    // Names from an archive are shown as the text they are.
    L_Question->setTextFormat(Qt::PlainText);
    L_Question->setWordWrap(true);
    // tr() fills in the count for %n first and arg() the file name afterwards, so a "%n" inside a
    // file name is left as it stands.
    L_Question->setText(tr("%1 holds %n dump(s). Which one is the chip's?", nullptr, int(members.size()))
                            .arg(QFileInfo(archive).fileName()));
    for (const DumpRow& m : members) {
        // Giving the list as parent appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(m.member, TAB_Members);
        item->setToolTip(m.identity);
    }
    // A row is chosen from the start, so OK has an answer without a click.
    TAB_Members->setCurrentRow(0);
    BTN_Ok->setDefault(true);
    connect(BTN_Ok, &QPushButton::clicked, this, &MemberChoiceDlg::accept);
    connect(BTN_Cancel, &QPushButton::clicked, this, &MemberChoiceDlg::reject);
    connect(TAB_Members, &QListWidget::itemDoubleClicked, this, &MemberChoiceDlg::accept);
}

int MemberChoiceDlg::chosen() const
{
    return TAB_Members->currentRow();
}

// *row is written whenever this returns true and left alone on false.
bool MemberChoiceDlg::pick(QWidget* parent, const QString& path, const QList<DumpRow>& rows, DumpRow* row)
{
    QList<DumpRow> readable;
    for (const DumpRow& r : rows)
        if (r.ok())
            readable << r;
    // Of three rows with one unreadable, the user chooses between two; with two unreadable,
    // nothing is asked.
    if (readable.size() > 1) {
        MemberChoiceDlg dlg(path, readable, parent);
        if (runModal(dlg) != QDialog::Accepted || dlg.chosen() < 0)
            return false;
        *row = readable[dlg.chosen()];
        return true;
    }
    // What could not be read says why, when nothing could.
    if (!readable.isEmpty())
        *row = readable.front();
    else if (!rows.isEmpty())
        *row = rows.front();
    else
        *row = DumpRow{path, {}, tr("Nothing could be read"), {}, {}, {}};
    return true;
}
