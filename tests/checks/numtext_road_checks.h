// The quick roads of the number parse and of the "0.00" and "##" formats
// against their references, and the shape of a "0.00" text: one home for
// each check. The fuzz targets run them over arbitrary input and abort on
// false; the unit tests run them over fixed tables of the cases that tell a
// wrong road from a right one.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <system_error>

#include "numtext/number_format.h"
#include "numtext/number_format_detail.h"
#include "numtext/number_parse.h"
#include "numtext/number_parse_detail.h"
#include "numtext/significant_digits.h"

namespace quib::checks {

// A text the plain decimal road takes reads as the standard conversion
// reads the whole of it; a text it declines passes.
inline bool PlainDecimalRoadAgrees(std::string_view text) {
    double quick = 0;
    if (!numtext::detail::ParsePlainDecimal(text, quick)) return true;
    double reference = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), reference);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size() && quick == reference;
}

// A strict decimal text, "-"? digits ("." digits?)? (("e"|"E") sign? digits)?
// or with the point first, which the standard conversion reads as the
// lenient parse does: the same value, and out of range exactly when the
// parse finds it too large or reads 0. Any other text passes.
inline bool ParseAgreesWithStandardConversion(std::string_view text) {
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
    if (mantissaDigits == 0) return true;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        if (digits() == 0) return true;
    }
    if (i != text.size()) return true;

    const numtext::ParsedNumber parsed = numtext::ParseNumber(text);
    double reference = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), reference);
    if (result.ptr != text.data() + text.size()) return false;
    if (result.ec == std::errc::result_out_of_range) return parsed.value == 0;
    return result.ec == std::errc{} && parsed.fits && parsed.value == reference;
}

// The 15 significant digits the formats start from are the ones the
// standard conversion's correctly rounded "%.14e" gives.
inline bool SignificantDigitsAgree(double value) {
    if (!std::isfinite(value) || value == 0) return true;
    const double magnitude = std::fabs(value);
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr;
    int exponent = 0;
    for (const char* p = text + 18; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    if (text[17] == '-') exponent = -exponent;
    const numtext::Digits15 d = numtext::SignificantDigits(magnitude);
    return d.digit[0] == text[0] && std::memcmp(d.digit + 1, text + 2, 14) == 0 && d.point == exponent + 1;
}

// Where the quick rounding road answers for "0.00" (decimals 2) or "##"
// (decimals 0), the digit-by-digit one agrees. `taken` tells whether the
// quick road answered.
inline bool RoundingRoadsAgree(double value, int decimals, bool& taken) {
    taken = false;
    if (!std::isfinite(value)) return true;
    char quick[numtext::kFixed2MaxChars];
    char digits[numtext::kFixed2MaxChars];
    std::size_t quickSize = 0;
    const bool emptyForZero = decimals == 0;
    if (!numtext::detail::WriteRoundedQuick(value, decimals, emptyForZero, quick, quickSize)) return true;
    taken = true;
    const std::size_t digitsSize = numtext::detail::WriteRoundedByDigits(value, decimals, emptyForZero, digits);
    return std::string_view(quick, quickSize) == std::string_view(digits, digitsSize);
}

inline bool RoundingRoadsAgree(double value) {
    bool taken = false;
    return RoundingRoadsAgree(value, 2, taken) && RoundingRoadsAgree(value, 0, taken);
}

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

}  // namespace quib::checks
