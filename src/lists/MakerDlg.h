#pragma once

#include <QCoreApplication>
#include <QDialog>

class QPushButton;
class SqlArray;

struct WithMakersLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithMakersLayout)

public:
    static constexpr QSize kSize{276, 216};
    SqlArray* TAB_maker = nullptr;
    QPushButton* BTN_Close = nullptr;
    void createLayout(QDialog* window);
};

// The manufacturers list: names typed into the list itself, written as each one is
// confirmed. A name already in the table is refused, and so is removing a
// manufacturer that a game still refers to.
class MakerDlg : public QDialog, public WithMakersLayout
{
    Q_OBJECT
public:
    explicit MakerDlg(QWidget* parent = nullptr);
    ~MakerDlg() override;

    void add();
    void edit();
    void removeMaker();

    // Closing from the title bar commits the row in edit first; a refused commit keeps the window open.
    void reject() override;

private:
    void confirmName();
    bool refuseDuplicate(const QVariant& name);
    // The session's written rows when the window opened: closing marks the game choices
    // stale only when the window wrote.
    qlonglong m_writesAtOpen = -1;
};
