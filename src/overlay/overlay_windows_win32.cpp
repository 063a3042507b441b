#include "overlay/overlay_windows_win32.h"

#include <algorithm>
#include <vector>

#include "overlay/game_window_win32.h"
#include "overlay/overlay_pictures.h"
#include "win32/window_class_win32.h"

namespace quib::overlay {
namespace {

constexpr wchar_t kClassName[] = L"QuibOverlay";

// Titles: the names the options dialog lists the overlays under, so each
// window can be told apart from outside.
constexpr const wchar_t* kTitles[kOverlayCount] = {L"風角図", L"ゲージ図", L"地場図", L"マス定規"};

constexpr DWORD kExStyle = WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;

// Flags of every size/position/visibility change: never activate, never
// drag other windows along in the z-order.
constexpr UINT kQuietFlags = SWP_NOACTIVATE | SWP_NOOWNERZORDER;

// The event hooks cannot carry a pointer of ours: they reach the live
// overlays through this list.
struct ProcessState {
    std::vector<OverlayWindows*> live;
    HWND lastFocusRoot = nullptr;  // top-level window of the last focus event
};

ProcessState& Process() {
    static ProcessState state;
    return state;
}

}  // namespace

Win32OverlayWindows::Win32OverlayWindows(HINSTANCE instance, OverlayWindowEvents& events)
    : instance_(instance), events_(events) {
    win32::RegisterObjectClass<Window>(
        instance_, kClassName,
        {.style = CS_HREDRAW | CS_VREDRAW,  // the ruler repaints whole when resized
         .background = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))});
    for (int i = 0; i < kOverlayCount; ++i) {
        Window& w = windows_[static_cast<std::size_t>(i)];
        w.owner = this;
        w.id = static_cast<OverlayId>(i);
        w.stretch = w.id == kLongRuler;
        w.picture = win32::DibPicture(DrawOverlayPicture(w.id));
    }
}

Win32OverlayWindows::~Win32OverlayWindows() {
    closing_ = true;  // the owner is going too: nothing to report
    for (Window& w : windows_) {
        if (w.handle) ::DestroyWindow(w.handle);  // WM_NCDESTROY clears the handle
    }
}

bool Win32OverlayWindows::Create(OverlayId overlay, const WindowBox& box) {
    Window& w = windows_[static_cast<std::size_t>(overlay)];
    ::CreateWindowExW(kExStyle, kClassName, kTitles[overlay], WS_POPUP, box.x, box.y, box.width, box.height, nullptr,
                      nullptr, instance_, &w);  // WM_NCCREATE stores the handle
    return w.handle != nullptr;
}

// Each step is tried whatever the one before did.
void Win32OverlayWindows::SetTransparency(OverlayId overlay, const OverlayAdjust& adjust) {
    if (HWND window = windows_[static_cast<std::size_t>(overlay)].handle) overlay::SetTransparency(window, adjust);
}

void Win32OverlayWindows::Place(OverlayId overlay, const WindowBox& box, const WindowChange& change, bool raise) {
    HWND window = windows_[static_cast<std::size_t>(overlay)].handle;
    if (!window) return;
    UINT flags = kQuietFlags;
    if (!change.move) flags |= SWP_NOMOVE | SWP_NOSIZE;
    if (change.show) flags |= SWP_SHOWWINDOW;
    if (raise && !change.show) {
        // Without a window manager Wine ignores HWND_TOPMOST for a window
        // already at the top of the topmost band, even when the display
        // shows a newer window above it; leaving the band and entering it
        // again restacks it there as on Windows. A window being shown comes
        // up on top anyway.
        ::SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kQuietFlags | SWP_NOMOVE | SWP_NOSIZE);
    } else if (!change.show) {
        flags |= SWP_NOZORDER;
    }
    ::SetWindowPos(window, HWND_TOPMOST, box.x, box.y, box.width, box.height, flags);
}

