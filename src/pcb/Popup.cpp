#include "pcb/Popup.h"

#include "pcb/PreviewCtrl.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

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
