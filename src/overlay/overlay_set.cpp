/*
 * Keeps, for each of the four overlays, whether its window exists and the state it was last given,
 * so that Place, HideAll and Raise call the window system only for real changes. Place compares
 * ShownAt's wanted state with the applied one through PlanWindowChange, and first recreates any
 * window that Destroyed marked gone. Raise passes only the shown windows, in OverlayId order, so
 * the long ruler ends on top.
 */
#include "overlay/overlay_set.h"

namespace quib::overlay {
namespace {

// At the screen's top-left corner until the first placement.
Rect StartBox(OverlayId overlay) {
    switch (overlay) {
        case kProtractor: return Rect::At({}, kProtractorSize);
        case kTickScale: return Rect::At({}, kTickScaleSize);
        case kGrid: return Rect::At({}, kGridSize);
        default: return Rect::At({}, kLongRulerStartSize);
    }
}

}  // namespace

OverlaySet::OverlaySet(OverlayWindowSystem& windows) : windows_(windows) {
    for (int i = 0; i < kOverlayCount; ++i) Create(static_cast<OverlayId>(i));
}

void OverlaySet::Create(OverlayId id) {
    Overlay& o = overlays_[static_cast<std::size_t>(id)];
    const Rect box = StartBox(id);
    o.exists = windows_.Create(id, box);
    if (!o.exists) return;
    // Hidden at its start box: the first placement shows and moves it.
    o.applied = {Visibility::Unknown, box};
    // Styled from the remembered record, so a window made again takes the player's last valid
    // Alpha.
    windows_.SetTransparency(id, o.transparency);
}

void OverlaySet::Place(const Placement& placement) {
    const OverlayStates wanted = ShownAt(placement);
    for (int i = 0; i < kOverlayCount; ++i) {
        const auto id = static_cast<OverlayId>(i);
        Overlay& o = overlays_[static_cast<std::size_t>(i)];
        if (!o.exists) Create(id);  // closed from outside: back, styled afresh
        if (!o.exists) continue;
        const WindowState& want = wanted[static_cast<std::size_t>(i)];
        const WindowChange change = PlanWindowChange(o.applied, want);
        if (!change.Any()) continue;
        windows_.Place(id, want.box, change);
        // Recorded as applied only after the call; the next Place compares against it, so an
        // unchanged placement makes no call at all.
        o.applied = want;
    }
}

void OverlaySet::Raise() {
    std::array<OverlayId, kOverlayCount> shown{};
    std::size_t count = 0;
    for (int i = 0; i < kOverlayCount; ++i) {
        const Overlay& o = overlays_[static_cast<std::size_t>(i)];
        if (o.exists && o.applied.visibility == Visibility::Shown) shown[count++] = static_cast<OverlayId>(i);
    }
    if (count > 0) windows_.Raise(std::span<const OverlayId>(shown.data(), count));
}

void OverlaySet::HideAll() {
    for (int i = 0; i < kOverlayCount; ++i) {
        Overlay& o = overlays_[static_cast<std::size_t>(i)];
        if (!o.exists) continue;
        // Asks PlanWindowChange with the box kept, so only windows it says need hiding are
        // touched, and the box stays for the next Place.
        if (!PlanWindowChange(o.applied, {Visibility::Hidden, o.applied.box}).hide) continue;
        windows_.Hide(static_cast<OverlayId>(i));
        o.applied.visibility = Visibility::Hidden;
    }
}

void OverlaySet::ApplyTransparency(OverlayId id, const OverlayAdjust& adjust) {
    if (id < 0 || id >= kOverlayCount) return;
    Overlay& o = overlays_[static_cast<std::size_t>(id)];
    // An Alpha outside 0..255 is not remembered, yet it is still passed on to an existing window,
    // which leaves its attributes as they were.
    if (IsWindowAlpha(adjust.Alpha)) o.transparency = adjust;
    if (o.exists) windows_.SetTransparency(id, adjust);
}

void OverlaySet::Destroyed(OverlayId id) {
    if (id < 0 || id >= kOverlayCount) return;
    // What was applied is forgotten when it is made again.
    overlays_[static_cast<std::size_t>(id)].exists = false;
}

}  // namespace quib::overlay
