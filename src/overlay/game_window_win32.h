// The game window seen from the window system: finding it by its window
// class, observing it, and hearing of it through window events.
#pragma once

#include <windows.h>

#include <array>

#include "base/geometry.h"
#include "overlay/follow_schedule.h"
#include "overlay/game_events.h"
#include "win32/unique_handle_win32.h"

namespace quib::overlay {

// The game window as it is now: `known` while it is still a window (its class
// is not looked up again), else the first window of the game's class.
GameSighting SeeGameWindow(WindowId known);

// True when this program runs under Wine, which stacks windows differently
// and delivers few window events across programs.
bool RunningUnderWine();

// Where the window events about the game go.
class GameEventSink {
public:
    virtual void OnGameEvent(GameEvent event) = 0;
    // Another topmost window was shown: it may cover the overlays.
    virtual void OnOverlaysCovered() = 0;

protected:
    ~GameEventSink() = default;
};

// Window-event hooks, out of context, for the game window: its moves, showing,
// hiding, minimizing, restoring and destruction, the creation of a window of
// its class, foreground and focus changes, and another topmost window shown.
// Released when this goes. What an event means, and which process the
// per-game hooks listen to, `GameEventRouter` decides; this only hooks and
// forwards.
//
// A hook the window system refuses is asked for again at every Follow (each
// timer tick and event). Until it is there, the follow timer, which runs
// whether events come or not, keeps the overlays on the game, only later by
// up to its period.
class GameWindowHooks {
public:
    explicit GameWindowHooks(GameEventSink& sink);
    ~GameWindowHooks();
    GameWindowHooks(const GameWindowHooks&) = delete;
    GameWindowHooks& operator=(const GameWindowHooks&) = delete;

    // The game window the events are about (null for none).
    void Follow(HWND game);

private:
    // The window system's answers about a window.
    class Facts final : public WindowFacts {
    public:
        ProcessId ProcessOf(WindowId window) override;
        WindowId RootOf(WindowId window) override;
        bool IsTopLevel(WindowId window) override;
        bool IsTopmostTopLevel(WindowId window) override;
        WindowClassName ClassOf(WindowId window) override;
    };

    static void CALLBACK OnEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                                 DWORD thread, DWORD time);
    void Handle(DWORD event, HWND window, LONG object, LONG child);
    void HookMissing();
    void Unhook(std::size_t first, std::size_t last);

    GameEventSink& sink_;
    Facts facts_;
    GameEventRouter router_;
    // Creation, foreground, shown windows and focus everywhere; from
    // kFirstGameHook the game's own events (its process only, on Windows).
    static constexpr std::size_t kFirstGameHook = 4;
    std::array<win32::UniqueWinEventHook, kFirstGameHook + 4> hooks_{};
};

}  // namespace quib::overlay
