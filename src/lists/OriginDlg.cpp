#include "lists/OriginDlg.h"

#include "db/Identifiers.h"
#include "ui/Layout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

void WithOriginLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    L_Name = new QLabel(QDialog::tr("Name"), w);
    L_Origin = new QLabel(QDialog::tr("Origin"), w);
    L_Comment = new QLabel(QDialog::tr("Comment"), w);
    LE_Name = new QPlainTextEdit(w);
    LE_Origin = new QPlainTextEdit(w);
    DE_Comment = new QPlainTextEdit(w);
    ok = new QPushButton(QDialog::tr("OK"), w);
    cancel = new QPushButton(QDialog::tr("Cancel"), w);
    L_Name->setObjectName("L_Name");
    L_Origin->setObjectName("L_Origin");
    L_Comment->setObjectName("L_Comment");
    LE_Name->setObjectName("LE_Name");
    LE_Origin->setObjectName("LE_Origin");
    DE_Comment->setObjectName("DE_Comment");
    ok->setObjectName("ok");
    cancel->setObjectName("cancel");
    place(kSize, {{LE_Name, xw(80, 316), th(8, 19)},
                  {LE_Origin, xw(80, 316), th(36, 19)},
                  {DE_Comment, xw(80, 316), th(64, 108)},
                  {L_Name, xw(8, 392), tb(4, 168)},
                  {L_Origin, xw(8, 392), tb(32, 140)},
                  {L_Comment, xw(8, 392), tb(60, 24)},
                  {ok, xw(276, 56), th(180, 15)},
                  {cancel, xw(340, 56), th(180, 15)}});
}

OriginDlg::OriginDlg(int mode, QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(titleFor(mode));
    // The one-line fields show no scroll bars: they would fill the field; the keyboard still scrolls.
    for (QPlainTextEdit* e : {LE_Name, LE_Origin}) {
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    LE_Name->setLineWrapMode(QPlainTextEdit::NoWrap);
    LE_Origin->setLineWrapMode(QPlainTextEdit::NoWrap);
    DE_Comment->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Enter starts a new line in every field; Tab goes on to the next field.
    for (QPlainTextEdit* e : {LE_Name, LE_Origin, DE_Comment})
        e->setTabChangesFocus(true);
    setTabOrder(LE_Name, LE_Origin);
    setTabOrder(LE_Origin, DE_Comment);
    setTabOrder(DE_Comment, ok);
    setTabOrder(ok, cancel);
    LE_Name->setFocus();
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_map.add(Sql::NAME, LE_Name, ColumnMap::Empty::Null);
    m_map.add(Sql::ORIGIN, LE_Origin, ColumnMap::Empty::Null);
    m_map.add(Sql::COMMENTARY, DE_Comment, ColumnMap::Empty::Null);
}

QString OriginDlg::titleFor(int mode)
{
    switch (mode) {
    case 0:
        return tr("New origin");
    case 1:
        return tr("Edit origin");
    default:
        return tr("Origin");
    }
}
