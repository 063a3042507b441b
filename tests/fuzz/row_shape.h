// What a finished row may look like, for the fuzz targets.
#pragma once

#include <cstddef>
#include <string_view>

#include "calc/result_rows.h"

namespace quib::fuzz {

// "0.00" text: optional minus, digits, ".", two digits; never "-0.00" and
// no leading zeros beyond the single integer digit "0".
inline bool IsFixed2(std::string_view t) {
    std::size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) ++i;
    const std::size_t digitsStart = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    const std::size_t integerDigits = i - digitsStart;
    if (integerDigits == 0 || (integerDigits > 1 && t[digitsStart] == '0')) return false;
    if (t.size() != i + 3 || t[i] != '.' || t[i + 1] < '0' || t[i + 1] > '9' || t[i + 2] < '0' || t[i + 2] > '9') {
        return false;
    }
    return !(negative && t.substr(digitsStart) == "0.00");
}

// A row after a recalculation: its placeholder, its label and "----", or its
// label, a number, one space and a number.
inline bool IsRow(std::size_t row, std::string_view t) {
    if (t == calc::kPlaceholders[row]) return true;
    const std::string_view label = calc::kLabels[row];
    if (t.substr(0, label.size()) != label) return false;
    const std::string_view rest = t.substr(label.size());
    if (rest == calc::kNoResult) return true;
    const std::size_t space = rest.find(' ');
    return space != std::string_view::npos && IsFixed2(rest.substr(0, space)) && IsFixed2(rest.substr(space + 1));
}

}  // namespace quib::fuzz
