#include "overlay/game_events.h"

namespace quib::overlay {

GameEventRouter::GameEventRouter(WindowFacts& facts, ProcessId ownProcess, bool underWine)
    : facts_(facts), ownProcess_(ownProcess), underWine_(underWine), gameHooksWanted_(underWine) {}

EventMeaning GameEventRouter::Route(const WindowEvent& event) {
    if (!event.window) return {};
    if (event.kind == WindowEventKind::Focus) {
        // Focus moving between the controls of one window changes nothing
        // above us; focus moving to another top-level window does. Our own
        // windows are reported too (a process filter is not honoured
        // everywhere).
        const WindowId root = facts_.RootOf(event.window);
        if (root == lastFocusRoot_ || IsOwn(root)) return {};
        lastFocusRoot_ = root;
        return {.game = GameEvent::Foreground};
    }
    // Whole windows only, and not ours.
    if (!event.wholeWindow || IsOwn(event.window)) return {};
    switch (event.kind) {
        case WindowEventKind::Created:
            if (facts_.IsTopLevel(event.window) && facts_.ClassOf(event.window).View() == kGameWindowClassName)
                return {.game = GameEvent::Created};
            return {};
        case WindowEventKind::Foreground:
            return {.game = GameEvent::Foreground};
        default:
            break;
    }
    if (event.window != game_) {
        // Only another topmost top-level window can come up above the
        // overlays; controls, carets and ordinary windows cannot.
        if (event.kind == WindowEventKind::Shown && facts_.IsTopmostTopLevel(event.window)) return {.game = std::nullopt, .covered = true};
        return {};
    }
    switch (event.kind) {
        case WindowEventKind::Moved: return {.game = GameEvent::Moved};
        case WindowEventKind::Shown: return {.game = GameEvent::Shown};
        case WindowEventKind::Hidden: return {.game = GameEvent::Hidden};
        case WindowEventKind::Destroyed: return {.game = GameEvent::Destroyed};
        case WindowEventKind::MinimizeStart: return {.game = GameEvent::Minimized};
        case WindowEventKind::MinimizeEnd: return {.game = GameEvent::Restored};
        default: return {};
    }
}

bool GameEventRouter::Follow(WindowId game) {
    bool reaim = false;
    if (game != game_ && !underWine_) {
        const ProcessId process = game ? facts_.ProcessOf(game) : 0;
        if (process != hookedProcess_) {
            hookedProcess_ = process;
            gameHooksWanted_ = process != 0;
            reaim = true;
        }
    }
    game_ = game;
    return reaim;
}

}  // namespace quib::overlay
