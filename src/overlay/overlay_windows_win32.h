// The four overlay windows: borderless, layered (black keyed out, the rest at
// the player's alpha), topmost tool windows that never take the focus and
// never show in the taskbar or in Alt+Tab. OverlaySet decides what each
// window is told; this file only tells it.
#pragma once

#include <windows.h>

#include <array>
#include <functional>

#include "overlay/overlay_set.h"
#include "win32/dib_win32.h"

namespace quib::overlay {

// What the overlay windows report to their owner.
class OverlayWindowEvents {
public:
    // The window went, destroyed by us or from outside.
    virtual void Destroyed(OverlayId overlay) = 0;
    // This window heard that this program became active or inactive: told
    // only when the overlays were made to report it (a benchmark's
    // baseline; the main window reports it once for the whole program).
    virtual void ActivationChanged() = 0;

protected:
    ~OverlayWindowEvents() = default;
};

// The overlays' windows in Win32: the only code here that calls the window
// system for them.
class Win32OverlayWindows final : public OverlayWindowSystem {
public:
    // restackThroughBand: raise by leaving the topmost band and entering it
    // again (see Raise). reportActivation: each window reports its
    // WM_ACTIVATEAPP.
    Win32OverlayWindows(HINSTANCE instance, OverlayWindowEvents& events, bool restackThroughBand,
                        bool reportActivation = false);
    ~Win32OverlayWindows();
    Win32OverlayWindows(const Win32OverlayWindows&) = delete;
    Win32OverlayWindows& operator=(const Win32OverlayWindows&) = delete;

    bool Create(OverlayId overlay, const Rect& box) override;
    void SetTransparency(OverlayId overlay, const OverlayAdjust& adjust) override;
    void Place(OverlayId overlay, const Rect& box, const WindowChange& change) override;
    void Hide(OverlayId overlay) override;
    void Raise(std::span<const OverlayId> shown) override;

    // The window is one of the four, and shown.
    bool IsShownOverlay(HWND window) const;

    // One overlay's window and what it draws.
    struct Window {
        Win32OverlayWindows* owner = nullptr;
        OverlayId id = kProtractor;
        HWND handle = nullptr;
        win32::DibPicture picture;
        bool drawnToSize = false;  // the long ruler is drawn for its window's size

        LRESULT OnWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
        void Paint(HDC dc) const;
    };

private:
    HINSTANCE instance_;
    OverlayWindowEvents& events_;
    std::array<Window, kOverlayCount> windows_;
    bool closing_ = false;
    bool restackThroughBand_;
    bool reportActivation_;
};

// Lets the benchmark put a counting wrapper between the overlays and the
// window system; the program passes none.
using WindowSystemWrapper = std::function<OverlayWindowSystem&(OverlayWindowSystem&)>;

// What the application holds: the Win32 windows and the set of four.
class OverlayWindows final : private OverlayWindowEvents {
public:
    // events hears of a window lost (and, with reportActivation, of each
    // window's WM_ACTIVATEAPP); wrap lets the benchmark count the window-system calls.
    OverlayWindows(HINSTANCE instance, OverlayWindowEvents& events, const WindowSystemWrapper& wrap,
                   bool restackThroughBand, bool reportActivation = false);
    OverlayWindows(const OverlayWindows&) = delete;
    OverlayWindows& operator=(const OverlayWindows&) = delete;

    void Place(const Placement& placement) { set_.Place(placement); }
    void HideAll() { set_.HideAll(); }
    void Raise() { set_.Raise(); }
    bool IsShownOverlay(HWND window) const { return windows_.IsShownOverlay(window); }
    void ApplyTransparency(OverlayId overlay, const OverlayAdjust& adjust) { set_.ApplyTransparency(overlay, adjust); }

private:
    void Destroyed(OverlayId overlay) override;
    void ActivationChanged() override { events_.ActivationChanged(); }

    OverlayWindowEvents& events_;
    Win32OverlayWindows windows_;
    OverlaySet set_;
};

}  // namespace quib::overlay
