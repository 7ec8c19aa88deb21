// Shows the full-size picture window on the X display that the environment names
// and prints its titles as the window manager reads them, one per line:
//
//   windowTitle=<the widget's title>
//   _NET_WM_NAME=<UTF-8 title>     (or "_NET_WM_NAME unset")
//   WM_NAME=<title>                (or "WM_NAME unset")
#include "pcb/Popup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Read on a connection of its own, as the window manager would.
void printProperty(xcb_connection_t* connection, xcb_window_t window, const char* name, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr);
    if (!reply || reply->type == XCB_ATOM_NONE)
        std::printf("%s unset\n", name);
    else
        std::printf("%s=%.*s\n", name, xcb_get_property_value_length(reply),
                    static_cast<const char*>(xcb_get_property_value(reply)));
    std::free(reply);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The name the program runs under, which Qt would show for an untitled window.
    QApplication::setApplicationName("VESK");
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
    db.setDatabaseName(":memory:");
    db.open();

    Popup popup(1);
    popup.show();
    QElapsedTimer waited;
    waited.start();
    while (!(popup.windowHandle() && popup.windowHandle()->isExposed()) && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!popup.windowHandle() || !popup.windowHandle()->isExposed()) {
        std::printf("not shown\n");
        return 1;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::printf("no display\n");
        return 1;
    }
    const auto window = xcb_window_t(popup.winId());
    std::printf("windowTitle=%s\n", qPrintable(popup.windowTitle()));
    printProperty(connection, window, "_NET_WM_NAME", internAtom(connection, "_NET_WM_NAME"));
    printProperty(connection, window, "WM_NAME", XCB_ATOM_WM_NAME);
    xcb_disconnect(connection);
    return 0;
}
