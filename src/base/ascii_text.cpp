/*
 * Implements the ASCII text rules: case folding touches only A-Z and a-z, name comparison and
 * trimming build on it, and numbers are read as 64-bit decimals before the range check.
 */
#include "base/ascii_text.h"

#include <charconv>

namespace quib {
namespace {

// The whole text must be a decimal integer: from_chars gives the value, and a leading '+' is taken
// off by hand first.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    // After the '+' a digit must follow, so "+" and "+-5" are refused; without this check "+-5"
    // would parse as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, such as "12a", and values beyond 64 bits both give none.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<std::int32_t> ParseInRange(std::string_view text, std::int32_t low, std::int32_t high) {
    const std::optional<std::int64_t> value = ParseInteger(text);
    // The range is checked in 64 bits, so the narrowing cast below cannot wrap.
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

}  // namespace quib
