// The lenient leading-number parse every input box goes through: the text is
// read from its start as far as it looks like a number, and a text that does
// not start with one reads as 0.
#pragma once

#include <string_view>

namespace quib::calc {

struct ParsedNumber {
    double value;  // 0 when the text does not start with a number
    bool fits;     // false when the number is too large for a double
};

// Blanks, tabs and line feeds are ignored wherever they stand ("1 2" is 12).
// Then: an optional sign, digits with at most one "." (in every locale), and
// an optional exponent (E or D, optional sign, digits). "&H" and "&O" read a
// hexadecimal or octal whole number, never negative. Reading stops at the
// first character that does not fit; any other byte, including every byte of
// a non-ASCII UTF-8 character, stops it. A number too small for a double
// reads as 0 and still fits. Texts of any length read correctly, however
// many digits or exponent digits they hold.
ParsedNumber ParseNumber(std::string_view text);

}  // namespace quib::calc
