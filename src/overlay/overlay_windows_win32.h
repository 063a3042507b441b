// The four overlay windows: borderless, layered (black keyed out, the rest at
// the player's alpha), topmost tool windows that never take the focus and
// never show in the taskbar or in Alt+Tab. OverlaySet decides what each
// window is told; this file only tells it.
#pragma once

#include <windows.h>

#include <array>
#include <functional>

#include "overlay/new_game_watch.h"
#include "overlay/overlay_set.h"
#include "overlay/raise_schedule.h"
#include "win32/dib_win32.h"

namespace quib::overlay {

// What the overlay windows report to their owner.
class OverlayWindowEvents {
public:
    // The window went, destroyed by us or from outside.
    virtual void Destroyed(OverlayId overlay) = 0;
    // This program became active or inactive: whatever was activated may be
    // stacked above the overlays.
    virtual void ActivationChanged() = 0;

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

    bool Create(OverlayId overlay, const WindowBox& box) override;
    void SetTransparency(OverlayId overlay, const OverlayAdjust& adjust) override;
    void Place(OverlayId overlay, const WindowBox& box, const WindowChange& change, bool raise) override;
    void Hide(OverlayId overlay) override;

    // One overlay's window and what it draws.
    struct Window {
        Win32OverlayWindows* owner = nullptr;
        OverlayId id = kProtractor;
        HWND handle = nullptr;
        win32::DibPicture picture;
        bool stretch = false;  // the long ruler fills its window

        LRESULT OnWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
        void Paint(HDC dc) const;
    };

private:
    HINSTANCE instance_;
    OverlayWindowEvents& events_;
    std::array<Window, kOverlayCount> windows_;
    bool closing_ = false;
};

// Lets the benchmark put a counting wrapper between the overlays and the
// window system; the program passes none.
using WindowSystemWrapper = std::function<OverlayWindowSystem&(OverlayWindowSystem&)>;

// What the application holds: the Win32 windows, the set of four, and the
// two reasons to raise them that only the platform sees: a new game window
// became visible, this program became active or inactive.
class OverlayWindows final : private OverlayWindowEvents {
public:
    OverlayWindows(HINSTANCE instance, const WindowSystemWrapper& wrap);
    ~OverlayWindows();
    OverlayWindows(const OverlayWindows&) = delete;
    OverlayWindows& operator=(const OverlayWindows&) = delete;

    void Place(const Placement& placement) { set_.Place(placement); }
    void HideAll() { set_.HideAll(); }
    void RequestRaise() { set_.RequestRaise(); }
    void ApplyTransparency(OverlayId overlay, const OverlayAdjust& adjust) { set_.ApplyTransparency(overlay, adjust); }

    // One timer tick with the game window found by the lookup (or null):
    // true when the overlays should be put back on top now.
    bool WatchGame(HWND game);

private:
    void Destroyed(OverlayId overlay) override { set_.Destroyed(overlay); }
    void ActivationChanged() override { activationRaise_.Request(); }

    static void CALLBACK OnWinEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                                    DWORD thread, DWORD time);

    Win32OverlayWindows windows_;
    OverlaySet set_;
    std::array<HWINEVENTHOOK, 3> hooks_{};
    NewGameWatch gameWatch_;
    RaiseSchedule activationRaise_;
};

}  // namespace quib::overlay
