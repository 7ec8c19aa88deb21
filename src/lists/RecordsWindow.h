#pragma once

#include "lists/RecordList.h"

#include <QDialog>
#include <functional>
#include <utility>
#include <vector>

class QPushButton;
class SqlArray;

// The list windows of locations, origins and pinouts are one window on three
// tables: read-only rows, each created and edited in the single-record dialog of
// its table, and removed after a Yes/No question.
class RecordsWindow : public QDialog
{
    Q_OBJECT
public:
    void create() { m_create(); }
    void edit() { m_edit(); }
    void remove();

protected:
    struct Shape
    {
        QString title;
        QString table;
        std::vector<std::pair<QString, QString>> columns; // database column, heading
        QString removeQuestion;
    };

    using QDialog::QDialog;

    // Gives the window its title, the list its table and columns, the context menu
    // and the double click, and "Close"; then reads the rows. `Dlg` is the
    // single-record dialog of the rows.
    template <class Dlg> void setUp(SqlArray* list, QPushButton* close, const Shape& shape)
    {
        m_create = [list, table = shape.table] { RecordList::create<Dlg>(*list, table); };
        m_edit = [list, table = shape.table] { RecordList::edit<Dlg>(*list, table); };
        configure(list, close, shape);
    }

private:
    void configure(SqlArray* list, QPushButton* close, const Shape& shape);

    SqlArray* m_list = nullptr;
    QString m_table;
    QString m_removeQuestion;
    std::function<void()> m_create;
    std::function<void()> m_edit;
};
