/*
 * Draws the program's small pictures in code with QPainter. Each draw function paints on a
 * transparent canvas; get() keeps the results in one static array, while programIcon() paints the
 * board icon afresh at the size asked for. The array and the table in name() are both indexed by
 * Index.
 */
#include "images/MyImages.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

// The fill is needed because a new QImage of a given size holds uninitialised pixels.
QImage canvas(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage drawAdd()
{
    QImage img = canvas(16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 100, 20), 1));
    p.setBrush(QColor(60, 170, 60));
    // The half-pixel inset leaves room for the outline: a pen 1 wide centred on 0.5 and 15.5
    // reaches exactly 0 and 16.
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 4), QPointF(8, 12));
    p.drawLine(QPointF(4, 8), QPointF(12, 8));
    return img;
}

QImage drawSmallIcon(int size = 48)
{
    // A green circuit board with a chip and gold edge fingers, drawn on a 48-pixel
    // grid and scaled, so that the desktop's larger icons are as sharp.
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates and pen widths are in 48-grid units; at size 96 the factor is 2, so
    // a 1.5 pen paints 3 pixels wide.
    p.scale(size / 48.0, size / 48.0);
    p.setPen(QPen(QColor(10, 60, 20), 1.5));
    p.setBrush(QColor(30, 120, 50));
    p.drawRoundedRect(QRectF(3, 5, 42, 34), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 180, 40));
    // The fingers start at y 39, the board's lower edge (5 + 34), and the last one spans x 38.5 to
    // 41.5, inside the right edge at 45.
    for (int i = 0; i < 8; ++i)
        p.drawRect(QRectF(7 + i * 4.5, 39, 3, 6));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(14, 12, 20, 14));
    p.setPen(QPen(QColor(190, 190, 190), 1));
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(16 + i * 4, 12), QPointF(16 + i * 4, 9));
        p.drawLine(QPointF(16 + i * 4, 26), QPointF(16 + i * 4, 29));
    }
    p.setPen(QPen(QColor(150, 220, 150), 1));
    p.drawLine(QPointF(8, 32), QPointF(40, 32));
    p.drawLine(QPointF(8, 10), QPointF(8, 32));
    return img;
}

// An action not yet done gets an orange dot in the corner instead of the tick.
QImage drawAction(bool done)
{
    // A spanner; a finished action carries a green tick.
    QImage img = canvas(16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 100), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 13), QPointF(10, 6));
    p.setPen(QPen(QColor(90, 90, 100), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8.5, 1.5, 5.5, 5.5));
    if (done) {
        p.setPen(QPen(QColor(0, 150, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(7, 11);
        tick.lineTo(10, 14);
        tick.lineTo(15, 7);
        p.drawPath(tick);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 120, 0));
        p.drawEllipse(QRectF(10, 10, 5, 5));
    }
    return img;
}

QImage drawAnalysis()
{
    // A magnifying glass.
    QImage img = canvas(16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 70, 160), 2));
    p.setBrush(QColor(180, 210, 255, 160));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(QColor(80, 50, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    return img;
}

} // namespace

namespace MyImages {

// The pictures are all drawn on the first call and live until the program ends, so the reference
// stays valid. Their order must follow Index, which is not range-checked here.
const QImage& get(Index index)
{
    static const std::array<QImage, Count> images = {drawAdd(), drawSmallIcon(), drawAction(false),
                                                     drawAction(true), drawAnalysis()};
    return images[std::size_t(index)];
}

QImage programIcon(int size)
{
    return drawSmallIcon(size);
}

QString name(Index index)
{
    // Same order as the array in get(); a new Index value needs an entry in both.
    static const char* names[Count] = {"add", "smallIcon", "action", "actionDone", "analysis"};
    return names[index];
}

} // namespace MyImages
