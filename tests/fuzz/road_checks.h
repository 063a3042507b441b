// The quick roads of the number parse and of the "0.00" and "##" formats
// against their references, for the fuzz targets: each check aborts when a
// quick road gives another answer.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include "calc/number_format.h"
#include "calc/number_format_detail.h"
#include "calc/number_parse.h"
#include "calc/number_parse_detail.h"
#include "calc/significant_digits.h"

namespace quib::fuzz {

inline void CheckRoad(bool ok) {
    if (!ok) std::abort();
}

// A text the plain decimal road takes reads as the standard conversion
// reads the whole of it.
inline void CheckPlainDecimalRoad(std::string_view text) {
    double quick = 0;
    if (!calc::detail::ParsePlainDecimal(text, quick)) return;
    double reference = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), reference);
    CheckRoad(result.ec == std::errc{} && result.ptr == text.data() + text.size());
    CheckRoad(quick == reference);
}

// A strict decimal text, "-"? digits ("." digits?)? (("e"|"E") sign? digits)?
// or with the point first, which the standard conversion reads as the
// lenient parse does: the same value, and out of range exactly when the
// parse finds it too large or reads 0.
inline void CheckAgainstStandardConversion(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t mantissaDigits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0) return;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        if (digits() == 0) return;
    }
    if (i != text.size()) return;

    const calc::ParsedNumber parsed = calc::ParseNumber(text);
    double reference = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), reference);
    CheckRoad(result.ptr == text.data() + text.size());
    if (result.ec == std::errc::result_out_of_range) {
        CheckRoad(parsed.value == 0);
        return;
    }
    CheckRoad(result.ec == std::errc{} && parsed.fits && parsed.value == reference);
}

// The 15 significant digits the formats start from are the ones the
// standard conversion's correctly rounded "%.14e" gives.
inline void CheckSignificantDigits(double value) {
    if (!std::isfinite(value) || value == 0) return;
    const double magnitude = std::fabs(value);
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr;
    int exponent = 0;
    for (const char* p = text + 18; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    if (text[17] == '-') exponent = -exponent;
    const calc::Digits15 d = calc::SignificantDigits(magnitude);
    CheckRoad(d.digit[0] == text[0] && std::memcmp(d.digit + 1, text + 2, 14) == 0 && d.point == exponent + 1);
}

// Where the quick rounding road answers, the digit-by-digit one agrees.
inline void CheckRoundingRoads(double value) {
    if (!std::isfinite(value)) return;
    for (const int decimals : {2, 0}) {
        char quick[calc::kFixed2MaxChars];
        char digits[calc::kFixed2MaxChars];
        std::size_t quickSize = 0;
        const bool emptyForZero = decimals == 0;
        if (!calc::detail::WriteRoundedQuick(value, decimals, emptyForZero, quick, quickSize)) continue;
        const std::size_t digitsSize = calc::detail::WriteRoundedByDigits(value, decimals, emptyForZero, digits);
        CheckRoad(std::string_view(quick, quickSize) == std::string_view(digits, digitsSize));
    }
}

}  // namespace quib::fuzz
