// The four overlay windows: borderless, layered (black keyed out, the rest at
// the player's alpha), topmost tool windows that never take the focus and
// never show in the taskbar or in Alt+Tab. The application places them on
// every timer tick; a tick that changes nothing costs no window-system call.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "base/settings.h"
#include "overlay/new_game_watch.h"
#include "overlay/placement.h"
#include "overlay/raise_schedule.h"
#include "overlay/window_update.h"

namespace quib::overlay {

class OverlayWindows {
public:
    // Creates the four windows, hidden; the first Place shows them. Overlay i
    // takes its transparency from adjusts[i + 1].
    explicit OverlayWindows(HINSTANCE instance, const OverlayAdjustArray& adjusts = OverlayAdjustArray{});
    ~OverlayWindows();

    OverlayWindows(const OverlayWindows&) = delete;
    OverlayWindows& operator=(const OverlayWindows&) = delete;

    // Shows all four windows at the placement. Only what differs from what was
    // last applied is asked of the window system; a window destroyed from
    // outside is created and styled afresh. When another window came to the
    // front since the last call, the overlays are put back on top.
    void Place(const Placement& placement);

    // One timer tick while the overlays are on: looks the game window up,
    // reads its rectangle and places the overlays from it (the program's
    // SetPosition). When a new game window has become visible, or this
    // program became active or inactive, the overlays are put back on top
    // (see NewGameWatch and RaiseSchedule).
    void FollowGame(const OverlayAdjustArray& adjusts);

    // Hides all four windows; nothing is asked when they are hidden already.
    void HideAll();

    // The next placement puts the overlays back on top of every other window
    // (for instance after the program showed a window of its own above them).
    void RequestRaise() { raisePending_ = true; }

    // SetTransparency on one overlay (0..3): an Alpha outside 0..255 leaves
    // the window as it is. Remembered for a window created afresh.
    void ApplyTransparency(int overlay, const OverlayAdjust& adjust);

    // The window of one overlay (0..3); null while it does not exist.
    HWND Handle(int overlay) const;

    // Window-system calls the overlays have made so far, beyond the game
    // lookup and its rectangle (for the benchmark: calls per timer tick).
    std::uint64_t WindowCalls() const { return windowCalls_; }

    // Timer ticks that placed the overlays (FollowGame calls) so far.
    std::uint64_t Ticks() const { return ticks_; }

private:
    struct Overlay {
        OverlayWindows* owner = nullptr;
        int index = 0;
        HWND window = nullptr;
        WindowState applied;     // what the window system was last told
        OverlayAdjust transparency;
        bool stretch = false;    // the long ruler fills its window
        int pictureWidth = 0;
        int pictureHeight = 0;
        std::vector<std::uint8_t> dibBits;  // bottom-up BGR rows, 4-byte aligned
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void CALLBACK OnWinEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                                    DWORD thread, DWORD time);

    void Create(Overlay& overlay);
    void Paint(const Overlay& overlay, HDC dc) const;

    HINSTANCE instance_;
    std::array<Overlay, kOverlayCount> overlays_;
    std::array<HWINEVENTHOOK, 3> hooks_{};
    bool raisePending_ = false;  // another window may have come above the overlays
    NewGameWatch gameWatch_;
    RaiseSchedule activationRaise_;  // after this program became active or inactive
    std::uint64_t windowCalls_ = 0;
    std::uint64_t ticks_ = 0;
};

}  // namespace quib::overlay
