// The exact digit conversions held against the C library's and the standard
// library's (correctly rounded here, on Linux x86_64): hard cases by name,
// the exact halfway points between doubles and their nearest neighbours,
// and a sweep of generated texts, every one compared bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "numtext/decimal_to_double.h"
#include "numtext/number_parse.h"

namespace {

using namespace quib::numtext;

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The C library's reading of a plain decimal text: the nearest double, or
// infinity (with ERANGE) past the largest.
struct Reference {
    double value;
    bool tooLarge;
};

Reference Strtod(const std::string& text) {
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    return {value, std::isinf(value)};
}

// Holds the parse of text against strtod and against std::from_chars.
void ExpectNearest(const std::string& text) {
    const Reference reference = Strtod(text);
    const ParsedNumber parsed = ParseNumber(text);
    EXPECT_EQ(parsed.fits, !reference.tooLarge) << text;
    if (!reference.tooLarge) {
        EXPECT_EQ(Bits(parsed.value), Bits(reference.value)) << text;
        double standard = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), standard);
        if (result.ec == std::errc{}) {
            EXPECT_EQ(Bits(parsed.value), Bits(standard)) << text;
        }
    }
}

TEST(DecimalToDouble, HardCasesReadAsTheNearestDouble) {
    const char* const cases[] = {
        // Above 2^64: a long double of 64 bits rounds these twice.
        "59029581035883810e4", "590295810358838100000", "18446744073709551617", "18446744073709551616.5",
        "36893488147419103231", "73786976294838206465e10",
        // Next to the smallest normal, the least subnormal and half of it.
        "2.2250738585072011e-308", "2.2250738585072012e-308", "2.2250738585072014e-308",
        "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
        ("2.47032822920623272088284396434110686182529901307162382212792841250337753635104375932649918180817996189898"
         "2823e-324"),
        // Next to the largest double and past it.
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
        "179769313486231580793728971405301e276", "179769313486231580793728971405302e276",
        // Halfway between two doubles, and just off halfway.
        "9007199254740993", "9007199254740995", "9007199254740993.0000000000000000000001",
        "9007199254740992.9999999999999999999999", "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124", "1.00000000000000011102230246251565404236316680908203126",
        // Known troublemakers of naive conversions.
        "1e23", "8.98846567431158e307", "7.038531e-26", "3.0540412e5", "0.1", "0.3", "123456789012345678901234567890",
        "2.2250738585072011360574097967091319759348195463516456480234261098821e-308",
        "4.35e-310", "1e-320", "9.999999999999999e22", "100000000000000000000000000000000000000000000000000001",
    };
    for (const char* text : cases) ExpectNearest(text);
}

// Decimal digits of a whole number, as a string, for exact halfway points.
class DecimalDigits {
public:
    explicit DecimalDigits(std::uint64_t value) {
        do {
            digits_.push_back(static_cast<unsigned char>(value % 10));
            value /= 10;
        } while (value != 0);
    }
    void Multiply(unsigned factor) {
        unsigned carry = 0;
        for (unsigned char& d : digits_) {
            const unsigned product = d * factor + carry;
            d = static_cast<unsigned char>(product % 10);
            carry = product / 10;
        }
        for (; carry != 0; carry /= 10) digits_.push_back(static_cast<unsigned char>(carry % 10));
    }
    std::string Text() const {
        std::string text;
        for (auto it = digits_.rbegin(); it != digits_.rend(); ++it) text.push_back(static_cast<char>('0' + *it));
        return text;
    }

private:
    std::vector<unsigned char> digits_;  // least significant first
};

// The exact decimal text of odd * 2^power.
std::string ExactText(std::uint64_t odd, int power) {
    DecimalDigits digits(odd);
    if (power >= 0) {
        for (int i = 0; i < power; ++i) digits.Multiply(2);
        return digits.Text();
    }
    for (int i = 0; i < -power; ++i) digits.Multiply(5);  // odd * 5^n / 10^n
    return digits.Text() + "e-" + std::to_string(-power);
}

