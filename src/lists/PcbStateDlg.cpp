/*
 * Edits the rows of PCB_STATE in a table widget and writes a change to the database as soon as it
 * is made. Rows come from loadStates through addRow. An edited label arrives by itemChanged in
 * acceptLabelEdit, which inserts a row that has no key yet and updates one that has; a picked
 * colour goes straight to updateStateRow. A null key marks a state that exists only on screen.
 * m_loading is raised around the window's own cell writes, so that itemChanged is not mistaken for
 * the user's typing.
 */
#include "lists/PcbStateDlg.h"

#include "db/Encodings.h"
#include "db/Identifiers.h"
#include "db/SqlStatus.h"
#include "lists/CellDisplay.h"
#include "lists/RecordList.h"
#include "ui/ColorPicker.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"
#include "ui/RunMenu.h"
#include "ui/RunModal.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>
#include <limits>

namespace {

// The states table tells when an in-place editor closes, whichever way it closes
// (Enter, Escape, a click elsewhere), so that a new state that was never given a
// label does not stay behind.
class StateTable : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;
    std::function<void()> editorClosed;

protected:
    // On Enter the delegate commits the text before it closes the editor, so a new label has
    // already passed through storeNewState when the callback runs. A row that still has no key at
    // that point was cancelled, left empty or refused by the database.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        QTableWidget::closeEditor(editor, hint);
        if (editorClosed)
            editorClosed();
    }
};

// The label editor takes labels of any length; a line edit would cut them at 32767.
class LabelDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(std::numeric_limits<int>::max());
        return editor;
    }
};

// The values a row was read with (or last stored), kept on its key cell: what the
// user did not change is written back exactly as it was stored.
constexpr int kStoredLabel = Qt::UserRole;
constexpr int kStoredInk = Qt::UserRole + 1;
constexpr int kStoredPaper = Qt::UserRole + 2;

// Used when a label was changed: clearing it stores a NULL of string type rather than an empty
// string.
QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

} // namespace

void WithPcbStatesLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    // The member is declared as a plain QTableWidget, but the constructor and destructor cast it
    // statically to StateTable, so it must be created as one here.
    TAB_pcbStateArray = Layout::make<StateTable>(w, "TAB_pcbStateArray");
    BTN_Close = Layout::make<QPushButton>(w, "BTN_Close", tr("Close"));
    place(kSize, {{TAB_pcbStateArray, xw(4, 348), th(8, 188)}, {BTN_Close, xw(364, 56), tb(12, 173)}});
}

PcbStateDlg::PcbStateDlg(QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(tr("PCB State"));
    BTN_Close->setAutoDefault(false);

    QTableWidget* t = TAB_pcbStateArray;
    t->setColumnCount(5);
    t->setHorizontalHeaderLabels({QString(), tr("Label"), QString(), tr("Background"), tr("Text")});
    // The hidden Key cell carries the ID and the stored values, and the hidden PlainLabel cell the
    // text that gets written; the rows do not work without them.
    t->setColumnHidden(Key, true);
    t->setColumnHidden(PlainLabel, true);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
    t->setWordWrap(false);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    t->horizontalHeader()->setHighlightSections(false);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    // With no triggers set, editing begins in startLabelEdit, whose editItem call needs none. A
    // double click anywhere in a row therefore edits its label.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not take ownership of a delegate: this one is freed with the table as its
    // parent, while the two colour columns share one CellDisplay instance.
    t->setItemDelegateForColumn(Label, new LabelDelegate(t));
    t->setItemDelegateForColumn(Paper, &CellDisplay::instance());
    t->setItemDelegateForColumn(Ink, &CellDisplay::instance());
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(t, &QTableWidget::customContextMenuRequested, this, &PcbStateDlg::showContextMenu);
    connect(t, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { startLabelEdit(row); });
    // A picked colour also raises this signal when it is written to its cell; the column test
    // leaves it to the picker's own handler, which already stores the row.
    connect(t, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_loading && item->column() == Label)
            acceptLabelEdit(item->row());
    });
    static_cast<StateTable*>(t)->editorClosed = [this] { dropUnstoredState(); };
    connect(BTN_Close, &QPushButton::clicked, this, [this] {
        // done() does not go through reject(), so an open label editor has to be committed here
        // too, while the table is still visible: clearing the current cell makes the view do that.
        TAB_pcbStateArray->setCurrentIndex(QModelIndex());
        done(kClosedByButton);
    });
    // The viewport is watched rather than the window, because a vertical scroll bar that comes or
    // goes changes the room for the columns without the window being resized.
    t->viewport()->installEventFilter(this);
    loadStates();
    fitColumns();
}

