/*
 * Shows the rows of one database table in a view and lets the user edit them in place, one row at
 * a time. query() fills the model from a select built out of the key and the added columns, so the
 * table and the columns must be set first. Model column 0 holds the key and is hidden; callers
 * count columns from 0 without it, and viewColumn() converts. An edit lives in widgets laid over
 * the cells until accept() writes it in a transaction or reject() drops it, and moving to another
 * row accepts it. While m_moving is set, cursor moves made by the code commit nothing.
 */
#include "ui/SqlArray.h"
#include "ui/SqlArrayModel.h"

#include "db/Convert.h"
#include "db/SqlStatus.h"
#include "db/SqliteStatement.h"
#include "db/Transaction.h"

#include "ui/ColumnMap.h"
#include "ui/Prompt.h"
#include "ui/RunMenu.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <limits>

namespace {

constexpr int kLineEditDefaultLimit = 32767;

// A null that still carries the text type.
QVariant nullText()
{
    return QVariant(QMetaType(QMetaType::QString));
}

// A combo box without a "value" property of its own stands for the data of its chosen entry, not
// for the text it shows; with no entry chosen the value is null. Other editors are read through
// ColumnMap.
QVariant editorValue(const QWidget* w)
{
    if (w->metaObject()->indexOfProperty("value") < 0) {
        if (auto* combo = qobject_cast<const QComboBox*>(w))
            return combo->currentIndex() < 0 ? QVariant() : combo->currentData();
    }
    const QVariant v = ColumnMap::value(w);
    // An empty text is stored as NULL.
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        return nullText();
    return v;
}

void setEditorValue(QWidget* w, const QVariant& v)
{
    if (w->metaObject()->indexOfProperty("value") < 0) {
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // A value that is not among the entries gives -1 from findData, which leaves the box
            // with nothing chosen.
            combo->setCurrentIndex(v.isNull() ? -1 : combo->findData(v));
            return;
        }
    }
    ColumnMap::setValue(w, v);
}

// Null equals only null. Otherwise equal texts are enough, so that the number 5 from the database
// and "5" from an editor do not count as a change.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b || a.toString() == b.toString();
}

} // namespace

SqlArray::SqlArray(QWidget* parent) : QTableView(parent), m_model(new SqlArrayModel(this))
{
    // The word a list that names none of its own shows in its menu and questions.
    m_recordName = tr("record");
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SqlArray::onHeadingClicked);
}

SqlArray::~SqlArray() = default;

void SqlArray::setTable(const QString& table, const QString& key)
{
    m_table = table;
    m_key = key;
}

// Returns the number by which callers address the column: 0 for the first one added. The model is
// emptied on the way, so columns belong before query().
int SqlArray::addColumn(const QString& column, const QString& heading, EditorFactory editor,
                        const Convert* convert)
{
    m_columns.push_back({column, heading, std::move(editor), convert});
    // The view learns of the new column through the reset.
    m_filteredOut.clear();
    m_model->reset([](SqlArrayRows&, std::vector<int>&) {});
    setColumnHidden(0, true);
    return int(m_columns.size()) - 1;
}

void SqlArray::setOrderBy(const QString& column)
{
    m_orderBy = column;
}

void SqlArray::setHeadingSort(bool on)
{
    m_headingSort = on;
    horizontalHeader()->setSectionsClickable(on);
    horizontalHeader()->setSortIndicatorShown(on);
}

// The choice is kept in m_sortColumn and m_sortOrder, and query() applies it again to the rows it
// reads.
void SqlArray::sortBy(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    applySort();
}

void SqlArray::onHeadingClicked(int section)
{
    if (!m_headingSort || section < 1)
        return;
    // Sorting moves rows, while m_editRow is a fixed row number; the edit has to be finished
    // first, and a refused write cancels the sort.
    if (isEditing() && !accept())
        return;
    const int column = section - 1;
    if (column == m_sortColumn)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else {
        m_sortColumn = column;
        m_sortOrder = Qt::AscendingOrder;
    }
    applySort();
}

void SqlArray::applySort()
{
    if (m_sortColumn < 0 || m_sortColumn >= columnCount())
        return;
    m_model->sortRows(viewColumn(m_sortColumn), m_sortOrder);
    horizontalHeader()->setSortIndicator(viewColumn(m_sortColumn), m_sortOrder);
}

