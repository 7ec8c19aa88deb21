#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;
class QWidget;

// Watches the keys typed into a widget for a tag label's code: a scanner types
// "VESK:<ID>" and Enter, and a user may paste the code. A text that starts like a
// code is the reader's until Enter, which it takes: a code that names no board is
// said so, and nothing opens.
// On a text field every other key still reaches the field. On a list the keys of such
// a text are kept from it, since its type-ahead would move the cursor to some row
// (the first game starting with "V") for Enter to open; the start of a code that
// turns out to be some other text ("Ven…") goes on to the type-ahead then.
class ScanCatcher : public QObject
{
    Q_OBJECT
public:
    explicit ScanCatcher(QWidget* watched);

    // What one code may hold, however long the typed text: longer is no code.
    static constexpr int kMaxTyped = 64;

signals:
    void scanned(qint64 boardId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const class QKeyEvent* key);
    bool enterPressed();
    // A held start of a code turned out to be other text: the list searches it as typed.
    void release();
    bool inCode() const;

    QAbstractItemView* m_view; // null on a text field
    QString m_typed;
    bool m_overlong = false;
};
