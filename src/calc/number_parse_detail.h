// The parse's separate roads, exposed so that tests and fuzz targets can
// hold each one against a reference. Nothing outside calc/ and its checks
// calls these.
#pragma once

#include <string>
#include <string_view>

namespace quib::calc::detail {

// The quick road for what the boxes nearly always hold: an optional minus
// sign and at most 15 digits with at most one ".", nothing else. Returns
// false, leaving `value` alone, for any other text.
bool ParsePlainDecimal(std::string_view text, double& value);

// The text with the full-width digits, point, plus and minus, the minus
// sign U+2212 and the ideographic space replaced by their ASCII forms, so
// that a number typed with a Japanese input method reads as typed. Every
// other byte, including bytes of malformed UTF-8, stays as it is.
std::string FoldWideNumberCharacters(std::string_view text);

}  // namespace quib::calc::detail
