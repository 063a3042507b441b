// The process-wide settings: formula choices, the wind-angle convention, the
// overlay switch, the screen's twips factors and the five overlay adjustments.
// The application core (app::AppCore) owns the one instance and changes it;
// the rules it calls take it by reference for the call, and the windows see
// only what the core hands them.
#pragma once

#include <array>
#include <cstdint>

namespace quib {

// The opacities a layered window takes: 0 lets everything through, 255 hides
// what lies behind. An Alpha outside them is never applied to a window.
inline constexpr std::int32_t kAlphaMin = 0;
inline constexpr std::int32_t kAlphaMax = 255;
constexpr bool IsWindowAlpha(std::int32_t alpha) { return alpha >= kAlphaMin && alpha <= kAlphaMax; }

// Transparency and position shift of one overlay (or, for element 0, of the
// whole group).
struct OverlayAdjust {
    std::int32_t Alpha = 100;
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;

    friend bool operator==(const OverlayAdjust&, const OverlayAdjust&) = default;
};

// The four overlays, numbered the same everywhere.
enum OverlayId : int {
    kProtractor = 0,  // wind-angle chart
    kTickScale = 1,   // gauge chart
    kGrid = 2,        // ground chart
    kLongRuler = 3,   // cell ruler
};
inline constexpr int kOverlayCount = 4;

// OverlayAdjusts holds the whole group's record first, then one for each
// overlay in OverlayId order; the options dialog lists them in that order as
// its charts.
inline constexpr std::size_t kOverlayAdjustCount = 5;
inline constexpr std::size_t kGroupAdjust = 0;
inline constexpr std::size_t AdjustOf(OverlayId overlay) { return static_cast<std::size_t>(overlay) + 1; }
using OverlayAdjustArray = std::array<OverlayAdjust, kOverlayAdjustCount>;

struct Settings {
    std::int16_t TomaFormula = 2;  // 0, 1: formulas 1 and 2; anything else: formula 3
    std::int16_t BsFormula = 0;    // 0: default back-spin formula; anything else: the alternative
    bool AngleMode = true;         // true: the typed angle is taken as is; false: 90 minus it
    bool OverlayOn = true;         // overlays shown and following the game window
    std::int16_t TwipsX = 15;      // twips per screen pixel, horizontal
    std::int16_t TwipsY = 15;      // twips per screen pixel, vertical
    OverlayAdjustArray OverlayAdjusts{};

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The start values InitInputs gives every setting. The twips factors come
// from the screen: pass them in (15 at 96 dots per inch).
inline Settings StartSettings(std::int16_t twipsX = 15, std::int16_t twipsY = 15) {
    Settings s;
    s.TwipsX = twipsX;
    s.TwipsY = twipsY;
    return s;
}

}  // namespace quib
