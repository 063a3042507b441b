// The four overlay windows against a recording window system: each step asks
// only for what changed, a raise names only the shown windows, a window closed
// from outside comes back styled as before, and only an Alpha the window can
// take is remembered for it.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "overlay/overlay_set.h"

namespace quib::overlay {
namespace {

// Formats a box as left,top WxH so that recorded calls can be compared as plain strings.
std::string BoxText(const Rect& b) {
    return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(Width(b)) + "x" +
           std::to_string(Height(b));
}

// Logs every window-system call as one text line. createFails makes Create report failure and
// marks its line " failed".
class RecordingWindowSystem final : public OverlayWindowSystem {
public:
    std::vector<std::string> calls;
    bool createFails = false;

    bool Create(OverlayId overlay, const Rect& box) override {
        calls.push_back("create" + std::to_string(overlay) + " " + BoxText(box) + (createFails ? " failed" : ""));
        return !createFails;
    }
    void SetTransparency(OverlayId overlay, const OverlayAdjust& adjust) override {
        calls.push_back("alpha" + std::to_string(overlay) + "=" + std::to_string(adjust.Alpha));
    }
    void Place(OverlayId overlay, const Rect& box, const WindowChange& change) override {
        // The box is logged only with a move, so a show or hide alone carries no position.
        calls.push_back("place" + std::to_string(overlay) + (change.show ? " show" : "") +
                        (change.move ? " move " + BoxText(box) : "") + (change.hide ? " hide" : ""));
    }
    void Hide(OverlayId overlay) override { calls.push_back("hide" + std::to_string(overlay)); }
    void Raise(std::span<const OverlayId> shown) override {
        std::string call = "raise";
        for (const OverlayId overlay : shown) call += " " + std::to_string(overlay);
        calls.push_back(call);
    }

