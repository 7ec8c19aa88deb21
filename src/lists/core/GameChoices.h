#pragma once

#include <QtGlobal>

class KeyedListModel;

// The game choices of the board editor, "Maker - Game" for every game that has a
// maker, in maker and game order. Read once and shared by every opening of the
// editor: a catalogue holds tens of thousands of games, too many to read and build
// again each time. The list is read again when it may have changed: after the
// Games or Manufacturers window wrote (changedSince()) or an import stored games
// (changed()), when another connection (an import, another VESK) committed to the
// database, or when the session is a new one (Session::onReplaced).
namespace GameChoices {

KeyedListModel& model();
// Marks the list as stale; the next model() reads it again.
void changed();
// How many rows the session has written so far (SQLite's total_changes()): a window that
// may write games or makers takes it when it opens, and hands it to changedSince() when
// it closes, so that merely looking at a list does not make the editor read every game again.
qlonglong writeCount();
// Marks the list as stale when the session wrote anything since writeCount() gave `since`.
void changedSince(qlonglong since);
// How many times the list was read, for tests.
int reads();

} // namespace GameChoices
