// The 15 significant decimal digits every number format starts from,
// computed with exact whole-number arithmetic so that no part of the C or
// C++ runtime's number formatting is needed.
#pragma once

namespace quib::numtext {

// A positive finite magnitude as 0.d1 d2 ... d15 times ten to the power
// `point`, the digits correctly rounded from the value's exact decimal form
// (an exact tie goes to the even digit). The digits are the characters
// '0' to '9'; d1 is not '0'.
struct Digits15 {
    char digit[15];
    int point;
};

Digits15 SignificantDigits(double magnitude);

}  // namespace quib::numtext
