/*
 * Builds the dialog for one log entry, either blank for a board or filled from a stored row. Both
 * constructors call build() first, since it creates the controls that everything after it touches,
 * and both end with the comment field focused. The column map ties the controls to their columns,
 * three hidden number fields among them, so keys and visible input travel the same way.
 */
#include "pcb/ActionDlg.h"

#include "db/DateConventions.h"
#include "db/Identifiers.h"
#include "ui/IntField.h"
#include "ui/Layout.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Layout;

void WithActionLayout::setupActionLayout(QWidget* w)
{
    L_Date = make<QLabel>(w, "L_Date", tr("Date"));
    L_Comment = make<QLabel>(w, "L_Comment", tr("Comment"));
    L_Comment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    E_Time = make<QDateTimeEdit>(w, "E_Time");
    O_Finished = make<QCheckBox>(w, "O_Finished", tr("Finished"));
    ok = make<QPushButton>(w, "ok", tr("OK"));
    cancel = make<QPushButton>(w, "cancel", tr("Cancel"));
    DE_Comment = make<QPlainTextEdit>(w, "DE_Comment");
    E_ActionType = make<IntField>(w, "E_ActionType");
    E_PcbId = make<IntField>(w, "E_PcbId");
    E_ParentId = make<IntField>(w, "E_ParentId");

    // The date field is wider than first drawn, and the check box moved along, so that
    // the date and the time to the second show whole.
    place(kSize, {
                     {E_Time, lr(80, 260), th(8, 20)},
                     {L_Date, xw(8, 196), tb(4, 156)},
                     {DE_Comment, xw(80, 404), th(40, 140)},
                     {L_Comment, xw(8, 484), tb(36, 4)},
                     {ok, xw(364, 56), th(4, 23)},
                     {cancel, xw(428, 56), th(4, 23)},
                     {O_Finished, xw(240, 100), th(8, 20)},
                     {E_ActionType, xw(12, 28), th(116, 19)},
                     {E_PcbId, lr(12, 452), th(136, 19)},
                     {E_ParentId, lr(12, 452), th(156, 19)},
                 });
    // The label's text sits beside the top of the editor it names.
    L_Comment->setContentsMargins(0, px(4), 0, 0);
}

QString ActionDlg::displayFormat()
{
    // The process-wide date form, read back from a date whose three numbers differ.
    QString date = DateConventions::format(QDate(2003, 11, 22));
    // A form that gives 22/11/2003 becomes dd/MM/yyyy. The replacements put in letters only, so a
    // later one cannot hit the result of an earlier one.
    date.replace("2003", "yyyy").replace("11", "MM").replace("22", "dd");
    return date + " HH:mm:ss";
}

void ActionDlg::build()
{
    setupActionLayout(this);
    Layout::fixSize(this, kSize);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ActionDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &ActionDlg::reject);
    E_Time->setCalendarPopup(true);
    E_Time->setDisplayFormat(displayFormat());
    DE_Comment->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Hidden rather than left out: mapColumns() needs a control for each of these columns.
    E_ActionType->hide();
    E_PcbId->hide();
    E_ParentId->hide();
}

void ActionDlg::showKind(int actionType)
{
    if (actionType != 0) {
        setWindowTitle(tr("Action"));
        O_Finished->show();
    } else {
        setWindowTitle(tr("Analysis"));
        // An analysis hangs from no other entry, so whatever parent was loaded is replaced by 0.
        E_ParentId->setValue(0);
        O_Finished->hide();
    }
}

ActionDlg::ActionDlg(int pcbId, int actionType, int parentId, QWidget* parent) : QDialog(parent)
{
    build();
    showKind(actionType);
    const QDateTime now = QDateTime::currentDateTime();
    // The field shows whole seconds, so the unseen rest is dropped: 10:15:30.250 is kept as
    // 10:15:30.000.
    E_Time->setDateTime(now.addMSecs(-now.time().msec()));
    E_PcbId->setValue(pcbId);
    E_ActionType->setValue(actionType);
    // For an analysis the argument is ignored and the 0 set by showKind() stands.
    if (actionType == 1)
        E_ParentId->setValue(parentId);
    mapColumns();
    DE_Comment->setFocus();
}

void ActionDlg::mapColumns()
{
    m_columnMap.add(Sql::PCB_ID, E_PcbId);
    m_columnMap.add(Sql::PARENT_ID, E_ParentId);
    m_columnMap.add(Sql::ACTION_DATE, E_Time);
    m_columnMap.add(Sql::COMMENTARY, DE_Comment);
    m_columnMap.add(Sql::FINISHED, O_Finished);
    m_columnMap.add(Sql::ACTION_TYPE, E_ActionType);
}

ActionDlg::ActionDlg(int actionId, QWidget* parent) : QDialog(parent)
{
    build();
    mapColumns();
    // The columns must be mapped before this call, and the kind is known only after it. When the
    // load fails, the window takes the analysis form and "OK" is disabled.
    m_loaded = m_columnMap.load(Sql::PCB_ACTION, actionId);
    showKind(m_loaded ? E_ActionType->value().toInt() : 0);
    ok->setEnabled(m_loaded);
    DE_Comment->setFocus();
}

void ActionDlg::accept()
{
    // The disabled button already stops clicks; this also stops a direct call. A new entry passes,
    // as m_loaded starts out true.
    if (!m_loaded)
        return;
    QDialog::accept();
}
