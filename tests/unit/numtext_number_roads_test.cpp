// The quick roads of the number parse and of the "0.00" and "##" formats,
// held against their references by the checks the fuzz targets run (which
// try them on arbitrary input), here on fixed tables of the cases where a
// quick road goes wrong first: the longest texts it may take and the first
// it must not, every count of decimals, halves of the last unit and the
// values just beside them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <iomanip>
#include <string>
#include <vector>

#include "numtext/number_parse_detail.h"
#include "numtext_road_checks.h"

namespace {

using quib::numtext::detail::ParsePlainDecimal;

struct PlainCase {
    const char* text;
    bool quick;  // whether the plain decimal road takes it
};

// Whether the quick road takes a text, and that whichever road it takes it
// reads as the standard conversion reads it.
TEST(PlainDecimalRoad, TakesShortPlainTextsAndReadsThemAsTheStandardConversion) {
    const PlainCase cases[] = {
        {"0", true},
        {"-0", true},
        {"7", true},
        {"-7", true},
        {"210", true},
        {"0.1", true},
        {"0.3", true},  // 3 / 10, where 3 * 0.1 would be 0.30000000000000004
        {"-0.3", true},
        {"2.675", true},
        {"1.005", true},
        {".5", true},
        {"-.5", true},
        {"5.", true},
        {"0007.50", true},
        {"0.12", true},
        {"0.123", true},
        {"0.1234", true},
        {"0.12345", true},
        {"0.123456", true},
        {"0.1234567", true},
        {"0.12345678", true},
        {"0.123456789", true},
        {"0.1234567891", true},
        {"0.12345678912", true},
        {"0.123456789123", true},
        {"0.1234567891234", true},
        {".12345678912345", true},  // 14 decimals, 15 characters
        {"9.9999999999999", true},
        {"9.99999999999999", false},  // 16 characters
        {"0.0000000000001", true},
        {"123456789012345", true},  // 15 digits
        {"-999999999999999", true},
        {"1234567890123.5", true},
        {"-12345678901234.", true},
        {"1234567890123456", false},  // 16 characters: the whole number may pass 2^53
        {"12345678901234.5", false},
        {"0.00000000000001", false},
        {"9007199254740993", false},
        {"-9007199254740993", false},
        {"9007199254740.993", false},  // 16 digits would round twice
        {"0.30000000000000004", false},
        {"", false},
        {"-", false},
        {".", false},
        {"-.", false},
        {"+1", false},
        {"1e2", false},
        {" 1", false},
        {"1 ", false},
        {"1.2.3", false},
        {"--1", false},
        {"1-", false},
        {"1,5", false},
        {"\xef\xbc\x91", false},  // a full-width digit: only its folded text takes the road
    };
    for (const PlainCase& c : cases) {
        double value = 0;
        EXPECT_EQ(ParsePlainDecimal(c.text, value), c.quick) << '"' << c.text << '"';
        EXPECT_TRUE(quib::checks::PlainDecimalRoadAgrees(c.text)) << '"' << c.text << '"';
        EXPECT_TRUE(quib::checks::ParseAgreesWithStandardConversion(c.text)) << '"' << c.text << '"';
    }
}

// The values where the quick "0.00" and "##" roundings would go wrong first:
// halves of a hundredth or of a unit (and values that only round to one in
// 15 digits) at each size up to the road's limit, both signs, nudged by a
// few 1e-15 of themselves and moved by one to three units in the last place.
std::vector<double> RoundingValues() {
    // Four a line, by size.
    // clang-format off
    const char* const halves[] = {
        "0.005",          "0.015",          "0.125",           "0.5",
        "1.005",          "1.115",          "2.5",             "2.675",
        "8.345",          "10.005",         "10.5",            "99.995",
        "1234.565",       "5000.5",         "65536.125",       "1234567.125",
        "9999999.995",    "12345678.5",     "99999999.995",    "123456789.005",
        "999999999.995",  "4503599627.375", "99999999999.995", "999999999999.5",
    };
    // clang-format on
    const double nudges[] = {0, 1e-15, -1e-15, 3e-15, -3e-15, 6e-15, -6e-15, 1.2e-14, -1.2e-14, 3e-14, -3e-14};
    std::vector<double> values;
    for (const char* text : halves) {
        double half = 0;
        std::from_chars(text, text + std::char_traits<char>::length(text), half);
        for (const double value : {half, -half}) {
            for (const double nudge : nudges) values.push_back(value * (1 + nudge));
            for (double up = value, down = value, i = 0; i < 3; ++i) {
                up = std::nextafter(up, INFINITY);
                down = std::nextafter(down, -INFINITY);
                values.push_back(up);
                values.push_back(down);
            }
        }
    }
    // Round values, zeros and the first values past the road's limit.
    for (const double value : {0.0, -0.0, 0.001, -0.001, 0.004, -0.004, 0.4, -0.4, 9.995, 10.0, 99.0, 100.0, 1e11,
                               999999999999.0, 1e12, -1e12, std::nextafter(1e12, 0.0), 1e15, 1e300}) {
        values.push_back(value);
    }
    return values;
}

TEST(QuickRoundingRoad, AgreesWithTheDigitByDigitRounding) {
    const std::vector<double> values = RoundingValues();
    for (const int decimals : {2, 0}) {
        std::size_t taken = 0, declined = 0;
        for (const double value : values) {
            bool quick = false;
            EXPECT_TRUE(quib::checks::RoundingRoadsAgree(value, decimals, quick))
                << std::hexfloat << value << " (" << std::setprecision(17) << std::defaultfloat << value
                << "), decimals " << decimals;
            if (quick) {
                ++taken;
            } else {
                ++declined;
            }
        }
        // Both roads are exercised.
        EXPECT_GT(taken, values.size() / 4) << "decimals " << decimals;
        EXPECT_GT(declined, 0u) << "decimals " << decimals;
    }
}

// What the rows nearly always show takes the quick road.
TEST(QuickRoundingRoad, TakesOrdinaryValues) {
    for (const double value : {0.0, 1.23, -17.25, 210.0, 99.99, 123456.789, -0.001, 0.3, 12345678.25}) {
        for (const int decimals : {2, 0}) {
            bool quick = false;
            EXPECT_TRUE(quib::checks::RoundingRoadsAgree(value, decimals, quick)) << value;
            EXPECT_TRUE(quick) << value << ", decimals " << decimals;
        }
    }
}

}  // namespace
