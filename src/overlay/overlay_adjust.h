// The four overlays' numbering and the player's adjustments of their
// opacity and position: one record for the whole group, one for each
// overlay. The options dialog edits them, the settings file keeps them, and
// the overlays are placed and styled by them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Every layer names the overlays and their records the same way, so they
// stay in quib rather than quib::overlay.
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

// overlayAdjusts holds the whole group's record first, then one for each
// overlay in OverlayId order; the options dialog lists them in that order as
// its charts.
inline constexpr std::size_t kOverlayAdjustCount = 5;
inline constexpr std::size_t kGroupAdjust = 0;
inline constexpr std::size_t AdjustOf(OverlayId overlay) { return static_cast<std::size_t>(overlay) + 1; }
using OverlayAdjustArray = std::array<OverlayAdjust, kOverlayAdjustCount>;

}  // namespace quib
