// The "0.00", "##" and general formats.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "numtext/number_format.h"

namespace {

using namespace quib::numtext;

// Each value goes through FormatFixed2 alone and must match its text exactly. Past 15 significant
// digits only those digits survive, padded with zeros, so 1234567890123456789 prints as
// 1234567890123460000.00.
TEST(FormatFixed2, RoundsTheFifteenDigitFormHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0.00"},
        {9.69, "9.69"},
        {37.5, "37.50"},
        {-0.78, "-0.78"},
        {204, "204.00"},
        {-210, "-210.00"},
        {2.675, "2.68"},   // 2.67499999999999982... is 2.67500000000000 to 15 digits
        {-2.675, "-2.68"},
        {0.125, "0.13"},
        {0.005, "0.01"},
        {1.005, "1.01"},   // 1.00499999999999989...
        {0.004999, "0.00"},
        {-0.001, "0.00"},  // never "-0.00"
        {-0.004999, "0.00"},
        {-0.005, "-0.01"},
        {-0.0, "0.00"},
        {9.995, "10.00"},
        {99.999, "100.00"},
        {0.49999999999999944, "0.50"},
        {1e-300, "0.00"},
        {4.9406564584124654e-324, "0.00"},
        {123456789012.345, "123456789012.35"},  // 1.23456789012345e11 exactly to 15 digits
        {999999999999.995, "1000000000000.00"},
        {1e15, "1000000000000000.00"},
        {1234567890123456789.0, "1234567890123460000.00"},
        {-1e20, "-100000000000000000000.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFixed2(c.value), c.text) << c.value;
}

// By these checks the widest result is the largest finite double with its sign: 309 digits, the
// minus, the point and two decimals, so kFixed2MaxChars is 313.
TEST(FormatFixed2, AnyFiniteDoubleFormats) {
    EXPECT_EQ(FormatFixed2(1e300), "1" + std::string(300, '0') + ".00");
    EXPECT_EQ(FormatFixed2(-1.7976931348623157e308), "-179769313486232" + std::string(294, '0') + ".00");
    EXPECT_EQ(FormatFixed2(-1.7976931348623157e308).size(), kFixed2MaxChars);
    EXPECT_EQ(FormatFixed2(INFINITY), "----");
    EXPECT_EQ(FormatFixed2(NAN), "----");
}

// Rounds the text "%.14e" gives, digit by digit, as a check of both roads
// the format takes.
std::string ReferenceFixed2(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    // "%.14e" writes d.dddddddddddddde±XX, so the 15 significant digits are the lead digit plus
    // the 14 after the point, and the exponent starts at index 17, where atoi also reads its sign.
    std::string digits = std::string(1, text[0]) + std::string(text + 2, 14);
    const int exponent = std::atoi(text + 17);
    // Units of 0.01: the first exponent + 3 digits.
    const int keep = exponent + 3;
    std::string units;
    // Every digit is a whole hundredth here, so zeros pad the rest; 1e15 has exponent 15, keep 18,
    // and gets three zeros.
    if (keep >= 15) {
        units = digits + std::string(static_cast<std::size_t>(keep - 15), '0');
    } else if (keep >= 0) {
        units = digits.substr(0, static_cast<std::size_t>(keep));
        // A kept digit followed by 5 or more rounds up. For 2.675 the digits are 267500000000000,
        // keep is 3, units is "267", and the next '5' makes it "268", which prints as 2.68.
        if (digits[static_cast<std::size_t>(keep)] >= '5') {
            // The carry runs left over nines. For 9.995 the units "999" become "000", and a 1 is
            // put in front, giving 10.00.
            int i = keep - 1;
            while (i >= 0 && units[static_cast<std::size_t>(i)] == '9') units[static_cast<std::size_t>(i--)] = '0';
            if (i < 0) units.insert(0, "1"); else ++units[static_cast<std::size_t>(i)];
        }
    }
    while (units.size() < 3) units.insert(0, "0");
    // A negative value that rounds to all zeros gets no sign, so -0.001 prints as 0.00.
    const bool zero = units.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + units.substr(0, units.size() - 2) + "." + units.substr(units.size() - 2);
}

TEST(FormatFixed2, AgreesWithDigitByDigitRounding) {
    std::mt19937_64 random(20240607);
    std::uniform_real_distribution<double> mantissa(-1000, 1000);
    std::uniform_int_distribution<int> scale(-6, 14);
    for (int n = 0; n < 100000; ++n) {
        double value = mantissa(random) * std::pow(10.0, scale(random) - 3);
        // Rounding to thousandths makes many values sit on a decimal half of a hundredth, which
        // tests the half-away-from-zero rule.
        if (n % 2 == 0) value = std::round(value * 1000) / 1000;  // many exact halves of a hundredth
        ASSERT_EQ(FormatFixed2(value), ReferenceFixed2(value)) << value;
    }
}

// Magnitudes under one half give an empty string. Halves go away from zero, and 44.49999999999999
// is 44.5000000000000 to 15 digits, so it prints 45.
TEST(FormatWhole, WholeNumberEmptyForZero) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, ""}, {0.45, ""}, {0.5, "1"}, {-0.4, ""}, {2.5, "3"}, {-2.5, "-3"}, {89.55, "90"},
        {90, "90"}, {44.49999999999999, "45"}, {1e16, "10000000000000000"}, {INFINITY, "----"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatWhole(c.value), c.text) << c.value;
}

// Values are taken to 15 significant digits and trailing zeros are dropped, with no exponent form.
// 0.1 + 0.2 becomes 0.3, and 1e-7 prints as 0.0000001.
TEST(FormatGeneral, ShortestTextOfTheFifteenDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {-2.5, "-2.5"},
        {60, "60"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {90 - 29.7, "60.3"},
        {-3, "-3"},
        {4294967295.0, "4294967295"},
        {1e-7, "0.0000001"},
        {1e20, "100000000000000000000"},
        {123456789.123456789, "123456789.123457"},
        {NAN, "----"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text) << c.value;
}

}  // namespace
