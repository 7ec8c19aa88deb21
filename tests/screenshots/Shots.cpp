#include "screenshots/Shots.h"

#include <QApplication>
#include <QPixmap>

std::vector<Shot>& shotRegistry()
{
    static std::vector<Shot> shots;
    return shots;
}

QString grabWindow(QWidget& window, const QString& outDir, const QString& name)
{
    window.show();
    QApplication::processEvents();
    const QString path = outDir + "/" + name + ".png";
    return window.grab().save(path) ? path : QString();
}
