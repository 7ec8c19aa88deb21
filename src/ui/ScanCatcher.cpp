#include "ui/ScanCatcher.h"

#include "ui/ScanCode.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>

ScanCatcher::ScanCatcher(QWidget* watched) : QObject(watched)
{
    watched->installEventFilter(this);
}

bool ScanCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        m_typed.clear();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
        const qint64 id = ScanCode::boardId(QApplication::clipboard()->text());
        if (id != 0) {
            m_typed.clear();
            emit scanned(id);
            return true;
        }
        return false;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const qint64 id = ScanCode::boardId(m_typed);
        m_typed.clear();
        if (id != 0) {
            emit scanned(id);
            return true;
        }
        return false;
    }
    const QString text = key->text();
    if (!text.isEmpty() && text[0].isPrint()) {
        m_typed += text;
        // Whatever else is typed starts over, so a code after a stray key still reads.
        if (!ScanCode::couldBecomeCode(m_typed))
            m_typed = ScanCode::couldBecomeCode(text) ? text : QString();
    }
    return false;
}
