// The About box's picture: a cartoon golfer at address on a fairway, drawn
// in code so the program carries no image file.
#pragma once

#include "base/picture.h"

namespace quib::about {


inline constexpr int kGolferWidth = 152;
inline constexpr int kGolferHeight = 278;

// The same pixels on every call and every platform.
Picture DrawGolfer();

}  // namespace quib::about
