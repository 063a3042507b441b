// The four overlay windows as the program sees them: what each was last
// told, and the one window-system call that brings it to what is wanted. A
// placement that changes nothing asks nothing of the window system; a window
// destroyed from outside is created and styled afresh at the next placement.
// The window system itself is behind OverlayWindowSystem (Win32 in the
// program, a recording fake in the tests, a counting wrapper in the
// benchmark).
#pragma once

#include <array>
#include <span>

#include "overlay/overlay_adjust.h"
#include "overlay/placement.h"
#include "overlay/window_update.h"

namespace quib::overlay {

class OverlayWindowSystem {
public:
    // Creates the overlay's window, hidden, at the box; false when it could
    // not be created.
    virtual bool Create(OverlayId overlay, const Rect& box) = 0;
    // Layered with black keyed out and the rest at the record's Alpha; an
    // Alpha outside 0..255 leaves the attributes as they are.
    virtual void SetTransparency(OverlayId overlay, const OverlayAdjust& adjust) = 0;
    // Shows and/or moves the window as the change says, in one call.
    virtual void Place(OverlayId overlay, const Rect& box, const WindowChange& change) = 0;
    virtual void Hide(OverlayId overlay) = 0;
    // Puts these shown windows back on top of every other window, in this
    // order of importance (the last ends on top).
    virtual void Raise(std::span<const OverlayId> shown) = 0;

protected:
    ~OverlayWindowSystem() = default;
};

class OverlaySet {
public:
    // Creates the four windows, hidden at their start boxes; the first
    // placement shows them.
    explicit OverlaySet(OverlayWindowSystem& windows);

    void Place(const Placement& placement);
    // Each keeps its place.
    void HideAll();
    // The shown overlays back on top of every other window.
    void Raise();
    // Remembered for a window created afresh.
    void ApplyTransparency(OverlayId id, const OverlayAdjust& adjust);
    // The platform saw the window go.
    void Destroyed(OverlayId id);

private:
    struct Overlay {
        bool exists = false;
        WindowState applied;  // what the window system was last told
        OverlayAdjust transparency;
    };

    void Create(OverlayId id);

    OverlayWindowSystem& windows_;
    std::array<Overlay, kOverlayCount> overlays_{};
};

}  // namespace quib::overlay
