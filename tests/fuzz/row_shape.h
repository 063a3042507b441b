// What a finished row may look like, for the fuzz targets.
#pragma once

#include <cstddef>
#include <string_view>

#include "calc/result_rows.h"
#include "numtext_road_checks.h"

namespace quib::fuzz {

// A row after a recalculation: its placeholder, its label and "----", or its
// label, a number, one space and a number.
inline bool IsRow(std::size_t row, std::string_view t) {
    if (t == calc::kPlaceholders[row]) return true;
    const std::string_view label = calc::kLabels[row];
    if (t.substr(0, label.size()) != label) return false;
    const std::string_view rest = t.substr(label.size());
    if (rest == calc::kNoResult) return true;
    const std::size_t space = rest.find(' ');
    return space != std::string_view::npos && checks::IsFixed2(rest.substr(0, space)) &&
           checks::IsFixed2(rest.substr(space + 1));
}

}  // namespace quib::fuzz
