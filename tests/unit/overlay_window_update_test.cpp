/*
 * Checks PlanWindowChange, which compares a window's applied state with the wanted one and flags
 * only the show, hide or move calls needed. It also checks ShownAt, which turns a placement into
 * wanted states.
 */
#include <gtest/gtest.h>

#include "overlay/window_update.h"

namespace quib::overlay {
namespace {

// kA and kB differ by one pixel in x, the smallest possible move.
constexpr Rect kA = Rect::At({10, 20}, {109, 108});
constexpr Rect kB = Rect::At({11, 20}, {109, 108});

struct Case {
    const char* name;
    WindowState applied;
    WindowState wanted;
    WindowChange change;
};

TEST(OverlayWindowUpdate, PlansOnlyTheCallsATickNeeds) {
    using V = Visibility;
    // A hide ignores the wanted box, as the cases using kB show. A show from Unknown always moves,
    // while a show from Hidden moves only when the box changed.
    const Case cases[] = {
        {"same place, still shown: nothing", {V::Shown, kA}, {V::Shown, kA}, {}},
        {"moved while shown: move only", {V::Shown, kA}, {V::Shown, kB}, {.move = true}},
        {"new window: show and move", {V::Unknown, kA}, {V::Shown, kA}, {.show = true, .move = true}},
        {"shown again where it was hidden: show only", {V::Hidden, kA}, {V::Shown, kA}, {.show = true}},
        {"shown again elsewhere: show and move", {V::Hidden, kA}, {V::Shown, kB}, {.show = true, .move = true}},
        {"hide a shown window", {V::Shown, kA}, {V::Hidden, kB}, {.hide = true}},
        {"hide a window in an unknown state", {V::Unknown, kA}, {V::Hidden, kA}, {.hide = true}},
        {"already hidden: nothing", {V::Hidden, kA}, {V::Hidden, kB}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowChange got = PlanWindowChange(c.applied, c.wanted);
        EXPECT_EQ(got, c.change);
        EXPECT_EQ(got.Any(), c.change.show || c.change.hide || c.change.move);
    }
}

TEST(OverlayWindowUpdate, RepeatedPlacementNeedsNoCallsUntilSomethingChanges) {
    const Rect game{100, 100, 908, 708};
    // The four windows shown at the worked-example placement stand for what the last tick applied.
    const OverlayStates applied = ShownAt(PlaceOverlays(game, OverlayAdjustArray{}));
    // Which windows need a call to go from applied to wanted.
    const auto calls = [&applied](const OverlayStates& wanted) {
        std::array<bool, kOverlayCount> any{};
        for (std::size_t i = 0; i < any.size(); ++i) any[i] = PlanWindowChange(applied[i], wanted[i]).Any();
        return any;
    };
    using Calls = std::array<bool, kOverlayCount>;
    EXPECT_EQ(calls(ShownAt(PlaceOverlays(game, OverlayAdjustArray{}))), (Calls{false, false, false, false}));
    OverlayAdjustArray rulerDown{};
    // An OffsetY of 2 on element 4 moves the ruler by one pixel, so only the ruler needs a call.
    rulerDown[4].OffsetY = 2;
    EXPECT_EQ(calls(ShownAt(PlaceOverlays(game, rulerDown))), (Calls{false, false, false, true}));
    // Moving the game rectangle one pixel right moves every overlay, so all four need a call.
    EXPECT_EQ(calls(ShownAt(PlaceOverlays(Rect{101, 100, 909, 708}, OverlayAdjustArray{}))),
              (Calls{true, true, true, true}));
}

}  // namespace
}  // namespace quib::overlay
