#include <cmath>
#include <cstring>

#include "calc/number_format.h"
#include "calc/shot_calculators.h"

namespace quib::calc {

bool ShotRows::Write(Row row, double correction, double power) {
    if (!std::isfinite(correction) || !std::isfinite(power)) return false;
    char text[5 + kFixed2MaxChars + 1 + kFixed2MaxChars];
    std::memcpy(text, kLabels[row].data(), kLabelLength);
    std::size_t size = kLabelLength;
    size += WriteFixed2(correction, text + size);
    text[size++] = ' ';
    size += WriteFixed2(power, text + size);
    sink_.SetRow(row, std::string_view(text, size));
    written_ |= 1u << row;
    return true;
}

void ShotRows::MarkUnwritten() {
    for (std::size_t row = 0; row < kRowCount; ++row) {
        if (Written(row)) continue;
        char text[kLabelLength + 4];
        static_assert(sizeof text == kLabelLength + kNoResult.size());
        std::memcpy(text, kLabels[row].data(), kLabelLength);
        std::memcpy(text + kLabelLength, kNoResult.data(), kNoResult.size());
        sink_.SetRow(row, std::string_view(text, sizeof text));
    }
}

int FirstFullStep(double start, double step, double full) {
    for (int i = 0; i <= 40; ++i) {
        if (start + step * i >= full) return i;
    }
    return -1;
}

}  // namespace quib::calc
