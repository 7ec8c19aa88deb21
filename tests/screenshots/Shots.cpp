/*
 * Holds the registered areas and writes one window at a time to a PNG, letting the observer see it
 * first.
 */
#include "screenshots/Shots.h"

#include <QApplication>
#include <QPixmap>

std::vector<Shot>& shotRegistry()
{
    // Built on first call, so static registrations in other files find it whatever their order.
    static std::vector<Shot> shots;
    return shots;
}

namespace {

WindowObserver g_observer;

} // namespace

void setWindowObserver(WindowObserver observer)
{
    g_observer = std::move(observer);
}

QString grabWindow(QWidget& window, const QString& outDir, const QString& name)
{
    window.show();
    QApplication::processEvents();
    if (g_observer)
        g_observer(window, name);
    const QString path = outDir + "/" + name + ".png";
    return window.grab().save(path) ? path : QString();
}
