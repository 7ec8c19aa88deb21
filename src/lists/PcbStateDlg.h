#pragma once

#include <QCoreApplication>
#include <QDialog>

class ColorPicker;
class QPushButton;
class QTableWidget;

struct WithPcbStatesLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithPcbStatesLayout)

public:
    static constexpr QSize kSize{424, 200};
    QTableWidget* TAB_pcbStateArray = nullptr;
    QPushButton* BTN_Close = nullptr;
    void createLayout(QDialog* window);
};

// The board states with their colours. A label edited in place or a colour picked
// is stored at once; "Append" adds a new state once it is given a label, and
// "Delete state" removes one that no board is in.
class PcbStateDlg : public QDialog, public WithPcbStatesLayout
{
    Q_OBJECT
public:
    // The table's columns: key, coloured label, plain label, background, text colour.
    enum Column { Key, Label, PlainLabel, Paper, Ink };

    explicit PcbStateDlg(QWidget* parent = nullptr);
    ~PcbStateDlg() override;

    void loadStates();
    void startLabelEdit(int row);
    void appendState();
    // Asks, and deletes the current state unless a board is in it.
    void deleteState();
    // Stores the row's label and colours and redraws its label.
    void updateStateRow(int row);

    // The colour picker of a row's Paper or Ink cell.
    ColorPicker* picker(int row, Column column) const;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A row as stored (the key is NULL for a new state not yet stored).
    void addRow(const QVariant& id, const QVariant& label, const QVariant& ink, const QVariant& paper);
    void addPickers(int row);
    void acceptLabelEdit(int row);
    void storeNewState(int row);
    // A new state whose label edit ended without a label leaves the table.
    void dropUnstoredState();
    void showContextMenu(const QPoint& pos);
    void fitColumns();

    bool m_loading = false;
};
