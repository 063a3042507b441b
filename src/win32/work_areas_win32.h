// The monitors as the placement rules (base/window_places.h) take them, and
// a window's rectangle in the same terms.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "base/geometry.h"

namespace quib::win32 {

// Every monitor's work area, the primary monitor's first.
std::vector<Rect> WorkAreas();

// The work area of the monitor a window is on (see places::WorkAreaOf).
std::optional<Rect> WorkAreaOfWindow(HWND window);

Rect ToRect(const RECT& r);
RECT ToRECT(const Rect& r);
Rect WindowRect(HWND window);

}  // namespace quib::win32