    // Returns the calls logged so far and clears the log, letting a test look at one phase at a
    // time.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

Placement At(std::int32_t x) {
    Placement p;
    // Four 20x10 boxes at y 50, 10 pixels apart starting at x: At(100) puts them at 100, 110, 120
    // and 130. None matches a start box, so a first placement must move each one.
    for (int i = 0; i < kOverlayCount; ++i) p.windows[static_cast<std::size_t>(i)] = Rect::At({x + 10 * i, 50}, {20, 10});
    return p;
}

TEST(OverlaySet, StartsWithFourHiddenWindowsAtTheirStartBoxesStyledAtTheStartAlpha) {
    RecordingWindowSystem windows;
    const OverlaySet set(windows);
    // Construction creates each overlay in turn at 0,0 with its start size and sets Alpha 100
    // right after, all before any placement.
    EXPECT_EQ(windows.Take(), (std::vector<std::string>{
                                  "create0 0,0 109x108", "alpha0=100", "create1 0,0 85x23", "alpha1=100",
                                  "create2 0,0 79x51", "alpha2=100", "create3 0,0 " +
                                      std::to_string(kLongRulerStartSize.width) + "x" +
                                      std::to_string(kLongRulerStartSize.height),
                                  "alpha3=100"}));
}

struct Case {
    const char* name;
    std::function<void(OverlaySet&, RecordingWindowSystem&)> before;  // its calls are not looked at
    std::function<void(OverlaySet&)> act;
    std::vector<std::string> calls;  // what act asks of the window system
};

class OverlaySetCalls : public ::testing::TestWithParam<Case> {};

TEST_P(OverlaySetCalls, AsksOnlyForWhatChanged) {
    const Case& c = GetParam();
    RecordingWindowSystem windows;
    OverlaySet set(windows);
    if (c.before) c.before(set, windows);
    // Drops the calls from the constructor and from before, so only act's calls are compared.
    windows.Take();
    c.act(set);
    EXPECT_EQ(windows.Take(), c.calls);
}

// Shared setup: all four windows are shown at At(100), so each window's state is known.
void PlacedAt100(OverlaySet& set, RecordingWindowSystem&) { set.Place(At(100)); }

INSTANTIATE_TEST_SUITE_P(
    Steps, OverlaySetCalls,
    ::testing::Values(
        Case{"FirstPlacementShowsAndMovesEach", nullptr, [](OverlaySet& s) { s.Place(At(100)); },
             {"place0 show move 100,50 20x10", "place1 show move 110,50 20x10", "place2 show move 120,50 20x10",
              "place3 show move 130,50 20x10"}},
        Case{"SamePlacementAsksNothing", PlacedAt100, [](OverlaySet& s) { s.Place(At(100)); }, {}},
        Case{"OneWindowMovedMovesOnlyIt", PlacedAt100,
             [](OverlaySet& s) {
                 Placement p = At(100);
                 // Only the grid's box changes, one pixel down, so only window 2 is moved.
                 p.windows[kGrid] = Rect::At({120, 51}, {20, 10});
                 s.Place(p);
             },
             {"place2 move 120,51 20x10"}},
        Case{"ResizedLongRulerMovesOnlyIt", PlacedAt100,
             [](OverlaySet& s) {
                 Placement p = At(100);
                 // Widening the ruler by one pixel is a box change too, so it is moved with its
                 // new 21-pixel width.
                 p.windows[kLongRuler].right += 1;
                 s.Place(p);
             },
             {"place3 move 130,50 21x10"}},
        Case{"HideHidesEachShownWindowOnce", PlacedAt100, [](OverlaySet& s) { s.HideAll(); },
             {"hide0", "hide1", "hide2", "hide3"}},
        Case{"HideAgainAsksNothing", [](OverlaySet& s, RecordingWindowSystem&) {
                 s.Place(At(100));
                 // After this hide every window is known to be hidden, so a second HideAll has
                 // nothing to do.
                 s.HideAll();
             },
             [](OverlaySet& s) { s.HideAll(); }, {}},
        Case{"HideBeforeAnyPlacementHidesEach", nullptr, [](OverlaySet& s) { s.HideAll(); },
             {"hide0", "hide1", "hide2", "hide3"}},
        Case{"ShownAgainWhereItWasOnlyShows", [](OverlaySet& s, RecordingWindowSystem&) {
                 s.Place(At(100));
                 // Each window is hidden but keeps its box at 100, so placing it there again needs
                 // only a show.
                 s.HideAll();
             },
             [](OverlaySet& s) { s.Place(At(100)); }, {"place0 show", "place1 show", "place2 show", "place3 show"}},
        Case{"ShownAgainElsewhereShowsAndMoves", [](OverlaySet& s, RecordingWindowSystem&) {
                 s.Place(At(100));
                 // The same hidden state as above, but the act places one pixel further right, so
                 // each window needs a move as well as a show.
                 s.HideAll();
             },
             [](OverlaySet& s) { s.Place(At(101)); },
             {"place0 show move 101,50 20x10", "place1 show move 111,50 20x10", "place2 show move 121,50 20x10",
              "place3 show move 131,50 20x10"}},
        Case{"RaiseNamesTheShownWindows", PlacedAt100, [](OverlaySet& s) { s.Raise(); }, {"raise 0 1 2 3"}},
        Case{"RaiseBeforeAnyPlacementAsksNothing", nullptr, [](OverlaySet& s) { s.Raise(); }, {}},
        Case{"RaiseWhenHiddenAsksNothing", [](OverlaySet& s, RecordingWindowSystem&) {
                 s.Place(At(100));
                 // With every window hidden, Raise has no shown window to name and makes no call.
                 s.HideAll();
             },
             [](OverlaySet& s) { s.Raise(); }, {}},
        Case{"RaiseLeavesOutAWindowClosedFromOutside",
             [](OverlaySet& s, RecordingWindowSystem&) {
                 s.Place(At(100));
                 // Destroyed marks the tick scale's window as gone, so it no longer counts as
                 // shown.
                 s.Destroyed(kTickScale);
             },
             [](OverlaySet& s) { s.Raise(); }, {"raise 0 2 3"}},
        Case{"AWindowClosedFromOutsideComesBackStyledAndShown",
             [](OverlaySet& s, RecordingWindowSystem&) {
                 s.Place(At(100));
                 s.ApplyTransparency(kGrid, {40, 0, 0});
                 // Alpha 40 is remembered across Destroyed. The next placement creates the grid
                 // again at its start box, styles it with 40, then shows and moves it, because a
                 // new window's state is unknown.
                 s.Destroyed(kGrid);
             },
             [](OverlaySet& s) { s.Place(At(100)); },
             {"create2 0,0 79x51", "alpha2=40", "place2 show move 120,50 20x10"}},
        Case{"AnAlphaOutOfRangeIsPassedOnButNotRemembered",
             [](OverlaySet& s, RecordingWindowSystem&) {
                 s.Place(At(100));
                 s.ApplyTransparency(kProtractor, {40, 0, 0});
                 // 256 and -1 still reach SetTransparency, but they lie outside 0 to 255, so the
                 // Alpha kept for recreation stays 40.
                 s.ApplyTransparency(kProtractor, {256, 0, 0});
                 s.ApplyTransparency(kProtractor, {-1, 0, 0});
                 s.Destroyed(kProtractor);
             },
             [](OverlaySet& s) { s.Place(At(100)); },
             {"create0 0,0 109x108", "alpha0=40", "place0 show move 100,50 20x10"}},
        Case{"TheRangesEndsAreRemembered",
             [](OverlaySet& s, RecordingWindowSystem&) {
                 // Set before any placement; 255 and 0, the two ends of the range, are both kept.
                 s.ApplyTransparency(kProtractor, {255, 0, 0});
                 s.ApplyTransparency(kTickScale, {0, 0, 0});
                 s.Destroyed(kProtractor);
                 s.Destroyed(kTickScale);
             },
             [](OverlaySet& s) {
                 // HideAll names only windows 2 and 3, since the destroyed two have no window. The
                 // Place that follows creates 0 and 1 again with their kept Alpha, then shows and
                 // moves all four.
                 s.HideAll();
                 s.Place(At(100));
             },
             {"hide2", "hide3", "create0 0,0 109x108", "alpha0=255", "place0 show move 100,50 20x10",
              "create1 0,0 85x23", "alpha1=0", "place1 show move 110,50 20x10", "place2 show move 120,50 20x10",
              "place3 show move 130,50 20x10"}},
        Case{"AWindowThatCannotBeMadeIsTriedAgainAtEachPlacement",
             [](OverlaySet& s, RecordingWindowSystem& w) {
                 s.Place(At(100));
                 s.Destroyed(kLongRuler);
                 // From here on Create fails, so the ruler's window stays missing through this
                 // placement.
                 w.createFails = true;
                 s.Place(At(100));
             },
             [](OverlaySet& s) {
                 // This placement tries Create again. When it fails there is no place call for the
                 // ruler, and Raise then names only windows 0 to 2.
                 s.Place(At(100));
                 s.Raise();
             },
             {"create3 0,0 " + std::to_string(kLongRulerStartSize.width) + "x" +
                  std::to_string(kLongRulerStartSize.height) + " failed",
              "raise 0 1 2"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace quib::overlay
