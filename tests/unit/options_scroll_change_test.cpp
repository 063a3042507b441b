/*
 * Checks ScrollChangeOf, which works out a scroll request's target in the row's range and reports
 * it only when there is something to redo. A target equal to both the bar position and the row's
 * shown value gives nullopt. If either differs, the target is returned.
 */
#include "options/scroll_change.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace quib::options {
namespace {

// barPosition is where the scroll bar stands, and shown is the value the row displays; the two can
// differ.
struct ChangeCase {
    const char* name;
    int row;
    std::int32_t barPosition;
    std::int32_t shown;
    ScrollRequest request;
    std::int32_t thumb;
    std::optional<std::int32_t> reported;
};

class OptionsScrollChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(OptionsScrollChange, OnlyAMoveOrABarApartFromItsRowIsReported) {
    const ChangeCase& c = GetParam();
    EXPECT_EQ(ScrollChangeOf(c.row, c.barPosition, c.shown, c.request, c.thumb), c.reported);
}

using enum ScrollRequest;
// A line step from 40 gives 41. At -400, Least targets -400, which matches both bar and row, so
// nothing is reported. The bar at 255 with the row showing 200 reports 255 so the row can catch
// up.
INSTANTIATE_TEST_SUITE_P(
    Requests, OptionsScrollChange,
    ::testing::Values(
        ChangeCase{"OneStep", kAlphaRow, 40, 40, LineMore, 0, 41},
        ChangeCase{"OnePageBack", kOffsetXRow, 0, 0, PageLess, 0, -10},
        ChangeCase{"ThumbLetGoElsewhere", kOffsetYRow, 5, 5, Thumb, -30, -30},
        ChangeCase{"StepBelowTheLeastStays", kAlphaRow, kAlphaMin, kAlphaMin, LineLess, 0, std::nullopt},
        ChangeCase{"EndAtTheEndStays", kOffsetXRow, 400, 400, Most, 0, std::nullopt},
        ChangeCase{"HomeAtHomeStays", kOffsetYRow, -400, -400, Least, 0, std::nullopt},
        ChangeCase{"ThumbLetGoWhereItWasStays", kOffsetYRow, 7, 7, Thumb, 7, std::nullopt},
        // The bar stands where the request leads, but the row shows another
        // value: the value goes to the row again.
        ChangeCase{"BarApartFromTheRow", kAlphaRow, 255, 200, Most, 0, 255},
        ChangeCase{"ThumbWhereTheBarIsButNotTheRow", kOffsetXRow, 50, 40, Thumb, 50, 50},
        // The row shows the target, but the bar stands elsewhere.
        ChangeCase{"RowAtTheTargetBarNot", kAlphaRow, 40, 41, LineMore, 0, 41}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quib::options
