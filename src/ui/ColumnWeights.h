#pragma once

#include <vector>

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

void apply(QTableView* view, const std::vector<int>& weights, Fit fit = Fit::Weights);

} // namespace ColumnWeights
