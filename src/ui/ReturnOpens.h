#pragma once

#include <functional>

class QAbstractItemView;

// Return or Enter on a list opens its current row, as a double click does. The key
// goes no further, so it never presses a button of the window; with no current row
// it does nothing.
void openOnReturn(QAbstractItemView* view, std::function<void()> open);
