#include "pcb/Popup.h"

#include "pcb/PreviewCtrl.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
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

// Qt hands the window manager the application's name ("VESK") for a window without
// a title; this window has none there either, so both names are emptied before the
// window is mapped.
void clearWindowManagerTitle(QWidget& window)
{
    // The offscreen platform answers as X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != "xcb" || !connection || !window.windowHandle())
        return;
    const auto id = xcb_window_t(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, internAtom(connection, "_NET_WM_NAME"),
                        internAtom(connection, "UTF8_STRING"), 8, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(connection);
}

} // namespace

Popup::Popup(const QVariant& pictureId, QWidget* parent) : QDialog(parent)
{
    setObjectName("Popup");
    setWindowTitle(QString());
    setWindowModality(Qt::ApplicationModal);
    LoadPicture(pictureId);

    // Without a picture the window is made large enough for its message.
    QSize client = image.size();
    if (image.isNull()) {
        const QFontMetrics fm(messageFont());
        client = QSize(fm.horizontalAdvance(tr("No image loaded!")) + fm.height(), fm.height() * 2);
    }
    setFixedSize(client);
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(client.width() / 2, client.height() / 2));
}

void Popup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    clearWindowManagerTitle(*this);
}

void Popup::LoadPicture(const QVariant& pictureId)
{
    loadStoredPicture(pictureId, image);
}

QFont Popup::messageFont()
{
    QFont font("sans-serif");
    font.setStyleHint(QFont::SansSerif);
    font.setItalic(true);
    font.setPixelSize(30);
    return font;
}

void Popup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (image.isNull()) {
        painter.setFont(messageFont());
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, tr("No image loaded!"));
        return;
    }
    painter.drawImage(0, 0, image);
}
