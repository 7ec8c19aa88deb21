#pragma once

#include "rom/core/DumpScan.h"

#include <QCoreApplication>
#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class QPushButton;

// The controls of the choice among an archive's dumps, 360 x 220 units.
struct WithMemberChoiceLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithMemberChoiceLayout)

public:
    static constexpr QSize kSize{360, 220};
    QLabel* L_Question = nullptr;
    QListWidget* TAB_Members = nullptr;
    QPushButton* BTN_Ok = nullptr;
    QPushButton* BTN_Cancel = nullptr;

    void setupMemberChoiceLayout(QWidget* window);
};

// "Read dump…" on an archive that holds several dumps: which member is the chip's.
// Each member is listed by its path in the archive, what the catalogue says of it as
// its tooltip.
class MemberChoiceDlg : public QDialog, public WithMemberChoiceLayout
{
    Q_OBJECT
public:
    MemberChoiceDlg(const QString& archive, const QList<DumpRow>& members, QWidget* parent = nullptr);

    // The row of the member chosen, -1 for none.
    int chosen() const;

    // The one dump that `rows` (the lines read off one file) stand for: the file's own
    // line, an archive's only readable member, or the member the user chooses among
    // several. False when the user cancelled the choice.
    static bool pick(QWidget* parent, const QString& path, const QList<DumpRow>& rows, DumpRow* row);
};
