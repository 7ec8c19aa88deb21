/*
 * Keeps one colour, invalid meaning none, and changes it through a modal dialog or the menu entry,
 * each announcing the result with picked.
 */
#include "ui/ColorPicker.h"

#include "ui/RunModal.h"

#include <QColorDialog>
#include <QMenu>

ColorPicker::ColorPicker(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setPopupMode(QToolButton::MenuButtonPopup);
    setCursor(Qt::PointingHandCursor);
    auto* menu = new QMenu(this);
    m_noColor = menu->addAction(tr("No colour"));
    setMenu(menu);
    connect(m_noColor, &QAction::triggered, this, &ColorPicker::chooseNoColor);
    connect(this, &QToolButton::clicked, this, &ColorPicker::chooseColor);
}

void ColorPicker::chooseColor()
{
    // White is only where the dialog starts when no colour is set; cancelling keeps m_color and
    // emits nothing.
    QColorDialog dialog(m_color.isValid() ? m_color : QColor(Qt::white), window());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (runModal(dialog) != QDialog::Accepted)
        return;
    m_color = dialog.currentColor();
    emit picked(m_color);
}

void ColorPicker::chooseNoColor()
{
    m_color = QColor();
    emit picked(m_color);
}
