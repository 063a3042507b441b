/*
 * Tracks one game window per tick: Tick resets everything when the window changes and says when to
 * ask about visibility, Visible records the answer and sets the raise flag, and TakeRaise hands
 * that flag out once.
 */
#include "overlay/new_game_watch.h"

#include <algorithm>

namespace quib::overlay {

bool NewGameWatch::Tick(std::uintptr_t game) {
    if (game != game_) {
        game_ = game;
        seenVisible_ = false;
        ticksToSecondRaise_ = 0;
        checkInterval_ = 1;
        ticksToCheck_ = 0;
    }
    if (game_ == 0) return false;
    if (seenVisible_) {
        if (ticksToSecondRaise_ > 0 && --ticksToSecondRaise_ == 0) raise_ = true;
        return false;
    }
    if (ticksToCheck_ > 0) {
        --ticksToCheck_;
        return false;
    }
    return true;
}

void NewGameWatch::Visible(bool visible) {
    if (visible) {
        seenVisible_ = true;
        raise_ = true;
        ticksToSecondRaise_ = kSecondRaiseTicks;
        return;
    }
    // Each hidden answer doubles the wait, capped: checks then come every 2, 4, 8 … 64, then 100
    // ticks.
    checkInterval_ = std::min(checkInterval_ * 2, kLongestCheckInterval);
    ticksToCheck_ = checkInterval_ - 1;
}

bool NewGameWatch::TakeRaise() {
    const bool raise = raise_;
    raise_ = false;
    return raise;
}

}  // namespace quib::overlay
