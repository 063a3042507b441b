#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "overlay/follow_schedule.h"

namespace quib::overlay {

void PrintTo(const FollowStep& s, std::ostream* os) {
    static const char* const kActions[] = {"None", "Place", "Hide"};
    *os << "{" << kActions[static_cast<int>(s.action)] << " (" << s.rect.left << "," << s.rect.top << ","
        << s.rect.right << "," << s.rect.bottom << ")" << (s.raise ? " raise" : "") << " timer " << s.timerMs
        << "}";
}

namespace {

constexpr WindowId kA = 0x1001;
constexpr WindowId kB = 0x2002;
constexpr Rect kR1{100, 100, 908, 708};
constexpr Rect kR2{250, 180, 1058, 788};
constexpr Rect kR3{251, 180, 1059, 788};
constexpr Rect kParked{0, 999, 160, 1024};  // where Wine puts a minimized window
constexpr Rect kNoRect{};

constexpr int kFast = FollowSchedule::kFastPeriodMs;
constexpr int kSettling = FollowSchedule::kSettlingPeriodMs;
constexpr int kIdle = FollowSchedule::kIdlePeriodMs;
constexpr int kResting = FollowSchedule::kRestingPeriodMs;
constexpr int kNoGameIdle = FollowSchedule::kNoGamePeriodMs;

constexpr GameSighting kNoGame{};
constexpr GameSighting Shown(WindowId w, Rect r) { return {w, r, true, false}; }
constexpr GameSighting Unshown(WindowId w, Rect r) { return {w, r, false, false}; }
constexpr GameSighting Minimized(WindowId w) { return {w, kParked, true, true}; }

// Expected answers: overlays placed now, left shown where they are, hidden
// now, left hidden; Raised adds a raise.
constexpr FollowStep Placed(Rect r, int timer) { return {OverlayAction::Place, r, false, timer}; }
constexpr FollowStep Stay(Rect r, int timer) { return {OverlayAction::None, r, false, timer}; }
constexpr FollowStep Hides(int timer) { return {OverlayAction::Hide, kNoRect, false, timer}; }
constexpr FollowStep StayHidden(int timer) { return {OverlayAction::None, kNoRect, false, timer}; }
constexpr FollowStep Raised(FollowStep s) {
    s.raise = true;
    return s;
}
constexpr FollowStep kNothing{};

enum class Kind { Tick, Event, On, Off, Settings, Raise };
struct Input {
    Kind kind;
    GameEvent event = GameEvent::Moved;
};
constexpr Input kTick{Kind::Tick};
constexpr Input kOn{Kind::On};
constexpr Input kOff{Kind::Off};
constexpr Input kSettings{Kind::Settings};
constexpr Input kRaise{Kind::Raise};
constexpr Input Event(GameEvent e) { return {Kind::Event, e}; }

// One input at a time (ms), the game as the platform saw it then (for ticks,
// events and switching on), the answer, and the window to observe next.
struct Row {
    Millis at;
    Input input;
    GameSighting seen;
    FollowStep want;
    WindowId observe;
};

FollowStep Feed(FollowSchedule& s, const Row& row) {
    switch (row.input.kind) {
        case Kind::Tick: return s.OnTimer(row.at, row.seen);
        case Kind::Event: return s.OnGameEvent(row.at, row.input.event, row.seen);
        case Kind::On: return s.OnOverlaysOn(row.at, row.seen);
        case Kind::Off: return s.OnOverlaysOff(row.at);
        case Kind::Settings: return s.OnSettingsChanged(row.at);
        case Kind::Raise: return s.OnRaiseRequested(row.at);
    }
    return {};
}

void Play(FollowSchedule& s, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "at " << row.at << " ms");
        EXPECT_EQ(Feed(s, row), row.want);
        EXPECT_EQ(s.GameToObserve(), row.observe);
    }
}

void Play(const std::vector<Row>& rows) {
    FollowSchedule s;
    Play(s, rows);
}

