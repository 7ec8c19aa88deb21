#pragma once

#include <QDialog>
#include <QImage>
#include <QVariant>

// A board picture at full size in a window of its own, as large as the picture,
// centred on the screen; "No image loaded!" when the picture cannot be read.
class Popup : public QDialog
{
    Q_OBJECT
public:
    explicit Popup(const QVariant& pictureId, QWidget* parent = nullptr);

    void LoadPicture(const QVariant& pictureId);

    QImage image;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static QFont messageFont();
};
