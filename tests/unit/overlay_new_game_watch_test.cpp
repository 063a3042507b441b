#include <gtest/gtest.h>

#include <vector>

#include "overlay/new_game_watch.h"

namespace quib::overlay {
namespace {

// Runs ticks 0..count-1. game(tick) is the window the lookup finds,
// visible(tick) whether it is visible; returns the ticks that asked about
// visibility and the ticks that raised the overlays.
struct Trace {
    std::vector<int> checks;
    std::vector<int> raises;
};

template <typename Game, typename Visible>
Trace RunTicks(int count, Game game, Visible visible) {
    NewGameWatch watch;
    Trace t;
    for (int tick = 0; tick < count; ++tick) {
        if (watch.Tick(game(tick))) {
            t.checks.push_back(tick);
            watch.Visible(visible(tick));
        }
        if (watch.TakeRaise()) t.raises.push_back(tick);
    }
    return t;
}

using Ticks = std::vector<int>;

TEST(OverlayNewGameWatch, NoGameWindowAsksNothing) {
    const Trace t = RunTicks(1000, [](int) { return 0u; }, [](int) { return true; });
    EXPECT_EQ(t.checks, Ticks{});
    EXPECT_EQ(t.raises, Ticks{});
}

TEST(OverlayNewGameWatch, VisibleGameRaisesTwiceThenCostsNothing) {
    const Trace t = RunTicks(1000, [](int tick) { return tick >= 5 ? 0x1234u : 0u; }, [](int) { return true; });
    EXPECT_EQ(t.checks, Ticks{5});
    EXPECT_EQ(t.raises, (Ticks{5, 15}));
}

TEST(OverlayNewGameWatch, HiddenGameIsAskedAboutAtDoublingIntervalsUpToOncePerSecond) {
    // Shown at tick 50: seen at the next check (62), raised then and 10 ticks later.
    const Trace shownLater = RunTicks(400, [](int) { return 7u; }, [](int tick) { return tick >= 50; });
    EXPECT_EQ(shownLater.checks, (Ticks{0, 2, 6, 14, 30, 62}));
    EXPECT_EQ(shownLater.raises, (Ticks{62, 72}));

    const Trace neverShown = RunTicks(1000, [](int) { return 7u; }, [](int) { return false; });
    EXPECT_EQ(neverShown.checks, (Ticks{0, 2, 6, 14, 30, 62, 126, 226, 326, 426, 526, 626, 726, 826, 926}));
    EXPECT_EQ(neverShown.raises, Ticks{});
}

TEST(OverlayNewGameWatch, AnotherGameWindowStartsAfresh) {
    // The game closes at tick 100 and a new one (or the same handle again)
    // appears at tick 200; a different window replaces it at tick 300.
    const auto game = [](int tick) -> unsigned {
        if (tick < 100) return 1;
        if (tick < 200) return 0;
        if (tick < 300) return 1;
        return 2;
    };
    const Trace t = RunTicks(400, game, [](int) { return true; });
    EXPECT_EQ(t.checks, (Ticks{0, 200, 300}));
    EXPECT_EQ(t.raises, (Ticks{0, 10, 200, 210, 300, 310}));
}

}  // namespace
}  // namespace quib::overlay
