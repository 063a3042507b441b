// ReadInputs: the fallbacks, the bounds and the derived terms.
#include <gtest/gtest.h>

#include <string>

#include "calc/exact_trig.h"
#include "calc/shot_inputs.h"

namespace {

using namespace quib::calc;

// The start texts with one of them replaced.
ShotInputs ReadWith(std::size_t box, std::string_view text,
                    AngleConvention angleConvention = AngleConvention::AsTyped) {
    InputTexts texts = kStartInputTexts;
    texts[box] = text;
    return ReadInputs(texts, angleConvention);
}

TEST(ReadInputs, StartTexts) {
    const ShotInputs in = ReadInputs(kStartInputTexts, AngleConvention::AsTyped);
    EXPECT_EQ(in.Distance, 210);
    EXPECT_EQ(in.Height, 0);
    EXPECT_EQ(in.Wind, 1);
    EXPECT_EQ(in.WindAngle, 0);
    EXPECT_EQ(in.Ground, 100);
    EXPECT_EQ(in.Slope, 0);
    EXPECT_EQ(in.Pmax, 260);
    EXPECT_EQ(in.WindAbs, 1);
    EXPECT_EQ(in.WindAlong, 1);
    EXPECT_EQ(in.WindSide, 0);
    EXPECT_EQ(in.HeightEff, 0);
}

// Every box: values at its bounds stay; beyond them, zero where it has a
// zero fallback, unreadable text and numbers too large for a double take
// the fixed fallback (never the nearest bound).
TEST(ReadInputs, BoundsAndFallbacks) {
    struct Case {
        std::size_t box;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {0, "", 210}, {0, "0", 210}, {0, "-5", 210}, {0, "600", 210}, {0, "500", 500}, {0, "500.001", 210},
        {0, "0.5", 0.5}, {0, "1e999", 210}, {0, "-1e999", 210}, {0, "&HFFFF", 210}, {0, "&H1F4", 500},
        {1, "50", 50}, {1, "-50", -50}, {1, "50.5", 0}, {1, "-51", 0}, {1, "x", 0}, {1, "1e999", 0},
        {2, "18", 18}, {2, "-18", -18}, {2, "19", 1}, {2, "-19", 1}, {2, "", 0}, {2, "-1e999", 1},
        {3, "90", 90}, {3, "0", 0}, {3, "91", 0}, {3, "-1", 0}, {3, "45.5", 45.5}, {3, "1e999", 0},
        {4, "0", 100}, {4, "100", 100}, {4, "100.5", 100}, {4, "-1", 100}, {4, "90", 90}, {4, "", 100},
        {5, "10", 10}, {5, "-10", -10}, {5, "11", 0}, {5, "-10.5", 0}, {5, "1e999", 0},
        {6, "abc", 250}, {6, "0", 250}, {6, "500", 500}, {6, "501", 250}, {6, "-1", 250}, {6, "30", 30},
    };
    for (const Case& c : cases) {
        const ShotInputs in = ReadWith(c.box, c.text);
        const double read[] = {in.Distance, in.Height, in.Wind, in.WindAngle, in.Ground, in.Slope, in.Pmax};
        EXPECT_EQ(read[c.box], c.value) << "Text" << c.box + 1 << " = \"" << c.text << '"';
    }
    const std::string hugeHex = "&H" + std::string(300, 'F');
    EXPECT_EQ(ReadWith(6, hugeHex).Pmax, 250);
    EXPECT_EQ(ReadWith(1, hugeHex).Height, 0);
}

// Every box reads the full-width forms a Japanese input method types.
TEST(ReadInputs, WideNumberCharactersInEveryBox) {
    struct Case {
        std::size_t box;
        const char* text;
        double value;
    };
    const Case cases[] = {
        {0, "\uff12\uff13\uff10", 230},         {0, "\uff12\uff13\uff10\uff4d", 230},
        {0, "\uff4d\uff12\uff13\uff10", 210},  {1, "\uff0d\uff16", -6},
        {2, "\u2212\uff13", -3},                 {3, "\u3000\uff14\uff15\uff0e\uff15", 45.5},
        {4, "\uff18\uff10", 80},                 {5, "\uff0b\uff12", 2},
        {6, "\uff12\u3000\uff13\uff10", 230},
    };
    for (const Case& c : cases) {
        const ShotInputs in = ReadWith(c.box, c.text);
        const double read[] = {in.Distance, in.Height, in.Wind, in.WindAngle, in.Ground, in.Slope, in.Pmax};
        EXPECT_EQ(read[c.box], c.value) << "Text" << c.box + 1 << " = \"" << c.text << '"';
    }
    EXPECT_EQ(ReadWith(3, "\uff13\uff10", AngleConvention::NinetyMinusTyped).WindAngle, 60);
}

// However long the text, a number past the double range takes the
// fallback, and one that lands in range is read.
TEST(ReadInputs, LongTexts) {
    const std::string zeros(2'000'000, '0');
    EXPECT_EQ(ReadWith(0, "0." + zeros + "1e3000000").Distance, 210);
    EXPECT_EQ(ReadWith(2, "-0." + zeros + "1e3000000").Wind, 1);
    EXPECT_EQ(ReadWith(5, "0." + zeros + "5e2000001").Slope, 5);
    EXPECT_EQ(ReadWith(6, "5" + zeros + "e-1999999").Pmax, 50);
}

TEST(ReadInputs, AngleConventionComesBeforeTheRangeTest) {
    constexpr AngleConvention kAsTyped = AngleConvention::AsTyped;
    constexpr AngleConvention kNinetyMinus = AngleConvention::NinetyMinusTyped;
    struct Case {
        const char* text;
        AngleConvention angleConvention;
        double angle;
    };
    for (const Case c : {Case{"30", kAsTyped, 30}, Case{"30", kNinetyMinus, 60}, Case{"91", kAsTyped, 0},
                         Case{"91", kNinetyMinus, 0}, Case{"-10", kNinetyMinus, 0}, Case{"0", kNinetyMinus, 90},
                         Case{"90", kNinetyMinus, 0}, Case{"", kNinetyMinus, 90}, Case{"1e999", kNinetyMinus, 0}}) {
        EXPECT_EQ(ReadWith(3, c.text, c.angleConvention).WindAngle, c.angle)
            << c.text << " convention " << static_cast<int>(c.angleConvention);
    }
}

TEST(ReadInputs, DerivedTerms) {
    // Wind -3 at 30 degrees: |Wind| 3, the along component keeps the sign.
    InputTexts texts = kStartInputTexts;
    texts[2] = "-3";
    texts[3] = "30";
    ShotInputs in = ReadInputs(texts, AngleConvention::AsTyped);
    EXPECT_EQ(in.Wind, -3);
    EXPECT_EQ(in.WindAbs, 3);
    EXPECT_EQ(in.WindAlong, ExactSin((60.0 / 180) * quib::kPi) * -3);
    EXPECT_EQ(in.WindSide, ExactSin((30.0 / 180) * quib::kPi) * 3);

    // With the 15-digit PI the sine of 30 degrees is not 0.5.
    EXPECT_EQ(ExactSin((30.0 / 180) * quib::kPi), 0.49999999999999944);
    texts[2] = "2";
    EXPECT_EQ(ReadInputs(texts, AngleConvention::AsTyped).WindSide, 0.9999999999999989);

    // 0 degrees: no side wind, all along; 90 degrees: the reverse.
    texts[2] = "-3";
    texts[3] = "0";
    in = ReadInputs(texts, AngleConvention::AsTyped);
    EXPECT_EQ(in.WindSide, 0);
    EXPECT_EQ(in.WindAlong, -3);
    texts[3] = "90";
    in = ReadInputs(texts, AngleConvention::AsTyped);
    EXPECT_EQ(in.WindSide, 3);
    EXPECT_EQ(in.WindAlong, 0);

    // A negative height counts two thirds.
    EXPECT_EQ(ReadWith(1, "-6").HeightEff, -4);
    EXPECT_EQ(ReadWith(1, "6").HeightEff, 6);
}

}  // namespace
