#include "lists/PinoutDlg.h"

#include "db/Identifiers.h"
#include "ui/Layout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

void WithPinoutLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    L_Label = new QLabel(QDialog::tr("Label"), w);
    L_Size = new QLabel(QDialog::tr("Size"), w);
    L_Detail = new QLabel(QDialog::tr("Detail"), w);
    LE_Label = new QPlainTextEdit(w);
    LE_Size = new QPlainTextEdit(w);
    DE_Detail = new QPlainTextEdit(w);
    ok = new QPushButton(QDialog::tr("OK"), w);
    cancel = new QPushButton(QDialog::tr("Cancel"), w);
    L_Label->setObjectName("L_Label");
    L_Size->setObjectName("L_Size");
    L_Detail->setObjectName("L_Detail");
    LE_Label->setObjectName("LE_Label");
    LE_Size->setObjectName("LE_Size");
    DE_Detail->setObjectName("DE_Detail");
    ok->setObjectName("ok");
    cancel->setObjectName("cancel");
    place(kSize, {{LE_Label, xw(80, 316), th(8, 19)},
                  {LE_Size, xw(80, 68), th(36, 19)},
                  {DE_Detail, xw(80, 316), th(64, 108)},
                  {L_Label, xw(8, 392), tb(4, 168)},
                  {L_Size, xw(8, 392), tb(32, 140)},
                  {L_Detail, xw(8, 392), tb(60, 24)},
                  {ok, xw(276, 56), th(180, 15)},
                  {cancel, xw(340, 56), th(180, 15)}});
}

PinoutDlg::PinoutDlg(int mode, QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(titleFor(mode));
    // The one-line fields show no scroll bars: they would fill the field; the keyboard still scrolls.
    for (QPlainTextEdit* e : {LE_Label, LE_Size}) {
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    LE_Label->setLineWrapMode(QPlainTextEdit::NoWrap);
    LE_Size->setLineWrapMode(QPlainTextEdit::NoWrap);
    DE_Detail->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Enter starts a new line in every field; Tab goes on to the next field.
    for (QPlainTextEdit* e : {LE_Label, LE_Size, DE_Detail})
        e->setTabChangesFocus(true);
    setTabOrder(LE_Label, LE_Size);
    setTabOrder(LE_Size, DE_Detail);
    setTabOrder(DE_Detail, ok);
    setTabOrder(ok, cancel);
    LE_Label->setFocus();
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_map.add(Sql::LABEL, LE_Label, ColumnMap::Empty::Null);
    m_map.add(Sql::PIN_SIZE, LE_Size, ColumnMap::Empty::Null);
    m_map.add(Sql::DETAIL, DE_Detail, ColumnMap::Empty::Null);
}

QString PinoutDlg::titleFor(int mode)
{
    switch (mode) {
    case 0:
        return tr("New pinout");
    case 1:
        return tr("Edit pinout");
    default:
        return tr("Pinout");
    }
}