void Win32OverlayWindows::Hide(OverlayId overlay) {
    if (HWND window = windows_[static_cast<std::size_t>(overlay)].handle)
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                       kQuietFlags | SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void Win32OverlayWindows::Window::Paint(HDC dc) const {
    RECT client{};
    ::GetClientRect(handle, &client);
    if (stretch) {
        picture.DrawStretched(dc, 0, 0, client.right, client.bottom);
        return;
    }
    picture.Draw(dc, 0, 0);
    // The rest of the window is the black key.
    const HBRUSH black = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    const RECT right{picture.Width(), 0, client.right, client.bottom};
    const RECT below{0, picture.Height(), picture.Width(), client.bottom};
    if (right.left < right.right) ::FillRect(dc, &right, black);
    if (below.top < below.bottom) ::FillRect(dc, &below, black);
}

LRESULT Win32OverlayWindows::Window::OnWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            handle = hwnd;
            break;
        case WM_ACTIVATEAPP:
            // The player went from this program to another (the game, as a
            // rule) or back, and the window just activated may be stacked
            // above the overlays. The foreground hook skips this program's
            // own windows, and under Wine it hears nothing from other
            // programs at all; this message arrives everywhere.
            owner->events_.ActivationChanged();
            break;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;  // a click leaves the game focused
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_PAINT: {
            PAINTSTRUCT ps;
            if (HDC dc = ::BeginPaint(hwnd, &ps)) {
                Paint(dc);
                ::EndPaint(hwnd, &ps);
            }
            return 0;
        }
        case WM_NCDESTROY:
            // Destroyed, by us or from outside: the next placement creates
            // it again.
            handle = nullptr;
            if (!owner->closing_) owner->events_.Destroyed(id);
            break;
        default:
            break;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

OverlayWindows::OverlayWindows(HINSTANCE instance, const WindowSystemWrapper& wrap)
    : windows_(instance, *this), set_(wrap ? wrap(windows_) : windows_) {
    Process().live.push_back(this);
    // Whatever comes to the front (the game after Alt+Tab, another topmost
    // window, a new window) may cover the overlays; the next placement puts
    // them back on top. Events, not polling: a quiet tick asks nothing.
    constexpr DWORD kFlags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;
    hooks_[0] = ::SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                                  &OverlayWindows::OnWinEvent, 0, 0, kFlags);
    hooks_[1] = ::SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW, nullptr, &OverlayWindows::OnWinEvent, 0,
                                  0, kFlags);
    hooks_[2] = ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &OverlayWindows::OnWinEvent, 0,
                                  0, kFlags);
}

OverlayWindows::~OverlayWindows() {
    for (HWINEVENTHOOK hook : hooks_) {
        if (hook) ::UnhookWinEvent(hook);
    }
    std::vector<OverlayWindows*>& live = Process().live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool OverlayWindows::WatchGame(HWND game) {
    if (gameWatch_.Tick(reinterpret_cast<std::uintptr_t>(game))) gameWatch_.Visible(::IsWindowVisible(game) != FALSE);
    const bool newGame = gameWatch_.TakeRaise();
    const bool activation = activationRaise_.Tick();
    return newGame || activation;
}

void CALLBACK OverlayWindows::OnWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                                         DWORD) {
    if (!window) return;
    ProcessState& process = Process();
    switch (event) {
        case EVENT_SYSTEM_FOREGROUND:
            break;
        case EVENT_OBJECT_FOCUS: {
            // Focus moving between the controls of one window changes nothing
            // above us; focus moving to another top-level window does.
            const HWND root = ::GetAncestor(window, GA_ROOT);
            if (root == process.lastFocusRoot) return;
            process.lastFocusRoot = root;
            break;
        }
        case EVENT_OBJECT_SHOW:
            // Only another topmost top-level window can come up above the
            // overlays; controls, carets and ordinary windows cannot.
            if (object != OBJID_WINDOW || child != CHILDID_SELF) return;
            if (::GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) return;
            if (!(::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST)) return;
            break;
        default:
            return;
    }
    for (OverlayWindows* live : process.live) live->RequestRaise();
}

}  // namespace quib::overlay
