// Digit strings to the nearest double, in integer arithmetic only.
//
// The library's conversions are not the same code in every build: a
// prebuilt runtime may do them with x87 arithmetic at whatever precision
// the start-up code left, and then a long number text can read one unit in
// the last place apart between two builds of the same program. These
// functions give every build the same double for every text: the one
// nearest the exact value, ties to the even one.
#pragma once

#include <cstdint>
#include <string_view>

namespace quib::numtext {

struct DigitsValue {
    double value;   // the nearest double; 0 when the number is too small for any
    bool tooLarge;  // the number rounds past the largest double
};

// The number 0.DIGITS times 10^order. `digits` are ASCII decimal digits,
// at least one, the first not '0'; there may be any number of them.
DigitsValue DecimalToDouble(std::string_view digits, std::int64_t order);

// The whole number written by hexadecimal digits (0-9, a-f or A-F), of any
// length, leading zeros allowed.
DigitsValue HexToDouble(std::string_view digits);

}  // namespace quib::numtext
