#pragma once

#include <QString>
#include <QVariant>

// How a stored text is shown in a list cell, whatever its length: Qt lays out the
// whole text of a cell to paint or measure it, and a text of millions of
// characters crashes it. Every list model hands its cells through here.
namespace ShownText {

// The most characters a cell shows; a longer text shows its start and an ellipsis.
inline constexpr int kMaxCellChars = 2000;

QString cell(const QString& text);
// The same for a cell value: texts are cut, other values pass unchanged.
QVariant cell(const QVariant& value);

// A tooltip that shows the text as it is: Qt takes a tooltip that looks like
// markup for rich text, so the text goes in escaped (and cut as a cell is).
QString toolTip(const QString& text);

} // namespace ShownText
