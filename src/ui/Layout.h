#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <initializer_list>

// Layout units: window sizes and control positions are given in units that scale
// with the application's standard font, by one factor for both directions.
namespace Layout {

double unitFactor();
int px(int units);
QSize px(QSize units);

// Horizontal rule of a control: x + width, left + right distance, or right + width.
struct H
{
    enum Kind { XWidth, LeftRight, RightWidth } kind;
    int a, b;
};
inline H xw(int x, int width)
{
    return {H::XWidth, x, width};
}
inline H lr(int left, int right)
{
    return {H::LeftRight, left, right};
}
inline H rw(int right, int width)
{
    return {H::RightWidth, right, width};
}

// Vertical rule: top + height, top + bottom distance, or bottom + height.
struct V
{
    enum Kind { TopHeight, TopBottom, BottomHeight } kind;
    int a, b;
};
inline V th(int top, int height)
{
    return {V::TopHeight, top, height};
}
inline V tb(int top, int bottom)
{
    return {V::TopBottom, top, bottom};
}
inline V bh(int bottom, int height)
{
    return {V::BottomHeight, bottom, height};
}

struct Item
{
    QWidget* widget;
    H h;
    V v;
};

// Makes a control of a layout, named as the layout names it (the tests find it by
// that name), with its caption when it has one: every window builds its controls
// this one way.
template <class W> W* make(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (!text.isNull()) {
        if constexpr (requires { w->setTitle(text); })
            w->setTitle(text);
        else if constexpr (requires { w->setText(text); })
            w->setText(text);
    }
    return w;
}

// Places each control inside a container whose client area is `sizeUnits`.
void place(QSize sizeUnits, std::initializer_list<Item> items);
void place(QSize sizeUnits, const Item& item);

// Sets a window to a fixed client size in layout units (the window is not resizable).
void fixSize(QWidget* window, QSize sizeUnits);

} // namespace Layout
