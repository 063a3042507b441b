/*
 * Request sets a flag that the next Tick consumes, returning true and starting a countdown whose
 * end gives the second true.
 */
#include "overlay/raise_schedule.h"

namespace quib::overlay {

void RaiseSchedule::Request() {
    raiseNext_ = true;
    ticksToSecondRaise_ = 0;
}

bool RaiseSchedule::Tick() {
    if (raiseNext_) {
        raiseNext_ = false;
        ticksToSecondRaise_ = kSecondRaiseTicks;
        return true;
    }
    return ticksToSecondRaise_ > 0 && --ticksToSecondRaise_ == 0;
}

}  // namespace quib::overlay
