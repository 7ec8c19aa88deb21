/*
 * Lets a drop-down list be searched by typing, through an event filter on the list and on the
 * popup's edit. A printable key on the list opens the popup; from then on a change of the edit's
 * text runs narrowTo, which gets the matching rows from the list's KeyedListModel and hands them
 * to NarrowedModel for the table. These are row numbers of the full list, so choose can turn a
 * shown row back into the list's index. The last typed text and the shown rows must belong to the
 * same search, because the next one may look only within those rows.
 */
#include "ui/TypeToNarrow.h"

#include "db/KeyedListModel.h"
#include "ui/DropList.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

// The entries of the shared list that match, by their rows in it.
class NarrowedModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // The row numbers must be valid in the source. The reset also drops the view's current index,
    // so narrowTo has to set it again afterwards.
    void setRows(const KeyedListModel* source, std::vector<int> rows)
    {
        beginResetModel();
        m_source = source;
        m_rows = std::move(rows);
        endResetModel();
    }
    const std::vector<int>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !m_source ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!m_source || !index.isValid() || index.row() >= int(m_rows.size()))
            return {};
        if (role == Qt::DisplayRole)
            return m_source->text(m_rows[size_t(index.row())]);
        return {};
    }

private:
    const KeyedListModel* m_source = nullptr;
    std::vector<int> m_rows;
};

TypeToNarrow* TypeToNarrow::attach(DropList* list)
{
    if (TypeToNarrow* existing = of(list))
        return existing;
    return new TypeToNarrow(list);
}

TypeToNarrow* TypeToNarrow::of(const DropList* list)
{
    // The constructor makes the list the parent, so this lookup finds the attached object without
    // a separate registry, and the object is deleted with its list.
    return list ? list->findChild<TypeToNarrow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TypeToNarrow::TypeToNarrow(DropList* list) : QObject(list), m_list(list)
{
    // A Qt::Popup window hides itself on a click outside, without running this class's close().
    m_popup = new QFrame(list, Qt::Popup);
    m_popup->setObjectName("narrowPopup");
    m_popup->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    m_edit = new QLineEdit(m_popup);
    m_edit->setObjectName("narrowText");
    m_edit->setPlaceholderText(tr("Type words of the name"));
    // A table of one column: its rows are all of one height, so that showing tens of
    // thousands of entries lays none of them out beyond those on screen (a list view
    // places every entry first).
    m_view = new QTableView(m_popup);
    m_view->setObjectName("narrowList");
    m_view->horizontalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 4);
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Clicking the table must not take the focus from the edit, where the typing and the movement
    // keys are handled.
    m_view->setFocusPolicy(Qt::NoFocus);
    m_shown = new NarrowedModel(this);
    m_view->setModel(m_shown);
    layout->addWidget(m_edit);
    layout->addWidget(m_view);
    m_popup->hide();

    connect(m_edit, &QLineEdit::textChanged, this, &TypeToNarrow::narrowTo);
    connect(m_view, &QTableView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
    list->installEventFilter(this);
    m_edit->installEventFilter(this);
}

KeyedListModel* TypeToNarrow::entries() const
{
    // Looked up at each use, so a model set later is followed; null when the list has another kind
    // of model, and then nothing opens.
    return qobject_cast<KeyedListModel*>(m_list->model());
}

bool TypeToNarrow::isOpen() const
{
    return m_popup->isVisible();
}

QString TypeToNarrow::typed() const
{
    return m_edit->text();
}

int TypeToNarrow::shownCount() const
{
    return m_shown->rowCount();
}

QString TypeToNarrow::shownText(int row) const
{
    return m_shown->data(m_shown->index(row), Qt::DisplayRole).toString();
}

int TypeToNarrow::currentShownRow() const
{
    return m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
}

void TypeToNarrow::open(const QString& first)
{
    if (!entries())
        return;
    const int rows = 14;
    const int rowHeight = m_view->fontMetrics().height() + 4;
    const int width = std::max(m_list->width(), m_list->fontMetrics().averageCharWidth() * 50);
    QPoint at = m_list->mapToGlobal(QPoint(0, m_list->height()));
    const int height = m_edit->sizeHint().height() + rows * rowHeight + 8;
    if (const QScreen* screen = m_list->screen()) {
        const QRect area = screen->availableGeometry();
        // With no room below, the popup goes above the field. For a field from y 976 to 1000, a
        // height of 300 and a screen ending at 1079, 1300 is too low, so the top moves to 676.
        if (at.y() + height > area.bottom())
            at.setY(m_list->mapToGlobal(QPoint(0, 0)).y() - height);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow, when the popup is wider than the screen.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width)));
    }
    m_popup->setGeometry(QRect(at, QSize(width, height)));
    // Cleared here too, since a click outside hides the popup without close(). It comes before the
    // edit is cleared, so that the searches set off below cover the whole list.
    m_lastTyped.clear();
    // Without this, reopening with the same text as last time would emit no textChanged, and the
    // old rows would stay.
    m_edit->clear();
    m_popup->show();
    m_edit->setFocus();
    m_edit->setText(first);
}

