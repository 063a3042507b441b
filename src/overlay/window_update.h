// Deciding what placing the overlays has to ask of the window system. They
// are placed again at every look at the game window and after every event
// about it; almost always nothing has moved, and then nothing may be asked
// at all (every call costs time in the window system and can make the
// overlays flicker).
#pragma once

#include <array>
#include <cstdint>

#include "overlay/placement.h"

namespace quib::overlay {

enum class Visibility : std::uint8_t {
    Unknown,  // never applied, or the window was (re)created since
    Hidden,
    Shown,
};

// What was last applied to one overlay window, or what a tick wants for it.
// The rectangle only matters for a shown window.
struct WindowState {
    Visibility visibility = Visibility::Unknown;
    Rect box{};

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

using OverlayStates = std::array<WindowState, kOverlayCount>;

// The window-system work one window needs; at most one call does all of it.
struct WindowChange {
    bool show = false;
    bool hide = false;
    bool move = false;  // position or size

    bool Any() const { return show || hide || move; }
    friend bool operator==(const WindowChange&, const WindowChange&) = default;
};

// From the state last applied to a window to the wanted one (Shown or
// Hidden). A hidden window keeps its place, so showing it again at the same
// box needs no move; a window in an unknown state is always shown and moved,
// or hidden.
WindowChange PlanWindowChange(const WindowState& applied, const WindowState& wanted);

// The wanted states of all four windows shown at the given placement.
OverlayStates ShownAt(const Placement& placement);

}  // namespace quib::overlay
