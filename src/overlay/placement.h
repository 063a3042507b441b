// Where the four overlays go, worked out from the game window's rectangle and
// the player's position shifts. Pure arithmetic: the window system is asked
// for the game rectangle elsewhere and the result is applied elsewhere.
#pragma once

#include <array>

#include "base/geometry.h"
#include "overlay/overlay_adjust.h"

namespace quib::overlay {

// Each overlay window's outer rectangle on the screen.
struct Placement {
    std::array<Rect, kOverlayCount> windows{};

    friend bool operator==(const Placement&, const Placement&) = default;
};

// Client sizes of the three overlays whose size never changes (their pictures
// sit at the top-left corner, the rest is black). The long ruler is sized from
// the game window.
inline constexpr Size kProtractorSize{109, 108};
inline constexpr Size kTickScaleSize{85, 23};
inline constexpr Size kGridSize{79, 51};
// The point of the protractor the wind-angle measurement takes as its centre,
// counted from the protractor window's top-left corner (750 and 765 twips at
// 15 twips per pixel); the picture is drawn around it.
inline constexpr Point kProtractorCentre{50, 51};
// The long ruler's size before its first placement.
inline constexpr Size kLongRulerStartSize{314, 31};

// Places the overlays relative to the game window's outer rectangle (all zero
// when there is no game window):
//   protractor  right - 103, bottom - 111
//   tick scale  left + 431,  bottom - 68
//   grid        left + 26,   bottom - 82
//   long ruler  left + 4, (top + bottom + its OffsetY) / 2,
//               width |right - left - 8|, height |bottom - top - 8| / 30
// after shifting the game rectangle by element 0's offsets and each overlay by
// its own element's offsets. The ruler's halved top and one-thirtieth height
// are rounded to the nearest whole pixel, halves upwards (towards the larger
// value), and the height is at least 1 pixel; so a game window of 808 by 608
// gives the ruler picture's natural 800 by 20. Results beyond the 32-bit range
// (never reached with real screens) saturate.
Placement PlaceOverlays(const Rect& gameWindowRect, const OverlayAdjustArray& adjusts);

}  // namespace quib::overlay
