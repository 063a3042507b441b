// The 15 significant digits, held against the standard library's correctly
// rounded "%.14e" conversion over the whole double range.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numtext/significant_digits.h"

namespace {

using quib::numtext::Digits15;
using quib::numtext::SignificantDigits;

// "d.dddddddddddddde+XX" rewritten as the digits and the point.
std::string Reference(double magnitude) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 14).ptr;
    const int exponent = std::stoi(std::string(text + 17, end));
    return text[0] + std::string(text + 2, 14) + " " + std::to_string(exponent + 1);
}

std::string Ours(double magnitude) {
    const Digits15 d = SignificantDigits(magnitude);
    return std::string(d.digit, 15) + " " + std::to_string(d.point);
}

// Every finite positive double is as likely as any other: most of them are
// far from 1, where the exact forms run to hundreds of digits.
std::vector<double> AnyBitPatterns() {
    std::mt19937_64 random(0x5eed'0d19);
    std::vector<double> values;
    while (values.size() < 60000) {
        const double v = std::bit_cast<double>(random() >> 1);
        if (std::isfinite(v) && v > 0) values.push_back(v);
    }
    return values;
}

// Exact ties and near ties at the 15th digit, and the halves of a hundredth
// and of a unit that the formats round, with their neighbours.
std::vector<double> TiesAndHalves() {
    std::mt19937_64 random(0x5eed'0d20);
    std::vector<double> values;
    for (int n = 0; n < 40000; ++n) {
        // Whole numbers of 16 and 17 digits ending in 5 or 50 are exact ties.
        const std::uint64_t head = 100000000000000 + random() % 900000000000000;
        values.push_back(static_cast<double>(head * 10 + 5));
        values.push_back(static_cast<double>((head / 10) * 100 + 50));
        // A random number of hundredths plus a half, scaled by a power of ten.
        const double half = (static_cast<double>(random() % 100000000000) + 0.5) / 100;
        const double scaled = half * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        for (double v : {half, scaled}) {
            values.push_back(v);
            values.push_back(std::nextafter(v, 0.0));
            values.push_back(std::nextafter(v, INFINITY));
        }
    }
    return values;
}

std::vector<double> Extremes() {
    std::vector<double> values = {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(), 1.0, 0.1, 0.3, 9.999999999999995,
                                  99999999999999.95, 999999999999999.5};
    for (int e = -323; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        values.push_back(p);
        values.push_back(std::nextafter(p, 0.0));
        values.push_back(std::nextafter(p, INFINITY));
    }
    for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
    return values;
}

TEST(SignificantDigits, AgreeWithTheStandardConversion) {
    for (const auto& values : {AnyBitPatterns(), TiesAndHalves(), Extremes()}) {
        std::size_t wrong = 0;
        for (const double v : values) {
            const std::string ours = Ours(v);
            const std::string reference = Reference(v);
            if (ours != reference && ++wrong <= 5) {
                ADD_FAILURE() << std::hexfloat << v << ": " << ours << ", expected " << reference;
            }
        }
        EXPECT_EQ(wrong, 0u) << "of " << values.size();
    }
}

}  // namespace
