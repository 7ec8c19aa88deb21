/*
 * Turns rules given in layout units into pixel geometry, with unitFactor() as the one scale behind
 * px(), place() and fixSize().
 */
#include "ui/Layout.h"

#include <QApplication>
#include <QFontMetrics>
#include <cmath>

namespace Layout {

double unitFactor()
{
    // The layouts were drawn for a standard font 13 pixels high.
    const QFontMetrics fm(QApplication::font());
    // The factor never falls below 1; a font 26 pixels high gives 2, so px(10) is 20.
    return std::max(1.0, fm.height() / 13.0);
}

int px(int units)
{
    return int(std::lround(units * unitFactor()));
}

QSize px(QSize units)
{
    return {px(units.width()), px(units.height())};
}

void place(QSize sizeUnits, const Item& it)
{
    // Taken from the units passed, not from the parent's actual size, so both must agree for right
    // and bottom distances to hold.
    const QSize area = px(sizeUnits);
    int x = 0, w = 0, y = 0, h = 0;
    switch (it.h.kind) {
    case H::XWidth:
        x = px(it.h.a);
        w = px(it.h.b);
        break;
    case H::LeftRight:
        x = px(it.h.a);
        w = area.width() - px(it.h.b) - x;
        break;
    case H::RightWidth:
        w = px(it.h.b);
        // In an area 200 pixels wide at factor 1, rw(10, 50) gives x = 140.
        x = area.width() - px(it.h.a) - w;
        break;
    }
    switch (it.v.kind) {
    case V::TopHeight:
        y = px(it.v.a);
        h = px(it.v.b);
        break;
    case V::TopBottom:
        y = px(it.v.a);
        h = area.height() - px(it.v.b) - y;
        break;
    case V::BottomHeight:
        h = px(it.v.b);
        y = area.height() - px(it.v.a) - h;
        break;
    }
    // Distances that exceed the area give a negative extent, which is cut to zero.
    it.widget->setGeometry(x, y, std::max(w, 0), std::max(h, 0));
}

void place(QSize sizeUnits, std::initializer_list<Item> items)
{
    for (const Item& it : items)
        place(sizeUnits, it);
}

void fixSize(QWidget* window, QSize sizeUnits)
{
    window->setFixedSize(px(sizeUnits));
}

} // namespace Layout