TEST(DecimalToDouble, ExactHalfwayPointsRoundToEvenAndTheirNeighboursToTheNearer) {
    std::mt19937_64 random(0x4a1f'7a7e);
    std::uniform_int_distribution<std::uint64_t> mantissa(std::uint64_t{1} << 52, (std::uint64_t{1} << 53) - 1);
    std::uniform_int_distribution<int> exponent(-1074, 971);
    for (int n = 0; n < 600; ++n) {
        // Halfway between m * 2^e and (m + 1) * 2^e is (2m + 1) * 2^(e - 1);
        // a few of them among the subnormals and at the top of the range.
        const std::uint64_t m = n % 10 == 0 ? mantissa(random) >> (n % 50) : mantissa(random);
        const int e = n % 10 == 1 ? -1074 : n % 10 == 2 ? 971 : exponent(random);
        const std::string half = ExactText(2 * m + 1, e - 1);
        const auto mark = half.find('e');
        const std::string digits = half.substr(0, mark);
        const std::string scale = mark == std::string::npos ? "" : half.substr(mark);
        ExpectNearest(half);
        ExpectNearest(digits + ".00000000000000000000000000000001" + scale);
        std::string below = digits;
        below.back() = static_cast<char>(below.back() - 1);  // odd, so the last digit is 1..9
        ExpectNearest(below + ".99999999999999999999" + scale);
    }
}

TEST(DecimalToDouble, GeneratedTextsReadAsTheNearestDouble) {
    std::mt19937_64 random(0x7e57'da7a);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<int> exponent(-345, 330);
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        const int digits = n % 4 == 0 ? 17 + n % 9 : length(random);  // many at 17 to 25 digits
        for (int i = 0; i < digits; ++i) {
            if (i == 1 && n % 3 == 0) text += '.';
            char d = static_cast<char>('0' + digit(random));
            if (n % 5 == 0 && i > 3 && i + 1 < digits) d = n % 10 == 0 ? '0' : '9';  // runs of 0s or 9s
            text += d;
        }
        // Exponents over the whole range, and many near 2^64 to 2^70 and near the ends.
        int e = exponent(random);
        if (n % 7 == 0) e = 19 - digits + n % 4;
        if (n % 11 == 0) e = (n % 2 == 0 ? 308 : -324) - digits + n % 5;
        text += 'e' + std::to_string(e);
        ExpectNearest(text);
        if (HasFailure()) return;
    }
}

TEST(DecimalToDouble, ThousandsOfDigitsReadAsTheNearestDouble) {
    std::mt19937_64 random(0x1005);
    std::uniform_int_distribution<int> digit(0, 9);
    for (const int length : {767, 768, 769, 800, 801, 1500, 5000}) {
        for (int n = 0; n < 20; ++n) {
            std::string digits = "1";
            for (int i = 1; i < length; ++i) digits += static_cast<char>('0' + (n % 2 == 0 ? digit(random) : 0));
            if (n % 4 == 1) digits.back() = '1';  // a lone 1 far out
            for (const char* scale : {"e-320", "e-50", "e0", "e-1000", "e-5300", "e-700"}) ExpectNearest(digits + scale);
        }
    }
    // The conversion takes the digits as 0.DIGITS times ten to the order.
    EXPECT_EQ(Bits(DecimalToDouble("15", 1).value), Bits(1.5));
    EXPECT_TRUE(DecimalToDouble("18", 309).tooLarge);
    EXPECT_EQ(DecimalToDouble("1", -330).value, 0.0);
}

TEST(HexToDouble, ReadsAsTheNearestDouble) {
    std::mt19937_64 random(0x4e8);
    std::uniform_int_distribution<int> digit(0, 15);
    std::uniform_int_distribution<int> length(1, 40);
    for (int n = 0; n < 100000; ++n) {
        std::string text = n % 3 == 0 ? "00" : "";
        const int digits = n % 5 == 0 ? 256 + n % 3 : length(random);
        for (int i = 0; i < digits; ++i) {
            int d = digit(random);
            if (n % 4 == 1 && i > 13) d = i == digits - 1 ? 1 : 0;     // a lone bit far out
            if (n % 4 == 2 && i > 13) d = i == 14 ? 8 : 0;              // a tie
            text += "0123456789abcdefABCDEF"[d + (d >= 10 && n % 2 ? 6 : 0)];
        }
        double standard = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), standard, std::chars_format::hex);
        const DigitsValue converted = HexToDouble(text);
        ASSERT_EQ(converted.tooLarge, result.ec == std::errc::result_out_of_range) << text;
        if (!converted.tooLarge) {
            ASSERT_EQ(Bits(converted.value), Bits(standard)) << text;
        }
    }
}

}  // namespace
