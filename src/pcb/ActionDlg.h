#pragma once

#include "ui/ColumnMap.h"

#include <QCoreApplication>
#include <QDialog>

class IntField;
class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The controls of one log entry's dialog, 492 x 188 units.
struct WithActionLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithActionLayout)

public:
    static constexpr QSize kSize{492, 188};
    QDateTimeEdit* E_Time = nullptr;
    QLabel* L_Date = nullptr;
    QPlainTextEdit* DE_Comment = nullptr;
    QLabel* L_Comment = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QCheckBox* O_Finished = nullptr;
    IntField* E_ActionType = nullptr;
    IntField* E_PcbId = nullptr;
    IntField* E_ParentId = nullptr;

    void setupActionLayout(QWidget* window);
};

// One analysis (type 0) or action (type 1) of a board. The dialog writes nothing: the
// caller inserts or updates the PCB_ACTION row from columnMap() after "OK".
class ActionDlg : public QDialog, public WithActionLayout
{
    Q_OBJECT
public:
    // A new entry of that kind for that board; `parentId` is kept for an action only.
    ActionDlg(int pcbId, int actionType, int parentId, QWidget* parent = nullptr);
    // The existing entry with that ID.
    explicit ActionDlg(int actionId, QWidget* parent = nullptr);

    ColumnMap& columnMap() { return m_columnMap; }
    // False when the edited entry does not exist: nothing to confirm, the run ends cancelled.
    bool loaded() const { return m_loaded; }

    // The date-and-time form shown: the process-wide date form and the time to the second.
    static QString displayFormat();

    void accept() override;

private:
    void build();
    void mapColumns();
    void showKind(int actionType);

    ColumnMap m_columnMap;
    bool m_loaded = true;
};
