#pragma once

#include "lists/TextRecordForm.h"
#include "ui/ColumnMap.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

struct WithOriginLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithOriginLayout)

public:
    static constexpr QSize kSize = TextRecordForm::kSize;
    QPlainTextEdit* LE_Name = nullptr;
    QPlainTextEdit* LE_Origin = nullptr;
    QPlainTextEdit* DE_Comment = nullptr;
    QLabel* L_Name = nullptr;
    QLabel* L_Origin = nullptr;
    QLabel* L_Comment = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    void createLayout(QDialog* window);
};

// One origin, new (mode 0) or existing (mode 1); its owner reads and writes the
// row through the column map.
class OriginDlg : public QDialog, public WithOriginLayout
{
    Q_OBJECT
public:
    explicit OriginDlg(int mode, QWidget* parent = nullptr);

    ColumnMap& columnMap() { return m_map; }

    static QString titleFor(int mode);

private:
    ColumnMap m_map;
};
