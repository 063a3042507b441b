#include "overlay/game_window_win32.h"

namespace quib::overlay {
namespace {

Rect FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

HWND FindGameWindow() { return ::FindWindowW(L"KORVAL", nullptr); }

Rect OuterRect(HWND window) {
    RECT r{0, 0, 0, 0};
    // A window closing between the lookup and this call leaves the zeros.
    if (window && !::GetWindowRect(window, &r)) r = RECT{0, 0, 0, 0};
    return FromRect(r);
}

Rect GetGameWindowRect() { return OuterRect(FindGameWindow()); }

void SetTransparency(HWND window, const OverlayAdjust& adjust) {
    const LONG_PTR exStyle = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_LAYERED)) ::SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    if (adjust.Alpha < 0 || adjust.Alpha > 255) return;
    ::SetLayeredWindowAttributes(window, RGB(0, 0, 0), static_cast<BYTE>(adjust.Alpha), LWA_COLORKEY | LWA_ALPHA);
}

}  // namespace quib::overlay