PcbStateDlg::~PcbStateDlg()
{
    // A label still being edited closes its editor while the window is taken down;
    // by then there is no window left to drop an unstored state from.
    static_cast<StateTable*>(TAB_pcbStateArray)->editorClosed = nullptr;
}

// Starts from an empty table, so it can be called again to read the states afresh. Rows appear in
// the order the database returns them, as the select asks for none.
void PcbStateDlg::loadStates()
{
    m_loading = true;
    TAB_pcbStateArray->setRowCount(0);
    m_loading = false;
    QSqlQuery q;
    if (!q.exec("select ID,LABEL,INK,PAPER from PCB_STATE"))
        return;
    while (q.next())
        addRow(q.value(0), q.value(1), q.value(2), q.value(3));
}

void PcbStateDlg::addRow(const QVariant& id, const QVariant& label, const QVariant& ink,
                         const QVariant& paper)
{
    QTableWidget* t = TAB_pcbStateArray;
    // Showing a state writes nothing: every cell set here would otherwise pass for an edit.
    m_loading = true;
    const int row = t->rowCount();
    t->insertRow(row);
    auto* key = new QTableWidgetItem;
    key->setData(Qt::DisplayRole, id);
    key->setData(kStoredLabel, label);
    key->setData(kStoredInk, ink);
    key->setData(kStoredPaper, paper);
    t->setItem(row, Key, key);
    auto* shown = new QTableWidgetItem(label.toString());
    shown->setFlags(shown->flags() | Qt::ItemIsEditable);
    t->setItem(row, Label, shown);
    t->setItem(row, PlainLabel, new QTableWidgetItem(label.toString()));
    for (Column c : {Paper, Ink}) {
        auto* cell = new QTableWidgetItem;
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        t->setItem(row, c, cell);
    }
    // A state without a key gets its pickers from storeNewState after the insert, so no colour can
    // be picked for a row that an update could not find.
    if (!id.isNull())
        addPickers(row);
    // The label shows in its colours from the start.
    const QColor inkColor = Encoding::colorFromVariant(ink);
    const QColor paperColor = Encoding::colorFromVariant(paper);
    // An invalid colour becomes an empty brush, which clears the role, and the cell is drawn in
    // the table's default colour.
    shown->setForeground(inkColor.isValid() ? QBrush(inkColor) : QBrush());
    shown->setBackground(paperColor.isValid() ? QBrush(paperColor) : QBrush());
    m_loading = false;
}

void PcbStateDlg::addPickers(int row)
{
    QTableWidget* t = TAB_pcbStateArray;
    const QTableWidgetItem* key = t->item(row, Key);
    // addRow calls this with the flag already up and colours the label afterwards. Restoring the
    // old value instead of setting false keeps those later writes from passing for a label edit.
    const QScopedValueRollback<bool> quiet(m_loading, true);
    for (Column c : {Paper, Ink}) {
        const QColor color = Encoding::colorFromVariant(key->data(c == Paper ? kStoredPaper : kStoredInk));
        t->item(row, c)->setData(Qt::DisplayRole, color);
        auto* picker = new ColorPicker;
        picker->setObjectName(c == Paper ? "paperPicker" : "inkPicker");
        picker->setColor(color);
        picker->setToolTip(c == Paper ? tr("Background") : tr("Text"));
        // The row is looked up by the widget when a colour is picked, because row numbers shift:
        // once row 1 is deleted, the picker made for row 3 sits in row 2.
        connect(picker, &ColorPicker::picked, this, [this, picker, c](const QColor& chosen) {
            for (int r = 0; r < TAB_pcbStateArray->rowCount(); ++r)
                if (TAB_pcbStateArray->cellWidget(r, c) == picker) {
                    // The colour must be in the cell before the update, since updateStateRow reads
                    // it from there and not from the picker.
                    TAB_pcbStateArray->item(r, c)->setData(Qt::DisplayRole, chosen);
                    updateStateRow(r);
                }
        });
        t->setCellWidget(row, c, picker);
    }
}

// Gives null for a state not yet stored, as such a row has no pickers.
ColorPicker* PcbStateDlg::picker(int row, Column column) const
{
    return qobject_cast<ColorPicker*>(TAB_pcbStateArray->cellWidget(row, column));
}

