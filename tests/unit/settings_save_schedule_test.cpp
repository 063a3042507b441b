/*
 * Tests SaveSchedule, which decides when changed settings are written. The first change is written
 * at once, later ones wait until kMinIntervalMs after the last write and gather into one write, a
 * failed write waits kRetryMs before being retried, and at exit anything unwritten is written
 * once. Writes simulates a fixed tick loop that records each change before asking TakeDue on the
 * same tick.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "settings/save_schedule.h"

namespace quib::settings {
namespace {

// Writes land on the first tick at or after the due time, so the expected times assume that due
// times fall on 10 ms ticks.
constexpr std::int64_t kTickMs = 10;

// Changes at the times given, the schedule asked on every tick up to endMs
// (after that tick's change); the times of the writes.
std::vector<std::int64_t> Writes(const std::vector<std::int64_t>& changes, std::int64_t endMs) {
    SaveSchedule schedule;
    std::vector<std::int64_t> writes;
    // endMs is included, so a due time exactly at endMs is still taken.
    for (std::int64_t now = 0; now <= endMs; now += kTickMs) {
        for (const std::int64_t c : changes)
            if (c == now) schedule.Changed(now);
        if (schedule.TakeDue(now)) writes.push_back(now);
    }
    return writes;
}

// Both ends are included, so Every(10, 0, 1000) gives 101 times.
std::vector<std::int64_t> Every(std::int64_t stepMs, std::int64_t fromMs, std::int64_t toMs) {
    std::vector<std::int64_t> times;
    for (std::int64_t t = fromMs; t <= toMs; t += stepMs) times.push_back(t);
    return times;
}

TEST(SettingsSaveSchedule, WhenTheWritesGo) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> changes;
        std::vector<std::int64_t> writes;
    };
    const std::int64_t interval = SaveSchedule::kMinIntervalMs;
    // Trace of {0, 100}: the change at 0 is written at once. The change at 100 falls inside the
    // interval, so it is due at 0 + interval. With {0, interval + 50} the second change comes
    // after the interval and is written on its own tick.
    const Case cases[] = {
        {"nothing changed", {}, {}},
        {"one change: at once", {500}, {500}},
        {"a second change soon after: when the interval is over", {0, 100}, {0, interval}},
        {"a second change after the interval: at once", {0, interval + 50}, {0, interval + 50}},
        {"changes gather while waiting", {0, 100, 150, 200}, {0, interval}},
        {"a slider dragged for a second",
         Every(kTickMs, 0, 1000),
         Every(interval, 0, 1000)},
    };
    for (const Case& c : cases) EXPECT_EQ(Writes(c.changes, 3000), c.writes) << c.name;
}

TEST(SettingsSaveSchedule, WritesOfARunOfChangesAreAnIntervalApartAndTheLastChangeIsWritten) {
    // The steps fall below, near and well above the interval. The last change must be written no
    // earlier than it happened and at most one interval later.
    for (const std::int64_t step : {10, 30, 70, 240, 260, 900}) {
        const std::vector<std::int64_t> changes = Every(step, 0, 2000);
        const std::vector<std::int64_t> writes = Writes(changes, 5000);
        ASSERT_FALSE(writes.empty()) << step;
        for (std::size_t i = 1; i < writes.size(); ++i)
            EXPECT_GE(writes[i] - writes[i - 1], SaveSchedule::kMinIntervalMs) << step;
        EXPECT_GE(writes.back(), changes.back()) << step;
        EXPECT_LE(writes.back(), changes.back() + SaveSchedule::kMinIntervalMs) << step;
    }
}

TEST(SettingsSaveSchedule, DueAtTellsWhenToAskAgain) {
    SaveSchedule schedule;
    EXPECT_EQ(schedule.DueAt(), std::nullopt);
    schedule.Changed(1000);
    EXPECT_EQ(schedule.DueAt(), 1000);
    // After a write DueAt is empty. The change at 1100 is then timed from the write at 1000, not
    // from the change itself.
    EXPECT_TRUE(schedule.TakeDue(1000));
    EXPECT_EQ(schedule.DueAt(), std::nullopt);
    schedule.Changed(1100);
    EXPECT_EQ(schedule.DueAt(), 1000 + SaveSchedule::kMinIntervalMs);
    EXPECT_FALSE(schedule.TakeDue(1000 + SaveSchedule::kMinIntervalMs - 1));
    EXPECT_TRUE(schedule.TakeDue(1000 + SaveSchedule::kMinIntervalMs));
}

TEST(SettingsSaveSchedule, AFailedWriteIsTriedAgainAfterThePauseWithTheChangesMeanwhile) {
    SaveSchedule schedule;
    schedule.Changed(0);
    ASSERT_TRUE(schedule.TakeDue(0));
    schedule.Failed(0);
    EXPECT_EQ(schedule.DueAt(), SaveSchedule::kRetryMs);
    // Failed(0) sets the retry for 0 + kRetryMs, and a change in the meantime does not bring it
    // any sooner.
    schedule.Changed(500);  // no sooner for a change
    EXPECT_EQ(schedule.DueAt(), SaveSchedule::kRetryMs);
    EXPECT_FALSE(schedule.TakeDue(SaveSchedule::kRetryMs - 1));
    EXPECT_TRUE(schedule.TakeDue(SaveSchedule::kRetryMs));
    EXPECT_EQ(schedule.DueAt(), std::nullopt);  // that one worked

    schedule.Failed(SaveSchedule::kRetryMs);  // or, at exit, it is written once more
    EXPECT_TRUE(schedule.TakeAtExit());
}

TEST(SettingsSaveSchedule, ExitWritesWhatIsStillUnwritten) {
    SaveSchedule schedule;
    EXPECT_FALSE(schedule.TakeAtExit());

    schedule.Changed(0);
    ASSERT_TRUE(schedule.TakeDue(0));
    EXPECT_FALSE(schedule.TakeAtExit());

    schedule.Changed(10);  // waits for the interval, but the program ends first
    EXPECT_FALSE(schedule.TakeDue(20));
    EXPECT_TRUE(schedule.TakeAtExit());
    // TakeAtExit hands out unwritten changes only once: the second call finds nothing and DueAt
    // stays empty.
    EXPECT_FALSE(schedule.TakeAtExit());
    EXPECT_EQ(schedule.DueAt(), std::nullopt);
}

}  // namespace
}  // namespace quib::settings
