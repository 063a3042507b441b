/*
 * Puts the benchmark's baselines between the program and the window system. MainWindowWatch finds
 * this thread's main window by its class name and subclasses it, counting the overlay timer's
 * ticks and, when each overlay reports activation, dropping WM_ACTIVATEAPP unless PassOnActivation
 * is the one sending it. BaselineOverlayWindows forwards the overlay calls to the Win32 overlay
 * windows, subclasses each new overlay so that its WM_ACTIVATEAPP is passed on to the main window,
 * and restacks through the non-topmost band when asked. Until Watch has found the main window,
 * PassOnActivation does nothing.
 */
#include "baselines_win32.h"

#include <commctrl.h>

#include <string_view>

#include "app/main_window_win32.h"

namespace quib::bench {
namespace {

// Enumeration callback: stores the first window of the thread whose class is the main window's,
// and returns FALSE to stop the enumeration there; TRUE goes on to the next window.
BOOL CALLBACK FindMainWindow(HWND window, LPARAM found) {
    wchar_t name[64] = {};
    if (::GetClassNameW(window, name, 64) > 0 && std::wstring_view(name) == MainWindow::kClassName) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

bool MainWindowWatch::Watch() {
    // Once the window is found and subclassed, later calls return at once, so no second subclass
    // is added.
    if (main_) return true;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindMainWindow, reinterpret_cast<LPARAM>(&main_));
    return main_ && ::SetWindowSubclass(main_, Proc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void MainWindowWatch::PassOnActivation(WPARAM wParam, LPARAM lParam) {
    if (!main_) return;
    // The flag lets Proc tell this forwarded message from the one the system sends directly, which
    // it drops under eachOverlayReportsActivation.
    passingOn_ = true;
    ::SendMessageW(main_, WM_ACTIVATEAPP, wParam, lParam);
    passingOn_ = false;
}

LRESULT CALLBACK MainWindowWatch::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self) {
    auto& watch = *reinterpret_cast<MainWindowWatch*>(self);
    switch (msg) {
        case WM_TIMER:
            // Counted here rather than by a message hook: a hook would add
            // its own calls to the window system to every message.
            if (wParam == MainWindow::kOverlayTimerId) ++watch.ticks_;
            break;
        case WM_ACTIVATEAPP:
            // Returning 0 without DefSubclassProc keeps the main window's own procedure from
            // seeing the system's notice.
            if (watch.baselines_.eachOverlayReportsActivation && !watch.passingOn_) return 0;
            break;
        case WM_NCDESTROY:
            ::RemoveWindowSubclass(hwnd, Proc, 0);
            // Clearing the handle lets a later Watch find a new main window.
            watch.main_ = nullptr;
            break;
        default:
            break;
    }
    return ::DefSubclassProc(hwnd, msg, wParam, lParam);
}

bool BaselineOverlayWindows::Create(OverlayId overlay, const Rect& box) {
    const bool created = windows_.Create(overlay, box);
    if (created && baselines_.eachOverlayReportsActivation)
        ::SetWindowSubclass(windows_.Handle(overlay), OverlayProc, 0, reinterpret_cast<DWORD_PTR>(this));
    return created;
}

void BaselineOverlayWindows::Raise(std::span<const OverlayId> shown) {
    if (!baselines_.restackThroughBand) {
        windows_.Raise(shown);
        return;
    }
    // Each shown overlay first leaves the topmost band and is then raised on its own through the
    // wrapped windows' Raise, one window per call.
    for (const OverlayId& overlay : shown) {
        HWND window = windows_.Handle(overlay);
        if (!window) continue;
        ::SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0,
                       SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOMOVE | SWP_NOSIZE);
        windows_.Raise(std::span<const OverlayId>(&overlay, 1));
    }
}

// Every top-level window of the thread hears WM_ACTIVATEAPP: here each
// overlay passes it on to where the program acts on it.
LRESULT CALLBACK BaselineOverlayWindows::OverlayProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                     DWORD_PTR self) {
    if (msg == WM_ACTIVATEAPP) reinterpret_cast<BaselineOverlayWindows*>(self)->main_.PassOnActivation(wParam, lParam);
    // WM_NCDESTROY is the window's last message, so the subclass is removed there.
    if (msg == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, OverlayProc, 0);
    return ::DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace quib::bench