void PcbStateDlg::startLabelEdit(int row)
{
    QTableWidget* t = TAB_pcbStateArray;
    // The Edit command passes the current row, which is -1 when no cell is current.
    if (row < 0 || row >= t->rowCount())
        return;
    m_loading = true;
    t->item(row, Label)->setText(t->item(row, PlainLabel)->text());
    m_loading = false;
    // Making the cell current first ties the editor to it: when the current cell later moves on or
    // is cleared, the view commits the text and closes the editor.
    t->setCurrentCell(row, Label);
    t->editItem(t->item(row, Label));
}

// PlainLabel is brought up to date first, because storeNewState and updateStateRow both take the
// label from there and not from the edited cell.
void PcbStateDlg::acceptLabelEdit(int row)
{
    QTableWidget* t = TAB_pcbStateArray;
    m_loading = true;
    t->item(row, PlainLabel)->setText(t->item(row, Label)->text());
    m_loading = false;
    if (t->item(row, Key)->data(Qt::DisplayRole).isNull())
        storeNewState(row);
    else
        updateStateRow(row);
}

// Needs a row that is already stored: the update finds it by ID, and its colour cells were filled
// by addPickers.
void PcbStateDlg::updateStateRow(int row)
{
    QTableWidget* t = TAB_pcbStateArray;
    QTableWidgetItem* key = t->item(row, Key);
    const QString label = t->item(row, PlainLabel)->text();
    const QColor paper = t->item(row, Paper)->data(Qt::DisplayRole).value<QColor>();
    const QColor ink = t->item(row, Ink)->data(Qt::DisplayRole).value<QColor>();
    const QVariant id = key->data(Qt::DisplayRole);

    // Setting a brush raises itemChanged just as a new text does. Without the flag, colouring the
    // label would lead back through acceptLabelEdit into this method.
    m_loading = true;
    QTableWidgetItem* shown = t->item(row, Label);
    shown->setText(label);
    shown->setForeground(ink.isValid() ? QBrush(ink) : QBrush());
    shown->setBackground(paper.isValid() ? QBrush(paper) : QBrush());
    m_loading = false;

    // A value the user left as it was shown goes back as it was stored: an empty
    // label stays empty rather than NULL, a colour value outside the encoding stays.
    const QVariant storedLabel = key->data(kStoredLabel);
    // NULL and an empty string both show as an empty label. If the text is still empty, whichever
    // was stored goes back; a label "Worn" that the user clears differs from what was stored and
    // is written as NULL.
    const QVariant labelValue = label == storedLabel.toString() ? storedLabel : textOrNull(label);
    auto colorValue = [key](const QColor& color, int role) {
        const QVariant stored = key->data(role);
        // Compares the decoded colours, not the stored numbers: a value that decodes to the colour
        // in the cell is returned untouched, and a different colour is encoded anew.
        return color == Encoding::colorFromVariant(stored) ? stored : QVariant(Encoding::colorValue(color));
    };
    const QVariant inkValue = colorValue(ink, kStoredInk);
    const QVariant paperValue = colorValue(paper, kStoredPaper);

    QSqlQuery q;
    q.prepare("update PCB_STATE set LABEL = ?, INK = ?, PAPER = ? where ID = ?");
    q.addBindValue(labelValue);
    q.addBindValue(inkValue);
    q.addBindValue(paperValue);
    q.addBindValue(id);
    // The window keeps showing what the user chose; a refused update shows when it is opened again.
    if (q.exec()) {
        // These values are the base for the next comparison, so they move on only after a
        // successful update; after a refusal the base remains what the database was last known to
        // hold. The writes raise itemChanged for the Key column, which the handler ignores.
        key->setData(kStoredLabel, labelValue);
        key->setData(kStoredInk, inkValue);
        key->setData(kStoredPaper, paperValue);
    }
}

void PcbStateDlg::appendState()
{
    QTableWidget* t = TAB_pcbStateArray;
    // One new state at a time: it exists only on screen until it has a label.
    for (int row = 0; row < t->rowCount(); ++row)
        if (t->item(row, Key)->data(Qt::DisplayRole).isNull()) {
            startLabelEdit(row);
            return;
        }
    // The two -1 colours are the same as those storeNewState inserts, so the stored colours kept
    // on the key cell are already right once the insert succeeds; the label alone has to be
    // renewed there.
    addRow(QVariant(), QString(""), -1, -1);
    startLabelEdit(t->rowCount() - 1);
}

