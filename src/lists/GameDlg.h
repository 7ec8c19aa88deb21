#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QVariant>
#include <utility>
#include <vector>

class QLineEdit;
class QPushButton;
class SqlArray;

struct WithGamesLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithGamesLayout)

public:
    // One row taller than the list alone, for the search field above it.
    static constexpr QSize kSize{632, 428};
    QLineEdit* ES_Search = nullptr;
    SqlArray* TAB_game = nullptr;
    QPushButton* BTN_Close = nullptr;
    void createLayout(QDialog* window);
};

// The games list: each game a name and its manufacturer, edited in the list. A
// manufacturer cannot have the same name twice, and a game a board refers to
// cannot be removed. Headings sort the rows on screen.
class GameDlg : public QDialog, public WithGamesLayout
{
    Q_OBJECT
public:
    explicit GameDlg(QWidget* parent = nullptr);
    ~GameDlg() override;

    void add();
    void edit();
    void removeGame();

    // The manufacturer choices, (MAKER.ID, MAKER_NAME) in name order, read at creation.
    const std::vector<std::pair<QVariant, QString>>& makers() const { return m_makers; }

    void reject() override;

private:
    void confirmGame();
    void search(const QString& typed);
    bool refuseDuplicate(const QVariant& makerId, const QVariant& name);

    std::vector<std::pair<QVariant, QString>> m_makers;
    // The session's written rows when the window opened: closing marks the game choices
    // stale only when the window wrote.
    qlonglong m_writesAtOpen = -1;
};
