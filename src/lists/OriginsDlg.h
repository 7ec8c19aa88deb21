#pragma once

#include <QDialog>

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
class OriginsDlg : public QDialog, public WithOriginsLayout
{
    Q_OBJECT
public:
    explicit OriginsDlg(QWidget* parent = nullptr);

    void create();
    void edit();
    void remove();
};
