// UTF-16 code units to UTF-8, without the platform: for texts that come from
// Windows (command-line arguments, registry values) into the portable core.
#pragma once

#include <string>
#include <string_view>

namespace quib {

// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

}  // namespace quib
