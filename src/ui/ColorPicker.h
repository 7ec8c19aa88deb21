#pragma once

#include <QColor>
#include <QToolButton>

class QColorDialog;

// A colour chooser for a table cell: a click opens the colour dialog, the arrow
// offers "No colour". It draws nothing of its own over the cell, so the cell's
// painter shows the colour. `picked` fires after every choice the user makes.
class ColorPicker : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorPicker(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

    // What a click and the "No colour" entry do.
    void chooseColor();
    void chooseNoColor();
    QAction* noColorAction() const { return m_noColor; }

signals:
    void picked(const QColor& color);

private:
    QColor m_color;
    QAction* m_noColor;
};
