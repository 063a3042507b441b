// The lenient leading-number parse of the input boxes.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "numtext/number_parse.h"
#include "numtext/wide_number_characters.h"

namespace {

using quib::numtext::ParseNumber;

TEST(ParseNumber, ReadsTheLeadingNumber) {
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"210", 210},
        {"12abc", 12},
        {"1 2", 12},  // blanks, tabs and line feeds count for nothing
        {" \t-\n3 . 5", -3.5},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"+7", 7},
        {"--5", 0},
        {"-.5", -0.5},
        {".25", 0.25},
        {"1.2.3", 1.2},
        {"3.", 3},
        {"1e3", 1000},
        {"1E+2", 100},
        {"2.5e-1", 0.25},
        {"1d2", 100},  // D is an exponent letter too
        {"1D-1", 0.1},
        {"1e", 1},     // no exponent digits: the number ends before the letter
        {"1e+", 1},
        {"1ex", 1},
        {"12,5", 12},  // "." is the only decimal separator
        {"\r12", 0},   // a carriage return is no blank
        {"12\r", 12},
        {"1\u00a02", 1},         // a non-breaking space stops the number
        {"\uff11\uff12", 12},    // full-width digits read as ASCII ones
        {"3\xe3\x80\x80" "12", 312},  // and an ideographic space as a blank
        {"&H1F", 31},
        {"&hff", 255},
        {"& H 1 0", 16},
        {"&O17", 15},
        {"&o777", 511},
        {"&HFFFF", 65535},  // never negative
        {"&HFFFFFFFF", 4294967295.0},
        {"&H", 0},
        {"&H8", 8},
        {"&O8", 0},
        {"&17", 0},
        {"-&H10", 0},
        {"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
        {"&O1777777777777777777777", 18446744073709551615.0},  // 64 bits in octal
        {"0.1", 0.1},
        {"0.05", 0.05},
        {"-00.0025e2", -0.25},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0.000000000000000000000000001", 1e-27},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1e-999", 0},  // too small for a double: 0, and it fits
        {"1e308", 1e308},
        {"00000000000000000000000000000000000000012.5", 12.5},
        {"1e0000000000000000000000000000002", 100},
        {"9007199254740993", 9007199254740992.0},  // 2^53 + 1 rounds to even
        {"0.30000000000000004", 0.30000000000000004},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseNumber(c.text);
        EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
        EXPECT_TRUE(parsed.fits) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, NumbersTooLargeForADoubleDoNotFit) {
    const std::string huge = "&H1" + std::string(256, '0');  // 2^1024
    const std::string hugeOctal = "&O2" + std::string(341, '0');  // 2^1024
    const std::string longDigits = std::string(400, '9');
    for (const std::string& text : {std::string("1e999"), std::string("-1e999"), std::string("1e309"),
                                    std::string("1.8e308"), huge, hugeOctal, longDigits, std::string("1e99999999999")}) {
        const auto parsed = ParseNumber(text);
        EXPECT_FALSE(parsed.fits) << text.substr(0, 20);
        EXPECT_EQ(parsed.value, 0) << text.substr(0, 20);
    }
    // The largest values that still fit.
    EXPECT_TRUE(ParseNumber("1.7976931348623157e308").fits);
    const auto largest = ParseNumber("&HFFFFFFFFFFFFF8" + std::string(242, '0'));
    EXPECT_TRUE(largest.fits);
    EXPECT_EQ(largest.value, 0x1.fffffffffffffp1023);
    EXPECT_EQ(ParseNumber("&H1" + std::string(255, '0')).value, 0x1p1020);
}

