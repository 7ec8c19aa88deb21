#pragma once

#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>

class Convert;
class QMenu;
class SqlArrayModel;
class SqlArrayRows;

// A list bound to one table and its integer key ID. It reads the key and the shown
// columns of every row, edits rows in place and writes each accepted edit at once:
// one insert of a new row (the key comes from the database) or one update of the
// changed columns, each in its own transaction, failures shown with the database's
// error text.
class SqlArray : public QTableView
{
    Q_OBJECT
public:
    using EditorFactory = std::function<QWidget*(QWidget* parent)>;
    // Fills a context menu for the current row; the default offers Insert, Edit and
    // Delete of a record, as the switches allow.
    using MenuBuilder = std::function<void(QMenu& menu)>;
    // Runs before a row's values are written (new row, or an existing row with a
    // changed value); false abandons the edit instead.
    using WriteCheck = std::function<bool(const QVariantList& values, bool isNew)>;

    explicit SqlArray(QWidget* parent = nullptr);
    ~SqlArray() override;

    // --- configuration ---------------------------------------------------------
    void setTable(const QString& table, const QString& key = QStringLiteral("ID"));
    // A shown column: its database column, heading, in-place editor and display conversion.
    int addColumn(const QString& column, const QString& heading, EditorFactory editor = {},
                  const Convert* convert = nullptr);
    void setOrderBy(const QString& column);
    void setAppending(bool on) { m_appending = on; }
    void setRemoving(bool on) { m_removing = on; }
    // The word in the standard menu and the delete confirmation ("record").
    void setRecordName(const QString& name) { m_recordName = name; }
    void setMenuBuilder(MenuBuilder builder) { m_menuBuilder = std::move(builder); }
    void setWriteCheck(WriteCheck check) { m_writeCheck = std::move(check); }
    // Enter in the editor of that shown column; without a handler Enter accepts.
    void setEnterHandler(std::function<void(int column)> handler) { m_onEnter = std::move(handler); }
    // Clicks on a heading sort the rows on screen by that column's shown text.
    void setHeadingSort(bool on);
    void sortBy(int column, Qt::SortOrder order);
    int sortColumn() const { return m_sortColumn; }

    // Shows only the rows the filter accepts (it is given the key, then the stored
    // value of every shown column, to look at during the call only); the others wait aside until the filter
    // changes or the list is read again. Sorting and editing act on the rows shown. An edit in progress is
    // committed first; false when that was refused.
    using RowFilter = std::function<bool(const QVariantList& row)>;
    bool setRowFilter(RowFilter filter);
    int filteredOutCount() const { return int(m_filteredOut.size()); }

    // --- operations ------------------------------------------------------------
    bool query();
    void reQuery();
    void startInsert();
    void startEdit();
    // Commits the row in edit; false when the database refused it (the row stays in edit).
    bool accept(bool runCheck = true);
    void reject();
    // Confirms and deletes the current row; true when a row was deleted.
    bool remove();
    void buildStandardMenu(QMenu& menu);

    // --- state -----------------------------------------------------------------
    bool isEditing() const { return m_editRow >= 0; }
    bool isEditingNewRow() const { return m_editRow >= 0 && m_editNew; }
    int editRow() const { return m_editRow; }
    int rowCount() const;
    int columnCount() const { return int(m_columns.size()); }
    int currentRow() const;
    void setCurrentRow(int row);
    bool setCurrentKey(const QVariant& key);
    QVariant key(int row) const;
    QVariant currentKey() const { return key(currentRow()); }
    // Stored value of a shown column (0 = first shown column).
    QVariant value(int row, int column) const;
    // What the list shows in that cell.
    QString text(int row, int column) const;
    // The open in-place editor of that shown column, or nullptr.
    QWidget* editor(int column) const;
    // The view column of a shown column (the hidden key is view column 0).
    static int viewColumn(int column) { return column + 1; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Column
    {
        QString name;
        QString heading;
        EditorFactory editor;
        const Convert* convert = nullptr;
    };
    friend class SqlArrayModel;

    bool hasEditors() const;
    void openEditors(int row, bool isNew);
    void closeEditors();
    QVariantList editorValues() const;
    void applySort();
    void showError(const QString& message, const QString& reason);
    void onHeadingClicked(int section);

    // Moves the records of `shown` that the row filter refuses to m_filteredOut.
    void partition(const SqlArrayRows& rows, std::vector<int>& shown);

    SqlArrayModel* m_model;
    RowFilter m_rowFilter;
    // The records of the rows read that the filter keeps aside.
    std::vector<int> m_filteredOut;
    QString m_table;
    QString m_key = QStringLiteral("ID");
    std::vector<Column> m_columns;
    QString m_orderBy;
    bool m_appending = false;
    bool m_removing = false;
    bool m_headingSort = false;
    QString m_recordName;
    MenuBuilder m_menuBuilder;
    WriteCheck m_writeCheck;
    std::function<void(int)> m_onEnter;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;

    int m_editRow = -1;
    bool m_editNew = false;
    QVariantList m_editOriginal;
    std::vector<QWidget*> m_editors;
    bool m_moving = false;
};
