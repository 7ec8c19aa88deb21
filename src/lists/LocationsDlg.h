#pragma once

#include "lists/RecordsWindow.h"

class QPushButton;
class SqlArray;

struct WithLocationsLayout
{
    static constexpr QSize kSize{516, 200};
    SqlArray* TAB_locations = nullptr;
    QPushButton* BTN_Close = nullptr;
    void createLayout(QDialog* window);
};

// The locations list: read-only rows, each created and edited in a LocationDlg.
class LocationsDlg : public RecordsWindow, public WithLocationsLayout
{
    Q_OBJECT
public:
    explicit LocationsDlg(QWidget* parent = nullptr);
};
