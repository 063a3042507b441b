// UTF-16 code units to UTF-8, without the platform: for texts that come from
// Windows (command-line arguments, registry values) into the portable core.
#pragma once

#include <string>
#include <string_view>

namespace quib {

// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

// The UTF-16 code units of bytes as a file or the registry holds them, two
// bytes a unit in the given order; an odd byte at the end is half a unit
// and dropped.
std::u16string Utf16Units(std::string_view bytes, bool littleEndian = true);

}  // namespace quib
