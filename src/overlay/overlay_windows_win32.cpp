#include "overlay/overlay_windows_win32.h"

#include <algorithm>

#include "overlay/game_window_win32.h"
#include "overlay/overlay_pictures.h"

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

#ifdef QUIB_BENCH_COUNTERS
// Benchmark builds only: any overlay window answers this message with
// WindowCalls() (wParam 0) or Ticks() (wParam 1), so the benchmark can read
// them from outside. bench/overlay/overlay_bench.py sends the same number.
constexpr UINT kBenchCountersMessage = WM_APP + 0xB1;
#endif

WindowBox StartBox(int index) {
    switch (index) {
        case kProtractor: return kProtractorSize;
        case kTickScale: return kTickScaleSize;
        case kGrid: return kGridSize;
        default: return kLongRulerStartSize;
    }
}

// The window class is shared by every OverlayWindows of the process and
// registered while at least one exists; the event hooks reach the live ones
// through this list. Both are process state the window system forces on us:
// neither a class nor a WinEvent callback can carry a pointer of ours.
struct ProcessState {
    int users = 0;
    std::vector<OverlayWindows*> live;
    HWND lastFocusRoot = nullptr;  // top-level window of the last focus event
};

ProcessState& Process() {
    static ProcessState state;
    return state;
}

std::vector<std::uint8_t> ToDibBits(const Picture& picture) {
    const std::size_t stride = (static_cast<std::size_t>(picture.width) * 3 + 3) & ~std::size_t{3};
    std::vector<std::uint8_t> bits(stride * static_cast<std::size_t>(picture.height), 0);
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* row = bits.data() + stride * static_cast<std::size_t>(picture.height - 1 - y);
        for (int x = 0; x < picture.width; ++x) {
            const Color c = picture.At(x, y);
            row[x * 3] = c.b;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.r;
        }
    }
    return bits;
}

BITMAPINFO DibInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // positive: rows stored bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace

OverlayWindows::OverlayWindows(HINSTANCE instance, const OverlayAdjustArray& adjusts) : instance_(instance) {
    ProcessState& process = Process();
    if (process.users++ == 0) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_HREDRAW | CS_VREDRAW;  // the ruler repaints whole when resized
        wc.lpfnWndProc = &OverlayWindows::WindowProc;
        wc.hInstance = instance_;
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
        wc.lpszClassName = kClassName;
        ::RegisterClassExW(&wc);
    }
    process.live.push_back(this);

    for (int i = 0; i < kOverlayCount; ++i) {
        Overlay& o = overlays_[static_cast<std::size_t>(i)];
        o.owner = this;
        o.index = i;
        o.transparency = adjusts[static_cast<std::size_t>(i) + 1];
        o.stretch = i == kLongRuler;
        const Picture picture = DrawOverlayPicture(static_cast<OverlayId>(i));
        o.pictureWidth = picture.width;
        o.pictureHeight = picture.height;
        o.dibBits = ToDibBits(picture);
        Create(o);
    }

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
    for (Overlay& o : overlays_) {
        if (o.window) ::DestroyWindow(o.window);  // WM_NCDESTROY clears o.window
    }
    ProcessState& process = Process();
    process.live.erase(std::remove(process.live.begin(), process.live.end(), this), process.live.end());
    if (--process.users == 0) ::UnregisterClassW(kClassName, instance_);
}

void OverlayWindows::Create(Overlay& o) {
    const WindowBox box = StartBox(o.index);
    ++windowCalls_;
    ::CreateWindowExW(kExStyle, kClassName, kTitles[o.index], WS_POPUP, box.x, box.y, box.width, box.height,
                      nullptr, nullptr, instance_, &o);  // WM_NCCREATE stores the handle in o.window
    if (!o.window) return;
    // Created hidden at its start box: the first placement shows and moves it.
    o.applied = {Visibility::Unknown, box};
    windowCalls_ += (o.transparency.Alpha >= 0 && o.transparency.Alpha <= 255) ? 2 : 1;
    SetTransparency(o.window, o.transparency);
}

void OverlayWindows::Place(const Placement& placement) {
    const OverlayStates wanted = ShownAt(placement);
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        Overlay& o = overlays_[i];
        if (!o.window) Create(o);  // closed from outside: back, styled afresh
        if (!o.window) continue;
#ifdef QUIB_BENCH_NO_IDLE_SKIP
        o.applied.visibility = Visibility::Unknown;  // benchmark: re-show and re-move on every tick
#endif
        const WindowChange change = PlanWindowChange(o.applied, wanted[i]);
        if (!change.Any() && !raisePending_) continue;

        UINT flags = kQuietFlags;
        if (!change.move) flags |= SWP_NOMOVE | SWP_NOSIZE;
        if (change.show) flags |= SWP_SHOWWINDOW;
        if (raisePending_ && !change.show) {
            // Without a window manager Wine ignores HWND_TOPMOST for a window
            // already at the top of the topmost band, even when the display
            // shows a newer window above it; leaving the band and entering it
            // again restacks it there as on Windows. A window being shown
            // comes up on top anyway.
            ++windowCalls_;
            ::SetWindowPos(o.window, HWND_NOTOPMOST, 0, 0, 0, 0, kQuietFlags | SWP_NOMOVE | SWP_NOSIZE);
        } else if (!change.show) {
            flags |= SWP_NOZORDER;
        }
        const WindowBox& box = wanted[i].box;
        ++windowCalls_;
        ::SetWindowPos(o.window, HWND_TOPMOST, box.x, box.y, box.width, box.height, flags);
        o.applied = wanted[i];
    }
    raisePending_ = false;
}