// An edit still open is dropped without being written. Afterwards the cursor stands on the first
// row, or on none when the list is empty. A statement that could not be run leaves the list empty
// and returns false.
bool SqlArray::query()
{
    if (isEditing())
        closeEditors();
    QStringList names{m_key};
    for (const Column& c : m_columns)
        names << c.name;
    QString statement = "select " + names.join(",") + " from " + m_table;
    if (!m_orderBy.isEmpty())
        statement += " order by " + m_orderBy;
    m_filteredOut.clear();
    m_moving = true;
    // Takes either kind of source, as both are stepped with next(). The reset happens even when
    // the statement failed, so that no rows of an earlier query stay behind.
    const auto fill = [this](auto& source, bool ok) {
        m_model->reset([&](SqlArrayRows& rows, std::vector<int>& shown) {
            while (ok && source.next())
                shown.push_back(rows.appendFrom(source));
            partition(rows, shown);
        });
        return ok;
    };
    // Read straight from SQLite where the connection is one: Qt's driver would have
    // every text converted to UTF-16 and copied into a variant of its own first.
    bool ok;
    if (SqliteStatement direct(statement); direct.ok()) {
        ok = fill(direct, true);
    } else {
        QSqlQuery q;
        // Rows are read once, in order: a forward-only query keeps no copy of them.
        q.setForwardOnly(true);
        const bool executed = q.exec(statement);
        ok = fill(q, executed);
    }
    applySort();
    m_moving = false;
    setCurrentRow(rowCount() > 0 ? 0 : -1);
    return ok;
}

// Reads the rows again and goes back to the row with the same key. When that row is gone, the
// cursor stays on the first row, where query() put it.
void SqlArray::reQuery()
{
    const int scroll = verticalScrollBar()->value();
    const QVariant current = currentKey();
    query();
    // Restored before the cursor moves, because setCurrentKey() then scrolls only if the row lies
    // outside the visible part.
    verticalScrollBar()->setValue(scroll);
    if (!current.isNull())
        setCurrentKey(current);
}

int SqlArray::rowCount() const
{
    return m_model->rowCount();
}

int SqlArray::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

// A row out of range, such as -1, leaves no current row and no selection.
void SqlArray::setCurrentRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        selectionModel()->clearCurrentIndex();
        clearSelection();
        return;
    }
    // The cursor keeps its column, but never goes to column 0, which is the hidden key.
    const int column = currentIndex().isValid() ? std::max(1, currentIndex().column()) : 1;
    setCurrentIndex(m_model->index(row, std::min(column, m_model->columnCount() - 1)));
}

// Searches from the top and stops at the first match. Keys compare by sameValue(), so the text
// "42" finds the number 42. When nothing matches, the cursor stays where it was.
bool SqlArray::setCurrentKey(const QVariant& key)
{
    for (int r = 0; r < rowCount(); ++r)
        if (sameValue(m_model->value(r, 0), key)) {
            setCurrentRow(r);
            scrollTo(m_model->index(r, 1));
            return true;
        }
    return false;
}

QVariant SqlArray::key(int row) const
{
    return row >= 0 && row < rowCount() ? m_model->value(row, 0) : QVariant();
}

QVariant SqlArray::value(int row, int column) const
{
    return row >= 0 && row < rowCount() ? m_model->value(row, viewColumn(column)) : QVariant();
}

// Gives the cell as the list displays it, whereas value() gives what the model holds. Both accept
// a row out of range and return an empty result.
QString SqlArray::text(int row, int column) const
{
    return row >= 0 && row < rowCount() ? m_model->shown(row, viewColumn(column)).toString() : QString();
}

QWidget* SqlArray::editor(int column) const
{
    return column >= 0 && column < int(m_editors.size()) ? m_editors[column] : nullptr;
}

bool SqlArray::hasEditors() const
{
    return std::any_of(m_columns.begin(), m_columns.end(), [](const Column& c) { return bool(c.editor); });
}

// The row's values are kept in m_editOriginal, with the key at index 0, to tell later what changed
// and which record to update.
void SqlArray::openEditors(int row, bool isNew)
{
    m_editRow = row;
    m_editNew = isNew;
    m_editOriginal = m_model->values(row);
    // Stays parallel to m_columns: a column without an editor keeps a null entry, so an index into
    // one fits the other.
    m_editors.assign(m_columns.size(), nullptr);
    QWidget* first = nullptr;
    for (int c = 0; c < columnCount(); ++c) {
        if (!m_columns[c].editor)
            continue;
        QWidget* w = m_columns[c].editor(viewport());
        // A line edit cuts what is typed or pasted at 32767 characters unless its
        // editor asked for a limit of its own; the columns hold texts of any length.
        if (auto* line = qobject_cast<QLineEdit*>(w); line && line->maxLength() == kLineEditDefaultLimit)
            line->setMaxLength(std::numeric_limits<int>::max());
        setEditorValue(w, m_editOriginal[viewColumn(c)]);
        w->installEventFilter(this);
        setIndexWidget(m_model->index(row, viewColumn(c)), w);
        m_editors[c] = w;
        if (!first)
            first = w;
    }
    scrollTo(m_model->index(row, 1));
    if (first)
        first->setFocus();
}

