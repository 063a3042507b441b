// Screen geometry shared by the overlays and the wind-angle measurement.
#pragma once

#include <cstdint>

namespace quib {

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
