#pragma once

#include <QCoreApplication>
#include <QDialog>

class QPushButton;
class SqlArray;

struct WithPcbTypesLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithPcbTypesLayout)

public:
    static constexpr QSize kSize{244, 200};
    SqlArray* TAB_pcbType = nullptr;
    QPushButton* BTN_Close = nullptr;
    void createLayout(QDialog* window);
};

// The board types, inserted, renamed and deleted in the list itself.
class PcbTypeDlg : public QDialog, public WithPcbTypesLayout
{
    Q_OBJECT
public:
    explicit PcbTypeDlg(QWidget* parent = nullptr);

    void reject() override;
};
