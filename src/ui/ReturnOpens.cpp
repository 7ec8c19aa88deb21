/*
 * Puts an event filter on a list view that turns Return and Enter into a call of the given
 * function. The filter is a child of the view, so it is deleted with it and m_view stays valid.
 */
#include "ui/ReturnOpens.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

class ReturnFilter : public QObject
{
public:
    ReturnFilter(QAbstractItemView* view, std::function<void()> open)
        : QObject(view), m_view(view), m_open(std::move(open))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries the keypad modifier; masking it out lets that key count
        // as unmodified too, while Ctrl+Return still passes through.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || modifiers != Qt::NoModifier)
            return false;
        if (m_view->currentIndex().isValid())
            m_open();
        return true;
    }

private:
    QAbstractItemView* m_view;
    std::function<void()> m_open;
};

} // namespace

void openOnReturn(QAbstractItemView* view, std::function<void()> open)
{
    view->installEventFilter(new ReturnFilter(view, std::move(open)));
}
