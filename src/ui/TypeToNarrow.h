#pragma once

#include <QObject>
#include <QString>
#include <vector>

class DropList;
class KeyedListModel;
class NarrowedModel;
class QFrame;
class QLineEdit;
class QTableView;

// Typing into a drop-down list whose entries are a KeyedListModel narrows them:
// the first typed character opens a small list under the field with the typed
// text on top, showing only the entries that contain every typed word (any order,
// letter case and accents aside). Up, Down, Page Up and Page Down move in it,
// Enter chooses the entry under the cursor (the first when none), Escape or a
// click elsewhere closes it unchanged, and a click on an entry chooses it. The
// mouse on the field itself opens the whole list as before.
class TypeToNarrow : public QObject
{
    Q_OBJECT
public:
    // Attaches once; later calls on the same list return the same object.
    static TypeToNarrow* attach(DropList* list);
    static TypeToNarrow* of(const DropList* list);

    bool isOpen() const;
    QString typed() const;
    // The texts shown now, in order.
    int shownCount() const;
    QString shownText(int row) const;
    int currentShownRow() const;

    QFrame* popup() const { return m_popup; }
    QLineEdit* editor() const { return m_edit; }
    QTableView* view() const { return m_view; }

    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TypeToNarrow(DropList* list);
    KeyedListModel* entries() const;
    void open(const QString& first);
    void narrowTo(const QString& typed);
    void choose(int shownRow);
    void move(int key);

    DropList* m_list;
    QFrame* m_popup = nullptr;
    QLineEdit* m_edit = nullptr;
    QTableView* m_view = nullptr;
    NarrowedModel* m_shown = nullptr;
    QString m_lastTyped;
};
