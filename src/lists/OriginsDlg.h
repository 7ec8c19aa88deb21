#pragma once

#include "lists/RecordsWindow.h"

class QPushButton;
class SqlArray;

struct WithOriginsLayout
{
    static constexpr QSize kSize{512, 300};
    SqlArray* TAB_origins = nullptr;
    QPushButton* BTN_Close = nullptr;
    void createLayout(QDialog* window);
};

// The origins list: read-only rows, each created and edited in a OriginDlg.
class OriginsDlg : public RecordsWindow, public WithOriginsLayout
{
    Q_OBJECT
public:
    explicit OriginsDlg(QWidget* parent = nullptr);
};
