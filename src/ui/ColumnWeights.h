#pragma once

#include <functional>
#include <vector>

class QModelIndex;
class QString;
class QTableView;

// How a table that never scrolls sideways shares its width among its columns: by
// weight, one weight per column, the last column stretching over what is left.
namespace ColumnWeights {

enum class Fit {
    // Every column gets its weight's share.
    Weights,
    // A column whose header or shown cells need more than its share gets what they
    // need, as long as the others keep room for their headers; those with the
    // narrowest texts first, so a tag or a place is never cut while a long name is.
    // The rest share what is left by weight.
    Contents,
};

// The width a cell needs, for Fit::Contents; without it, the view's size hint of the cell.
using Measure = std::function<int(const QModelIndex& cell)>;

void apply(QTableView* view, const std::vector<int>& weights, Fit fit = Fit::Weights,
           const Measure& measure = {});

// The width the view's style gives a cell holding only this text, in the view's
// font, on one line: the cell's size hint without the work of asking the model and
// the delegate for everything else a cell may hold.
int plainTextWidth(const QTableView* view, const QString& text);

} // namespace ColumnWeights
