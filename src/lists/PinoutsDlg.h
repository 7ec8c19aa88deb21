#pragma once

#include "lists/RecordsWindow.h"

class QPushButton;
class SqlArray;

struct WithPinoutsLayout
{
    static constexpr QSize kSize{512, 300};
    SqlArray* TAB_pinouts = nullptr;
    QPushButton* BTN_Close = nullptr;
    void createLayout(QDialog* window);
};

// The pinouts list: read-only rows, each created and edited in a PinoutDlg.
class PinoutsDlg : public RecordsWindow, public WithPinoutsLayout
{
    Q_OBJECT
public:
    explicit PinoutsDlg(QWidget* parent = nullptr);
};
