#include "calc/number_format.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "calc/number_format_detail.h"
#include "calc/significant_digits.h"

namespace quib::calc {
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

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WritePair(unsigned n, char* out) {
    out[0] = kDigitPairs[2 * n];
    out[1] = kDigitPairs[2 * n + 1];
}

// The digits of a whole number of units, two at a time from the right, with
// "." before the last two when there are two decimals: written backwards so
// that it ends just before `end`; returns where it starts.
char* WriteUnitsBackward(std::uint64_t units, int decimals, char* end) {
    char* p = end;
    std::uint64_t n = units;
    if (decimals == 2) {
        p -= 2;
        WritePair(static_cast<unsigned>(n % 100), p);
        *--p = '.';
        n /= 100;
    }
    while (n >= 100) {
        p -= 2;
        WritePair(static_cast<unsigned>(n % 100), p);
        n /= 100;
    }
    if (n >= 10) {
        p -= 2;
        WritePair(static_cast<unsigned>(n), p);
    } else {
        *--p = static_cast<char>('0' + n);
    }
    return p;
}

// The longest text of the quick road, "-" and 12 digits "." 2 digits, fits
// this many characters, which it is moved by at once.
constexpr std::size_t kQuickChars = 24;
static_assert(kQuickChars <= kFixed2MaxChars);

}  // namespace

namespace detail {

// Rounding to 15 significant digits moves a value by at most 5e-15 of
// itself, and scaling it to units of the last decimal adds at most 2^-53 of
// itself, so when the scaled value's fraction is further than 1e-14 of it
// from one half, the 15-digit form rounds to the same whole number of units.
bool WriteRoundedQuick(double value, int decimals, bool emptyForZero, char* const start, std::size_t& size) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e12)) return false;
    // Below 2^53 the truncation is exact and is the floor.
    const double scaled = decimals == 2 ? magnitude * 100 : magnitude;
    const std::int64_t whole = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    const double margin = scaled * 1e-14;
    if (!(fraction < 0.5 - margin || fraction > 0.5 + margin)) return false;
    const std::uint64_t units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (units == 0 && emptyForZero) {
        size = 0;
        return true;
    }
    // Composed right-aligned in a scratch buffer, then moved in one piece of
    // fixed size (`start` holds kFixed2MaxChars).
    char scratch[2 * kQuickChars];
    char* const end = scratch + kQuickChars;
    char* text = WriteUnitsBackward(units, decimals, end);
    if (value < 0 && units != 0) *--text = '-';
    std::memcpy(start, text, kQuickChars);
    size = static_cast<std::size_t>(end - text);
    return true;
}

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

}  // namespace quib::calc
