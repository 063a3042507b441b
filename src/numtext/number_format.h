// The number formats the rows and boxes show: "0.00", "##" and the general
// format. Each first rounds the value's decimal form to 15 significant
// digits, as the screen shows numbers, and then rounds halves away from
// zero. The decimal point is always ".".
#pragma once

#include <cstddef>
#include <string>

namespace quib::numtext {

// Longest "0.00" text of a finite double: sign, 309 digits, ".", 2 digits.
inline constexpr std::size_t kFixed2MaxChars = 1 + 309 + 3;

// "0.00": at least one integer digit and exactly two decimals, a leading
// minus sign for a negative value that does not round to zero (never
// "-0.00"). 2.675 gives "2.68", 1e300 all 301 digits. A value that is not
// finite gives "----".
std::string FormatFixed2(double value);

// "0.00" written to `out`, which must hold kFixed2MaxChars characters;
// returns the number of characters written. No allocation.
std::size_t WriteFixed2(double value, char* out);

// "##": the whole number, halves away from zero, no leading zeros, and an
// empty text when it rounds to 0. A value that is not finite gives "----".
std::string FormatWhole(double value);

// General format: the shortest plain decimal text of the value's 15
// significant digits (-2.5, 60, 0.3 for 0.1 + 0.2), never with an exponent.
// Zero gives "0". A value that is not finite gives "----".
std::string FormatGeneral(double value);

}  // namespace quib::numtext
