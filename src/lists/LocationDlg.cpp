#include "lists/LocationDlg.h"

#include "db/Identifiers.h"
#include "ui/Layout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

void WithLocationLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    L_Label = Layout::make<QLabel>(w, "L_Label", tr("Location"));
    LE_Label = Layout::make<QPlainTextEdit>(w, "LE_Label");
    ok = Layout::make<QPushButton>(w, "ok", tr("OK"));
    cancel = Layout::make<QPushButton>(w, "cancel", tr("Cancel"));
    place(kSize, {{LE_Label, xw(80, 316), th(8, 19)},
                  {L_Label, xw(8, 392), tb(4, 24)},
                  {ok, xw(276, 56), th(36, 15)},
                  {cancel, xw(340, 56), th(36, 15)}});
}

LocationDlg::LocationDlg(int mode, QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(titleFor(mode));
    // A location is often one line, but the field takes Enter and Tab as text.
    // The one-line fields show no scroll bars: they would fill the field; the keyboard still scrolls.
    for (QPlainTextEdit* e : {LE_Label}) {
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    LE_Label->setLineWrapMode(QPlainTextEdit::NoWrap);
    LE_Label->setTabChangesFocus(false);
    LE_Label->setFocus();
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_map.add(Sql::LABEL, LE_Label, ColumnMap::Empty::Null);
}

QString LocationDlg::titleFor(int mode)
{
    switch (mode) {
    case 0:
        return tr("New location");
    case 1:
        return tr("Edit location");
    default:
        return tr("Location");
    }
}
