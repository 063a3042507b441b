// The stand-in game window's picture: a golf hole seen from the tee, drawn
// into a plain pixel buffer so it can be checked without a window system.
#pragma once

#include <cstdint>
#include <vector>

namespace quib::game_window {

// Pixels are 0x00RRGGBB, row by row from the top; width * height of them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Sky over a horizon, a light-green fairway narrowing towards a putting
// green with a red flag, rough at both sides and a white ball on the tee.
// No pixel is black: the overlays above it treat black as transparent.
Picture DrawFairway(int width, int height);

}  // namespace quib::game_window
