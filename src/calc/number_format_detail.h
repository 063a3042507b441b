// The two roads of the "0.00" and "##" formats, exposed so that tests and
// fuzz targets can hold the quick one against the digit-by-digit one.
// Nothing outside calc/ and its checks calls these.
#pragma once

#include <cstddef>

namespace quib::calc::detail {

// `decimals` is 2 for "0.00" and 0 for "##" (emptyForZero true for it).

// The quick road for a finite value of ordinary size: writes the rounded
// text to `out` (kFixed2MaxChars characters) and returns true with its
// length in `size`, or returns false when the value is too large or too
// near a half unit for this road to be sure.
bool WriteRoundedQuick(double value, int decimals, bool emptyForZero, char* out, std::size_t& size);

// The digit-by-digit road, good for every finite value: rounds the 15
// significant digits. Returns the length written to `out`.
std::size_t WriteRoundedByDigits(double value, int decimals, bool emptyForZero, char* out);

}  // namespace quib::calc::detail
