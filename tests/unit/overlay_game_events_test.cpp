#include "overlay/game_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace quib::overlay {
namespace {

constexpr ProcessId kQuib = 10;
constexpr ProcessId kGameProcess = 20;
constexpr ProcessId kOther = 30;

// Windows of three processes: the game's (a top-level window of the game's
// class and its child), Quib's own (a dialog and its control) and another
// program's (a topmost window, an ordinary one, a control of the first, and
// a top-level window of a class that only starts like the game's).
enum : WindowId { kGame = 1, kGameChild, kOwnDialog, kOwnControl, kTopmost, kPlain, kTopmostChild, kLongerClass,
                  kSecondGame };

struct FakeWindow {
    ProcessId process;
    WindowId root;
    bool topLevel;
    bool topmost;
    std::u16string_view className;
};

class FakeFacts final : public WindowFacts {
public:
    std::map<WindowId, FakeWindow> windows{
        {kGame, {kGameProcess, kGame, true, false, u"KORVAL"}},
        {kGameChild, {kGameProcess, kGame, false, false, u"KORVAL"}},
        {kOwnDialog, {kQuib, kOwnDialog, true, true, u"QuibOptions"}},
        {kOwnControl, {kQuib, kOwnDialog, false, false, u"Edit"}},
        {kTopmost, {kOther, kTopmost, true, true, u"Other"}},
        {kPlain, {kOther, kPlain, true, false, u"Other"}},
        {kTopmostChild, {kOther, kTopmost, false, false, u"Button"}},
        {kLongerClass, {kOther, kLongerClass, true, false, u"KORVALxxxxxxxxxxxxxxxx"}},
        {kSecondGame, {kOther, kSecondGame, true, false, u"KORVAL"}},
    };

    ProcessId ProcessOf(WindowId w) override { return windows.at(w).process; }
    WindowId RootOf(WindowId w) override { return windows.at(w).root; }
    bool IsTopLevel(WindowId w) override { return windows.at(w).topLevel; }
    bool IsTopmostTopLevel(WindowId w) override { return windows.at(w).topLevel && windows.at(w).topmost; }
    // Cut to the buffer, as the window system cuts a longer name.
    WindowClassName ClassOf(WindowId w) override {
        WindowClassName name;
        const std::u16string_view full = windows.at(w).className;
        name.length = std::min(full.size(), name.text.size() - 1);
        std::copy_n(full.begin(), name.length, name.text.begin());
        return name;
    }
};

using K = WindowEventKind;
const EventMeaning kNothing{};
const EventMeaning kCovered{.game = std::nullopt, .covered = true};
EventMeaning Game(GameEvent event) { return {.game = event}; }

struct RouteCase {
    const char* what;
    WindowEvent event;
    EventMeaning meaning;
};

TEST(GameEventRouter, EachEventMeansWhatItSaysAboutTheGameOrAnotherWindow) {
    const std::vector<RouteCase> cases{
        {"the game moved", {K::Moved, kGame}, Game(GameEvent::Moved)},
        {"the game shown", {K::Shown, kGame}, Game(GameEvent::Shown)},
        {"the game hidden", {K::Hidden, kGame}, Game(GameEvent::Hidden)},
        {"the game destroyed", {K::Destroyed, kGame}, Game(GameEvent::Destroyed)},
        {"the game minimized", {K::MinimizeStart, kGame}, Game(GameEvent::Minimized)},
        {"the game restored", {K::MinimizeEnd, kGame}, Game(GameEvent::Restored)},
        {"a part of the game moved", {K::Moved, kGame, false}, kNothing},
        {"a control of the game moved", {K::Moved, kGameChild}, kNothing},
        {"another window moved", {K::Moved, kPlain}, kNothing},
        {"another window hidden", {K::Hidden, kTopmost}, kNothing},
        {"a window of the game's class made", {K::Created, kSecondGame}, Game(GameEvent::Created)},
        {"the game made again", {K::Created, kGame}, Game(GameEvent::Created)},
        {"a control of the game's class made", {K::Created, kGameChild}, kNothing},
        {"a window of another class made", {K::Created, kPlain}, kNothing},
        {"a class that only starts like the game's", {K::Created, kLongerClass}, kNothing},
        {"another window in front", {K::Foreground, kPlain}, Game(GameEvent::Foreground)},
        {"the game in front", {K::Foreground, kGame}, Game(GameEvent::Foreground)},
        {"another topmost window shown", {K::Shown, kTopmost}, kCovered},
        {"an ordinary window shown", {K::Shown, kPlain}, kNothing},
        {"a control shown", {K::Shown, kTopmostChild}, kNothing},
        {"a part of a topmost window shown", {K::Shown, kTopmost, false}, kNothing},
        {"no window", {K::Shown, 0}, kNothing},
        // Our own windows are reported too, where a process filter is not honoured.
        {"our own topmost window shown", {K::Shown, kOwnDialog}, kNothing},
        {"our own window in front", {K::Foreground, kOwnDialog}, kNothing},
        {"our own window made", {K::Created, kOwnDialog}, kNothing},
    };
    for (const RouteCase& c : cases) {
        FakeFacts facts;
        GameEventRouter router(facts, kQuib, false);
        router.Follow(kGame);
        EXPECT_EQ(router.Route(c.event), c.meaning) << c.what;
    }
}

// A run of focus events, each window's meaning in turn: a new top-level
// window in front once, its controls and repeats not again, ours never.
TEST(GameEventRouter, FocusCountsOnceForEachTopLevelWindowItReachesAndNeverForOurs) {
    struct Step {
        WindowId focus;
        bool foreground;
    };
    const std::vector<Step> steps{
        {kGame, true},          {kGame, false},        {kGameChild, false}, {kTopmostChild, true},
        {kTopmost, false},      {kOwnControl, false},  {kOwnDialog, false}, {kTopmost, false},
        {kGameChild, true},     {kPlain, true},        {0, false},          {kPlain, false},
    };
    FakeFacts facts;
    GameEventRouter router(facts, kQuib, false);
    router.Follow(kGame);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const EventMeaning meaning = router.Route({K::Focus, steps[i].focus});
        EXPECT_EQ(meaning, steps[i].foreground ? Game(GameEvent::Foreground) : kNothing) << "step " << i;
    }
}

