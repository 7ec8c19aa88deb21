#pragma once

#include "lists/TextRecordForm.h"
#include "ui/ColumnMap.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

struct WithPinoutLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithPinoutLayout)

public:
    static constexpr QSize kSize = TextRecordForm::kSize;
    QPlainTextEdit* LE_Label = nullptr;
    QPlainTextEdit* LE_Size = nullptr;
    QPlainTextEdit* DE_Detail = nullptr;
    QLabel* L_Label = nullptr;
    QLabel* L_Size = nullptr;
    QLabel* L_Detail = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    void createLayout(QDialog* window);
};

// One pinout, new (mode 0) or existing (mode 1); its owner reads and writes the
// row through the column map.
class PinoutDlg : public QDialog, public WithPinoutLayout
{
    Q_OBJECT
public:
    explicit PinoutDlg(int mode, QWidget* parent = nullptr);

    ColumnMap& columnMap() { return m_map; }

    static QString titleFor(int mode);

private:
    ColumnMap m_map;
};
