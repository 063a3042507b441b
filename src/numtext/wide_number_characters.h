// What a Japanese input method types for a number: the full-width digits,
// point, plus and minus, the minus sign U+2212 and the ideographic space.
// The number parse and the options' whole-number boxes read them as their
// ASCII forms, and a kept Pmax is written with those.
#pragma once

#include <string>
#include <string_view>

namespace quib::numtext {

// The UTF-8 text with those characters replaced by their ASCII forms ("0"
// to "9", ".", "+", "-", "-" and " "). Every other byte, including bytes of
// malformed UTF-8, stays as it is, so the result is never longer than the
// text, and folding it again changes nothing.
std::string FoldWideNumberCharacters(std::string_view text);

}  // namespace quib::numtext