// Ends the edit without writing or restoring anything; accept() and reject() do the rest.
void SqlArray::closeEditors()
{
    // The row number is kept aside and m_editRow reset first, so that whatever removing the
    // widgets sets off already finds no edit open.
    const int row = m_editRow;
    m_editRow = -1;
    for (int c = 0; c < int(m_editors.size()); ++c)
        if (m_editors[c]) {
            m_editors[c]->removeEventFilter(this);
            setIndexWidget(m_model->index(row, viewColumn(c)), nullptr);
        }
    m_editors.clear();
    // The list takes the focus back when it would otherwise be left on nothing visible. A visible
    // widget elsewhere in the window that has the focus keeps it.
    if (hasFocus() || !window()->focusWidget() || !window()->focusWidget()->isVisible())
        setFocus();
}

// One value for each column and none for the key, so entry c here belongs to entry viewColumn(c)
// of m_editOriginal. Columns without an editor pass on their original value.
QVariantList SqlArray::editorValues() const
{
    QVariantList values;
    for (int c = 0; c < columnCount(); ++c)
        values << (m_editors[c] ? editorValue(m_editors[c]) : m_editOriginal[viewColumn(c)]);
    return values;
}

// The new row exists only in the model until accept() writes it; reject() takes it out again. An
// earlier edit must be accepted first, and if its write is refused no row is added.
void SqlArray::startInsert()
{
    if (isEditing() && !accept())
        return;
    QVariantList row;
    // Runs one step past the columns to make room for the key: three columns give four nulls.
    for (int c = 0; c <= columnCount(); ++c)
        row << QVariant();
    m_model->appendRow(row);
    m_moving = true;
    setCurrentRow(rowCount() - 1);
    m_moving = false;
    openEditors(rowCount() - 1, true);
}

void SqlArray::startEdit()
{
    const int row = currentRow();
    if (row < 0 || isEditing() || !hasEditors())
        return;
    openEditors(row, false);
}

// One statement as its own transaction; a refused commit counts as a failure.
static bool execInTransaction(QSqlQuery& q, QString& why, QSqlDatabase db)
{
    return inTransaction(
        [&](QString& failure) {
            if (q.exec())
                return true;
            failure = sqlErrorText(q.lastError());
            return false;
        },
        &why, db);
}

void SqlArray::showError(const QString& message, const QString& reason)
{
    Prompt::warning(message + "\n" + reason);
}

// True means that no edit is open any more, not that something was written: it is also returned
// when nothing had changed and when the write check turned the values down. After a failed write
// it returns false and the editors stay open with what was typed.
bool SqlArray::accept(bool runCheck)
{
    if (!isEditing())
        return true;
    const QVariantList values = editorValues();
    QStringList changed;
    QVariantList changedValues;
    // An insert names every column, an update only the changed ones, so other fields of the record
    // are not written again.
    for (int c = 0; c < columnCount(); ++c)
        if (m_editNew || !sameValue(values[c], m_editOriginal[viewColumn(c)])) {
            changed << m_columns[c].name;
            changedValues << values[c];
        }
    if (!m_editNew && changed.isEmpty()) {
        closeEditors();
        return true;
    }
    // Values turned down by the check are dropped like an Escape, and a new row disappears with
    // them.
    if (runCheck && m_writeCheck && !m_writeCheck(values, m_editNew)) {
        reject();
        return true;
    }

    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery q(db);
    if (m_editNew) {
        QStringList marks(changed.size(), "?");
        q.prepare("insert into " + m_table + " (" + changed.join(",") + ") values (" + marks.join(",") + ")");
    } else {
        // With "name" and "year" changed in a table "t" with key "id" this reads: update t set
        // name = ?,year = ? where id = ?
        q.prepare("update " + m_table + " set " + changed.join(" = ?,") + " = ? where " + m_key + " = ?");
    }
    // Values are bound by position, so they must follow the order of the names in the statement,
    // with the key last.
    for (const QVariant& v : changedValues)
        q.addBindValue(v);
    if (!m_editNew)
        q.addBindValue(m_editOriginal[0]);
    QString why;
    const bool written = execInTransaction(q, why, db);
    if (!written) {
        showError(m_editNew ? tr("Can't insert record.") : tr("Can't update record."), why);
        return false;
    }
    // A new record gets the key the database reports for the insert; an edited one keeps its own.
    // The key goes in front, as the model expects it.
    QVariantList stored{m_editNew ? q.lastInsertId() : m_editOriginal[0]};
    stored << values;
    const int row = m_editRow;
    closeEditors();
    m_model->replaceRow(row, stored);
    return true;
}

