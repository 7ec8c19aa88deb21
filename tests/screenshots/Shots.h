#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

// One area's screenshots: fills the (fresh) database, renders its windows into
// outDir and returns the files written.
struct Shot
{
    QString name;
    std::function<QStringList(const QString& outDir)> render;
};

std::vector<Shot>& shotRegistry();

struct RegisterShot
{
    RegisterShot(const QString& name, std::function<QStringList(const QString&)> render)
    {
        shotRegistry().push_back({name, std::move(render)});
    }
};

// Shows the window off-screen, lets it lay out and writes <outDir>/<name>.png.
QString grabWindow(QWidget& window, const QString& outDir, const QString& name);

// Called with every window grabWindow shows, once it is laid out (a test's checks of
// every window); none when empty.
using WindowObserver = std::function<void(QWidget& window, const QString& name)>;
void setWindowObserver(WindowObserver observer);
