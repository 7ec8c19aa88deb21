/*
 * Builds the form shared by the single-record dialogs: three captioned text fields with OK and
 * Cancel. createLayout makes and places the widgets and must run first, as setUp takes the
 * finished widgets, sets their keyboard behaviour and enters the fields in the column map.
 */
#include "lists/TextRecordForm.h"

#include "ui/Layout.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace TextRecordForm {

void createLayout(QDialog* w, const std::array<Field, 3>& fields, QPushButton*& ok, QPushButton*& cancel)
{
    using namespace Layout;
    fixSize(w, kSize);
    // In Qt a sibling created later lies above an earlier one. With the captions made first, a
    // field stays on top and gets the mouse wherever a caption's area reaches under it.
    for (const Field& f : fields)
        *f.label = make<QLabel>(w, f.labelName, f.caption);
    for (const Field& f : fields)
        *f.edit = make<QPlainTextEdit>(w, f.editName);
    ok = make<QPushButton>(w, "ok", QCoreApplication::translate("TextRecordForm", "OK"));
    cancel = make<QPushButton>(w, "cancel", QCoreApplication::translate("TextRecordForm", "Cancel"));
    place(kSize, {{*fields[0].edit, xw(80, fields[0].width), th(8, 19)},
                  {*fields[1].edit, xw(80, fields[1].width), th(36, 19)},
                  {*fields[2].edit, xw(80, fields[2].width), th(64, 108)},
                  {*fields[0].label, xw(8, 392), tb(4, 168)},
                  {*fields[1].label, xw(8, 392), tb(32, 140)},
                  {*fields[2].label, xw(8, 392), tb(60, 24)},
                  {ok, xw(276, 56), th(180, 15)},
                  {cancel, xw(340, 56), th(180, 15)}});
}

void setUp(QDialog* w, const std::array<QPlainTextEdit*, 3>& fields, const std::array<QString, 3>& columns,
           QPushButton* ok, QPushButton* cancel, ColumnMap& map)
{
    // The one-line fields show no scroll bars: they would fill the field; the keyboard still scrolls.
    for (QPlainTextEdit* e : {fields[0], fields[1]}) {
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    fields[2]->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A text edit would otherwise insert a tab character; this way Tab moves on in the order set
    // below.
    for (QPlainTextEdit* e : fields)
        e->setTabChangesFocus(true);
    QWidget::setTabOrder(fields[0], fields[1]);
    QWidget::setTabOrder(fields[1], fields[2]);
    QWidget::setTabOrder(fields[2], ok);
    QWidget::setTabOrder(ok, cancel);
    fields[0]->setFocus();
    ok->setDefault(true);
    // The result of the dialog is all that these buttons set; the owner writes the row only when
    // it is Accepted.
    QObject::connect(ok, &QPushButton::clicked, w, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, w, &QDialog::reject);
    for (int i = 0; i < 3; ++i)
        map.add(columns[i], fields[i], ColumnMap::Empty::Null);
}

} // namespace TextRecordForm
