#include "overlay/placement.h"

#include <algorithm>
#include <cstdlib>

namespace quib::overlay {
namespace {

// 64-bit intermediates: the sums of screen coordinates and shifts cannot wrap.
using Wide = std::int64_t;

Wide FloorDiv(Wide a, Wide b) {  // b > 0
    Wide q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// Nearest whole number to a / b, halves upwards (b > 0).
Wide RoundHalfUp(Wide a, Wide b) { return FloorDiv(2 * a + b, 2 * b); }

Rect At(Wide x, Wide y, Size size) { return Rect::At({ClampToCoordinate(x), ClampToCoordinate(y)}, size); }

}  // namespace

Placement PlaceOverlays(const Rect& gameWindowRect, const OverlayAdjustArray& adjusts) {
    const OverlayAdjust& group = adjusts[0];
    const Wide left = Wide{gameWindowRect.left} + group.OffsetX;
    const Wide right = Wide{gameWindowRect.right} + group.OffsetX;
    const Wide top = Wide{gameWindowRect.top} + group.OffsetY;
    const Wide bottom = Wide{gameWindowRect.bottom} + group.OffsetY;

    const OverlayAdjust& protractor = adjusts[1 + kProtractor];
    const OverlayAdjust& ticks = adjusts[1 + kTickScale];
    const OverlayAdjust& grid = adjusts[1 + kGrid];
    const OverlayAdjust& ruler = adjusts[1 + kLongRuler];

    Placement p;
    p.windows[kProtractor] = At(right - 103 + protractor.OffsetX, bottom - 111 + protractor.OffsetY,
                                kProtractorSize);
    p.windows[kTickScale] = At(left + 431 + ticks.OffsetX, bottom - 68 + ticks.OffsetY, kTickScaleSize);
    p.windows[kGrid] = At(left + 26 + grid.OffsetX, bottom - 82 + grid.OffsetY, kGridSize);

    // The ruler's own vertical shift is halved with the sum of the edges: it
    // moves the ruler by half its value.
    const Wide rulerTop = RoundHalfUp(top + bottom + ruler.OffsetY, 2);
    const Wide rulerWidth = std::llabs(right - left - 8);
    const Wide rulerHeight = RoundHalfUp(std::llabs(bottom - top - 8), 30);
    p.windows[kLongRuler] = At(left + 4 + ruler.OffsetX, rulerTop,
                               {ClampToCoordinate(rulerWidth), ClampToCoordinate(std::max<Wide>(rulerHeight, 1))});
    return p;
}

}  // namespace quib::overlay