// The model still holds the old values of an existing row, so closing the editors is enough there;
// only a new row has to be removed.
void SqlArray::reject()
{
    if (!isEditing())
        return;
    const int row = m_editRow;
    const bool isNew = m_editNew;
    closeEditors();
    if (isNew) {
        m_moving = true;
        m_model->removeRowAt(row);
        m_moving = false;
        if (rowCount() > 0 && currentRow() < 0)
            setCurrentRow(std::min(row, rowCount() - 1));
    }
}

// Returns true only when a record was deleted from the database.
bool SqlArray::remove()
{
    const int row = currentRow();
    if (row < 0)
        return false;
    if (isEditing()) {
        // A row not yet written has no record behind it: dropping it is all there is to do, and
        // the user is not asked. Changes to an existing row are dropped before the question and
        // stay dropped even if it is declined.
        const bool newRow = isEditingNewRow() && m_editRow == row;
        reject();
        if (newRow)
            return false;
    }
    if (!Prompt::okCancel(tr("Do you really want to delete the selected %1 ?").arg(m_recordName)))
        return false;
    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery q(db);
    q.prepare("delete from " + m_table + " where " + m_key + " = ?");
    q.addBindValue(key(row));
    QString why;
    const bool removed = execInTransaction(q, why, db);
    if (!removed) {
        showError(tr("Can't delete record."), why);
        return false;
    }
    m_model->removeRowAt(row);
    // The cursor goes to the row that moved up into the gap, or to the new last row: after
    // deleting row 4 of rows 0 to 4 it stands on row 3.
    if (rowCount() > 0)
        setCurrentRow(std::min(row, rowCount() - 1));
    return true;
}

// Insert and Delete are left out when the list does not allow them, while Edit is shown in any
// case and only greyed out.
void SqlArray::buildStandardMenu(QMenu& menu)
{
    if (m_appending)
        connect(menu.addAction(tr("Insert %1").arg(m_recordName)), &QAction::triggered, this,
                &SqlArray::startInsert);
    QAction* edit = menu.addAction(tr("Edit %1").arg(m_recordName));
    edit->setEnabled(currentRow() >= 0 && hasEditors());
    connect(edit, &QAction::triggered, this, &SqlArray::startEdit);
    if (m_removing) {
        QAction* del = menu.addAction(tr("Delete %1").arg(m_recordName));
        del->setEnabled(currentRow() >= 0);
        connect(del, &QAction::triggered, this, &SqlArray::remove);
    }
}

void SqlArray::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // By now the view has already moved its cursor, so a refused write has to move it back below.
    QTableView::currentChanged(current, previous);
    if (m_moving || !isEditing() || (current.isValid() && current.row() == m_editRow))
        return;
    // Leaving the row in edit commits it; a refused commit keeps the cursor there.
    const int target = current.isValid() ? current.row() : -1;
    // Kept aside because accept() clears m_editRow when it succeeds.
    const int editRow = m_editRow;
    if (!accept()) {
        // Without the flag, this move back would come in here again and repeat the failing write.
        m_moving = true;
        setCurrentIndex(m_model->index(editRow, std::max(1, previous.column())));
        m_moving = false;
    } else if (target >= 0 && target < rowCount() && currentRow() != target) {
        setCurrentRow(target);
    }
}

void SqlArray::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    // Asked before the base class moves the cursor: a first click only selects a row, and a click
    // on the row already selected opens its editors. A click made during an edit opens none.
    const bool onCurrent = at.isValid() && at.row() == currentRow() && !isEditing();
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && onCurrent && currentRow() == at.row())
        startEdit();
}

void SqlArray::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex at = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // The menu acts on the current row, so the row under the pointer becomes current first; an
    // edit open in another row is accepted by that move.
    if (at.isValid() && at.row() != currentRow())
        setCurrentRow(at.row());
    QMenu menu(this);
    if (m_menuBuilder)
        m_menuBuilder(menu);
    else
        buildStandardMenu(menu);
    if (!menu.isEmpty())
        runMenu(menu, event->globalPos());
}

void SqlArray::keyPressEvent(QKeyEvent* event)
{
    // Only the standard menu has key equivalents.
    if (!m_menuBuilder && event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Insert && m_appending) {
            startInsert();
            return;
        }
        if (event->key() == Qt::Key_Delete && m_removing) {
            remove();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

bool SqlArray::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isEditing()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys are handled here only when they come from one of the open editors; the position
        // found is also the column number for m_onEnter.
        const auto it = std::find(m_editors.begin(), m_editors.end(), watched);
        if (it != m_editors.end()) {
            const int column = int(it - m_editors.begin());
            if (key->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // A handler set by the list's owner replaces the accept, so it decides itself when
                // the row is written.
                if (m_onEnter)
                    m_onEnter(column);
                else
                    accept();
                // The key ends here, so it cannot also press a default button of the window.
                return true;
            }
        }
    }
    return QTableView::eventFilter(watched, event);
}
