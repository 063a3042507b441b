// The lenient leading-number parse every input box goes through: the text is
// read from its start as far as it looks like a number, and a text that does
// not start with one reads as 0.
#pragma once

#include <string_view>

namespace quib::numtext {

struct ParsedNumber {
    double value;  // 0 when the text does not start with a number
    bool fits;     // false when the number is too large for a double
};

// The text is UTF-8. The full-width digits, point, plus and minus, the
// minus sign U+2212 and the ideographic space first read as their ASCII
// forms, as a Japanese input method types them. Blanks, tabs and line feeds
// are ignored wherever they stand ("1 2" is 12). Then: an optional sign,
// digits with at most one "." (in every locale), and an optional exponent
// (E or D, optional sign, digits). "&H" and "&O" read a hexadecimal or octal
// whole number, never negative. Reading stops at the first character that
// does not fit; any other byte, including every byte of any other non-ASCII
// character, stops it. A number too small for a double reads as 0 and still
// fits. Texts of any length read correctly, however many digits or
// exponent digits they hold.
ParsedNumber ParseNumber(std::string_view text);

}  // namespace quib::numtext
