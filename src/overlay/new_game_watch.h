// Keeping the overlays above a game window that appears after them. A window
// shown later can be stacked above topmost windows (Wine with no window
// manager does exactly that), so once a new game window is visible the
// overlays are put back on top: on the tick it is first seen visible and once
// more a little later, after the game's own window has surely been mapped.
// Asking whether the game is visible costs a window-system call, so a game
// window that stays hidden is asked about at doubling intervals, at most once
// a second, and a visible one not at all.
#pragma once

#include <cstdint>

namespace quib::overlay {

class NewGameWatch {
public:
    static constexpr int kSecondRaiseTicks = 10;       // 100 ms at one tick per 10 ms
    static constexpr int kLongestCheckInterval = 100;  // one second

    // Start of a tick with the game window found by the lookup (0 for none).
    // Returns true when this tick should ask whether it is visible and pass
    // the answer to Visible.
    bool Tick(std::uintptr_t game);
    void Visible(bool visible);

    // True on the ticks the overlays should be raised; reading clears it.
    bool TakeRaise();

private:
    std::uintptr_t game_ = 0;
    bool seenVisible_ = false;
    bool raise_ = false;
    int ticksToSecondRaise_ = 0;
    int checkInterval_ = 1;
    int ticksToCheck_ = 0;
};

}  // namespace quib::overlay
