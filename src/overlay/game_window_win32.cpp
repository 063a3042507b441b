#include "overlay/game_window_win32.h"

#include <algorithm>
#include <vector>

namespace quib::overlay {
namespace {

Rect FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// The live hook sets: a WinEvent callback cannot carry a pointer of ours.
std::vector<GameWindowHooks*>& LiveHooks() {
    static std::vector<GameWindowHooks*> live;
    return live;
}

bool IsGameClass(HWND window) {
    wchar_t name[16] = {};
    const int length = ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return length == static_cast<int>(std::size(kGameWindowClass)) - 1 &&
           std::equal(name, name + length, kGameWindowClass);
}

bool OwnWindow(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == ::GetCurrentProcessId();
}

constexpr DWORD kHookFlags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;

// The event range of each hook, in the order of GameWindowHooks::hooks_.
// The game's showing comes through the shown-window hook everyone has.
struct EventRange {
    DWORD first;
    DWORD last;
};
constexpr std::array<EventRange, 8> kHookedEvents{{
    {EVENT_OBJECT_CREATE, EVENT_OBJECT_CREATE},
    {EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND},
    {EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW},
    {EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS},
    {EVENT_OBJECT_DESTROY, EVENT_OBJECT_DESTROY},
    {EVENT_OBJECT_HIDE, EVENT_OBJECT_HIDE},
    {EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE},
    {EVENT_SYSTEM_MINIMIZESTART, EVENT_SYSTEM_MINIMIZEEND},
}};

HWND FindGameWindow() { return ::FindWindowW(kGameWindowClass, nullptr); }

// One look at a window: its style (shown, minimized) and its rectangle. Two
// calls to the window system instead of four; an idle tick is mostly their
// cost. A window that is gone answers neither.
bool Observe(HWND window, GameSighting& seen) {
    ::SetLastError(ERROR_SUCCESS);
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    if (style == 0 && ::GetLastError() != ERROR_SUCCESS) return false;
    RECT r{};
    if (!::GetWindowRect(window, &r)) return false;
    seen.window = reinterpret_cast<WindowId>(window);
    seen.rect = FromRect(r);
    // A top-level window: its own WS_VISIBLE is IsWindowVisible's answer.
    seen.visible = (style & WS_VISIBLE) != 0;
    seen.minimized = (style & WS_MINIMIZE) != 0;
    return true;
}

}  // namespace

GameSighting SeeGameWindow(WindowId known) {
    GameSighting seen;
    if (known && Observe(reinterpret_cast<HWND>(known), seen)) return seen;
    // The handle died (or there was none): the game's class is looked up.
    if (HWND game = FindGameWindow(); game && Observe(game, seen)) return seen;
    return {};
}

bool RunningUnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Under Wine the game's own events come (where they come at all) only
// without a process filter, so there the game hooks listen everywhere from
// the start.
GameWindowHooks::GameWindowHooks(GameEventSink& sink)
    : sink_(sink), underWine_(RunningUnderWine()), gameHooksWanted_(underWine_) {
    static_assert(kHookedEvents.size() == std::tuple_size_v<decltype(hooks_)>);
    LiveHooks().push_back(this);
    HookMissing();
}

// The hooks go with their owners.
GameWindowHooks::~GameWindowHooks() {
    std::vector<GameWindowHooks*>& live = LiveHooks();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void GameWindowHooks::Unhook(std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) hooks_[i].reset();
}

// Sets every hook that is wanted and not set: at the start, after the game
// hooks were re-aimed, and again for one the window system refused before.
void GameWindowHooks::HookMissing() {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i]) continue;
        const bool gameHook = i >= kFirstGameHook;
        if (gameHook && !gameHooksWanted_) continue;
        hooks_[i].reset(::SetWinEventHook(kHookedEvents[i].first, kHookedEvents[i].last, nullptr, &OnEvent,
                                          gameHook ? hookedProcess_ : 0, 0, kHookFlags));
    }
}

void GameWindowHooks::Follow(HWND game) {
    if (game != game_ && !underWine_) {
        DWORD process = 0;
        if (game) ::GetWindowThreadProcessId(game, &process);
        if (process != hookedProcess_) {
            Unhook(kFirstGameHook, hooks_.size());
            hookedProcess_ = process;
            gameHooksWanted_ = process != 0;
        }
    }
    game_ = game;
    HookMissing();
}

void CALLBACK GameWindowHooks::OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                                       DWORD) {
    // Called for events all over the system: nothing is allocated here. Last
    // first, by index: a handler that ends its own hook set shortens the
    // list only behind the loop, and one made meanwhile hears the next event.
    const std::vector<GameWindowHooks*>& live = LiveHooks();
    for (std::size_t i = live.size(); i-- > 0;)
        if (i < live.size()) live[i]->Handle(event, window, object, child);
}

void GameWindowHooks::Handle(DWORD event, HWND window, LONG object, LONG child) {
    if (!window) return;
    if (event == EVENT_OBJECT_FOCUS) {
        // Focus moving between the controls of one window changes nothing
        // above us; focus moving to another top-level window does.
        const HWND root = ::GetAncestor(window, GA_ROOT);
        if (root == lastFocusRoot_ || OwnWindow(root)) return;
        lastFocusRoot_ = root;
        sink_.OnGameEvent(GameEvent::Foreground);
        return;
    }
    // Whole windows only, and not ours: Wine reports our own windows too.
    if (object != OBJID_WINDOW || child != CHILDID_SELF || OwnWindow(window)) return;
    switch (event) {
        case EVENT_OBJECT_CREATE:
            if (::GetAncestor(window, GA_PARENT) == ::GetDesktopWindow() && IsGameClass(window))
                sink_.OnGameEvent(GameEvent::Created);
            return;
        case EVENT_SYSTEM_FOREGROUND:
            sink_.OnGameEvent(GameEvent::Foreground);
            return;
        default:
            break;
    }
    if (window != game_) {
        // Only another topmost top-level window can come up above the
        // overlays; controls, carets and ordinary windows cannot.
        if (event == EVENT_OBJECT_SHOW && !(::GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) &&
            (::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST))
            sink_.OnOverlaysCovered();
        return;
    }
    switch (event) {
        case EVENT_OBJECT_LOCATIONCHANGE: sink_.OnGameEvent(GameEvent::Moved); break;
        case EVENT_OBJECT_SHOW: sink_.OnGameEvent(GameEvent::Shown); break;
        case EVENT_OBJECT_HIDE: sink_.OnGameEvent(GameEvent::Hidden); break;
        case EVENT_OBJECT_DESTROY: sink_.OnGameEvent(GameEvent::Destroyed); break;
        case EVENT_SYSTEM_MINIMIZESTART: sink_.OnGameEvent(GameEvent::Minimized); break;
        case EVENT_SYSTEM_MINIMIZEEND: sink_.OnGameEvent(GameEvent::Restored); break;
        default: break;
    }
}

}  // namespace quib::overlay
