// The stand-in game window's picture: a golf hole seen from the tee, drawn
// into a plain pixel buffer so it can be checked without a window system.
#pragma once

#include "base/picture.h"

namespace quib::game_window {

// Sky over a horizon, a light-green fairway narrowing towards a putting
// green with a red flag, rough at both sides and a white ball on the tee.
// No pixel is black: the overlays above it treat black as transparent.
Picture DrawFairway(int width, int height);

}  // namespace quib::game_window
