// The parse's separate roads, exposed so that tests and fuzz targets can
// hold each one against a reference. Nothing outside calc/ and its checks
// calls these.
#pragma once

#include <string_view>

namespace quib::calc::detail {

// The quick road for what the boxes nearly always hold: an optional minus
// sign and at most 15 digits with at most one ".", nothing else. Returns
// false, leaving `value` alone, for any other text.
bool ParsePlainDecimal(std::string_view text, double& value);

}  // namespace quib::calc::detail
