#pragma once

#include "backup/core/AutoBackup.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

struct WithRestoreLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithRestoreLayout)

public:
    static constexpr QSize kSize{400, 200};
    QLabel* L_Copies = nullptr;
    QTreeWidget* TAB_Copies = nullptr;
    QPushButton* BTN_Other = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    void createLayout(QDialog* window);
};

// Choosing the copy to restore: the automatic copies first, newest first, each
// with its date, number of boards and size; "Other file…" chooses any file.
class RestoreDlg : public QDialog, public WithRestoreLayout
{
    Q_OBJECT
public:
    explicit RestoreDlg(const QList<AutoBackup::Copy>& copies, QWidget* parent = nullptr);

    // A moment as the program shows dates, with the time to the second.
    static QString dateText(const QDateTime& when);

    // The file chosen, once the dialog was accepted.
    QString chosenPath() const { return m_chosen; }

private:
    void chooseSelected();
    void chooseOther();

    QString m_chosen;
};
