#pragma once

#include "ui/RunModal.h"

#include <QMainWindow>

class QAction;

// The main window's layout: a client area of 320 x 200 units and no controls.
struct WithVESKLayout
{
    static constexpr QSize kSize{320, 200};
};

// The main window: a small fixed window holding only the menu bar. Every list
// and dialog opens modally from its menus.
class VESK : public QMainWindow, public WithVESKLayout
{
    Q_OBJECT
public:
    explicit VESK(QWidget* parent = nullptr);
    ~VESK() override;

    // The number is the project's, written once in the top CMakeLists.txt.
    const QString version = QStringLiteral("VESK " VESK_VERSION);

    // The menu entry with that text ("PCB list", "Exit", "?" ...), for tests.
    QAction* menuAction(const QString& text) const;

    void exitApplication();
    void resetInitialFaults();

signals:
    void closed();

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void openManufacturers();
    void openGames();
    void openLocations();
    void openOrigins();
    void openPinouts();
    void openPcbList();
    void openPcbFaults();
    void openPcbStates();
    void openPcbTypes();
    void openStatistics();
    void openAbout();
    void openLabels();
    void openImportGames();

    template <class Dialog> void openDialog()
    {
        Dialog dialog(this);
        runModal(dialog);
    }
};
