#include "overlay/game_window_win32.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "win32/work_areas_win32.h"

namespace quib::overlay {
namespace {


// The live hook sets: a WinEvent callback cannot carry a pointer of ours.
std::vector<GameWindowHooks*>& LiveHooks() {
    static std::vector<GameWindowHooks*> live;
    return live;
}

static_assert(sizeof(wchar_t) == sizeof(char16_t));
const wchar_t* GameWindowClass() { return reinterpret_cast<const wchar_t*>(kGameWindowClassName); }

HWND Hwnd(WindowId window) { return reinterpret_cast<HWND>(window); }
WindowId Id(HWND window) { return reinterpret_cast<WindowId>(window); }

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

HWND FindGameWindow() { return ::FindWindowW(GameWindowClass(), nullptr); }

std::optional<WindowEventKind> KindOf(DWORD event) {
    switch (event) {
        case EVENT_OBJECT_CREATE: return WindowEventKind::Created;
        case EVENT_SYSTEM_FOREGROUND: return WindowEventKind::Foreground;
        case EVENT_OBJECT_SHOW: return WindowEventKind::Shown;
        case EVENT_OBJECT_DESTROY: return WindowEventKind::Destroyed;
        case EVENT_OBJECT_HIDE: return WindowEventKind::Hidden;
        case EVENT_OBJECT_LOCATIONCHANGE: return WindowEventKind::Moved;
        case EVENT_SYSTEM_MINIMIZESTART: return WindowEventKind::MinimizeStart;
        case EVENT_SYSTEM_MINIMIZEEND: return WindowEventKind::MinimizeEnd;
        case EVENT_OBJECT_FOCUS: return WindowEventKind::Focus;
        default: return std::nullopt;
    }
}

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
    seen.rect = win32::ToRect(r);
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

ProcessId GameWindowHooks::Facts::ProcessOf(WindowId window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(Hwnd(window), &process);
    return process;
}

WindowId GameWindowHooks::Facts::RootOf(WindowId window) { return Id(::GetAncestor(Hwnd(window), GA_ROOT)); }

bool GameWindowHooks::Facts::IsTopLevel(WindowId window) {
    return ::GetAncestor(Hwnd(window), GA_PARENT) == ::GetDesktopWindow();
}

bool GameWindowHooks::Facts::IsTopmostTopLevel(WindowId window) {
    return !(::GetWindowLongPtrW(Hwnd(window), GWL_STYLE) & WS_CHILD) &&
           (::GetWindowLongPtrW(Hwnd(window), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

WindowClassName GameWindowHooks::Facts::ClassOf(WindowId window) {
    WindowClassName name;
    wchar_t text[std::tuple_size_v<decltype(name.text)>] = {};
    const int length = ::GetClassNameW(Hwnd(window), text, static_cast<int>(std::size(text)));
    name.length = length > 0 ? static_cast<std::size_t>(length) : 0;
    std::copy(text, text + name.length, name.text.begin());
    return name;
}

GameWindowHooks::GameWindowHooks(GameEventSink& sink)
    : sink_(sink), router_(facts_, ::GetCurrentProcessId(), RunningUnderWine()) {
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
        if (gameHook && !router_.GameHooksWanted()) continue;
        hooks_[i].reset(::SetWinEventHook(kHookedEvents[i].first, kHookedEvents[i].last, nullptr, &OnEvent,
                                          gameHook ? router_.HookedProcess() : 0, 0, kHookFlags));
    }
}

void GameWindowHooks::Follow(HWND game) {
    if (router_.Follow(Id(game))) Unhook(kFirstGameHook, hooks_.size());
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
    const std::optional<WindowEventKind> kind = KindOf(event);
    if (!kind) return;
    const EventMeaning meaning = router_.Route({*kind, Id(window), object == OBJID_WINDOW && child == CHILDID_SELF});
    if (meaning.game) sink_.OnGameEvent(*meaning.game);
    if (meaning.covered) sink_.OnOverlaysCovered();
}

}  // namespace quib::overlay
