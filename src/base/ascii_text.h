// The few text rules the settings file and the hotkeys' names share: names match
// without regard to ASCII case, blanks around a name or value do not count,
// and numbers are whole decimal texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quib {

char LowerAscii(char c);
char UpperAscii(char c);

// Equal but for the case of ASCII letters.
bool SameName(std::string_view a, std::string_view b);

// Without the spaces and tabs at both ends.
std::string_view Trim(std::string_view s);

// The whole text as a decimal integer within low..high, an optional sign in
// front; none for anything else.
std::optional<std::int32_t> ParseInRange(std::string_view text, std::int32_t low, std::int32_t high);

}  // namespace quib
