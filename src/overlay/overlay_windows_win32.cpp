#include "overlay/overlay_windows_win32.h"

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

// Layered, black fully transparent and everything else drawn with the
// adjustment's Alpha. An Alpha a window cannot take leaves the layered attributes
// as they were (the style is still made layered). Each step is tried whatever
// the one before did.
void MakeTransparent(HWND window, const OverlayAdjust& adjust) {
    const LONG_PTR exStyle = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_LAYERED)) ::SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    if (!IsWindowAlpha(adjust.Alpha)) return;
    ::SetLayeredWindowAttributes(window, RGB(0, 0, 0), static_cast<BYTE>(adjust.Alpha), LWA_COLORKEY | LWA_ALPHA);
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
        w.drawnToSize = w.id == kLongRuler;
        w.picture = win32::DibPicture(DrawOverlayPicture(w.id));
    }
}

Win32OverlayWindows::~Win32OverlayWindows() {
    closing_ = true;  // the owner is going too: nothing to report
    for (Window& w : windows_) {
        if (w.handle) ::DestroyWindow(w.handle);  // WM_NCDESTROY clears the handle
    }
}

bool Win32OverlayWindows::Create(OverlayId overlay, const Rect& box) {
    Window& w = windows_[static_cast<std::size_t>(overlay)];
    ::CreateWindowExW(kExStyle, kClassName, kTitles[overlay], WS_POPUP, box.left, box.top, Width(box), Height(box), nullptr,
                      nullptr, instance_, &w);  // WM_NCCREATE stores the handle
    return w.handle != nullptr;
}

// The layered style, then the colour key and the opacity; the second is set
// even when the style could not be (its result is not looked at).
void Win32OverlayWindows::SetTransparency(OverlayId overlay, const OverlayAdjust& adjust) {
    if (HWND window = windows_[static_cast<std::size_t>(overlay)].handle) MakeTransparent(window, adjust);
}

void Win32OverlayWindows::Place(OverlayId overlay, const Rect& box, const WindowChange& change) {
    Window& w = windows_[static_cast<std::size_t>(overlay)];
    if (!w.handle) return;
    if (w.drawnToSize && change.move && (Width(box) != w.picture.Width() || Height(box) != w.picture.Height())) {
        // Drawn for the size it is shown at, every mark one pixel wide.
        w.picture = win32::DibPicture(DrawLongRuler(Width(box), Height(box)));
        ::InvalidateRect(w.handle, nullptr, FALSE);
    }
    UINT flags = kQuietFlags;
    if (!change.move) flags |= SWP_NOMOVE | SWP_NOSIZE;
    // A window being shown comes up on top of the topmost band; one that is
    // only moved keeps its place in it.
    if (change.show)
        flags |= SWP_SHOWWINDOW;
    else
        flags |= SWP_NOZORDER;
    ::SetWindowPos(w.handle, HWND_TOPMOST, box.left, box.top, Width(box), Height(box), flags);
}

// Each window to the top of the topmost band. Under Wine too, where each is
// raised from below the others, so each call changes the order: taking a
// window out of the band and back in first is not needed, and would leave it
// outside the band for a moment.
void Win32OverlayWindows::Raise(std::span<const OverlayId> shown) {
    for (const OverlayId overlay : shown) {
        if (HWND window = windows_[static_cast<std::size_t>(overlay)].handle)
            ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kQuietFlags | SWP_NOMOVE | SWP_NOSIZE);
    }
}

bool Win32OverlayWindows::IsShownOverlay(HWND window) const {
    if (!window || !::IsWindowVisible(window)) return false;
    for (const Window& w : windows_)
        if (w.handle == window) return true;
    return false;
}

void Win32OverlayWindows::Hide(OverlayId overlay) {
    if (HWND window = windows_[static_cast<std::size_t>(overlay)].handle)
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                       kQuietFlags | SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void Win32OverlayWindows::Window::Paint(HDC dc) const {
    RECT client{};
    ::GetClientRect(handle, &client);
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

OverlayWindows::OverlayWindows(HINSTANCE instance, OverlayWindowEvents& events, const WindowSystemLayer& layer)
    : events_(events), windows_(instance, *this), set_(layer ? layer(windows_) : windows_) {}

void OverlayWindows::Destroyed(OverlayId overlay) {
    set_.Destroyed(overlay);
    events_.Destroyed(overlay);
}

}  // namespace quib::overlay
