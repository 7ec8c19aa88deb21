#include "ui/TextField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <limits>

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    // The only limit is the typed one: a line edit would otherwise cut every text,
    // typed or set, at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

void TextField::setTypedLimit(int characters)
{
    m_limit = std::max(characters, 0);
}

QColor TextField::hintColor()
{
    return QColor(128, 128, 128);
}

void TextField::setCaptionHint(const QString& caption)
{
    m_caption = caption;
    QPalette pal = palette();
    pal.setColor(QPalette::PlaceholderText, hintColor());
    setPalette(pal);
    if (!hasFocus())
        setPlaceholderText(caption);
}

QVariant TextField::value() const
{
    return text().isEmpty() ? QString("") : text();
}

void TextField::setValue(const QVariant& value)
{
    setText(value.isNull() ? QString() : value.toString());
}

bool TextField::accepts(const QString& inserted, bool replacesSelection) const
{
    if (m_limit <= 0)
        return true;
    const qsizetype current = text().size();
    const qsizetype removed = replacesSelection ? selectedText().size() : 0;
    const qsizetype after = current - removed + inserted.size();
    return after <= m_limit || after <= current;
}

void TextField::refuse()
{
    QApplication::beep();
    emit refused();
}

void TextField::pasteWithinLimit()
{
    if (isReadOnly())
        return;
    if (accepts(QApplication::clipboard()->text()))
        paste();
    else
        refuse();
}

QMenu* TextField::createContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    // Qt names its paste entry in its own words, QLineEdit's "&Paste" as Qt's translations
    // give it, followed by its shortcut. It is no text of VESK's: the context is named
    // through a constant, so that lupdate leaves it to Qt's translations.
    static const char* const qtContext = "QLineEdit";
    const QString paste = QCoreApplication::translate(qtContext, "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text() == paste || action->text().startsWith(paste + '\t')) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &TextField::pasteWithinLimit);
        }
    }
    return menu;
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (m_limit > 0 && !isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            pasteWithinLimit();
            event->accept();
            return;
        }
        const QString typed = event->text();
        const bool inserts = !typed.isEmpty() && typed.at(0).isPrint() &&
                             !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (inserts && !accepts(typed)) {
            refuse();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !accepts(event->commitString())) {
        refuse();
        QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&withoutCommit);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection at the pointer, leaving the selection in place.
    QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly() &&
        !accepts(clipboard->text(QClipboard::Selection), false)) {
        refuse();
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextField::dropEvent(QDropEvent* event)
{
    // Moving text within the field keeps its length.
    if (event->source() != this && event->mimeData()->hasText() &&
        !accepts(event->mimeData()->text(), false)) {
        refuse();
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextField::focusInEvent(QFocusEvent* event)
{
    setPlaceholderText(QString());
    QLineEdit::focusInEvent(event);
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    setPlaceholderText(m_caption);
    QLineEdit::focusOutEvent(event);
}
