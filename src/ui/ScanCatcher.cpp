/*
 * Follows the key presses of one widget and recognises a label's code among them. Each printable
 * key is added to m_typed as long as the text can still become a code; from the full prefix on it
 * is collected until Enter, which reports the board or warns. On a list the collected keys are
 * swallowed, and release() hands them to the list's search once they prove to be other text.
 * Losing the focus forgets what was collected.
 */
#include "ui/ScanCatcher.h"

#include "ui/Prompt.h"
#include "ui/ScanCode.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace {

bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

ScanCatcher::ScanCatcher(QWidget* watched)
    : QObject(watched), m_view(qobject_cast<QAbstractItemView*>(watched))
{
    watched->installEventFilter(this);
}

bool ScanCatcher::inCode() const
{
    return ScanCode::startsCode(m_typed);
}

bool ScanCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        m_typed.clear();
        m_overlong = false;
    } else if (event->type() == QEvent::KeyPress) {
        return keyPressed(static_cast<QKeyEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

bool ScanCatcher::keyPressed(const QKeyEvent* key)
{
    // Whatever this watcher takes from a list, a text field gets anyway.
    const bool take = m_view != nullptr;
    if (key->matches(QKeySequence::Paste)) {
        // A clipboard without a valid code is left to the widget's own paste, and the text
        // collected so far stays.
        const qint64 id = ScanCode::boardId(QApplication::clipboard()->text());
        if (id == 0)
            return false;
        m_typed.clear();
        m_overlong = false;
        emit scanned(id);
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return enterPressed();
    // A scanner presses Shift for every capital.
    if (isModifier(key->key()))
        return false;
    const QString text = key->text();
    if (text.isEmpty() || !text[0].isPrint()) {
        // Taking the last character back keeps the collected text in step with a correction. Past
        // the length limit the text no longer matches what was typed, so it is left alone.
        if (inCode() && key->key() == Qt::Key_Backspace) {
            if (!m_overlong)
                m_typed.chop(1);
            return take;
        }
        // Moving about the list ends what was being typed.
        release();
        return false;
    }
    if (inCode()) {
        // The key that would pass kMaxTyped is not stored but marks the text as too long, and the
        // mark stays until the text is cleared.
        if (m_typed.size() + text.size() <= kMaxTyped)
            m_typed += text;
        else
            m_overlong = true;
        return take;
    }
    // On a list, "V" and "e" are held back; a following "n" fits no code, so release() searches
    // for "Ve" and the "n" then reaches the list as an ordinary key.
    if (ScanCode::couldBecomeCode(m_typed + text)) {
        m_typed += text;
        return take;
    }
    // Whatever else is typed starts over, so a code after a stray key still reads.
    release();
    if (ScanCode::couldBecomeCode(text)) {
        m_typed = text;
        return take;
    }
    return false;
}

bool ScanCatcher::enterPressed()
{
    if (!inCode()) {
        // No code was being typed: Enter does what it always does.
        release();
        return false;
    }
    const QString typed = m_typed;
    const bool overlong = m_overlong;
    m_typed.clear();
    m_overlong = false;
    // The first 64 characters of an overlong text are not looked up, since they are only part of
    // what was typed.
    const qint64 id = overlong ? 0 : ScanCode::boardId(typed);
    if (id != 0)
        emit scanned(id);
    else
        Prompt::warning(tr("The scanned code “%1” names no board.").arg(overlong ? typed + "…" : typed));
    return true;
}

void ScanCatcher::release()
{
    if (m_view && !m_typed.isEmpty())
        m_view->keyboardSearch(m_typed);
    m_typed.clear();
    m_overlong = false;
}
