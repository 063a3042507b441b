// What the window system's events mean for the overlays: the game moved,
// showed, hid, went or came, another window came to the front, or another
// topmost window came up over the overlays. The hooks hear events of every
// window of the system; this decides which matter, from what the window
// system tells of the window (`WindowFacts`), and which process the hooks
// for the game's own events listen to.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "overlay/follow_schedule.h"

namespace quib::overlay {

using ProcessId = std::uint32_t;

// The game's window class.
inline constexpr char16_t kGameWindowClassName[] = u"KORVAL";

// The events the hooks listen for.
enum class WindowEventKind : std::uint8_t {
    Created,
    Foreground,
    Shown,
    Focus,  // of any window, a control too
    Destroyed,
    Hidden,
    Moved,  // its place or size changed
    MinimizeStart,
    MinimizeEnd,
};

// One event as the window system reports it.
struct WindowEvent {
    WindowEventKind kind = WindowEventKind::Focus;
    WindowId window = 0;      // 0: about no window
    bool wholeWindow = true;  // about the window itself, not a part of it (a scroll bar, a caret)
};

// A window class name, as long as the game's class needs and one more
// character, so that a longer name never reads as the game's: events come
// for every window of the system, and reading one allocates nothing.
struct WindowClassName {
    std::array<char16_t, 16> text{};
    std::size_t length = 0;
    std::u16string_view View() const { return {text.data(), length}; }
};

// What the window system tells of a window, asked only when an event needs it.
class WindowFacts {
public:
    // The process that made it (0 for a window that is gone).
    virtual ProcessId ProcessOf(WindowId window) = 0;
    // The top-level window it belongs to (itself for a top-level window).
    virtual WindowId RootOf(WindowId window) = 0;
    // A window directly on the desktop.
    virtual bool IsTopLevel(WindowId window) = 0;
    // A window that is not a child and is in the topmost band.
    virtual bool IsTopmostTopLevel(WindowId window) = 0;
    virtual WindowClassName ClassOf(WindowId window) = 0;

protected:
    ~WindowFacts() = default;
};

// What one event means here.
struct EventMeaning {
    std::optional<GameEvent> game;  // for the follow schedule
    bool covered = false;           // another topmost window came up: the overlays may lie under it

    bool operator==(const EventMeaning&) const = default;
};

// Holds what the decisions need between events: the followed game window,
// the last window the focus went to, and where the game hooks listen.
class GameEventRouter {
public:
    // Under Wine a process filter makes the hooks deliver nothing: there they
    // listen everywhere from the start and this sorts.
    GameEventRouter(WindowFacts& facts, ProcessId ownProcess, bool underWine);

    EventMeaning Route(const WindowEvent& event);

    // The game window the events are about (0 for none). True when the hooks
    // for the game's own events must be taken down and set again for
    // `HookedProcess` (on Windows they listen to the game's process only).
    bool Follow(WindowId game);

    // Whether hooks for the game's own events are wanted, and for which
    // process (0: every process).
    bool GameHooksWanted() const { return gameHooksWanted_; }
    ProcessId HookedProcess() const { return hookedProcess_; }

private:
    bool IsOwn(WindowId window) { return facts_.ProcessOf(window) == ownProcess_; }

    WindowFacts& facts_;
    ProcessId ownProcess_;
    bool underWine_;
    WindowId game_ = 0;
    WindowId lastFocusRoot_ = 0;
    ProcessId hookedProcess_ = 0;
    bool gameHooksWanted_;
};

}  // namespace quib::overlay
