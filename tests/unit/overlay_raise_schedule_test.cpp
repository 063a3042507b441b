/*
 * Checks RaiseSchedule, whose Tick reports whether to raise. A Request makes the next Tick raise
 * and one more ten ticks later, and a fresh request restarts that count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "overlay/raise_schedule.h"

namespace quib::overlay {
namespace {

// Runs ticks 0..count-1, requesting before the ticks listed; returns the
// ticks that raised.
std::vector<int> Raises(int count, const std::vector<int>& requests) {
    RaiseSchedule schedule;
    std::vector<int> raises;
    for (int tick = 0; tick < count; ++tick) {
        for (const int r : requests)
            if (r == tick) schedule.Request();
        if (schedule.Tick()) raises.push_back(tick);
    }
    return raises;
}

TEST(OverlayRaiseSchedule, NothingRequestedNeverRaises) { EXPECT_EQ(Raises(1000, {}), std::vector<int>{}); }

TEST(OverlayRaiseSchedule, RequestRaisesAtOnceAndTenTicksLaterOnly) {
    EXPECT_EQ(Raises(1000, {3}), (std::vector<int>{3, 13}));
}

TEST(OverlayRaiseSchedule, RequestBeforeTheSecondRaiseStartsOver) {
    // The request at tick 10 falls on the pending second raise. It raises once there and restarts
    // the count, so the next raise is at 20.
    EXPECT_EQ(Raises(1000, {0, 5}), (std::vector<int>{0, 5, 15}));
    EXPECT_EQ(Raises(1000, {0, 10, 30}), (std::vector<int>{0, 10, 20, 30, 40}));
}

}  // namespace
}  // namespace quib::overlay