void TypeToNarrow::narrowTo(const QString& typed)
{
    const KeyedListModel* source = entries();
    if (!source)
        return;
    // One more letter can only take entries away: search among those shown.
    std::vector<int> rows;
    // Going from "mar" to "mario" searches the shown rows only; going back to "ma" searches the
    // whole list, because entries may return.
    if (!m_lastTyped.isEmpty() && typed.startsWith(m_lastTyped))
        rows = source->narrow(typed, &m_shown->rows());
    else
        rows = source->narrow(typed);
    m_lastTyped = typed;
    m_shown->setRows(source, std::move(rows));
    if (m_shown->rowCount() > 0)
        m_view->setCurrentIndex(m_shown->index(0));
}

void TypeToNarrow::choose(int shownRow)
{
    const std::vector<int>& rows = m_shown->rows();
    if (shownRow < 0 || shownRow >= int(rows.size()))
        return;
    // With shown rows 4, 9 and 12, shown row 1 is entry 9 of the full list.
    const int row = rows[size_t(shownRow)];
    close();
    // The index is set before the signal, so that a slot reading the current index finds the
    // chosen entry.
    m_list->setCurrentIndex(row);
    emit m_list->activated(row);
    m_list->setFocus();
}

void TypeToNarrow::close()
{
    m_popup->hide();
    m_lastTyped.clear();
}

void TypeToNarrow::move(int key)
{
    const int count = m_shown->rowCount();
    if (count == 0)
        return;
    // One row less than fits, so a row of the old page stays in sight: a viewport of 280 with rows
    // of 20 moves by 13. The max calls prevent a division by zero and a step below 1.
    const int page = std::max(1, m_view->viewport()->height() / std::max(1, m_view->rowHeight(0)) - 1);
    int row = currentShownRow();
    switch (key) {
    case Qt::Key_Up:
        row = row - 1;
        break;
    case Qt::Key_Down:
        row = row + 1;
        break;
    case Qt::Key_PageUp:
        row = row - page;
        break;
    case Qt::Key_PageDown:
        row = row + page;
        break;
    default:
        return;
    }
    // Movement stops at the ends. With no current row, -1, both Up and Down land on row 0.
    row = std::clamp(row, 0, count - 1);
    m_view->setCurrentIndex(m_shown->index(row));
    m_view->scrollTo(m_shown->index(row));
}

bool TypeToNarrow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_list) {
        // Keys that reach the field while the list is open belong to the typed text.
        if (isOpen()) {
            // The copy sent to the edit passes through this filter again as an edit key, so
            // arrows, Enter and Escape work here as well.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                           ushort(key->count()));
            QApplication::sendEvent(m_edit, &copy);
            return true;
        }
        const QString text = key->text();
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Shift is allowed, for capitals. A space does not open the popup, and shortcuts and lists
        // with another model keep their own key handling.
        if (plain && !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() && entries()) {
            open(text);
            return true;
        }
        return false;
    }
    if (watched == m_edit) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            move(key->key());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With nothing shown, choose(0) finds row 0 out of range and returns, leaving the
            // popup open.
            choose(std::max(0, currentShownRow()));
            return true;
        case Qt::Key_Escape:
            close();
            m_list->setFocus();
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
