#include "numtext/number_format.h"

#include <cmath>
#include <cstdint>

#include "numtext/number_format_detail.h"
#include "numtext/significant_digits.h"

namespace quib::numtext {
namespace {

constexpr const char* kNotFinite = "----";

// Writes the magnitude rounded to `decimals` places from its 15 significant
// digits, halves away from zero: integer digits (at least one), then "." and
// the decimals. Returns the end, and tells whether anything but zeros came
// out.
char* WriteRoundedDigits(double magnitude, int decimals, char* out, bool& nonzero) {
    const Digits15 d = SignificantDigits(magnitude);
    // The digits of the rounded value in units of 10^-decimals.
    int keep = d.point + decimals;
    char units[kFixed2MaxChars];
    int count = 0;
    if (keep >= 15) {
        for (int i = 0; i < 15; ++i) units[count++] = d.digit[i];
        for (int i = 15; i < keep; ++i) units[count++] = '0';
    } else if (keep >= 0) {
        for (int i = 0; i < keep; ++i) units[count++] = d.digit[i];
        if (d.digit[keep] >= '5') {
            int i = count - 1;
            while (i >= 0 && units[i] == '9') units[i--] = '0';
            if (i >= 0) {
                ++units[i];
            } else {
                for (int j = count; j > 0; --j) units[j] = units[j - 1];
                units[0] = '1';
                ++count;
            }
        }
    }
    nonzero = false;
    for (int i = 0; i < count; ++i) nonzero = nonzero || units[i] != '0';

    // Pad with leading zeros so that at least one integer digit stands.
    const int integerDigits = count - decimals > 0 ? count - decimals : 1;
    const int padding = integerDigits + decimals - count;
    int i = 0;
    for (int k = 0; k < integerDigits; ++k, ++i) *out++ = i < padding ? '0' : units[i - padding];
    if (decimals > 0) {
        *out++ = '.';
        for (int k = 0; k < decimals; ++k, ++i) *out++ = i < padding ? '0' : units[i - padding];
    }
    return out;
}

}  // namespace

namespace detail {

std::size_t WriteRoundedByDigits(double value, int decimals, bool emptyForZero, char* const out) {
    // Leave room for the sign, which is known only once the digits are.
    bool nonzero = false;
    char* end = WriteRoundedDigits(std::fabs(value), decimals, out + 1, nonzero);
    if (!nonzero && emptyForZero) return 0;
    if (value < 0 && nonzero) {
        *out = '-';
    } else {
        for (char* p = out + 1; p < end; ++p) p[-1] = *p;
        --end;
    }
    return static_cast<std::size_t>(end - out);
}

}  // namespace detail

namespace {

// "0.00" (decimals 2) and "##" (decimals 0, no digit for zero): the quick
// road when it is sure, else digit by digit.
std::size_t WriteRounded(double value, int decimals, bool emptyForZero, char* const start) {
    if (!std::isfinite(value)) {
        char* out = start;
        for (const char* p = kNotFinite; *p != '\0'; ++p) *out++ = *p;
        return static_cast<std::size_t>(out - start);
    }
    if (std::size_t size = 0; detail::WriteRoundedQuick(value, decimals, emptyForZero, start, size)) return size;
    return detail::WriteRoundedByDigits(value, decimals, emptyForZero, start);
}

}  // namespace

std::size_t WriteFixed2(double value, char* out) { return WriteRounded(value, 2, false, out); }

std::string FormatFixed2(double value) {
    char text[kFixed2MaxChars];
    return std::string(text, WriteFixed2(value, text));
}

std::string FormatWhole(double value) {
    char text[kFixed2MaxChars];
    return std::string(text, WriteRounded(value, 0, true, text));
}

std::string FormatGeneral(double value) {
    if (!std::isfinite(value)) return kNotFinite;
    if (value == 0) return "0";
    const Digits15 d = SignificantDigits(std::fabs(value));
    int digits = 15;
    while (digits > 1 && d.digit[digits - 1] == '0') --digits;
    std::string text;
    if (value < 0) text += '-';
    if (d.point <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-d.point), '0');
        text.append(d.digit, static_cast<std::size_t>(digits));
    } else if (d.point >= digits) {
        text.append(d.digit, static_cast<std::size_t>(digits));
        text.append(static_cast<std::size_t>(d.point - digits), '0');
    } else {
        text.append(d.digit, static_cast<std::size_t>(d.point));
        text += '.';
        text.append(d.digit + d.point, static_cast<std::size_t>(digits - d.point));
    }
    return text;
}

}  // namespace quib::numtext
