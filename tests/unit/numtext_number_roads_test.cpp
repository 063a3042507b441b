// The quick roads of the number parse and of the "0.00" and "##" formats,
// each held against its reference over many generated values: the plain
// decimal parse against the standard conversion, the quick rounding against
// the digit-by-digit one.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <iomanip>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "numtext/number_format.h"
#include "numtext/number_format_detail.h"
#include "numtext/number_parse.h"
#include "numtext/number_parse_detail.h"

namespace {

using namespace quib::numtext;

// Plain decimal texts: an optional minus sign and 1 to 17 digits, with or
// without a "." anywhere among them (also first or last), now and then with
// leading or trailing zeros.
std::vector<std::string> PlainDecimalTexts() {
    std::mt19937_64 random(0x5eed'0015);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<std::string> texts;
    for (int digits = 1; digits <= 17; ++digits) {
        std::uniform_int_distribution<int> pointAt(-1, digits);  // -1: no point
        for (int n = 0; n < 20000; ++n) {
            std::string text = n % 2 == 0 ? "-" : "";
            const int point = pointAt(random);
            for (int i = 0; i < digits; ++i) {
                if (i == point) text += '.';
                const bool zero = (n % 7 == 0 && i == 0) || (n % 11 == 0 && i == digits - 1);
                text += zero ? '0' : static_cast<char>('0' + digit(random));
            }
            if (point == digits) text += '.';
            texts.push_back(text);
        }
    }
    return texts;
}

double StandardConversion(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc{}) << text;
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

TEST(PlainDecimalRoad, AgreesWithTheStandardConversion) {
    std::size_t taken = 0, wrong = 0, wrongParse = 0;
    for (const std::string& text : PlainDecimalTexts()) {
        const double reference = StandardConversion(text);
        if (double value = 0; detail::ParsePlainDecimal(text, value)) {
            ++taken;
            if (value != reference && ++wrong <= 5) {
                ADD_FAILURE() << text << " reads " << std::setprecision(17) << value << " on the quick road, "
                              << reference << " by the standard conversion";
            }
        }
        // And the whole parse, whichever road the text takes.
        const double parsed = ParseNumber(text).value;
        if (parsed != reference && ++wrongParse <= 5) {
            ADD_FAILURE() << text << " parses to " << std::setprecision(17) << parsed;
        }
    }
    EXPECT_EQ(wrong, 0u) << "of " << taken << " texts on the quick road";
    EXPECT_EQ(wrongParse, 0u);
    EXPECT_GT(taken, 0u);
}

// The quick road takes exactly the plain texts of at most 15 characters
// after the sign; anything else goes the general way.
TEST(PlainDecimalRoad, TakesOnlyShortPlainTexts) {
    for (const std::string& text : PlainDecimalTexts()) {
        const std::size_t length = text.size() - (text[0] == '-' ? 1 : 0);
        double value = 0;
        EXPECT_EQ(detail::ParsePlainDecimal(text, value), length <= 15) << text;
    }
    for (const char* text : {"", "-", ".", "+1", "1e2", " 1", "1 ", "1.2.3", "--1", "\xef\xbc\x91"}) {
        double value = 0;
        EXPECT_FALSE(detail::ParsePlainDecimal(text, value)) << text;
    }
}

// Values that stress the quick rounding: 1 to 17 significant digits, halves
// of the last unit ("x.xx5" and "x.5") and their nearest neighbours, values
// a few 1e-15 of themselves away from a half, both signs.
std::vector<double> RoundingValues() {
    std::mt19937_64 random(0x5eed'0002);
    std::uniform_int_distribution<int> digit(0, 9);
    const double nudges[] = {0, 1e-15, -1e-15, 3e-15, -3e-15, 6e-15, -6e-15, 1.2e-14, -1.2e-14, 3e-14, -3e-14};
    std::vector<double> values;
    for (int digits = 1; digits <= 17; ++digits) {
        for (int n = 0; n < 3000; ++n) {
            std::string text;
            for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + digit(random));
            // Whole digits, then a half of a hundredth or of a unit.
            const int wholeDigits = std::uniform_int_distribution<int>(0, digits)(random);
            std::string decimal = text.substr(0, static_cast<std::size_t>(wholeDigits));
            decimal += "." + text.substr(static_cast<std::size_t>(wholeDigits));
            decimal += n % 2 == 0 ? "5" : "";
            if (decimal == ".") decimal = "0";
            double value = 0;
            std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
            if (n % 3 == 0) value = -value;
            for (const double nudge : nudges) values.push_back(value * (1 + nudge));
            for (double v = value, w = value, i = 0; i < 3; ++i) {
                v = std::nextafter(v, INFINITY);
                w = std::nextafter(w, -INFINITY);
                values.push_back(v);
                values.push_back(w);
            }
        }
    }
    return values;
}

TEST(QuickRoundingRoad, AgreesWithTheDigitByDigitRounding) {
    const std::vector<double> values = RoundingValues();
    for (const int decimals : {2, 0}) {
        const bool emptyForZero = decimals == 0;
        std::size_t taken = 0, declined = 0, wrong = 0;
        for (const double value : values) {
            char quick[kFixed2MaxChars];
            char digits[kFixed2MaxChars];
            std::size_t quickSize = 0;
            if (!detail::WriteRoundedQuick(value, decimals, emptyForZero, quick, quickSize)) {
                ++declined;
                continue;
            }
            ++taken;
            const std::string byDigits(digits, detail::WriteRoundedByDigits(value, decimals, emptyForZero, digits));
            if (std::string(quick, quickSize) != byDigits) {
                if (++wrong <= 5) {
                    ADD_FAILURE() << std::hexfloat << value << " rounds to " << std::string(quick, quickSize)
                                  << " on the quick road, " << byDigits << " digit by digit";
                }
            }
        }
        EXPECT_EQ(wrong, 0u) << "decimals " << decimals << ", of " << taken << " values on the quick road";
        // Both roads are exercised.
        EXPECT_GT(taken, values.size() / 2) << "decimals " << decimals;
        EXPECT_GT(declined, 0u) << "decimals " << decimals;
    }
}

}  // namespace
