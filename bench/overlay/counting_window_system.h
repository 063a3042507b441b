// The overlays' window-system calls, counted on their way to the real ones.
// A raise counts one call per window it restacks.
#pragma once

#include <span>

#include "overlay/overlay_set.h"

namespace quib::overlay {

class CountingWindowSystem final : public OverlayWindowSystem {
public:
    explicit CountingWindowSystem(OverlayWindowSystem& inner) : inner_(inner) {}

    unsigned long long Calls() const { return calls_; }

    bool Create(OverlayId overlay, const Rect& box) override {
        ++calls_;
        return inner_.Create(overlay, box);
    }
    void SetTransparency(OverlayId overlay, const OverlayAdjust& adjust) override {
        ++calls_;
        inner_.SetTransparency(overlay, adjust);
    }
    void Place(OverlayId overlay, const Rect& box, const WindowChange& change) override {
        ++calls_;
        inner_.Place(overlay, box, change);
    }
    void Hide(OverlayId overlay) override {
        ++calls_;
        inner_.Hide(overlay);
    }
    void Raise(std::span<const OverlayId> shown) override {
        calls_ += shown.size();
        inner_.Raise(shown);
    }

private:
    OverlayWindowSystem& inner_;
    unsigned long long calls_ = 0;
};

}  // namespace quib::overlay
