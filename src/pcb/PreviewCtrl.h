#pragma once

#include <QImage>
#include <QLabel>
#include <QVariant>

// The small picture preview of the editor's Pictures page: white, the picture
// reduced once to fit 250 x 200 and drawn at the top-left corner, or "Preview not
// available!" when there is none.
class PreviewCtrl : public QLabel
{
    Q_OBJECT
public:
    explicit PreviewCtrl(QWidget* parent = nullptr);

    // Reads the picture with that ID; a picture that does not decode leaves the
    // image empty, a missing row (or a null ID) leaves it as it was.
    void LoadPicture(const QVariant& pictureId);

    QImage image;
    int maxHeight = 200;
    int maxWidth = 250;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Reads the stored picture with that ID into `image`; false (image untouched) when
// there is no such row. DATA that does not decode gives a null image.
bool loadStoredPicture(const QVariant& pictureId, QImage& image);
