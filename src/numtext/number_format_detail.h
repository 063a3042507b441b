// The two roads of the "0.00" and "##" formats, exposed so that tests and
// fuzz targets can hold the quick one against the digit-by-digit one, and so
// that calc's rows, which format nearly every number on the quick road, can
// take it inline. Nothing else outside numtext/ calls these.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "numtext/number_format.h"

namespace quib::numtext::detail {

// `decimals` is 2 for "0.00" and 0 for "##" (emptyForZero true for it).

// Two decimal digits at a time.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline void WritePair(unsigned n, char* out) {
    const std::size_t at = 2 * std::size_t{n};
    out[0] = kDigitPairs[at];
    out[1] = kDigitPairs[at + 1];
}

// The digits of a whole number of units, two at a time from the right, with
// "." before the last two when there are two decimals: written backwards so
// that it ends just before `end`; returns where it starts.
inline char* WriteUnitsBackward(std::uint64_t units, int decimals, char* end) {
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
inline constexpr std::size_t kQuickChars = 24;
static_assert(kQuickChars <= kFixed2MaxChars);

// The quick road for a finite value of ordinary size: writes the rounded
// text to `out` (kFixed2MaxChars characters) and returns true with its
// length in `size`, or returns false when the value is too large or too
// near a half unit for this road to be sure. Inline, so that the rows'
// formatting, which takes it for nearly every number, pays no call.
//
// Rounding to 15 significant digits moves a value by at most 5e-15 of
// itself, and scaling it to units of the last decimal adds at most 2^-53 of
// itself, so when the scaled value's fraction is further than 1e-14 of it
// from one half, the 15-digit form rounds to the same whole number of units.
inline bool WriteRoundedQuick(double value, int decimals, bool emptyForZero, char* const start, std::size_t& size) {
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

// The digit-by-digit road, good for every finite value: rounds the 15
// significant digits. Returns the length written to `out`.
std::size_t WriteRoundedByDigits(double value, int decimals, bool emptyForZero, char* out);

}  // namespace quib::numtext::detail
