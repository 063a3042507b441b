/*
 * Builds the texts the rows show before the first recalculation.
 */
#include "calc/result_rows.h"

namespace quib::calc {

RowTexts PlaceholderRows() {
    RowTexts rows;
    for (std::size_t i = 0; i < kRowCount; ++i) rows[i] = kPlaceholders[i];
    return rows;
}

}  // namespace quib::calc
