#pragma once

#include "ui/ColumnMap.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

struct WithLocationLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithLocationLayout)

public:
    static constexpr QSize kSize{400, 56};
    QPlainTextEdit* LE_Label = nullptr;
    QLabel* L_Label = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    void createLayout(QDialog* window);
};

// One location, new (mode 0) or existing (mode 1). It runs no SQL: its owner loads
// the field through the column map and writes the row from it after OK.
class LocationDlg : public QDialog, public WithLocationLayout
{
    Q_OBJECT
public:
    explicit LocationDlg(int mode, QWidget* parent = nullptr);

    ColumnMap& columnMap() { return m_map; }

    static QString titleFor(int mode);

private:
    ColumnMap m_map;
};
