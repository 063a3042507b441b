/*
 * Checks the window-placing helpers against sets of monitor work areas, including areas at
 * negative coordinates. ReachableCorner moves a remembered top-left corner as little as it can so
 * the whole window lies on one area. WorkAreaOf picks the area a window overlaps most, or else the
 * nearest. BesideOwner and CentredOver place a window next to or over an owner, kept inside a
 * given area, and ties go to the area listed first.
 */
#include "places/window_places.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quib::places {
namespace {

// The main window's outer size with its frame.
constexpr Size kMain{115, 491};

const Rect kScreen{0, 0, 1280, 1024};
const Rect kWide{0, 0, 1920, 1040};           // 1920x1080 less a 40-pixel taskbar
// A second monitor directly right of kWide and flush with its top; kLowerRightOfWide is the same
// monitor 200 pixels lower.
const Rect kRightOfWide{1920, 0, 3200, 1024};
const Rect kLowerRightOfWide{1920, 200, 3200, 1224};
const Rect kLeftAbove{-1280, -1024, 0, 0};    // left of and above the primary monitor

struct CornerCase {
    std::string name;
    Point remembered;
    std::vector<Rect> workAreas;
    std::optional<Point> expected;
};

class ReachableCornerTest : public ::testing::TestWithParam<CornerCase> {};

// A corner at 1200,900 on kScreen goes to 1280 - 115 = 1165 and 1024 - 491 = 533. Straddling kWide
// and kRightOfWide at 1850 needs 45 pixels to the left against 70 to the right, so it goes to
// 1805; at 1900 it needs 20 to the right and goes to 1920.
TEST_P(ReachableCornerTest, KeepsAWholeWindowOnOneWorkAreaAndMovesOthersTheShortestWay) {
    const CornerCase& c = GetParam();
    // A work area shorter than the window keeps the window's top on it, so 100,100 on a 400-high
    // area ends at 100,0. An empty list gives nullopt.
    EXPECT_EQ(ReachableCorner(c.remembered, kMain, c.workAreas), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, ReachableCornerTest,
    ::testing::Values(
        CornerCase{"one_screen_whole_window_stays", {300, 200}, {kScreen}, Point{300, 200}},
        CornerCase{"one_screen_touching_every_edge_stays", {1280 - 115, 1024 - 491}, {kScreen},
                   Point{1165, 533}},
        CornerCase{"caption_above_the_screen", {500, -480}, {kScreen}, Point{500, 0}},
        CornerCase{"buttons_below_the_screen", {1200, 900}, {kScreen}, Point{1165, 533}},
        CornerCase{"left_of_the_screen", {-60, 300}, {kScreen}, Point{0, 300}},
        CornerCase{"under_the_taskbar", {40, 700}, {kWide}, Point{40, 549}},
        CornerCase{"two_side_by_side_on_the_second", {2500, 300}, {kWide, kRightOfWide}, Point{2500, 300}},
        CornerCase{"two_side_by_side_straddling_goes_to_the_nearer", {1850, 100}, {kWide, kRightOfWide},
                   Point{1805, 100}},
        CornerCase{"two_side_by_side_straddling_mostly_right", {1900, 100}, {kWide, kRightOfWide},
                   Point{1920, 100}},
        CornerCase{"second_monitor_lower_down", {2000, 100}, {kWide, kLowerRightOfWide}, Point{2000, 200}},
        CornerCase{"second_monitor_unplugged", {2500, 300}, {kWide}, Point{1805, 300}},
        CornerCase{"resolution_lowered", {1500, 600}, {kScreen}, Point{1165, 533}},
        CornerCase{"left_above_whole_window_stays", {-600, -700}, {kWide, kLeftAbove}, Point{-600, -700}},
        CornerCase{"left_above_across_its_bottom_edge", {-600, -300}, {kWide, kLeftAbove}, Point{-600, -491}},
        CornerCase{"left_above_corner_goes_to_the_nearer_primary", {-50, -100}, {kWide, kLeftAbove},
                   Point{0, 0}},
        CornerCase{"left_above_unplugged", {-600, -700}, {kWide}, Point{0, 0}},
        CornerCase{"work_area_smaller_than_the_window_keeps_its_caption", {100, 100}, {Rect{0, 0, 640, 400}},
                   Point{100, 0}},
        // 557 pixels from each: the earlier area in the list.
        CornerCase{"equally_near_two_areas_takes_the_first_listed", {1443, 100},
                   {Rect{0, 0, 1001, 1000}, Rect{2000, 0, 3000, 1000}}, Point{886, 100}},
        CornerCase{"far_outside_everything", {-2000000, 2000000}, {kWide, kRightOfWide}, Point{0, 1040 - 491}},
        CornerCase{"no_monitor_known", {300, 200}, {}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct AreaCase {
    std::string name;
    Rect window;
    std::optional<Rect> expected;
};

class WorkAreaOfTest : public ::testing::TestWithParam<AreaCase> {};

// Overlap decides first: 1850..1965 has 70 pixels on kWide and 45 on kRightOfWide. A window
// outside every area goes to the nearest one, and 1862..1978, split 58 and 58 at x 1920, goes to
// kWide as it is listed first.
TEST_P(WorkAreaOfTest, IsTheAreaMostOverlappedElseTheNearest) {
    const std::vector<Rect> areas{kWide, kRightOfWide, kLeftAbove};
    EXPECT_EQ(WorkAreaOf(GetParam().window, areas), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, WorkAreaOfTest,
    ::testing::Values(AreaCase{"inside_the_second", {2000, 100, 2115, 591}, kRightOfWide},
                      AreaCase{"straddling_mostly_on_the_first", {1850, 100, 1965, 591}, kWide},
                      AreaCase{"straddling_mostly_on_the_second", {1900, 100, 2015, 591}, kRightOfWide},
                      AreaCase{"left_above", {-300, -600, -185, -109}, kLeftAbove},
                      AreaCase{"outside_every_area_below_the_second", {2500, 1100, 2615, 1591}, kRightOfWide},
                      AreaCase{"outside_every_area_below_the_first", {100, 1100, 215, 1591}, kWide},
                      AreaCase{"outside_every_area_far_left", {-3000, 100, -2885, 591}, kLeftAbove},
                      AreaCase{"straddling_both_halves_equal_goes_to_the_first_listed", {1862, 100, 1978, 591},
                               kWide}),
    [](const auto& info) { return info.param.name; });

// With no work areas there is nothing to measure against, so the result is empty.
TEST(WorkAreaOfTest, NoMonitorKnownGivesNone) { EXPECT_EQ(WorkAreaOf({0, 0, 10, 10}, {}), std::nullopt); }

// An owner window, the work area it lies in, and where the placed window goes.
struct OwnedCase {
    std::string name;
    Rect owner;
    Rect work;
    Rect expected;
};

class BesideOwnerTest : public ::testing::TestWithParam<OwnedCase> {};

// The options dialog's outer size.
constexpr Size kDialog{109, 280};

TEST_P(BesideOwnerTest, OpensOnTheRightOrFlipsToTheLeftWithinTheWorkArea) {
    const OwnedCase& c = GetParam();
    // The dialog takes the owner's top and sits at its right edge when it fits: owner right 1171
    // gives 1171 + 109 = 1280. At 1172 it would end at 1281, so it flips to 1057 - 109 = 948. A
    // top of 900 would end at 1180 and is raised to 1024 - 280 = 744. When neither side fits, the
    // roomier side wins (85 against 100 picks the left), the right wins a tie, and the box is
    // clamped into the area.
    EXPECT_EQ(BesideOwner(c.owner, kDialog, c.work), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, BesideOwnerTest,
    ::testing::Values(
        OwnedCase{"right_where_it_fits", {100, 100, 215, 591}, kScreen, {215, 100, 324, 380}},
        OwnedCase{"right_touching_the_edge", {1056, 100, 1171, 591}, kScreen, {1171, 100, 1280, 380}},
        OwnedCase{"left_at_the_right_edge", {1165, 100, 1280, 591}, kScreen, {1056, 100, 1165, 380}},
        OwnedCase{"left_one_pixel_short_on_the_right", {1057, 100, 1172, 591}, kScreen, {948, 100, 1057, 380}},
        OwnedCase{"top_kept_in_the_work_area", {100, 900, 215, 1391}, kScreen, {215, 744, 324, 1024}},
        OwnedCase{"neither_side_fits_takes_the_roomier_within_the_area", {100, 0, 215, 491}, {0, 0, 300, 1024},
                 {0, 0, 109, 280}},
        OwnedCase{"neither_side_fits_equal_room_takes_the_right", {100, 0, 215, 491}, {0, 0, 315, 1024},
                  {206, 0, 315, 280}},
        OwnedCase{"second_monitor_right_edge", {3085, 50, 3200, 541}, kRightOfWide, {2976, 50, 3085, 330}},
        OwnedCase{"negative_monitor_right_edge", {-115, -600, 0, -109}, kLeftAbove, {-224, -600, -115, -320}}),
    [](const auto& info) { return info.param.name; });

class CentredOverTest : public ::testing::TestWithParam<OwnedCase> {};

// A message box's outer size.
constexpr Size kBox{300, 120};

TEST_P(CentredOverTest, CentresOnTheOwnerWithinTheWorkArea) {
    const OwnedCase& c = GetParam();
    // The box is centred on the owner, then clamped into the work area. A half pixel goes to the
    // smaller coordinate: (400 + 515 - 300) / 2 = 307.5 gives 307, and (-615 - 500 - 300) / 2 =
    // -707.5 gives -708. At the bottom right, 1072.5 is clamped to 1280 - 300 = 980.
    EXPECT_EQ(CentredOver(c.owner, kBox, c.work), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, CentredOverTest,
    ::testing::Values(OwnedCase{"centred", {400, 100, 515, 591}, kScreen, {307, 285, 607, 405}},
                      OwnedCase{"at_the_left_edge", {0, 100, 115, 591}, kScreen, {0, 285, 300, 405}},
                      OwnedCase{"at_the_bottom_right", {1165, 533, 1280, 1024}, kScreen, {980, 718, 1280, 838}},
                      OwnedCase{"on_the_second_monitor", {2000, 100, 2115, 591}, kRightOfWide,
                               {1920, 285, 2220, 405}},
                      OwnedCase{"negative_monitor", {-615, -591, -500, -100}, kLeftAbove,
                               {-708, -406, -408, -286}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quib::places
