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

protected:
    ~OverlayWindowEvents() = default;
};

// The overlays' windows in Win32: the only code here that calls the window
// system for them.
class Win32OverlayWindows final : public OverlayWindowSystem {
public:
    Win32OverlayWindows(HINSTANCE instance, OverlayWindowEvents& events);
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
    // The overlay's window; null while it does not exist.
    HWND Handle(OverlayId overlay) const { return windows_[static_cast<std::size_t>(overlay)].handle; }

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
};

// The window system the overlays are told through, given the Win32 windows:
// those themselves when empty. A program built around the same shell may put
// a layer of its own between (the benchmark counts the calls there).
using WindowSystemLayer = std::function<OverlayWindowSystem&(Win32OverlayWindows&)>;

// What the application holds: the Win32 windows and the set of four.
class OverlayWindows final : private OverlayWindowEvents {
public:
    // events hears of a window lost.
    OverlayWindows(HINSTANCE instance, OverlayWindowEvents& events, const WindowSystemLayer& layer = {});
    OverlayWindows(const OverlayWindows&) = delete;
    OverlayWindows& operator=(const OverlayWindows&) = delete;

    void Place(const Placement& placement) { set_.Place(placement); }
    void HideAll() { set_.HideAll(); }
    void Raise() { set_.Raise(); }
    bool IsShownOverlay(HWND window) const { return windows_.IsShownOverlay(window); }
    void ApplyTransparency(OverlayId overlay, const OverlayAdjust& adjust) { set_.ApplyTransparency(overlay, adjust); }

private:
    void Destroyed(OverlayId overlay) override;

    OverlayWindowEvents& events_;
    Win32OverlayWindows windows_;
    OverlaySet set_;
};

}  // namespace quib::overlay
