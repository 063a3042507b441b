#include "numtext/number_parse.h"

#include <array>
#include <cstdint>
#include <string>

#include "numtext/decimal_to_double.h"
#include "numtext/number_parse_detail.h"
#include "numtext/wide_number_characters.h"

namespace quib::numtext {
namespace {

constexpr ParsedNumber kZero{0.0, true};

bool IsIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the text with blanks, tabs and line feeds skipped.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // The next character that counts, or '\0' at the end (a NUL byte in the
    // text stops the number just as the end does).
    char Peek() {
        while (pos_ < text_.size() && IsIgnored(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void Next() { ++pos_; }
    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t pos) { pos_ = pos; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A number's digits, gathered for the exact conversion. Short numbers
// stay on the stack; only absurdly long typed numbers reach the heap.
class Compact {
public:
    void Push(char c) {
        if (size_ < inline_.size()) {
            inline_[size_++] = c;
            return;
        }
        if (overflow_.empty()) overflow_.assign(inline_.data(), size_);
        overflow_.push_back(c);
        ++size_;
    }
    const char* begin() const { return overflow_.empty() ? inline_.data() : overflow_.data(); }
    const char* end() const { return begin() + size_; }

private:
    std::array<char, 96> inline_{};
    std::string overflow_;
    std::size_t size_ = 0;
};

// Exactly representable powers of ten: a whole number below 2^53 times or
// divided by one of them is one correctly rounded operation.
constexpr std::array<double, 23> kPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int OctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// "&H" and "&O" numbers: whole, never negative. Up to 52 bits they convert
// directly; longer ones go through the exact hexadecimal conversion, which
// rounds correctly and reports a value past the largest double.
ParsedNumber ParseRadix(Cursor& in, int bitsPerDigit) {
    const auto digitOf = bitsPerDigit == 4 ? HexDigit : OctalDigit;
    const std::size_t digitBits = static_cast<std::size_t>(bitsPerDigit);
    const std::size_t directDigits = 52 / digitBits;
    while (in.Peek() == '0') in.Next();
    const std::size_t start = in.Position();
    std::uint64_t whole = 0;
    std::size_t digits = 0;  // a size, so that no text is long enough to overflow it
    for (int d; (d = digitOf(in.Peek())) >= 0; in.Next(), ++digits) {
        if (digits < directDigits) whole = (whole << bitsPerDigit) | static_cast<unsigned>(d);
    }
    if (digits <= directDigits) return {static_cast<double>(whole), true};
    if (digits > 1100 / digitBits) return {0.0, false};  // far past 2^1024

    // Regroup the digits into hexadecimal ones: octal digits carry three
    // bits each, so the leftmost group is padded with zero bits.
    in.Rewind(start);
    Compact hex;
    unsigned bits = 0;
    int pending = static_cast<int>((4 - (digits * digitBits) % 4) % 4);
    for (int d; (d = digitOf(in.Peek())) >= 0; in.Next()) {
        bits = (bits << bitsPerDigit) | static_cast<unsigned>(d);
        pending += bitsPerDigit;
        while (pending >= 4) {
            pending -= 4;
            hex.Push("0123456789abcdef"[(bits >> pending) & 0xF]);
        }
        bits &= (1u << pending) - 1;
    }
    const DigitsValue converted = HexToDouble({hex.begin(), static_cast<std::size_t>(hex.end() - hex.begin())});
    if (converted.tooLarge) return {0.0, false};
    return {converted.value, true};
}

// An exponent is gathered up to this size and then only counted as "at
// least this": digit counts are bounded by the text's length, which no text
// in memory brings near 10^17, so the sum of the two still tells on which
// side of the double range the number lies, and it cannot overflow.
constexpr std::int64_t kExponentLimit = 100'000'000'000'000'000;

ParsedNumber ParseDecimal(Cursor& in) {
    bool negative = false;
    if (in.Peek() == '-' || in.Peek() == '+') {
        negative = in.Peek() == '-';
        in.Next();
    }

    // Up to 19 significant digits are gathered exactly; any further nonzero
    // digit sends the number to the exact conversion. The counts are
    // 64-bit so that texts of millions of digits count true.
    std::uint64_t mantissa = 0;
    int significant = 0;     // digits gathered into the mantissa
    std::int64_t scale = 0;  // power of ten the mantissa is to be multiplied by
    std::int64_t order = 0;  // the number is 0.ddd... times ten to this, before the exponent
    std::size_t firstSignificant = 0;  // where the first and last digits that are not 0 stand
    std::size_t lastSignificant = 0;
    bool anyDigit = false;
    bool exact = true;
    bool point = false;
    for (;; in.Next()) {
        const char c = in.Peek();
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) break;
        anyDigit = true;
        const int d = c - '0';
        if (significant == 0 && d == 0) {
            if (point) {
                --order;
                --scale;
            }
            continue;
        }
        if (significant == 0) firstSignificant = in.Position();
        if (d != 0) lastSignificant = in.Position();
        if (!point) ++order;
        if (significant < 19) {
            mantissa = mantissa * 10 + static_cast<unsigned>(d);
            ++significant;
            if (point) --scale;
        } else {
            if (!point) ++scale;
            if (d != 0) exact = false;
        }
    }
    if (!anyDigit) return kZero;

    // Exponent: E or D, optional sign, at least one digit; otherwise the
    // number ends before the letter.
    std::int64_t exponent = 0;
    const char e = in.Peek();
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        in.Next();
        bool exponentNegative = false;
        if (in.Peek() == '-' || in.Peek() == '+') {
            exponentNegative = in.Peek() == '-';
            in.Next();
        }
        if (IsDigit(in.Peek())) {
            for (char c; IsDigit(c = in.Peek()); in.Next()) {
                if (exponent < kExponentLimit) exponent = exponent * 10 + (c - '0');
            }
            if (exponentNegative) exponent = -exponent;
        }
    }

    if (mantissa == 0) return kZero;
    const std::int64_t power = scale + exponent;
    if (exact && mantissa <= kExactLimit && power >= -22 && power <= 22) {
        const double m = static_cast<double>(mantissa);
        const double magnitude = power >= 0 ? m * kPowersOfTen[static_cast<std::size_t>(power)]
                                            : m / kPowersOfTen[static_cast<std::size_t>(-power)];
        return {negative ? -magnitude : magnitude, true};
    }

    // The number is 0.ddd... times 10^decimalOrder with a first digit d that
    // is not 0, so it lies in [10^(decimalOrder-1), 10^decimalOrder). From
    // 10^309 up it is past the largest double (about 1.8e308); below
    // 10^-324 it is under half the least one (about 4.9e-324) and reads as 0.
    const std::int64_t decimalOrder = order + exponent;
    if (decimalOrder > 309) return {0.0, false};
    if (decimalOrder < -323) return kZero;

    // Everything else: the exact conversion, given the digits from the
    // first to the last that is not 0, so that the zeros around them never
    // reach it.
    Compact digits;
    in.Rewind(firstSignificant);
    for (char c = in.Peek(); in.Position() <= lastSignificant; in.Next(), c = in.Peek()) {
        if (c != '.') digits.Push(c);
    }
    const DigitsValue converted =
        DecimalToDouble({digits.begin(), static_cast<std::size_t>(digits.end() - digits.begin())}, decimalOrder);
    if (converted.tooLarge) return {0.0, false};
    if (converted.value == 0) return kZero;  // so small that it is 0
    return {negative ? -converted.value : converted.value, true};
}

// What the boxes nearly always hold: an optional minus sign and at most 15
// digits with at most one ".", nothing else. Such a number is exact as a
// whole number of at most 15 digits, and one division by an exact power of
// ten rounds it correctly. With 16 digits the whole number may pass 2^53 and
// round once before the division rounds again.
bool ParsePlain(std::string_view text, double& value) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    if (text.size() - i > 15) return false;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = -1;  // digits after the ".", -1 while there is none
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
            ++digits;
            if (decimals >= 0) ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    if (mantissa == 0) {
        value = 0.0;
        return true;
    }
    const double m = static_cast<double>(mantissa);
    const double magnitude = decimals > 0 ? m / kPowersOfTen[static_cast<std::size_t>(decimals)] : m;
    value = negative ? -magnitude : magnitude;
    return true;
}

// The parse of a text in which only ASCII characters can be part of the
// number, once the quick road has declined it.
ParsedNumber ParseAsciiNotPlain(std::string_view text) {
    Cursor in(text);
    if (in.Peek() == '&') {
        in.Next();
        const char kind = in.Peek();
        if (kind == 'H' || kind == 'h') {
            in.Next();
            return ParseRadix(in, 4);
        }
        if (kind == 'O' || kind == 'o') {
            in.Next();
            return ParseRadix(in, 3);
        }
        return kZero;
    }
    return ParseDecimal(in);
}

bool HasNonAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

}  // namespace

namespace detail {

bool ParsePlainDecimal(std::string_view text, double& value) { return ParsePlain(text, value); }

}  // namespace detail

ParsedNumber ParseNumber(std::string_view text) {
    // What the boxes nearly always hold takes the quick road at once (it
    // takes only ASCII texts); the common ASCII text goes without a copy,
    // and a text with wide characters gets its own try of the quick road
    // once they are folded.
    if (double value; ParsePlain(text, value)) return {value, true};
    if (!HasNonAscii(text)) return ParseAsciiNotPlain(text);
    const std::string folded = FoldWideNumberCharacters(text);
    if (double value; ParsePlain(folded, value)) return {value, true};
    return ParseAsciiNotPlain(folded);
}

}  // namespace quib::numtext
