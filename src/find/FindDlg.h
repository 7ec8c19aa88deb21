#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <vector>

class FindModel;
class QLabel;
class QPushButton;
class QTableView;
class TextField;

// The Find window's controls, 720 x 400 units (it may be made larger).
struct WithFindLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithFindLayout)

public:
    static constexpr QSize kSize{720, 400};
    QLabel* L_Words = nullptr;
    TextField* ES_Find = nullptr;
    QPushButton* BTN_Close = nullptr;
    QTableView* TAB_Results = nullptr;
    QLabel* L_Count = nullptr;

    void setupFindLayout(QWidget* window);
    void placeFindLayout(QSize sizeUnits);
};

// "Find boards…": one field, and the boards whose texts hold every word typed
// there, following the typing. Enter or a double-click opens the board's editor
// as the board list does; after OK the results are read again.
class FindDlg : public QDialog, public WithFindLayout
{
    Q_OBJECT
public:
    explicit FindDlg(QWidget* parent = nullptr);
    ~FindDlg() override;

    FindModel* model() const { return m_model; }
    qint64 cursorKey() const;

    // Runs the search for these words and shows its boards, keeping the cursor on
    // the board it was on when that board is still found.
    void Search(const QString& words);
    // Opens the board under the cursor (the first one when none is chosen).
    void OpenBoard();
    // The board of a scanned tag label's code, in its editor.
    void OpenScanned(qint64 id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setColumnWidths();
    void showCount(const QString& error);

    FindModel* m_model;
    // The storage of the boards listed before the last search, for the next one: a
    // word typed letter by letter finds about as many boards at each letter.
    std::vector<qint64> m_spareKeys;
};