// The game is up when the overlays start: placed, raised twice, and the timer
// slows down as the game stays still.
const std::vector<Row> kStartWithTheGameUp{
    {0, kOn, Shown(kA, kR1), Raised(Placed(kR1, kFast)), kA},
    {10, kTick, Shown(kA, kR1), Stay(kR1, kFast), kA},
    {100, kTick, Shown(kA, kR1), Raised(Stay(kR1, kFast)), kA},
    {110, kTick, Shown(kA, kR1), Stay(kR1, kFast), kA},
};

TEST(OverlayFollowSchedule, StillGameSlowsTheTimerDown) {
    FollowSchedule s;
    Play(s, kStartWithTheGameUp);
    Play(s, {
        {499, kTick, Shown(kA, kR1), Stay(kR1, kFast), kA},
        {500, kTick, Shown(kA, kR1), Stay(kR1, kSettling), kA},
        {4999, kTick, Shown(kA, kR1), Raised(Stay(kR1, kSettling)), kA},  // the last raise after the start
        {5000, kTick, Shown(kA, kR1), Stay(kR1, kIdle), kA},
        {59999, kTick, Shown(kA, kR1), Stay(kR1, kIdle), kA},
        {60000, kTick, Shown(kA, kR1), Stay(kR1, kResting), kA},
        {3600000, kTick, Shown(kA, kR1), Stay(kR1, kResting), kA},
        // A move after a long rest: every tick again.
        {3602000, kTick, Shown(kA, kR2), Placed(kR2, kFast), kA},
    });
}

TEST(OverlayFollowSchedule, TimerAloneFollowsAMoveTickByTickThenSlowsDown) {
    FollowSchedule s;
    Play(s, kStartWithTheGameUp);
    Play(s, {
        {6000, kTick, Shown(kA, kR1), Raised(Stay(kR1, kIdle)), kA},  // the last raise after the start
        // A move after stillness shows at the next idle tick, then every tick.
        {7000, kTick, Shown(kA, kR2), Placed(kR2, kFast), kA},
        {7010, kTick, Shown(kA, kR3), Placed(kR3, kFast), kA},
        {7020, kTick, Shown(kA, kR3), Stay(kR3, kFast), kA},
        {7509, kTick, Shown(kA, kR3), Stay(kR3, kFast), kA},
        {7510, kTick, Shown(kA, kR3), Stay(kR3, kSettling), kA},
        {12010, kTick, Shown(kA, kR3), Stay(kR3, kIdle), kA},
    });
}

