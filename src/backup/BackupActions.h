#pragma once

#include <QObject>

class QMainWindow;
class QMenu;

// "Tools" > "Back up now…" and "Restore from backup…".
class BackupActions : public QObject
{
    Q_OBJECT
public:
    static void addTo(QMenu* tools, QMainWindow* window);

    // Writes a checked copy of the collection to a file the user chooses.
    static void backUpNow(QWidget* parent);
    // Replaces the collection by a copy, keeping the current one as an automatic
    // copy first, and reopens on it with the main window kept.
    static void restore(QMainWindow* window);
};
