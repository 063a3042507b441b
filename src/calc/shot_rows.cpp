#include <cmath>
#include <cstring>

#include "calc/shot_calculators.h"
#include "numtext/number_format.h"
#include "numtext/number_format_detail.h"

namespace quib::calc {
namespace {

// "0.00" of a finite value: the quick road, inlined here where nearly every
// number takes it, else digit by digit.
std::size_t WriteFinite(double value, char* out) {
    if (std::size_t size = 0; numtext::detail::WriteRoundedQuick(value, 2, false, out, size)) return size;
    return numtext::detail::WriteRoundedByDigits(value, 2, false, out);
}

}  // namespace

bool ShotRows::Write(Row row, double correction, double power) {
    if (!std::isfinite(correction) || !std::isfinite(power)) return false;
    char text[kLabelLength + numtext::kFixed2MaxChars + 1 + numtext::kFixed2MaxChars];
    std::memcpy(text, kLabels[row].data(), kLabelLength);
    std::size_t size = kLabelLength;
    size += WriteFinite(correction, text + size);
    text[size++] = ' ';
    size += WriteFinite(power, text + size);
    sink_.SetRow(row, std::string_view(text, size));
    written_ |= 1u << row;
    return true;
}

void ShotRows::MarkUnwritten() {
    if (written_ == (1u << kRowCount) - 1) return;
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
    // start + step * i never falls as i grows (each operation rounds
    // monotonically), so whether it reaches `full` changes once at most:
    // the first step is found from an estimate and a check of its
    // neighbours instead of a walk through all of them.
    const auto reaches = [&](int i) { return start + step * i >= full; };
    if (!reaches(40)) return -1;
    if (reaches(0)) return 0;
    // Here start < full and step > 0, so the estimate lies above 0.
    const double estimate = (full - start) / step;
    int i = estimate < 40 ? static_cast<int>(estimate) : 40;
    while (!reaches(i)) ++i;
    while (i > 0 && reaches(i - 1)) --i;
    return i;
}

}  // namespace quib::calc
