/*
 * Checks MeasureWindAt, which turns a cursor position over the game's protractor into new angle
 * and wind texts. The protractor is placed from the game window's bottom-right corner plus the
 * overlay shifts. The cursor's offset from the protractor's centre pixel gives the angle, which is
 * written under the chosen convention. A cursor above the centre makes the wind positive and one
 * below makes it negative. An empty result field leaves that text as it is, and a cursor outside
 * the protractor changes neither text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hotkey/wind_measure.h"

namespace quib::hotkey {
namespace {

// The game window's right and bottom edges at 1000 and 800: the protractor's
// corner is at (897, 689) and its centre pixel at (947, 740).
constexpr Rect kGame{200, 100, 1000, 800};

constexpr calc::AngleConvention kAsTyped = calc::AngleConvention::AsTyped;
constexpr calc::AngleConvention kNinetyMinus = calc::AngleConvention::NinetyMinusTyped;
// With no overlay shift the protractor's corner sits at the game rectangle's right minus 103 and
// bottom minus 111.
const OverlayAdjustArray kUnshifted{};

// A cursor position and starting wind text, paired with the texts the measure should produce.
struct MeasureCase {
    const char* name;
    Point cursor;
    std::int16_t twipsX;
    std::int16_t twipsY;
    calc::AngleConvention angleConvention;
    const char* windText;
    std::optional<std::string> wind;   // expected new wind text
    std::optional<std::string> angle;  // expected new angle text
};

class WindMeasure : public ::testing::TestWithParam<MeasureCase> {};

// The diagnostic echoes the cursor's x and y whether or not the cursor is on the protractor.
TEST_P(WindMeasure, WritesAngleAndWindSign) {
    const MeasureCase& c = GetParam();
    const MeasureResult r = MeasureWindAt(c.cursor, kGame, kUnshifted, c.twipsX, c.twipsY, c.angleConvention, c.windText);
    EXPECT_EQ(r.diagnostic, std::to_string(c.cursor.x) + " " + std::to_string(c.cursor.y));
    EXPECT_EQ(r.windText, c.wind);
    EXPECT_EQ(r.angleText, c.angle);
}

const std::optional<std::string> kKeep;

// Straight right reads 90 as typed and 0 ninety-minus, so the as-typed angle is measured from the
// vertical. Columns 896 and 998 and row 790 fall outside the protractor. At 12 twips, offsets (50,
// 13) from the centre give atan(50 / 13) ≈ 75 degrees, written as 15 under the ninety-minus
// convention.
INSTANTIATE_TEST_SUITE_P(
    Protractor, WindMeasure,
    ::testing::Values(
        MeasureCase{"CentreAsTyped", {947, 740}, 15, 15, kAsTyped, "3", kKeep, "0"},
        MeasureCase{"CentreNinetyMinus", {947, 740}, 15, 15, kNinetyMinus, "3", kKeep, "90"},
        MeasureCase{"StraightRightAsTyped", {967, 740}, 15, 15, kAsTyped, "-3", kKeep, "90"},
        MeasureCase{"StraightRightNinetyMinus", {967, 740}, 15, 15, kNinetyMinus, "-3", kKeep, "0"},
        MeasureCase{"UpperRightMakesWindPositive", {957, 730}, 15, 15, kAsTyped, "-4", "4", "45"},
        MeasureCase{"UpperRightKeepsPositiveWind", {957, 730}, 15, 15, kNinetyMinus, "4", kKeep, "45"},
        MeasureCase{"LowerLeftMakesWindNegative", {937, 750}, 15, 15, kAsTyped, "4", "-4", "45"},
        MeasureCase{"LowerLeftKeepsNegativeWind", {937, 750}, 15, 15, kNinetyMinus, "-4", kKeep, "45"},
        MeasureCase{"SteepAsTyped", {948, 789}, 15, 15, kAsTyped, "0", kKeep, "1"},
        MeasureCase{"SteepNinetyMinus", {948, 789}, 15, 15, kNinetyMinus, "0", kKeep, "89"},
        MeasureCase{"LeftOfProtractor", {896, 700}, 15, 15, kAsTyped, "4", kKeep, kKeep},
        MeasureCase{"RightOfProtractor", {998, 700}, 15, 15, kAsTyped, "4", kKeep, kKeep},
        MeasureCase{"BelowProtractor", {947, 790}, 15, 15, kAsTyped, "4", kKeep, kKeep},
        MeasureCase{"FractionalWindNegatedWithPoint", {937, 750}, 15, 15, kAsTyped, "2.5", "-2.5", "45"},
        MeasureCase{"WindTextNotANumberLeftAlone", {937, 750}, 15, 15, kAsTyped, "abc", kKeep, "45"},
        MeasureCase{"WindTooLargeForADoubleLeftAlone", {937, 750}, 15, 15, kAsTyped, "1e999", kKeep, "45"},
        // At 12 twips per pixel the centre is still the picture's pixel (50, 51).
        MeasureCase{"CentreAt12Twips", {947, 740}, 12, 12, kAsTyped, "3", kKeep, "0"},
        MeasureCase{"DiagonalAt12Twips", {957, 730}, 12, 12, kAsTyped, "-4", "4", "45"},
        MeasureCase{"RightEdgeAt12Twips", {997, 753}, 12, 12, kNinetyMinus, "3", "-3", "15"},
        // An angle that rounds to 0 is written as 0, not left empty (only
        // reachable with unequal twips factors).
        MeasureCase{"RoundsToZeroNinetyMinus", {997, 741}, 15, 1, kNinetyMinus, "3", "-3", "0"},
        MeasureCase{"RoundsToZeroAsTyped", {948, 689}, 1, 15, kAsTyped, "-3", "3", "0"}),
    [](const ::testing::TestParamInfo<MeasureCase>& info) { return info.param.name; });

// The shifts move the centre to (967, 730). A cursor there reads 0, and one 10 left and 10 below
// it reads 45.
TEST(WindMeasureShifts, CentreFollowsGroupAndProtractorShifts) {
    OverlayAdjustArray shifted{};
    shifted[0].OffsetX = 20;   // whole group 20 right
    shifted[1].OffsetY = -10;  // protractor 10 up
    EXPECT_EQ(MeasureWindAt({967, 730}, kGame, shifted, 15, 15, kAsTyped, "1").angleText, "0");
    EXPECT_EQ(MeasureWindAt({957, 740}, kGame, shifted, 15, 15, kAsTyped, "1").angleText, "45");
    // The unshifted corner's column is now left of the protractor.
    EXPECT_EQ(MeasureWindAt({897, 700}, kGame, shifted, 15, 15, kAsTyped, "1").angleText, std::nullopt);
}

// Without a game window the protractor is placed from the screen origin, so its centre is (-53,
// -60) and the origin itself lies outside it.
TEST(WindMeasureShifts, NoGameWindowMeasuresAroundTheScreenCorner) {
    // The all-zero rectangle puts the protractor's corner at (-103, -111).
    const MeasureResult r = MeasureWindAt({-53, -60}, Rect{}, kUnshifted, 15, 15, kAsTyped, "2");
    EXPECT_EQ(r.diagnostic, "-53 -60");
    EXPECT_EQ(r.angleText, "0");
    EXPECT_EQ(MeasureWindAt({0, 0}, Rect{}, kUnshifted, 15, 15, kAsTyped, "2").angleText, std::nullopt);
}

}  // namespace
}  // namespace quib::hotkey
