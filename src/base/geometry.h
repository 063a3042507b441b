// Points, sizes and rectangles: on the screen in pixels (Point, Size, Rect),
// and in a window's layout in twips (twips::Point, twips::Size, twips::Rect).
// Both units have the same shapes and the same conversions; only the unit in
// the type tells them apart, so a layout in twips cannot be handed to code
// that wants pixels without going through the screen's factors.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quib {

// Sums of screen coordinates, shifts and sizes are made in 64 bits, where
// they cannot wrap, and brought back into a coordinate by clamping: a value
// beyond the 32-bit range stands at its end instead of wrapping round.
constexpr std::int32_t ClampToCoordinate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

namespace units {
struct Pixels;
struct Twips;
}  // namespace units

template <class Unit>
struct BasicPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const BasicPoint&, const BasicPoint&) = default;
};

template <class Unit>
struct BasicSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const BasicSize&, const BasicSize&) = default;
};

// A rectangle by its edges, as the window system reports one: right and
// bottom are exclusive.
template <class Unit>
struct BasicRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    // The rectangle with this top-left corner and size; an edge beyond the
    // 32-bit range stands at its end.
    static constexpr BasicRect At(BasicPoint<Unit> corner, BasicSize<Unit> size) {
        return {corner.x, corner.y, ClampToCoordinate(std::int64_t{corner.x} + size.width),
                ClampToCoordinate(std::int64_t{corner.y} + size.height)};
    }

    friend bool operator==(const BasicRect&, const BasicRect&) = default;
};

template <class Unit>
constexpr std::int32_t Width(const BasicRect<Unit>& r) {
    return ClampToCoordinate(std::int64_t{r.right} - r.left);
}

template <class Unit>
constexpr std::int32_t Height(const BasicRect<Unit>& r) {
    return ClampToCoordinate(std::int64_t{r.bottom} - r.top);
}

template <class Unit>
constexpr BasicPoint<Unit> CornerOf(const BasicRect<Unit>& r) {
    return {r.left, r.top};
}

template <class Unit>
constexpr BasicSize<Unit> SizeOf(const BasicRect<Unit>& r) {
    return {Width(r), Height(r)};
}

// On the screen, in pixels. A Rect is all zero when the game window does not
// exist.
using Point = BasicPoint<units::Pixels>;
using Size = BasicSize<units::Pixels>;
using Rect = BasicRect<units::Pixels>;

// In a window's layout, in twips (see base/twips.h).
namespace twips {
using Point = BasicPoint<units::Twips>;
using Size = BasicSize<units::Twips>;
using Rect = BasicRect<units::Twips>;
}  // namespace twips

}  // namespace quib