// On Windows the game's own hooks listen to its process: set afresh when the
// followed game belongs to another process, taken down without a game.
TEST(GameEventRouter, TheGameHooksFollowTheGamesProcessOnWindowsAndListenEverywhereUnderWine) {
    struct Step {
        WindowId game;
        bool reaim;
        bool wanted;
        ProcessId process;
    };
    const std::vector<Step> onWindows{
        {0, false, false, 0},         {kGame, true, true, kGameProcess}, {kGame, false, true, kGameProcess},
        {kGameChild, false, true, kGameProcess},  // another window, the same process
        {kSecondGame, true, true, kOther},        {0, true, false, 0},
    };
    FakeFacts facts;
    GameEventRouter windows(facts, kQuib, false);
    EXPECT_FALSE(windows.GameHooksWanted());
    for (std::size_t i = 0; i < onWindows.size(); ++i) {
        const Step& s = onWindows[i];
        EXPECT_EQ(windows.Follow(s.game), s.reaim) << "step " << i;
        EXPECT_EQ(windows.GameHooksWanted(), s.wanted) << "step " << i;
        EXPECT_EQ(windows.HookedProcess(), s.process) << "step " << i;
    }

    GameEventRouter wine(facts, kQuib, true);
    for (const WindowId game : std::vector<WindowId>{kGame, kSecondGame, 0}) {
        EXPECT_FALSE(wine.Follow(game));
        EXPECT_TRUE(wine.GameHooksWanted());
        EXPECT_EQ(wine.HookedProcess(), 0u);
    }
}

// The events of the game window are the followed one's, whichever that is.
TEST(GameEventRouter, OnlyTheFollowedWindowsEventsAreTheGames) {
    FakeFacts facts;
    GameEventRouter router(facts, kQuib, false);
    router.Follow(kGame);
    EXPECT_EQ(router.Route({K::Moved, kSecondGame}), kNothing);
    router.Follow(kSecondGame);
    EXPECT_EQ(router.Route({K::Moved, kSecondGame}), Game(GameEvent::Moved));
    EXPECT_EQ(router.Route({K::Moved, kGame}), kNothing);
}

}  // namespace
}  // namespace quib::overlay
