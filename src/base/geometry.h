// Screen geometry shared by the overlays and the wind-angle measurement.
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

// A rectangle in screen pixels as the window system reports it: right and
// bottom are exclusive. All zero when the game window does not exist.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace quib