void OverlayWindows::FollowGame(const OverlayAdjustArray& adjusts) {
    ++ticks_;
    const HWND game = FindGameWindow();
    const Rect rect = OuterRect(game);
    if (gameWatch_.Tick(reinterpret_cast<std::uintptr_t>(game))) {
        ++windowCalls_;
        gameWatch_.Visible(::IsWindowVisible(game) != FALSE);
    }
    if (gameWatch_.TakeRaise()) raisePending_ = true;
    if (activationRaise_.Tick()) raisePending_ = true;
    Place(PlaceOverlays(rect, adjusts));
}

void OverlayWindows::HideAll() {
    for (Overlay& o : overlays_) {
        if (!o.window) continue;
        const WindowChange change = PlanWindowChange(o.applied, {Visibility::Hidden, o.applied.box});
        if (!change.hide) continue;
        ++windowCalls_;
        ::SetWindowPos(o.window, nullptr, 0, 0, 0, 0,
                       kQuietFlags | SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        o.applied.visibility = Visibility::Hidden;  // it keeps its place
    }
}

void OverlayWindows::ApplyTransparency(int overlay, const OverlayAdjust& adjust) {
    if (overlay < 0 || overlay >= kOverlayCount) return;
    Overlay& o = overlays_[static_cast<std::size_t>(overlay)];
    const bool applies = adjust.Alpha >= 0 && adjust.Alpha <= 255;
    if (applies) o.transparency = adjust;
    if (!o.window) return;
    windowCalls_ += applies ? 2 : 1;
    SetTransparency(o.window, adjust);
}

HWND OverlayWindows::Handle(int overlay) const {
    if (overlay < 0 || overlay >= kOverlayCount) return nullptr;
    return overlays_[static_cast<std::size_t>(overlay)].window;
}

void OverlayWindows::Paint(const Overlay& o, HDC dc) const {
    RECT client{};
    ::GetClientRect(o.window, &client);
    const BITMAPINFO info = DibInfo(o.pictureWidth, o.pictureHeight);
    if (o.stretch) {
        // Nearest neighbour: every pixel is a picture pixel, so the black key
        // stays exactly black and no colour blends towards it.
        ::SetStretchBltMode(dc, COLORONCOLOR);
        ::StretchDIBits(dc, 0, 0, client.right, client.bottom, 0, 0, o.pictureWidth, o.pictureHeight,
                        o.dibBits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(o.pictureWidth), static_cast<DWORD>(o.pictureHeight), 0, 0, 0,
                        static_cast<UINT>(o.pictureHeight), o.dibBits.data(), &info, DIB_RGB_COLORS);
    // The rest of the window is the black key.
    const HBRUSH black = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    const RECT right{o.pictureWidth, 0, client.right, client.bottom};
    const RECT below{0, o.pictureHeight, o.pictureWidth, client.bottom};
    if (right.left < right.right) ::FillRect(dc, &right, black);
    if (below.top < below.bottom) ::FillRect(dc, &below, black);
}

LRESULT CALLBACK OverlayWindows::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* o = static_cast<Overlay*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        o->window = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(o));
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    auto* o = reinterpret_cast<Overlay*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!o) return ::DefWindowProcW(window, message, wParam, lParam);

    switch (message) {
        case WM_ACTIVATEAPP:
            // The player went from this program to another (the game, as a
            // rule) or back, and the window just activated may be stacked
            // above the overlays. The foreground hook skips this program's own
            // windows, and under Wine it hears nothing from other programs at
            // all; this message arrives everywhere.
            o->owner->activationRaise_.Request();
            break;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;  // a click leaves the game focused
#ifdef QUIB_BENCH_COUNTERS
        case kBenchCountersMessage:
            return static_cast<LRESULT>(wParam == 0 ? o->owner->WindowCalls() : o->owner->Ticks());
#endif
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_PAINT: {
            PAINTSTRUCT ps;
            if (HDC dc = ::BeginPaint(window, &ps)) {
                o->owner->Paint(*o, dc);
                ::EndPaint(window, &ps);
            }
            return 0;
        }
        case WM_NCDESTROY:
            // Destroyed, by us or from outside: the next placement creates it
            // again.
            ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            o->window = nullptr;
            o->applied = {};
            break;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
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
    for (OverlayWindows* live : process.live) live->raisePending_ = true;
}

}  // namespace quib::overlay
