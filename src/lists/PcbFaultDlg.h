#pragma once

#include <QCoreApplication>
#include <QDialog>

class QPushButton;
class SqlArray;

struct WithPcbFaultsLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithPcbFaultsLayout)

public:
    static constexpr QSize kSize{244, 200};
    SqlArray* TAB_pcbFault = nullptr;
    QPushButton* BTN_Close = nullptr;
    void createLayout(QDialog* window);
};

// The fault categories, inserted, renamed and deleted in the list itself.
class PcbFaultDlg : public QDialog, public WithPcbFaultsLayout
{
    Q_OBJECT
public:
    explicit PcbFaultDlg(QWidget* parent = nullptr);

    void reject() override;
};
