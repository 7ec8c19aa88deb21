#include "lists/PcbStateDlg.h"

#include "db/Encodings.h"
#include "db/Identifiers.h"
#include "lists/CellDisplay.h"
#include "ui/ColorPicker.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"
#include "ui/RunMenu.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

void WithPcbStatesLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    TAB_pcbStateArray = new QTableWidget(w);
    BTN_Close = new QPushButton(QDialog::tr("Close"), w);
    TAB_pcbStateArray->setObjectName("TAB_pcbStateArray");
    BTN_Close->setObjectName("BTN_Close");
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
    t->setColumnHidden(Key, true);
    t->setColumnHidden(PlainLabel, true);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
    t->setWordWrap(false);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    t->horizontalHeader()->setHighlightSections(false);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setItemDelegateForColumn(Paper, &CellDisplay::instance());
    t->setItemDelegateForColumn(Ink, &CellDisplay::instance());
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(t, &QTableWidget::customContextMenuRequested, this, &PcbStateDlg::showContextMenu);
    connect(t, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { startLabelEdit(row); });
    connect(t, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_loading && item->column() == Label)
            acceptLabelEdit(item->row());
    });
    connect(BTN_Close, &QPushButton::clicked, this, [this] {
        TAB_pcbStateArray->setCurrentIndex(QModelIndex());
        done(999);
    });
    t->viewport()->installEventFilter(this);
    loadStates();
    fitColumns();
}

void PcbStateDlg::loadStates()
{
    m_loading = true;
    TAB_pcbStateArray->setRowCount(0);
    m_loading = false;
    QSqlQuery q;
    if (!q.exec("select ID,LABEL,INK,PAPER from PCB_STATE"))
        return;
    while (q.next())
        addRow(q.value(0), q.value(1).toString(), Encoding::colorFromVariant(q.value(2)),
               Encoding::colorFromVariant(q.value(3)));
}

void PcbStateDlg::addRow(const QVariant& id, const QString& label, const QColor& ink, const QColor& paper)
{
    QTableWidget* t = TAB_pcbStateArray;
    m_loading = true;
    const int row = t->rowCount();
    t->insertRow(row);
    auto* key = new QTableWidgetItem;
    key->setData(Qt::DisplayRole, id);
    t->setItem(row, Key, key);
    auto* shown = new QTableWidgetItem(label);
    shown->setFlags(shown->flags() | Qt::ItemIsEditable);
    t->setItem(row, Label, shown);
    t->setItem(row, PlainLabel, new QTableWidgetItem(label));
    for (Column c : {Paper, Ink}) {
        auto* cell = new QTableWidgetItem;
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        cell->setData(Qt::DisplayRole, c == Paper ? paper : ink);
        t->setItem(row, c, cell);
        auto* picker = new ColorPicker;
        picker->setObjectName(c == Paper ? "paperPicker" : "inkPicker");
        picker->setColor(c == Paper ? paper : ink);
        picker->setToolTip(c == Paper ? tr("Background") : tr("Text"));
        connect(picker, &ColorPicker::picked, this, [this, picker, c](const QColor& color) {
            for (int r = 0; r < TAB_pcbStateArray->rowCount(); ++r)
                if (TAB_pcbStateArray->cellWidget(r, c) == picker) {
                    TAB_pcbStateArray->item(r, c)->setData(Qt::DisplayRole, color);
                    updateStateRow(r);
                }
        });
        t->setCellWidget(row, c, picker);
    }
    m_loading = false;
    // The label shows in its colours from the start.
    QTableWidgetItem* l = t->item(row, Label);
    l->setForeground(ink.isValid() ? QBrush(ink) : QBrush());
    l->setBackground(paper.isValid() ? QBrush(paper) : QBrush());
}

ColorPicker* PcbStateDlg::picker(int row, Column column) const
{
    return qobject_cast<ColorPicker*>(TAB_pcbStateArray->cellWidget(row, column));
}

void PcbStateDlg::startLabelEdit(int row)
{
    QTableWidget* t = TAB_pcbStateArray;
    if (row < 0 || row >= t->rowCount())
        return;
    m_loading = true;
    t->item(row, Label)->setText(t->item(row, PlainLabel)->text());
    m_loading = false;
    t->setCurrentCell(row, Label);
    t->editItem(t->item(row, Label));
}

void PcbStateDlg::acceptLabelEdit(int row)
{
    QTableWidget* t = TAB_pcbStateArray;
    m_loading = true;
    t->item(row, PlainLabel)->setText(t->item(row, Label)->text());
    m_loading = false;
    updateStateRow(row);
}

void PcbStateDlg::updateStateRow(int row)
{
    QTableWidget* t = TAB_pcbStateArray;
    const QString label = t->item(row, PlainLabel)->text();
    const QColor paper = t->item(row, Paper)->data(Qt::DisplayRole).value<QColor>();
    const QColor ink = t->item(row, Ink)->data(Qt::DisplayRole).value<QColor>();
    const QVariant id = t->item(row, Key)->data(Qt::DisplayRole);

    m_loading = true;
    QTableWidgetItem* shown = t->item(row, Label);
    shown->setText(label);
    shown->setForeground(ink.isValid() ? QBrush(ink) : QBrush());
    shown->setBackground(paper.isValid() ? QBrush(paper) : QBrush());
    m_loading = false;

    QSqlQuery q;
    q.prepare("update PCB_STATE set LABEL = ?, INK = ?, PAPER = ? where ID = ?");
    q.addBindValue(label.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(label));
    q.addBindValue(Encoding::colorValue(ink));
    q.addBindValue(Encoding::colorValue(paper));
    q.addBindValue(id);
    // The window keeps showing what the user chose; a refused update shows when it is opened again.
    q.exec();
}

void PcbStateDlg::appendState()
{
    const QString label = tr("New state");
    QSqlQuery q;
    q.prepare("insert into PCB_STATE (LABEL, INK, PAPER) values (?, -1, -1)");
    q.addBindValue(label);
    if (!q.exec()) {
        Prompt::warning(tr("Can't insert record.") + "\n" + q.lastError().databaseText());
        return;
    }
    addRow(q.lastInsertId(), label, QColor(), QColor());
    startLabelEdit(TAB_pcbStateArray->rowCount() - 1);
}

void PcbStateDlg::showContextMenu(const QPoint& pos)
{
    QTableWidget* t = TAB_pcbStateArray;
    const int row = t->rowAt(pos.y());
    if (row >= 0)
        t->setCurrentCell(row, Label);
    QMenu menu(this);
    connect(menu.addAction(tr("Append")), &QAction::triggered, this, &PcbStateDlg::appendState);
    QAction* edit = menu.addAction(tr("Edit"));
    edit->setEnabled(t->currentRow() >= 0);
    connect(edit, &QAction::triggered, this, [this] { startLabelEdit(TAB_pcbStateArray->currentRow()); });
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
    t->setColumnWidth(Ink, width - label - paper);
}

bool PcbStateDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TAB_pcbStateArray->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QDialog::eventFilter(watched, event);
}

void PcbStateDlg::reject()
{
    // A label still in edit is stored, as when the user moves on.
    TAB_pcbStateArray->setCurrentIndex(QModelIndex());
    QDialog::reject();
}
