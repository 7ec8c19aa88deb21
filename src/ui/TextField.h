#pragma once

#include <QLineEdit>
#include <QVariant>

class QMenu;

// A single-line text field with a typed-length limit and a caption hint.
//
// The limit holds for what the user types, pastes, drops or inserts through an
// input method: an edit that would make the text longer than the limit is refused
// with a beep. Text set by the program (a loaded value, a chosen file path) is
// never cut, and the user may still shorten or replace parts of it.
//
// The caption hint is drawn in grey while the field is empty and not being
// edited; it is never part of the text, so it never reaches the database.
//
// The "value" property (ColumnMap's control protocol) is the text; NULL sets it empty.
class TextField : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue)
public:
    explicit TextField(QWidget* parent = nullptr);

    // 0: no limit.
    void setTypedLimit(int characters);

    void setCaptionHint(const QString& caption);
    // The colour of the hint: grey (128, 128, 128).
    static QColor hintColor();

    QVariant value() const;
    void setValue(const QVariant& value);

    // Whether inserting `inserted` (in place of the selection when `replacesSelection`) keeps the
    // text within the limit, or at least makes it no longer than it is.
    bool accepts(const QString& inserted, bool replacesSelection = true) const;

    // The standard editing menu, its "Paste" bound by the limit; the caller owns it.
    QMenu* createContextMenu();

    // Pastes the clipboard if the result stays within the limit; else refuses.
    void pasteWithinLimit();

signals:
    // An edit was refused for the limit (after the beep).
    void refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refuse();

    int m_limit = 0;
    QString m_caption;
};