void PcbStateDlg::storeNewState(int row)
{
    QTableWidget* t = TAB_pcbStateArray;
    const QString label = t->item(row, PlainLabel)->text();
    // An empty label inserts nothing. The row keeps its null key and leaves the table when the
    // editor closes.
    if (label.isEmpty())
        return;
    QSqlQuery q;
    q.prepare("insert into PCB_STATE (LABEL, INK, PAPER) values (?, -1, -1)");
    q.addBindValue(label);
    if (!q.exec()) {
        Prompt::warning(tr("Can't insert record.") + "\n" + sqlErrorText(q.lastError()));
        return;
    }
    QTableWidgetItem* key = t->item(row, Key);
    m_loading = true;
    // From here on the row counts as stored: dropUnstoredState passes it over when the editor
    // closes just afterwards, and the next label edit becomes an update.
    key->setData(Qt::DisplayRole, q.lastInsertId());
    key->setData(kStoredLabel, label);
    m_loading = false;
    addPickers(row);
}

void PcbStateDlg::dropUnstoredState()
{
    QTableWidget* t = TAB_pcbStateArray;
    // Runs from the bottom up, so that removing a row does not shift those still to be looked at.
    for (int row = t->rowCount() - 1; row >= 0; --row)
        if (t->item(row, Key)->data(Qt::DisplayRole).isNull()) {
            m_loading = true;
            t->removeRow(row);
            m_loading = false;
        }
}

void PcbStateDlg::deleteState()
{
    QTableWidget* t = TAB_pcbStateArray;
    const int row = t->currentRow();
    if (row < 0)
        return;
    const QVariant id = t->item(row, Key)->data(Qt::DisplayRole);
    // A state that exists only on screen is dropped without a question, as there is nothing to
    // delete from the database.
    if (id.isNull()) {
        dropUnstoredState();
        return;
    }
    // Checked before the question, so the user is not asked to confirm a deletion that is then
    // turned down.
    if (RecordList::refuseWhileUsed(Sql::PCB, Sql::PCB_STATE_ID, id))
        return;
    if (!Prompt::okCancel(tr("Do you really want to delete the selected %1 ?").arg(tr("record"))))
        return;
    QSqlQuery q;
    q.prepare("delete from PCB_STATE where ID = ?");
    q.addBindValue(id);
    if (!q.exec()) {
        Prompt::warning(tr("Can't delete record.") + "\n" + sqlErrorText(q.lastError()));
        return;
    }
    // The row leaves the screen only after the database has deleted it; a refusal returns above
    // with the row still shown.
    m_loading = true;
    t->removeRow(row);
    m_loading = false;
}

void PcbStateDlg::showContextMenu(const QPoint& pos)
{
    QTableWidget* t = TAB_pcbStateArray;
    // Below the last row this is -1 and the current cell stays as it was, so "Edit" and "Delete
    // state" then act on the row that was current before the click.
    const int row = t->rowAt(pos.y());
    if (row >= 0)
        t->setCurrentCell(row, Label);
    QMenu menu(this);
    connect(menu.addAction(tr("Append")), &QAction::triggered, this, &PcbStateDlg::appendState);
    QAction* edit = menu.addAction(tr("Edit"));
    edit->setEnabled(t->currentRow() >= 0);
    connect(edit, &QAction::triggered, this, [this] { startLabelEdit(TAB_pcbStateArray->currentRow()); });
    QAction* remove = menu.addAction(tr("Delete state"));
    remove->setEnabled(t->currentRow() >= 0);
    connect(remove, &QAction::triggered, this, &PcbStateDlg::deleteState);
    // The position in this signal is relative to the viewport; mapped through the table itself,
    // the menu would be off by the height of the header.
    runMenu(menu, t->viewport()->mapToGlobal(pos));
}

void PcbStateDlg::fitColumns()
{
    // The three shown columns keep their relative widths 189 : 80 : 82.
    QTableWidget* t = TAB_pcbStateArray;
    const int width = t->viewport()->width();
    const int label = width * 189 / 351;
    const int paper = width * 80 / 351;
    t->setColumnWidth(Label, label);
    t->setColumnWidth(Paper, paper);
    // The last column takes what the rounded-down divisions leave, so the three fill the width
    // exactly: 340 pixels give 183, 77 and 80.
    t->setColumnWidth(Ink, width - label - paper);
}

bool PcbStateDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TAB_pcbStateArray->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // The resize is only observed here; the base class decides as usual whether the event goes on
    // to the viewport.
    return QDialog::eventFilter(watched, event);
}

void PcbStateDlg::reject()
{
    // A label still in edit is stored, as when the user moves on.
    TAB_pcbStateArray->setCurrentIndex(QModelIndex());
    QDialog::reject();
}
