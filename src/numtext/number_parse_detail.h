// The parse's quick road, exposed so that tests and fuzz targets can hold
// it against a reference. Nothing outside numtext/ and its checks calls it.
#pragma once

#include <string_view>

namespace quib::numtext::detail {

// The quick road for what the boxes nearly always hold: an optional minus
// sign and at most 15 digits with at most one ".", nothing else. Returns
// false, leaving `value` alone, for any other text.
bool ParsePlainDecimal(std::string_view text, double& value);

}  // namespace quib::numtext::detail
