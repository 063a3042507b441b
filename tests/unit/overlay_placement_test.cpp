/*
 * Checks where PlaceOverlays puts the four overlay windows for a game rectangle and an adjustment
 * array. The worked example pins exact boxes. The offset table measures each adjustment as a shift
 * against that example. The ruler table covers the ruler's size and rounding rules, and the last
 * test pushes every sum to the int32 limits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "overlay/placement.h"

namespace quib::overlay {
namespace {

// An 808x608 game rectangle; the worked example and the offset table both measure against it.
constexpr Rect kGame{100, 100, 908, 708};

// Builds an adjustment array with every element value-initialized except one, which gets the given
// offsets, so each offset case changes exactly one element.
OverlayAdjustArray Adjusts(std::size_t element, std::int32_t offsetX, std::int32_t offsetY) {
    OverlayAdjustArray a{};
    a[element].OffsetX = offsetX;
    a[element].OffsetY = offsetY;
    return a;
}

TEST(OverlayPlacement, GameWindowWorkedExample) {
    // Compared with the all-zero test below, the protractor sits 908,708 further on, so it follows
    // the game's right and bottom edges. The tick scale and grid sit 100,708 further on, so they
    // follow its left and bottom edges.
    const Placement p = PlaceOverlays(kGame, OverlayAdjustArray{});
    EXPECT_EQ(p.windows[kProtractor], (Rect::At({805, 597}, {109, 108})));
    EXPECT_EQ(p.windows[kTickScale], (Rect::At({531, 640}, {85, 23})));
    EXPECT_EQ(p.windows[kGrid], (Rect::At({126, 626}, {79, 51})));
    // The ruler starts 4 pixels in from the left, with its top at (100 + 708) / 2 = 404. It is 808
    // - 8 = 800 wide and (608 - 8) / 30 = 20 rows high.
    EXPECT_EQ(p.windows[kLongRuler], (Rect::At({104, 404}, {800, 20})));
}

TEST(OverlayPlacement, NoGameWindowPlacesFromAllZeroRectangle) {
    const Placement p = PlaceOverlays(Rect{}, OverlayAdjustArray{});
    EXPECT_EQ(p.windows[kProtractor], (Rect::At({-103, -111}, {109, 108})));
    EXPECT_EQ(p.windows[kTickScale], (Rect::At({431, -68}, {85, 23})));
    EXPECT_EQ(p.windows[kGrid], (Rect::At({26, -82}, {79, 51})));
    // 8/30 of a pixel rounds to nothing; the ruler keeps one row.
    EXPECT_EQ(p.windows[kLongRuler], (Rect::At({4, 0}, {8, 1})));
}

// Each case: which adjustment element gets which shift, and how far each of
// the four overlays moves against the worked example.
struct ShiftCase {
    const char* name;
    std::size_t element;
    std::int32_t offsetX;
    std::int32_t offsetY;
    // moved[i] holds the expected dx and dy of overlay i, indexed like the windows array.
    std::array<std::array<std::int32_t, 2>, kOverlayCount> moved;  // dx, dy per overlay
};

TEST(OverlayPlacement, OffsetsMoveTheirOverlays) {
    // Element 0 shifts the whole group, and elements 1 to 4 shift one overlay each. The ruler's
    // own OffsetY is halved, with a half going toward larger y, so 1 gives 1, -1 gives 0 and -3
    // gives -1.
    const ShiftCase cases[] = {
        {"group OffsetX moves all four", 0, 10, 0, {{{10, 0}, {10, 0}, {10, 0}, {10, 0}}}},
        {"group OffsetY moves all four, ruler top by the full amount", 0, 0, 10,
         {{{0, 10}, {0, 10}, {0, 10}, {0, 10}}}},
        {"protractor's own shift", 1, -7, 3, {{{-7, 3}, {0, 0}, {0, 0}, {0, 0}}}},
        {"tick scale's own shift", 2, 5, -4, {{{0, 0}, {5, -4}, {0, 0}, {0, 0}}}},
        {"grid's own shift", 3, 400, -400, {{{0, 0}, {0, 0}, {400, -400}, {0, 0}}}},
        {"ruler OffsetY moves only the ruler, by half", 4, 0, 10, {{{0, 0}, {0, 0}, {0, 0}, {0, 5}}}},
        {"ruler OffsetX moves only the ruler, fully", 4, 10, 0, {{{0, 0}, {0, 0}, {0, 0}, {10, 0}}}},
        {"odd ruler OffsetY: half a pixel rounds down the screen", 4, 0, 1, {{{0, 0}, {0, 0}, {0, 0}, {0, 1}}}},
        {"negative odd ruler OffsetY: -0.5 rounds up to 0", 4, 0, -1, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {"ruler OffsetY -3: -1.5 rounds to -1", 4, 0, -3, {{{0, 0}, {0, 0}, {0, 0}, {0, -1}}}},
    };
    const Placement base = PlaceOverlays(kGame, OverlayAdjustArray{});
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Placement p = PlaceOverlays(kGame, Adjusts(c.element, c.offsetX, c.offsetY));
        for (std::size_t i = 0; i < kOverlayCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(p.windows[i].left - base.windows[i].left, c.moved[i][0]);
            EXPECT_EQ(p.windows[i].top - base.windows[i].top, c.moved[i][1]);
            // An offset only moves a window; its size must stay that of the worked example.
            EXPECT_EQ(SizeOf(p.windows[i]), SizeOf(base.windows[i]));
        }
    }
}

struct RulerCase {
    Rect game;
    Point corner;
    Size size;
};

TEST(OverlayPlacement, RulerSizeFromGameWindow) {
    // Width is the game width less 8, kept positive, so widths 3 and 0 give 5 and 8. Height is
    // (game height - 8) / 30, a half rounding up, never below one: 623 gives 615 / 30 = 20.5, so
    // 21. Top is the mean of the game's top and bottom, a half going to larger y: (-709 - 100) / 2
    // = -404.5 gives -404.
    const RulerCase cases[] = {
        {{100, 100, 908, 708}, {104, 404}, {800, 20}},
        // A game window narrower than 8 pixels: the width stays positive.
        {{50, 0, 53, 608}, {54, 304}, {5, 20}},
        {{50, 0, 50, 608}, {54, 304}, {8, 20}},
        // Heights 15/30 (a half) round up, 14/30 down; never below one row.
        {{0, 0, 808, 23}, {4, 12}, {800, 1}},
        {{0, 0, 808, 22}, {4, 11}, {800, 1}},
        {{0, 0, 808, 623}, {4, 312}, {800, 21}},
        {{0, 0, 808, 622}, {4, 311}, {800, 20}},
        // A game rectangle with an odd edge sum: the half-pixel top rounds down the screen.
        {{0, 1, 808, 610}, {4, 306}, {800, 20}},
        // Negative screen coordinates (a monitor left of or above the primary one).
        {{-908, -708, -100, -100}, {-904, -404}, {800, 20}},
        {{-908, -709, -100, -100}, {-904, -404}, {800, 20}},
    };
    for (const RulerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.game.left << "," << c.game.top << "," << c.game.right << ","
                                        << c.game.bottom);
        EXPECT_EQ(PlaceOverlays(c.game, OverlayAdjustArray{}).windows[kLongRuler], Rect::At(c.corner, c.size));
    }
}

TEST(OverlayPlacement, ExtremeCoordinatesSaturateInsteadOfWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    OverlayAdjustArray a{};
    a[0].OffsetX = kMax;
    a[0].OffsetY = kMax;
    // With every coordinate and the group offset at the maximum, each sum would leave the int32
    // range; the expectations require results held at kMax.
    const Placement p = PlaceOverlays(Rect{kMax, kMax, kMax, kMax}, a);
    EXPECT_EQ(p.windows[kTickScale].left, kMax);
    EXPECT_EQ(p.windows[kTickScale].top, kMax);
    EXPECT_EQ(p.windows[kLongRuler].top, kMax);
    // This rectangle spans 2^32 - 1 in both directions, beyond int32. The ruler width is held at
    // kMax, while its height, divided by 30, fits.
    const Placement q = PlaceOverlays(Rect{kMin, kMin, kMax, kMax}, OverlayAdjustArray{});
    EXPECT_EQ(Width(q.windows[kLongRuler]), kMax);
    EXPECT_EQ(Height(q.windows[kLongRuler]), 143165576);  // (2^32 - 9) / 30, rounded
}

}  // namespace
}  // namespace quib::overlay
