// Putting the overlays back on top after the active application changed.
// Whatever became active may be stacked above them a moment later than the
// change is announced (Wine without a window manager raises the newly active
// window's X window on its own, even above topmost windows), so the overlays
// are raised on the next tick and once more a little later.
#pragma once

namespace quib::overlay {

class RaiseSchedule {
public:
    static constexpr int kSecondRaiseTicks = 10;  // 100 ms at one tick per 10 ms

    // Raise on the next tick and kSecondRaiseTicks ticks after it; a request
    // while a second raise is pending starts over.
    void Request();

    // One placement tick; true when this tick should raise the overlays.
    bool Tick();

private:
    bool raiseNext_ = false;
    int ticksToSecondRaise_ = 0;
};

}  // namespace quib::overlay
