/*
 * Pure rectangle rules for putting windows on monitors' work areas, worked in 64-bit and clamped
 * back to coordinates at the end. KeptWithin is the shared last step: ReachableCorner, BesideOwner
 * and CentredOver all pull their candidate into an area with it. WorkAreaOf picks the area a
 * window belongs to, first by largest overlap and then by smallest gap.
 */
#include "places/window_places.h"

#include <algorithm>

namespace quib::places {
namespace {

// Sums of coordinates from a hand-edited settings file must not wrap.
using Wide = std::int64_t;

// The start of a span of the given length moved by the shortest way into
// [low, high); a span longer than that starts at low.
Wide KeptStart(Wide start, Wide length, Wide low, Wide high) {
    // The end is pushed back first and the low clamp wins after it. A span of 300 at 900 in [0,
    // 1000) starts at 700. A span of 1200 would start at -200 and so starts at 0, with its end
    // past high.
    if (start + length > high) start = high - length;
    return std::max(start, low);
}

// Length of the shared part of two half-open spans, or 0 when they are apart.
Wide Overlap(Wide a0, Wide a1, Wide b0, Wide b1) { return std::max<Wide>(0, std::min(a1, b1) - std::max(a0, b0)); }

// How far a span lies outside another (0 when they meet or overlap).
Wide Gap(Wide a0, Wide a1, Wide b0, Wide b1) { return std::max<Wide>({0, b0 - a1, a0 - b1}); }

// Half, rounded down also below zero, so a window centres the same way on
// every monitor.
Wide Half(Wide v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

// Worked in double so that squaring large differences cannot overflow an integer; the result is
// only compared.
double SquaredDistance(Wide dx, Wide dy) {
    return static_cast<double>(dx) * static_cast<double>(dx) + static_cast<double>(dy) * static_cast<double>(dy);
}

}  // namespace

bool Contains(const Rect& area, const Rect& r) {
    return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
}

Rect KeptWithin(const Rect& r, const Rect& area) {
    const Size size = SizeOf(r);
    const Point corner{ClampToCoordinate(KeptStart(r.left, size.width, area.left, area.right)),
                       ClampToCoordinate(KeptStart(r.top, size.height, area.top, area.bottom))};
    return Rect::At(corner, size);
}

std::optional<Point> ReachableCorner(Point remembered, Size size, std::span<const Rect> workAreas) {
    const Rect wanted = Rect::At(remembered, size);
    if (std::any_of(workAreas.begin(), workAreas.end(), [&](const Rect& area) { return Contains(area, wanted); }))
        return remembered;
    std::optional<Point> best;
    double bestDistance = 0;
    for (const Rect& area : workAreas) {
        const Rect moved = KeptWithin(wanted, area);
        const double distance = SquaredDistance(Wide{moved.left} - remembered.x, Wide{moved.top} - remembered.y);
        // Strict less-than keeps the earlier area on a tie, and the first area seeds best whatever
        // its distance.
        if (!best || distance < bestDistance) {
            best = CornerOf(moved);
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<Rect> WorkAreaOf(const Rect& window, std::span<const Rect> workAreas) {
    std::optional<Rect> best;
    Wide bestOverlap = 0;
    for (const Rect& area : workAreas) {
        const Wide overlap = Overlap(window.left, window.right, area.left, area.right) *
                             Overlap(window.top, window.bottom, area.top, area.bottom);
        // Since bestOverlap starts at 0, only a positive overlap counts; an area that only touches
        // an edge never wins here.
        if (overlap > bestOverlap) {
            best = area;
            bestOverlap = overlap;
        }
    }
    // When no area overlaps, the nearest one by edge gap is taken instead; an empty list leaves
    // best empty.
    if (best) return best;
    double bestDistance = 0;
    for (const Rect& area : workAreas) {
        const double distance = SquaredDistance(Gap(window.left, window.right, area.left, area.right),
                                                Gap(window.top, window.bottom, area.top, area.bottom));
        if (!best || distance < bestDistance) {
            best = area;
            bestDistance = distance;
        }
    }
    return best;
}

Rect BesideOwner(const Rect& owner, Size size, const Rect& work) {
    const Wide roomRight = Wide{work.right} - owner.right;
    const Wide roomLeft = Wide{owner.left} - work.left;
    // The right side is taken when it fits there, or when neither side fits and the right has at
    // least as much room. For example, an owner at 100..700 in a work area of 0..1000 and a width
    // of 400 gives roomRight 300 and roomLeft 100. The window goes right, then KeptWithin pulls it
    // back to start at 600.
    const bool right = roomRight >= size.width || (roomLeft < size.width && roomRight >= roomLeft);
    const Wide left = right ? Wide{owner.right} : Wide{owner.left} - size.width;
    return KeptWithin(Rect::At({ClampToCoordinate(left), owner.top}, size), work);
}

Rect CentredOver(const Rect& owner, Size size, const Rect& work) {
    // The edge sum is halved once, so the rounding happens in one place: an owner at 0..101 and a
    // width of 50 give Half(51) = 25.
    const Wide left = Half(Wide{owner.left} + owner.right - size.width);
    const Wide top = Half(Wide{owner.top} + owner.bottom - size.height);
    return KeptWithin(Rect::At({ClampToCoordinate(left), ClampToCoordinate(top)}, size), work);
}

}  // namespace quib::places