TEST(OverlayFollowSchedule, WindowEventsActAtOnceAndMakeTheTimerFast) {
    struct Case {
        GameEvent event;
        GameSighting seen;  // the game observed in the event's turn
        FollowStep want;
        WindowId observe;
    };
    const Case cases[] = {
        {GameEvent::Moved, Shown(kA, kR2), Placed(kR2, kFast), kA},
        // Reported before the rectangle shows it: the fast ticks catch it.
        {GameEvent::Moved, Shown(kA, kR1), Stay(kR1, kFast), kA},
        {GameEvent::Minimized, Minimized(kA), Hides(kFast), kA},
        {GameEvent::Hidden, Unshown(kA, kR1), Hides(kFast), kA},
        {GameEvent::Shown, Shown(kA, kR1), Stay(kR1, kFast), kA},
        {GameEvent::Restored, Shown(kA, kR1), Stay(kR1, kFast), kA},
        // The handle died; the lookup by class found nothing, or another window.
        {GameEvent::Destroyed, kNoGame, Placed(kNoRect, kFast), 0},
        {GameEvent::Destroyed, Shown(kB, kR2), Raised(Placed(kR2, kFast)), kB},
        // Another window of the game's class; the game window kept is alive.
        {GameEvent::Created, Shown(kA, kR1), Stay(kR1, kFast), kA},
        {GameEvent::Foreground, Shown(kA, kR1), Raised(Stay(kR1, kFast)), kA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        FollowSchedule s;
        Play(s, kStartWithTheGameUp);
        Play(s, {
            {10000, kTick, Shown(kA, kR1), Raised(Stay(kR1, kIdle)), kA},  // the last raise after the start
            {10300, Event(c.event), c.seen, c.want, c.observe},
        });
    }
}

TEST(OverlayFollowSchedule, MinimizedOrHiddenGameHidesTheOverlaysUntilItComesBack) {
    FollowSchedule s;
    Play(s, kStartWithTheGameUp);
    Play(s, {
        {6000, kTick, Minimized(kA), Hides(kFast), kA},
        {6010, kTick, Minimized(kA), StayHidden(kFast), kA},
        {6500, kTick, Minimized(kA), StayHidden(kSettling), kA},
        {6600, kSettings, kNoGame, StayHidden(kSettling), kA},
        {6700, kRaise, kNoGame, StayHidden(kSettling), kA},
        // Restored somewhere else: back where the game is now, and on top.
        {6750, kTick, Shown(kA, kR2), Raised(Placed(kR2, kFast)), kA},
        {6850, kTick, Shown(kA, kR2), Raised(Stay(kR2, kFast)), kA},
        {8000, kTick, Unshown(kA, kR2), Hides(kFast), kA},
        {8010, Event(GameEvent::Shown), Shown(kA, kR2), Raised(Placed(kR2, kFast)), kA},
        {9000, Event(GameEvent::Minimized), Minimized(kA), Hides(kFast), kA},
        {9100, kOff, kNoGame, kNothing, kA},
    });
}

TEST(OverlayFollowSchedule, GameWindowKeptUntilItDiesAndANewOneGetsOverlaysOnlyOnceShown) {
    Play({
        {0, kOn, Shown(kA, kR1), Raised(Placed(kR1, kFast)), kA},
        {100, kTick, Shown(kA, kR1), Raised(Stay(kR1, kFast)), kA},
        // The handle died and the lookup found no game: the overlays stand
        // where the all-zero rectangle puts them.
        {6000, kTick, kNoGame, Raised(Placed(kNoRect, kFast)), 0},  // with the last raise after the start
        {12000, kTick, kNoGame, Stay(kNoRect, kNoGameIdle), 0},
        // A window of the game's class is created, not shown yet.
        {12400, Event(GameEvent::Created), Unshown(kB, kR2), Hides(kFast), kB},
        {12900, kTick, Unshown(kB, kR2), StayHidden(kSettling), kB},
        {30000, kTick, Unshown(kB, kR2), StayHidden(kIdle), kB},
        {31000, kTick, Shown(kB, kR2), Raised(Placed(kR2, kFast)), kB},
        {31100, kTick, Shown(kB, kR2), Raised(Stay(kR2, kFast)), kB},
    });
}

TEST(OverlayFollowSchedule, SwitchAndSettingsActAtOnce) {
    FollowSchedule s;
    Play(s, kStartWithTheGameUp);
    Play(s, {
        // Placed again now with the new settings; the timer keeps its pace.
        {6000, kSettings, kNoGame, Raised(Placed(kR1, kIdle)), kA},  // with the last raise after the start
        {6100, kOff, kNoGame, Hides(kNoTimer), kA},
        // Switched off, nothing is followed and no timer is needed.
        {6200, kTick, Shown(kA, kR2), kNothing, kA},
        {6300, Event(GameEvent::Moved), Shown(kA, kR2), kNothing, kA},
        {6400, kSettings, kNoGame, kNothing, kA},
        {6500, kRaise, kNoGame, kNothing, kA},
        // Shown overlays come up on top by being shown, and are raised once
        // more a moment later; the timer comes back for that raise.
        {6600, kOn, Shown(kA, kR2), Placed(kR2, kFast), kA},
        {6700, kTick, Shown(kA, kR2), Raised(Stay(kR2, kFast)), kA},
        {7000, kOff, kNoGame, Hides(kNoTimer), kA},
        {9000, kOn, Shown(kA, kR2), Placed(kR2, 100), kA},
        {9100, kTick, Shown(kA, kR2), Raised(Stay(kR2, kSettling)), kA},
        {9350, kTick, Shown(kA, kR2), Stay(kR2, kSettling), kA},
    });
}

// Overlays or a game window that came up may be stacked on the display only
// later on a busy machine: raised at once, 100 ms later and a last time a
// second later. A request (an activation) has no last raise.
TEST(OverlayFollowSchedule, WhatCameUpIsRaisedALastTimeASecondLater) {
    FollowSchedule s;
    Play(s, kStartWithTheGameUp);
    Play(s, {
        {999, kTick, Shown(kA, kR1), Stay(kR1, 1), kA},
        {1000, kTick, Shown(kA, kR1), Raised(Stay(kR1, kSettling)), kA},
        {1250, kTick, Shown(kA, kR1), Stay(kR1, kSettling), kA},
        // Another game window shown.
        {20000, kTick, Shown(kB, kR2), Raised(Placed(kR2, kFast)), kB},
        {20100, kTick, Shown(kB, kR2), Raised(Stay(kR2, kFast)), kB},
        {20990, kTick, Shown(kB, kR2), Stay(kR2, 10), kB},
        {21000, kTick, Shown(kB, kR2), Raised(Stay(kR2, kSettling)), kB},
        {30000, kRaise, kNoGame, Raised(Stay(kR2, 100)), kB},
        {30100, kTick, Shown(kB, kR2), Raised(Stay(kR2, kIdle)), kB},
        {31100, kTick, Shown(kB, kR2), Stay(kR2, kIdle), kB},
        // Switched on again: shown, so raised 100 ms and a second later; the
        // timer comes back for each. Switched off before, nothing is due.
        {40000, kOff, kNoGame, Hides(kNoTimer), kB},
        {41000, kOn, Shown(kB, kR2), Placed(kR2, 100), kB},
        {41100, kTick, Shown(kB, kR2), Raised(Stay(kR2, 900)), kB},
        {41500, kOff, kNoGame, Hides(kNoTimer), kB},
        {43000, kOn, Shown(kB, kR2), Placed(kR2, 100), kB},
        {43100, kTick, Shown(kB, kR2), Raised(Stay(kR2, 900)), kB},
        {44000, kTick, Shown(kB, kR2), Raised(Stay(kR2, kIdle)), kB},
    });
}

TEST(OverlayFollowSchedule, RaiseRequestsRaiseAtOnceAndOnceMoreLater) {
    FollowSchedule s;
    Play(s, kStartWithTheGameUp);
    Play(s, {
        {6000, kTick, Shown(kA, kR1), Raised(Stay(kR1, kIdle)), kA},  // the last raise after the start
        // The timer comes back for the second raise only.
        {6300, kRaise, kNoGame, Raised(Stay(kR1, 100)), kA},
        {6399, kTick, Shown(kA, kR1), Stay(kR1, 1), kA},
        {6400, kTick, Shown(kA, kR1), Raised(Stay(kR1, kIdle)), kA},
        // A request before the second raise starts over.
        {7000, kRaise, kNoGame, Raised(Stay(kR1, 100)), kA},
        {7050, kRaise, kNoGame, Raised(Stay(kR1, 100)), kA},
        {7100, kTick, Shown(kA, kR1), Stay(kR1, 50), kA},
        {7150, kTick, Shown(kA, kR1), Raised(Stay(kR1, kIdle)), kA},
        // Moving meanwhile neither loses nor repeats it.
        {8000, kRaise, kNoGame, Raised(Stay(kR1, 100)), kA},
        {8040, Event(GameEvent::Moved), Shown(kA, kR2), Placed(kR2, kFast), kA},
        {8050, kTick, Shown(kA, kR2), Stay(kR2, kFast), kA},
        {8100, kTick, Shown(kA, kR2), Raised(Stay(kR2, kFast)), kA},
        {8110, kTick, Shown(kA, kR2), Stay(kR2, kFast), kA},
    });
}

}  // namespace
}  // namespace quib::overlay
