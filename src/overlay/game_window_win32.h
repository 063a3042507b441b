// The game window and the window-system side of styling an overlay: finding
// the game by its window class, reading its rectangles, and making a window
// topmost and layered with the black colour key.
#pragma once

#include <windows.h>

#include "base/settings.h"
#include "base/geometry.h"

namespace quib::overlay {

// The first top-level window of the game's class, or null. Looked up afresh
// on every call, so the overlays find the game as soon as it exists.
HWND FindGameWindow();

// The window's outer rectangle (frame and caption included) in screen pixels;
// all zero for a null window or one that no longer exists.
Rect OuterRect(HWND window);

// The game window's outer rectangle in screen pixels; all zero without a game
// window.
Rect GetGameWindowRect();



// Makes the window layered, black fully transparent and everything else drawn
// with the adjustment's Alpha. An Alpha outside 0..255 leaves the layered
// attributes as they were (the style is still made layered). Failures are
// ignored, as each step is tried whatever the one before did.
void SetTransparency(HWND window, const OverlayAdjust& adjust);

}  // namespace quib::overlay