// What a Japanese input method types: full-width digits, point, plus and
// minus, the minus sign U+2212 and the ideographic space become ASCII; all
// else, malformed UTF-8 included, stays byte for byte.
TEST(FoldWideNumberCharacters, ReplacesOnlyTheWideNumberCharacters) {
    struct Case {
        std::string text;
        std::string folded;
    };
    const Case cases[] = {
        {"", ""},
        {"210", "210"},
        {"\uff10\uff11\uff12\uff13\uff14\uff15\uff16\uff17\uff18\uff19", "0123456789"},
        {"\uff0d\uff11\uff12\uff0e\uff15", "-12.5"},
        {"\uff0b\uff17", "+7"},
        {"\u2212\uff13", "-3"},
        {"\u3000\uff11\uff12\uff10", " 120"},
        {"1\uff12" "3.\uff14", "123.4"},                       // mixed with ASCII
        {"\uff11\uff12\uff10\uff4d", "120\uff4d"},            // a full-width letter stays
        {"\uff11\uff25\uff12", "1\uff25" "2"},                 // so does a full-width E
        {"\uff0a\uff0c\uff0f\uff1a\u2213\u3001", "\uff0a\uff0c\uff0f\uff1a\u2213\u3001"},  // neighbours
        {"\u00a0\u3000\u00a0", "\u00a0 \u00a0"},
        {"\xef\xbc", "\xef\xbc"},                            // cut short at the end
        {"\xef", "\xef"},
        {"\xbc\x91\x80\x80", "\xbc\x91\x80\x80"},            // continuation bytes alone
        {"\xef\xbc\xef\xbc\x91", "\xef\xbc" "1"},           // a cut character before a whole one
        {"\xe3\x80\xef\xbc\x92\xe2\x88", "\xe3\x80" "2\xe2\x88"},
        {"\xc0\xb1\xe0\x80\xb1", "\xc0\xb1\xe0\x80\xb1"},  // overlong forms of "1"
        {"\xff\xfe\uff11", "\xff\xfe" "1"},
        {std::string("\uff11\0\uff12", 7), std::string("1\0" "2", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quib::numtext::FoldWideNumberCharacters(c.text), c.folded) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, ReadsWideNumberCharactersAsAscii) {
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"\uff11\uff12\uff10\uff4d", 120},  // a full-width letter ends the number
        {"\uff4d\uff11\uff12\uff10", 0},    // or stops it before it starts
        {"\u3000\uff11\uff12\uff10", 120},  // the ideographic space is a blank
        {"\uff11\u3000\uff12", 12},
        {"\uff0d\uff11\uff12\uff0e\uff15", -12.5},
        {"\u2212\uff13", -3},
        {"\uff0b\uff17", 7},
        {"\uff0d\uff0d\uff15", 0},
        {"\uff11\uff0c\uff15", 1},
        {"\uff11\uff0e\uff12\uff0e\uff13", 1.2},
        {"\uff11e\uff12", 100},
        {"\uff11\uff25\uff12", 1},
        {"&H\uff11F", 31},
        {"&H\uff11\uff26", 1},
        {"\xef\xbc" "1", 0},  // malformed UTF-8 stops it
        {"1\xef\xbc", 1},
        {"\xef\xbc\xef\xbc\x91", 0},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseNumber(c.text);
        EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
        EXPECT_TRUE(parsed.fits) << '"' << c.text << '"';
    }
    EXPECT_FALSE(ParseNumber("\uff11e\uff13\uff10\uff19").fits);  // 1e309
}

// Texts of millions of digits keep their exact order of magnitude: the
// leading or trailing zeros and the exponent are counted in full.
TEST(ParseNumber, LongTextsCountEveryDigit) {
    const std::string zeros(2'000'000, '0');
    const auto standard = [](const std::string& text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    struct Case {
        std::string text;
        double value;
        bool fits;
    };
    const Case cases[] = {
        {"0." + zeros + "1e3000000", 0, false},  // 1e999999
        {"-0." + zeros + "1e3000000", 0, false},
        {"0." + zeros + "5e2000001", 5, true},
        {"5" + zeros + "e-1999999", 50, true},
        {"1" + zeros + "e-1000000", 0, false},  // 1e1000000
        {"1" + zeros, 0, false},
        {"0." + zeros + "1e1999000", 0, true},  // 1e-1001: too small, so 0
        {"0." + zeros + "1234567890123456789012e2000001", standard("1.234567890123456789012"), true},
        {"12345678901234567890" + zeros + "e-2000019", standard("1.234567890123456789"), true},
        // Twenty digits: more than a 64-bit whole number holds (2 to the 64th).
        {"18446744073709551616", 18446744073709551616.0, true},
        // The edges of the double range.
        {"0." + zeros + "17976931348623157e2000309", 1.7976931348623157e308, true},
        {"0." + zeros + "18e2000309", 0, false},
        {"0." + zeros + "49406564584124654e1999677", 4.9406564584124654e-324, true},
        {"0." + zeros + "24e1999677", 0, true},
        // Long exponents.
        {"1e" + zeros + "5", 1e5, true},
        {"1e-" + zeros + "5", 1e-5, true},
        {"1e" + std::string(2'000'000, '9'), 0, false},
        {"1e-" + std::string(2'000'000, '9'), 0, true},
        {"0." + zeros + "1e" + std::string(30, '9'), 0, false},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseNumber(c.text);
        const std::string shown = c.text.substr(0, 8) + "..." + c.text.substr(c.text.size() - 12);
        EXPECT_EQ(parsed.value, c.value) << shown;
        EXPECT_EQ(parsed.fits, c.fits) << shown;
    }
}

TEST(ParseNumber, NegativeZeroReadsAsZero) {
    EXPECT_FALSE(std::signbit(ParseNumber("-0").value));
    EXPECT_FALSE(std::signbit(ParseNumber("-0.0e5").value));
    EXPECT_FALSE(std::signbit(ParseNumber("-1e-999").value));
}

}  // namespace
