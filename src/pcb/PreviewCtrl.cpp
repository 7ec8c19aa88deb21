/*
 * Reads a stored picture by its ID and paints it small, or a message when the image is null.
 * LoadPicture only replaces `image`; the size limits are applied later, in the first paint that
 * finds it too large.
 */
#include "pcb/PreviewCtrl.h"

#include "db/Identifiers.h"
#include "pcb/core/PictureCodec.h"

#include <QPainter>
#include <QSqlQuery>

bool loadStoredPicture(const QVariant& pictureId, QImage& image)
{
    QSqlQuery q;
    q.prepare(QString("select %1 from %2 where %3 = ?").arg(Sql::DATA, Sql::PICTURE, Sql::ID));
    q.addBindValue(pictureId);
    if (!q.exec() || !q.next())
        return false;
    // Found but undecodable data still returns true, so callers have to test the image and not
    // just the result.
    image = Picture::decodeStored(q.value(0).toByteArray());
    return true;
}

PreviewCtrl::PreviewCtrl(QWidget* parent) : QLabel(parent) {}

void PreviewCtrl::LoadPicture(const QVariant& pictureId)
{
    loadStoredPicture(pictureId, image);
}

void PreviewCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (image.isNull()) {
        QFont font("sans-serif");
        font.setStyleHint(QFont::SansSerif);
        font.setItalic(true);
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, tr("Preview not available!"));
        return;
    }
    const QSize box(maxWidth, maxHeight);
    if (Picture::exceeds(image.size(), box)) {
        // Reduced once: the smaller copy replaces the picture.
        QSize fitted = Picture::fitInto(image.size(), box);
        // A very long, thin picture could get a side of 0, and scaling to an empty size gives a
        // null image.
        fitted = fitted.expandedTo(QSize(1, 1));
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(0, 0, image);
}
